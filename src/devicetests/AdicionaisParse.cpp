/*
 * Maps the two memory test indexes to their command, caption and live-copy choice, and judges a
 * finished answer.
 */
#include "devicetests/AdicionaisParse.h"

#include "base/Traducao.h"

namespace tarsel::AdicionaisParse {

QString Comando(int indice) {
    if (indice == TesteRam)
        return QStringLiteral("testmemory");
    if (indice == TesteRam1MB)
        return QStringLiteral("testmemory --1MB");
    return {};
}

QString Legenda(int indice) {
    const QString base = QStringLiteral("MEM RAM ") + Traduz(QStringLiteral("Teste"));
    if (indice == TesteRam)
        return base;
    if (indice == TesteRam1MB)
        return base + QStringLiteral(" 1MB");
    return {};
}

bool CopiaAoVivo(int indice) {
    return indice == TesteRam1MB;
}

QString TextoEspera() {
    return Traduz(QStringLiteral("TESTE 15s")) + QStringLiteral("\r\n");
}

// Length decides first: a 31-character answer is judged at once, even on look 1. A 10-character
// answer waits through look 29; look 30 ends with NaoRespondeu when SemResposta holds, else
// SemVeredito.
JulgamentoTeste Julga(const QString& resposta, int tiques) {
    if (resposta.size() >= TamanhoMinimo)
        return JulgamentoTeste::Comunicacao(NomeLinha, resposta.contains(QLatin1String("Pass"), Qt::CaseSensitive));
    if (tiques < LimiteTiques)
        return JulgamentoTeste::Espera();
    return SemResposta(resposta) ? JulgamentoTeste::NaoRespondeu() : JulgamentoTeste::SemVeredito();
}

QString AvisoSemEnvio(bool conectado) {
    return conectado ? Traduz(QStringLiteral("Aguarde...")) : Traduz(QStringLiteral("Desconectado")) + u'!';
}

} // namespace tarsel::AdicionaisParse
