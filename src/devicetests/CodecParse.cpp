/*
 * Judges the codec reset answer: no answer gives the not-answered result, otherwise one "Codec"
 * line, inside when "OK" appears and outside when it does not.
 */
#include "devicetests/CodecParse.h"

#include "base/Traducao.h"

namespace tarsel::CodecParse {

bool Passou(const QString& resposta) {
    return resposta.contains(QLatin1String("OK"), Qt::CaseSensitive);
}

JulgamentoTeste Julga(const QString& resposta) {
    if (SemResposta(resposta))
        return JulgamentoTeste::NaoRespondeu();
    LinhaJulgada l;
    l.nome = NomeLinha;
    const bool passou = Passou(resposta);
    l.leitura = Traduz(passou ? QStringLiteral("CodecOK") : QStringLiteral("CodecNO"));
    l.veredito = passou ? Veredito::Dentro : Veredito::Fora;
    return JulgamentoTeste::Linha(l);
}

} // namespace tarsel::CodecParse
