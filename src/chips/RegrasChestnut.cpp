/*
 * Describes the Chestnut chip's eleven lines, reads one answer into pass and fail icons, and lists
 * the report rows. julgada builds a ±10 % DesvioDentro line with its deviation shown. medida
 * builds a shown-only line that reads "-" and its unit when missing. Le runs LeChip with its
 * default time-out rule, then walks the judged lines to fill the icon sets and to flag an
 * out-of-range touch supply.
 */
#include "chips/RegrasChestnut.h"

namespace tarsel::RegrasChestnut {

namespace {
const QString V = QStringLiteral(" V");
const QString MA = QStringLiteral(" mA");
constexpr int Tolerancia = 10; // whole percent, either side

// The marker is icone + 1 because marker 0 means none in LeChip, which would drop icon 0; Le
// subtracts the 1 back.
LinhaChip julgada(const char* nome, const char* referencia, int icone) {
    LinhaChip l{QLatin1String(nome),
                QStringLiteral("chestnut ") + QLatin1String(nome) + QStringLiteral(" :"),
                V,
                FormatoChip::Valor,
                RegraChip::DesvioDentro,
                QLatin1String(referencia),
                Tolerancia,
                icone + 1};
    l.comDesvio = true;
    return l;
}

LinhaChip medida(const char* nome, const QString& unidade) {
    LinhaChip l{QLatin1String(nome), QStringLiteral("chestnut ") + QLatin1String(nome) + QStringLiteral(" :"), unidade};
    l.ausente = AusenteChip::Traco;
    return l;
}
} // namespace

QString Designador(const QString& modelo) {
    // Models are matched exactly, so any other text, including an empty model, gives an empty
    // designator.
    if (modelo == QLatin1String("IP 6") || modelo == QLatin1String("IP 6 Plus"))
        return QStringLiteral("U1501");
    if (modelo == QLatin1String("IP 6s") || modelo == QLatin1String("IP 6s Plus"))
        return QStringLiteral("U4000");
    if (modelo == QLatin1String("IP 7") || modelo == QLatin1String("IP 7 Plus"))
        return QStringLiteral("U3703");
    if (modelo == QLatin1String("IP 8") || modelo == QLatin1String("IP 8 Plus"))
        return QStringLiteral("U5600");
    return {};
}

QVector<LinhaChip> Linhas() {
    // The order follows the answer, not the icons: vboost comes last yet has icon 0.
    return {
        julgada("vldo1", "5.700", 2),
        julgada("vldo2", "5.700", 3),
        julgada("vldo3", "5.100", IconeTouch),
        medida("ildo1", MA),
        medida("ildo2", MA),
        medida("ildo3", MA),
        julgada("vneg", "-5.700", 1),
        medida("ineg", MA),
        medida("vin", V),
        medida("ground", V),
        julgada("vboost", "6.000", 0),
    };
}

LeituraChestnut Le(const QString& resposta) {
    LeituraChestnut c;
    const QVector<LinhaChip> linhas = Linhas();
    c.leitura = LeChip(resposta, linhas);
    if (c.leitura.julgada.semResposta)
        return c;
    for (int i = 0; i < linhas.size(); ++i) {
        const LinhaChip& l = linhas.at(i);
        // Lines are chosen by rule, not position, so reordering Linhas() keeps the icons right.
        if (l.regra != RegraChip::DesvioDentro)
            continue;
        // Pass or fail is taken from reprovadas by name, which holds both out and unmeasured
        // lines, so an unread LDO shows a fail icon.
        const int icone = l.marcador - 1;
        (c.leitura.reprovadas.contains(l.nome) ? c.reprovados : c.aprovados).insert(icone);
        // Only a touch supply measured out says the touch controller may be off; a missing one says nothing.
        if (icone == IconeTouch && c.leitura.julgada.linhas.at(i).veredito == Veredito::Fora)
            c.touchForaDaFaixa = true;
    }
    return c;
}

QVector<EntradaRelatorioChip> EntradasRelatorio() {
    // Each row pairs a voltage line with its current line (vboost has none); PP_VDD_MAIN has no
    // icon and the fixed status "1".
    return {
        {QStringLiteral("PP6V0_DISPLAY_BOOST"), QStringLiteral("vboost"), {}, QStringLiteral("6.0 V"), true, 0},
        {QStringLiteral("PN -5V7_DISPLAY_MESON_AVDDN"), QStringLiteral("vneg"), QStringLiteral("ineg"),
         QStringLiteral("-5.7 V"), true, 1},
        {QStringLiteral("PP5V7_MESON_AVDDH"), QStringLiteral("vldo1"), QStringLiteral("ildo1"), QStringLiteral("5.7 V"),
         true, 2},
        {QStringLiteral("PP5V7_LCM_AVDDH"), QStringLiteral("vldo2"), QStringLiteral("ildo2"), QStringLiteral("5.7 V"),
         true, 3},
        {QStringLiteral("PP5V1_TOUCH_VDDH"), QStringLiteral("vldo3"), QStringLiteral("ildo3"), QStringLiteral("5.1 V"),
         true, 4},
        {QStringLiteral("PP_VDD_MAIN"), QStringLiteral("vin"), {}, QStringLiteral("-"), false, -1, QStringLiteral("1")},
    };
}

} // namespace tarsel::RegrasChestnut
