/*
 * Builds the judgements that the test screens' timers ask for. Each factory fills only the fields
 * its case needs, and veredito() reads them in a fixed order: the no-answer flag first, then the
 * first line. A reading with both the flag and a line therefore reports SemResposta.
 */
#include "devicetests/JulgamentoTeste.h"

#include "base/Traducao.h"

namespace tarsel {

JulgamentoTeste JulgamentoTeste::Espera() {
    JulgamentoTeste j;
    j.aguarda = true;
    return j;
}

JulgamentoTeste JulgamentoTeste::NaoRespondeu() {
    JulgamentoTeste j;
    j.leitura.semResposta = true;
    j.leitura.notas << TextoSemResposta();
    return j;
}

JulgamentoTeste JulgamentoTeste::SemVeredito() {
    return {};
}

JulgamentoTeste JulgamentoTeste::Linha(const LinhaJulgada& linha) {
    JulgamentoTeste j;
    j.leitura.linhas << linha;
    return j;
}

JulgamentoTeste JulgamentoTeste::Comunicacao(const QString& nome, bool comunicou) {
    LinhaJulgada l;
    l.nome = nome;
    l.leitura = TextoComunicacao(comunicou);
    l.veredito = comunicou ? Veredito::Dentro : Veredito::Fora;
    return Linha(l);
}

Veredito JulgamentoTeste::veredito() const {
    if (leitura.semResposta)
        return Veredito::SemResposta;
    return leitura.linhas.isEmpty() ? Veredito::SemJuizo : leitura.linhas.first().veredito;
}

LinhaJulgada JulgamentoTeste::linha() const {
    // value(0) gives a default-built line when the list is empty, so callers can ask without
    // checking first.
    return leitura.linhas.value(0);
}

QString JulgamentoTeste::TextoComunicacao(bool comunicou) {
    return Traduz(comunicou ? QStringLiteral("COMUNICAÇÃO OK") : QStringLiteral("COMUNICAÇÃO OFF"));
}

QString JulgamentoTeste::TextoSemResposta() {
    return Traduz(QStringLiteral("AparelhoSemResposta"));
}

} // namespace tarsel
