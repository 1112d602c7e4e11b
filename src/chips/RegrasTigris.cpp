/*
 * Builds the charger chip's line table per model and reads an answer against it. The first six
 * lines hold for every model, and the models in TemSegundaEntrada add four for the second input.
 * vbus and vbus1 are judged by minimum deviation and vbat by a deviation above -10 %, each setting
 * its own low marker. vdd reads the battery marker, so vbat must stay ahead of vdd.
 */
#include "chips/RegrasTigris.h"

#include <QStringList>

namespace tarsel::RegrasTigris {

namespace {
// Input voltage accepted from 108 % of 4.045 V; battery low from 10 % under 4.000 V.
const QString ReferenciaVBus = QStringLiteral("4.045");
const QString ReferenciaVBat = QStringLiteral("4.000");
// Worked case: 4.400 V is about 8.8 % over 4.045, whose whole part 8 is at least 8, so it passes;
// 4.300 V is about 6.3 % over, so it is low.
constexpr int DesvioMinimoVBus = 8;
// DesvioAcima must be strictly above -10, so a 3.600 V battery (exactly -10 %) is marked low.
constexpr int DesvioBateriaBaixa = -10;

const QString V = QStringLiteral(" V");
const QString MA = QStringLiteral(" mA");
} // namespace

bool TemSegundaEntrada(const QString& modelo) {
    // The list is built once on first call, and names must match exactly.
    static const QStringList modelos{QStringLiteral("IP 8"), QStringLiteral("IP 8 Plus"), QStringLiteral("IP X")};
    return modelos.contains(modelo);
}

QString Designador(const QString& modelo) {
    if (modelo == QLatin1String("IP 6") || modelo == QLatin1String("IP 6 Plus"))
        return QStringLiteral("U1401");
    if (modelo == QLatin1String("IP 6s") || modelo == QLatin1String("IP 6s Plus"))
        return QStringLiteral("U2300");
    if (modelo == QLatin1String("IP 7") || modelo == QLatin1String("IP 7 Plus"))
        return QStringLiteral("U2101");
    if (TemSegundaEntrada(modelo))
        return QStringLiteral("U3300");
    return {};
}

QVector<LinhaChip> Linhas(const QString& modelo) {
    QVector<LinhaChip> linhas{
        {QStringLiteral("vbus"), QStringLiteral("tigris vbus :"), V, FormatoChip::Valor, RegraChip::DesvioMinimo,
         ReferenciaVBus, DesvioMinimoVBus, BaixaVBus},
        {QStringLiteral("ibus"), QStringLiteral("tigris ibus :"), MA},
        {QStringLiteral("vbat"), QStringLiteral("tigris vbat :"), V, FormatoChip::Valor, RegraChip::DesvioAcima,
         ReferenciaVBat, DesvioBateriaBaixa, BaixaBateria},
        {QStringLiteral("ibat"), QStringLiteral("tigris ibat :"), MA},
        // The supply follows the battery: with a low battery its reading says nothing.
        {QStringLiteral("vdd"),
         QStringLiteral("tigris vdd :"),
         V,
         FormatoChip::Valor,
         RegraChip::BrancoSeBaixa,
         {},
         0,
         BaixaBateria},
        {QStringLiteral("die_temp"), QStringLiteral("tigris die_temp :"), QStringLiteral(" º"),
         FormatoChip::UmaDecimal},
    };
    if (TemSegundaEntrada(modelo)) {
        // vbus2 uses SempreAceita, so any value passes, but a missing one is unmeasured under a
        // rule and lands in the failed set.
        linhas += QVector<LinhaChip>{
            {QStringLiteral("vbus1"), QStringLiteral("tigris vbus1 :"), V, FormatoChip::Valor, RegraChip::DesvioMinimo,
             ReferenciaVBus, DesvioMinimoVBus, BaixaVBus1},
            {QStringLiteral("vbus2"), QStringLiteral("tigris vbus2 :"), V, FormatoChip::Valor, RegraChip::SempreAceita},
            {QStringLiteral("vldo"), QStringLiteral("tigris vldo :"), V},
            {QStringLiteral("vntc"), QStringLiteral("tigris vntc :"), V},
        };
    }
    return linhas;
}

LeituraChip Le(const QString& modelo, const QString& resposta) {
    return LeChip(resposta, Linhas(modelo));
}

} // namespace tarsel::RegrasTigris
