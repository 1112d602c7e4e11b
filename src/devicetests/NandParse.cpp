/*
 * Turns the NAND screen's raw shell answers into what the screen shows. Each test kind maps to a
 * command and a caption. The size answer is cut out between its first colon and the prompt, read
 * as hexadecimal, scaled down and matched to a marketed capacity class. A test answer is judged by
 * its length and marker words against the count of looks the caller keeps. The functions hold no
 * state: the caller passes the answer text and the look count each time.
 */
#include "devicetests/NandParse.h"

#include "base/Traducao.h"

#include <algorithm>
#include <cmath>

namespace tarsel::NandParse {

namespace {

// A closed range of scaled sizes, both ends included, and the class text shown for any value
// inside it.
struct Classe {
    int de, ate;
    const char* texto;
};

// Marketed sizes with the room the phone's own count leaves around them; the gaps are sizes no phone has.
const Classe Classes[] = {
    {7, 12, "8 GB"},     {14, 20, "16 GB"},    {22, 39, "32 GB"},    {46, 79, "64 GB"},
    {81, 139, "128 GB"}, {191, 349, "256 GB"}, {351, 699, "512 GB"}, {701, 1299, "1024 GB"},
};

// These failure words stop a size answer from being read. Julga checks only "not found", and
// "Driver is missing!" for the configuration list.
bool falhaRelatada(const QString& resposta) {
    return resposta.contains(QLatin1String("ERROR")) || resposta.contains(QLatin1String("not found")) ||
           resposta.contains(QLatin1String("Driver is missing!"));
}

// Only capital hexadecimal digits count. A small "a"-"f" gives -1 here, so LeHexadecimal counts it
// as zero and it does not make Capacidade accept the text.
int valorHex(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

QString Comando(int tipo) {
    switch (tipo) {
    case TesteUid:
        return QStringLiteral("nanduid");
    case TesteTamanho:
        return ComandoTamanho;
    case TesteInfo:
        return QStringLiteral("nand --getinfo");
    case TesteSyscfg:
        return QStringLiteral("syscfg list");
    // TesteTensoes falls here too: it has a caption but no shell command.
    default:
        return {};
    }
}

QString Legenda(int tipo) {
    switch (tipo) {
    case TesteUid:
        return Traduz(QStringLiteral("Identificação Única NAND"));
    case TesteTamanho:
        return Traduz(QStringLiteral("Tamanho da NAND"));
    case TesteInfo:
        return Traduz(QStringLiteral("Informações da NAND"));
    case TesteSyscfg:
        return QStringLiteral("Test Nand / ") + Traduz(QStringLiteral("Leitura")) + QStringLiteral(" Syscfg");
    case TesteTensoes:
        return Traduz(QStringLiteral("Tensões")) + QStringLiteral(" NAND");
    default:
        return {};
    }
}

bool CopiaAoVivo(int tipo) {
    return tipo == TesteSyscfg;
}

QString TextoEspera() {
    return Traduz(QStringLiteral("TESTE 40s"));
}

bool RecusadoNaFamilia(int tipo, const QString& familia) {
    return tipo == TesteInfo && familia.startsWith(QLatin1String("IP 6"));
}

QString AvisoSemEnvio(bool conectado) {
    return conectado ? Traduz(QStringLiteral("Aguarde...")) : Traduz(QStringLiteral("Desconectado")) + u'!';
}

double LeHexadecimal(const QString& texto) {
    double soma = 0;
    double peso = 1;
    // Only the last MaximoDigitos characters are read. The loop walks right to left, so the last
    // character gets weight 1, and every position, digit or not, multiplies the weight by 16.
    const qsizetype primeiro = qMax<qsizetype>(0, texto.size() - MaximoDigitos);
    for (qsizetype i = texto.size() - 1; i >= primeiro; --i) {
        const int v = valorHex(texto.at(i));
        if (v > 0)
            soma += v * peso;
        peso *= 16;
    }
    // For "3B9ACA00" the sum is 1,000,000,000, which gives 1000 here and the class "1024 GB" in
    // ClasseCapacidade.
    return std::floor(soma / 1000000.0);
}

QString ClasseCapacidade(double n) {
    for (const Classe& c : Classes) {
        if (n >= c.de && n <= c.ate)
            return QLatin1String(c.texto);
    }
    // A value in a gap or beyond the table, such as 40, comes out as "40 GB APROX.".
    return QString::number(n, 'f', 0) + QStringLiteral(" GB APROX.");
}

std::optional<QString> Capacidade(const QString& resposta) {
    if (resposta.size() < MinimoTamanho || falhaRelatada(resposta))
        return std::nullopt;
    const qsizetype doisPontos = resposta.indexOf(u':');
    const qsizetype inicio = doisPontos + 1; // from the start when there is no ":"
    const qsizetype prompt = resposta.indexOf(u'[');
    // The size ends three characters before the prompt (its line end lies in between).
    const qsizetype fim = prompt - 2;
    // A missing prompt, or a colon found after the prompt, leaves no text between them.
    if (prompt < 0 || fim < inicio)
        return std::nullopt;
    const QString trecho = resposta.mid(inicio, fim - inicio);
    // A slice with no capital hex digit would read as 0 and be shown as "0 GB APROX.". Refusing it
    // keeps an empty answer from looking like a capacity.
    if (std::none_of(trecho.cbegin(), trecho.cend(), [](QChar c) { return valorHex(c) >= 0; }))
        return std::nullopt;
    return ClasseCapacidade(LeHexadecimal(trecho));
}

Julgamento Julga(int tipo, const QString& resposta, int tiques) {
    Julgamento j;
    // The look count decides a short answer. Before look 45 it keeps waiting. From then on, an
    // answer SemResposta accepts becomes "not answered", and anything else keeps the default
    // judgement.
    if (resposta.size() < MinimoStatus) {
        if (tiques < LimiteStatus)
            j.teste = JulgamentoTeste::Espera();
        else if (SemResposta(resposta))
            j.teste = JulgamentoTeste::NaoRespondeu();
        return j;
    }
    const QString nome = Legenda(tipo);
    // This is checked before the kind, so even the configuration list gets the "not available"
    // line when its command is unknown.
    if (resposta.contains(QLatin1String("not found"))) {
        LinhaJulgada l;
        l.nome = nome;
        l.leitura = Traduz(QStringLiteral("Não disponível para 6/6P"));
        l.veredito = Veredito::SemMedicao;
        j.teste = JulgamentoTeste::Linha(l);
        return j;
    }
    // A configuration list of 61 to 7000 characters without the driver message returns the default
    // judgement.
    if (tipo == TesteSyscfg) {
        if (resposta.size() >= MinimoSyscfg) {
            j.teste = JulgamentoTeste::Comunicacao(nome, true);
        } else if (resposta.contains(QLatin1String("Driver is missing!"))) {
            j.teste = JulgamentoTeste::Comunicacao(nome, false);
            j.mensagemErro = true;
            j.completo = false;
        }
        return j;
    }
    // "Pass" covers "Passed".
    const bool passou = resposta.contains(QLatin1String("Pass")) || resposta.contains(QLatin1String("name:"));
    j.teste = JulgamentoTeste::Comunicacao(nome, passou);
    // The error message flag is raised only on a failure that says "ERROR".
    j.mensagemErro = !passou && resposta.contains(QLatin1String("ERROR"));
    return j;
}

} // namespace tarsel::NandParse
