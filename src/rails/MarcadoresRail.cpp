/*
 * Builds the reading texts that are not measurements and the note of the rail screens, translating
 * through Traduz at each call so they follow the current language.
 */
#include "rails/MarcadoresRail.h"

#include "base/Familias.h"
#include "base/Traducao.h"

namespace tarsel {

QString MarcadorSemMedicao() {
    return Traduz(QStringLiteral("Sem Medição")) + QStringLiteral("*");
}

bool SemLeitura(const QString& leitura) {
    // A leading "*" covers both fixed markers; the translated not-measured marker ends in "*" and
    // must be compared whole.
    return leitura.isEmpty() || leitura.startsWith(QLatin1Char('*')) || leitura == MarcadorSemMedicao();
}

QString NotaRail(TelaRail tela, const QString& modelo) {
    QString nota = Traduz(FamiliaOitoOuX(modelo) ? QStringLiteral("VAR4") : QStringLiteral("VAR3"));
    if (tela == TelaRail::PMU)
        nota += QStringLiteral(" ** ") + Traduz(QStringLiteral("Sem Medição")).toUpper();
    return nota;
}

} // namespace tarsel
