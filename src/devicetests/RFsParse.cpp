/*
 * Keeps one table entry per radio (its name, its three command texts and its marker phrases) and
 * builds the lookups RFs calls on it: the command per button, the power-on check and verdict, the
 * wait step and the busy hint. Nome, Comando and Marcadores check the index and return an empty
 * value outside 0 to 4. The table is a function-local static built on first use.
 */
#include "devicetests/RFsParse.h"

#include "base/Traducao.h"
#include "devicetests/JulgamentoTeste.h"

namespace tarsel::RFsParse {

namespace {

struct Radio {
    const char* nome;
    const char* ligar;
    const char* desligar;
    const char* propriedades;
    QStringList marcadores;
};

const Radio& radio(int indice) {
    // NFC's power-off is its own command: sending the power-on text there would leave the radio on.
    static const Radio radios[TotalRadios] = {
        {"Baseband",
         "baseband --on",
         "baseband --off",
         "baseband -p",
         {QStringLiteral("Baseband is already powered on"), QStringLiteral("BB_HSIC_RDY"), QStringLiteral("on success"),
          QStringLiteral("OK")}},
        {"Bluetooth",
         "bluetooth --on",
         "bluetooth --off",
         "bluetooth -p",
         {QStringLiteral("Already on"), QStringLiteral("on success"), QStringLiteral("OK")}},
        {"Wifi",
         "wifi --on",
         "wifi --off",
         "wifi --properties",
         {QStringLiteral("Wifi is already on"), QStringLiteral("on success"), QStringLiteral("OK")}},
        {"Gps",
         "gps --on",
         "gps --off",
         "gps --getinfo",
         {QStringLiteral("GPS is already on"), QStringLiteral("on success"), QStringLiteral("OK")}},
        {"NFC",
         "stockholm --on",
         "stockholm --off",
         "stockholm -p",
         {QStringLiteral("powered on"), QStringLiteral("OK")}},
    };
    // No bounds check here: every caller goes through valido first.
    return radios[indice];
}

bool valido(int indice) {
    return indice >= 0 && indice < TotalRadios;
}

} // namespace

QString Nome(int indice) {
    return valido(indice) ? QString::fromLatin1(radio(indice).nome) : QString();
}

QString Comando(int indice, Acao acao) {
    if (!valido(indice))
        return {};
    const Radio& r = radio(indice);
    switch (acao) {
    case Acao::Ligar:
        return QString::fromLatin1(r.ligar);
    case Acao::Desligar:
        return QString::fromLatin1(r.desligar);
    case Acao::Propriedades:
        return QString::fromLatin1(r.propriedades);
    }
    // Reached only for an Acao value outside the three enumerators.
    return {};
}

QStringList Marcadores(int indice) {
    return valido(indice) ? radio(indice).marcadores : QStringList();
}

bool Respondeu(int indice, const QString& resposta) {
    for (const QString& m : Marcadores(indice)) {
        // The match is a case-sensitive substring test. Every radio lists "OK", so any answer
        // containing it counts as answered.
        if (resposta.contains(m, Qt::CaseSensitive))
            return true;
    }
    return false;
}

bool RecusaGps(int indice, const QString& familia) {
    return indice == Gps && familia.startsWith(QLatin1String("IP 6"));
}

Julgamento Julga(int indice, const QString& resposta) {
    Julgamento j;
    // An answer SemResposta accepts adds no line, so veredito() reports SemResposta and tique does
    // not show "ANALISE COMPLETA".
    if (SemResposta(resposta)) {
        j.leitura.semResposta = true;
        j.leitura.notas << JulgamentoTeste::TextoSemResposta();
        j.status = Nome(indice) + u'\n' + j.leitura.notas.first();
        j.dados = resposta;
        return j;
    }
    const bool respondeu = Respondeu(indice, resposta);
    LinhaJulgada l;
    l.nome = Nome(indice);
    l.leitura = JulgamentoTeste::TextoComunicacao(respondeu);
    l.veredito = respondeu ? Veredito::Dentro : Veredito::Fora;
    j.leitura.linhas << l;
    j.status = l.nome + u'\n' + l.leitura;
    j.dados = resposta;
    if (!respondeu) {
        j.leitura.notas << Traduz(QStringLiteral("REPITA PROCESSO"));
        // The advice goes after a blank line made of CR LF pairs, so it appears under the answer
        // when the verdict is outside.
        j.dados += QStringLiteral("\r\n\r\n") + j.leitura.notas.first();
    }
    return j;
}

Veredito Julgamento::veredito() const {
    if (leitura.semResposta)
        return Veredito::SemResposta;
    // SemJuizo covers a Julgamento that holds no line, such as a default-constructed one.
    return leitura.linhas.isEmpty() ? Veredito::SemJuizo : leitura.linhas.first().veredito;
}

Passo PassoEspera(int& tiques, bool ocioso, bool temResposta) {
    // A look while the link is busy neither counts nor judges.
    if (!ocioso)
        return Passo::Espera;
    ++tiques;
    // Text in the box wins over the limit: a look that finds it judges even at the 30th count.
    if (temResposta)
        return Passo::Julga;
    return tiques >= LimiteTiques ? Passo::Desiste : Passo::Espera;
}

QString AvisoSemEnvio(bool conectado, Acao acao) {
    if (conectado)
        return Traduz(QStringLiteral("Aguarde..."));
    // Only the power-on hint gets "!".
    return Traduz(QStringLiteral("Desconectado")) + (acao == Acao::Ligar ? QStringLiteral("!") : QString());
}

} // namespace tarsel::RFsParse
