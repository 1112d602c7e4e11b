/*
 * Turns the gas gauge answer into the eight battery rows. Valor pulls one key's value off its
 * line, Capacidade reads an mAh figure as a number, and CalculaSaude divides the two capacities
 * into a whole percentage. Organiza builds the judged reading: it names every row from the Campos
 * table, reads the seven keyed rows in table order, fills the health row last, and adds one family
 * note when any row lacks a measurement.
 */
#include "devicetests/BateriaParse.h"

#include "base/Traducao.h"
#include "devicetests/JulgamentoTeste.h"

#include <cmath>

namespace tarsel::BateriaParse {

namespace {

// What a row shows when its figure is missing from the answer.
const QString Faltando = QStringLiteral("*");

// One screen row: its caption key, the key searched for in the gauge answer, and the unit as read
// together with the text that replaces it on screen. A null pointer means there is no key or no
// unit.
struct Campo {
    const char* descricao;
    const char* chave;   // key in the gauge answer; none for the computed health
    const char* unidade; // unit as read, and as shown
    const char* unidadeMostrada;
};

// Indexed by the Linha enum, so this order must match it. Row zero has no key because its figure
// is computed, which is why the reading loop in Organiza starts at Ciclos.
const Campo Campos[TotalLinhas] = {
    {"SAUDE DA BATERIA", nullptr, nullptr, nullptr},
    {"CICLOS DE CARGA", "cycle-count:", nullptr, nullptr},
    {"PORCENTAGEM DE CARGA", "charge-percentage:", nullptr, nullptr},
    {"CAPACIDADE DESIGNADA", "design-capacity:", "mAh", " mAh"},
    {"CAPACIDADE ATUAL", "nominal-capacity:", "mAh", " mAh"},
    {"VOLTAGEM", "voltage:", "mV", " mV"},
    {"CORRENTE", "current:", nullptr, nullptr},
    {"TEMPERATURA", "temperature:", "C", " C\u00ba"},
};

// A capacity in mAh as a number; nothing for anything else.
std::optional<double> Capacidade(const QString& valor) {
    // Example: "2750 mAh" loses its three unit letters, is trimmed to "2750" and gives 2750.
    // "2750" without the unit, or "abc mAh", gives nothing.
    if (!valor.endsWith(QLatin1String("mAh")))
        return std::nullopt;
    bool ok = false;
    const double v = valor.chopped(3).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

QString ChaveDescricao(int linha) {
    // An out-of-range row gives an empty caption key instead of reading past the table.
    if (linha < 0 || linha >= TotalLinhas)
        return {};
    return QLatin1String(Campos[linha].descricao);
}

std::optional<QString> Valor(const QString& resposta, const QString& chave) {
    // Only the first occurrence of the key counts.
    const qsizetype p = resposta.indexOf(chave);
    if (p < 0)
        return std::nullopt;
    // The line ends at its CR; an answer whose line ends were reduced to LF ends there as well.
    qsizetype fim = -1;
    // The value runs from just after the key to the first CR or LF. Example: "voltage: 4123mV\r\n"
    // gives "4123mV".
    for (qsizetype i = p + chave.size(); i < resposta.size(); ++i) {
        if (resposta.at(i) == u'\r' || resposta.at(i) == u'\n') {
            fim = i;
            break;
        }
    }
    if (fim < 0)
        return std::nullopt;
    QString valor = resposta.mid(p + chave.size(), fim - p - chave.size()).trimmed();
    // One pair of surrounding double quotes is removed, so "\"4123mV\"" and 4123mV read alike; a
    // lone quote stays.
    if (valor.size() >= 2 && valor.startsWith(u'"') && valor.endsWith(u'"'))
        valor = valor.mid(1, valor.size() - 2);
    if (valor.isEmpty())
        return std::nullopt;
    return valor;
}

std::optional<QString> CalculaSaude(const QString& resposta) {
    const auto designada = Valor(resposta, QLatin1String(Campos[CapacidadeDesignada].chave));
    const auto atual = Valor(resposta, QLatin1String(Campos[CapacidadeAtual].chave));
    if (!designada || !atual)
        return std::nullopt;
    const auto d = Capacidade(*designada);
    const auto n = Capacidade(*atual);
    // Capacities that are present but unreadable, or a design capacity of zero or less, give an
    // empty text rather than nothing, so the row shows blank instead of "*".
    if (!d || !n || *d <= 0)
        return QString();
    // Example: a design of 3000 mAh and a nominal of 2299 mAh give 2299 / 30 = 76.63, truncated to
    // 76 and shown as "76 %".
    const double saude = std::trunc(*n / (*d / 100.0));
    // A capacity of twenty digits gives a figure no integer holds: no reading either, like one that is
    // not a number.
    constexpr double Limite = 9.0e18;
    // The bound sits below the largest qint64, so the cast that follows cannot overflow.
    if (!std::isfinite(saude) || std::abs(saude) >= Limite)
        return QString();
    return QString::number(qint64(saude)) + QStringLiteral(" %");
}

LeituraJulgada Organiza(const QString& resposta, const QString& familia) {
    LeituraJulgada l;
    // Every row gets its caption first, so the list has eight lines in row order even for an empty
    // answer.
    for (int i = 0; i < TotalLinhas; ++i) {
        LinhaJulgada linha;
        linha.nome = ChaveDescricao(i);
        l.linhas.append(linha);
    }
    if (SemResposta(resposta)) {
        l.semResposta = true;
        for (LinhaJulgada& linha : l.linhas)
            linha.veredito = Veredito::SemResposta;
        l.notas << JulgamentoTeste::TextoSemResposta();
        return l;
    }
    for (int i = Ciclos; i < TotalLinhas; ++i) {
        const Campo& c = Campos[i];
        LinhaJulgada& linha = l.linhas[i];
        const auto v = Valor(resposta, QLatin1String(c.chave));
        if (!v) {
            linha.leitura = Faltando;
            linha.veredito = Veredito::SemMedicao;
            continue;
        }
        QString texto = *v;
        // The unit as read is swapped for its shown form, as in "4123mV" becoming "4123 mV", and
        // the value then gets a leading blank.
        if (c.unidade)
            texto.replace(QLatin1String(c.unidade), QString::fromUtf8(c.unidadeMostrada));
        linha.leitura = u' ' + texto;
    }
    // A health that cannot be computed from present figures (not numbers, no design capacity) shows empty.
    const auto saude = CalculaSaude(resposta);
    LinhaJulgada& linhaSaude = l.linhas[Saude];
    if (!saude) {
        linhaSaude.leitura = Faltando;
        linhaSaude.veredito = Veredito::SemMedicao;
    } else {
        // An empty health text leaves the reading empty and its verdict as constructed, not
        // SemMedicao, so by itself it brings no note.
        linhaSaude.leitura = saude->isEmpty() ? QString() : u' ' + *saude;
    }
    // Any row marked SemMedicao, keyed or health, adds the single family note.
    if (!l.com(Veredito::SemMedicao).isEmpty())
        l.notas << Nota(familia);
    return l;
}

QString Nota(const QString& familia) {
    // A family whose name starts with "IP 6" gets the not-available reason; every other family
    // gets the no-measurement one.
    const QString motivo = familia.startsWith(QLatin1String("IP 6"))
                               ? Traduz(QStringLiteral("NAO_DISP_PARA_ESSE_MODELO"))
                               : Traduz(QStringLiteral("Sem Medição"));
    return QStringLiteral("* ") + motivo.toUpper();
}

} // namespace tarsel::BateriaParse
