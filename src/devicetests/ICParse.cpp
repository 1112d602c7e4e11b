/*
 * Pure text helpers for the chip test: the command for each button index, the chip word for each
 * family, the button captions, and the verdict rule applied to each look at a finished answer. No
 * state is kept between calls.
 */
#include "devicetests/ICParse.h"

#include "base/Traducao.h"

namespace tarsel::ICParse {

namespace {
QString PalavraChip(const QString& familia) {
    // The chip word and a blank, which prefix three of the captions.
    return NomeChip(familia) + u' ';
}
} // namespace

QString Comando(int indice) {
    if (indice == TesteDados)
        return QStringLiteral("tristar -p");
    if (indice == TesteComunicacao)
        return QStringLiteral("tristar --read dx1 --read dx2  --read acc1  --read acc2  --read idx --read vdx");
    return {};
}

QString NomeChip(const QString& familia) {
    // Only these exact family names give HYDRA; every other name gives TRISTAR.
    if (familia == QLatin1String("IP 8") || familia == QLatin1String("IP 8 Plus") || familia == QLatin1String("IP X"))
        return QStringLiteral("HYDRA");
    return QStringLiteral("TRISTAR");
}

QString LegendaDados(const QString& familia) {
    return PalavraChip(familia) + Traduz(QStringLiteral("Dados"));
}

QString LegendaComunicacao(const QString& familia) {
    return PalavraChip(familia) + Traduz(QStringLiteral("Comunicação"));
}

QString LegendaTristar(const QString& familia) {
    return PalavraChip(familia) + Traduz(QStringLiteral("Tensões"));
}

QString LegendaTigris() {
    return QStringLiteral("TIGRIS ") + Traduz(QStringLiteral("Tensões"));
}

JulgamentoTeste Julga(const QString& resposta, int tiques, const QString& chip) {
    // Length decides at once from 31 characters: 200 communicates, while 100 is judged straight
    // away as not communicating. Below 31 the answer is waited on until look 30, when SemResposta
    // chooses between no verdict and no communication.
    if (resposta.size() >= TamanhoMinimo)
        return JulgamentoTeste::Comunicacao(chip, resposta.size() >= TamanhoComunicacao);
    if (tiques < LimiteTiques)
        return JulgamentoTeste::Espera();
    return SemResposta(resposta) ? JulgamentoTeste::NaoRespondeu() : JulgamentoTeste::Comunicacao(chip, false);
}

QString AvisoSemEnvio(bool conectado) {
    // Only the word is translated; the exclamation mark is added after.
    return conectado ? Traduz(QStringLiteral("Aguarde...")) : Traduz(QStringLiteral("Desconectado")) + u'!';
}

} // namespace tarsel::ICParse
