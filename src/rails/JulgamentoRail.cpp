/*
 * Judges rail lines from their reading and deviation texts, and cleans up the tolerance text.
 * parteInteira cuts a deviation to its whole part, and julga compares that part with the
 * tolerance. veredito checks for a missing reading before either. Both tolerance helpers rely on
 * numero, which accepts "," as a decimal point and rejects results that are not finite.
 */
#include "rails/JulgamentoRail.h"

#include "base/Valores.h"
#include "rails/MarcadoresRail.h"

#include <cmath>

namespace tarsel {

std::optional<qint64> JulgamentoRail::parteInteira(const QString& porc) {
    QString texto = porc;
    texto.remove(QLatin1Char('%'));
    texto.remove(QLatin1Char(' '));
    const QString parte = CortaDecimais(texto, -1);
    bool ok = false;
    const qint64 u = parte.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return u;
}

JulgamentoRail::Juizo JulgamentoRail::julga(const QString& porc, double tolerancia) {
    const auto u = parteInteira(porc);
    if (!u)
        return Juizo::SemDesvio;
    const double v = double(*u);
    // Strict bounds on the whole part: with tolerance 10, "9.9 %" gives 9 and is within, while
    // "10.4 %" gives 10 and is outside.
    return (-tolerancia < v && v < tolerancia) ? Juizo::Dentro : Juizo::Fora;
}

Veredito JulgamentoRail::veredito(const QString& leitura, const QString& porc, double tolerancia) {
    if (SemLeitura(leitura))
        return Veredito::SemMedicao;
    switch (julga(porc, tolerancia)) {
    case Juizo::Dentro:
        return Veredito::Dentro;
    case Juizo::Fora:
        return Veredito::Fora;
    case Juizo::SemDesvio:
        break;
    }
    return Veredito::SemJuizo;
}

std::optional<double> JulgamentoRail::numero(const QString& texto) {
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString JulgamentoRail::normalizaTolerancia(const QString& texto) {
    const auto v = numero(texto);
    if (!v || *v < 0 || *v > 100)
        return QStringLiteral("10");
    // trunc drops the fraction toward zero, so "12,7" is read as 12.7 and becomes "12".
    return QString::number(qint64(std::trunc(*v)));
}

JulgamentoRail::Tolerancia JulgamentoRail::toleranciaDaLeitura(const QString& texto) {
    // Both checks: a text such as "5 %" has a whole part but is no number, "1e3" is a number without a
    // whole part in digits; either would be shown as one tolerance and judged with another.
    const auto v = numero(texto);
    // A text passing both checks is kept exactly as typed, so the list shows the same text whose
    // number is used for judging.
    if (!v || !parteInteira(texto))
        return {QStringLiteral("10"), ToleranciaPadrao};
    return {texto, *v};
}

} // namespace tarsel
