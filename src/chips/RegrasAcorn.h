#pragma once

#include "chips/LeituraChip.h"
#include "chips/RelatorioChip.h"

#include <QSet>
#include <QString>
#include <QVector>

namespace tarsel {

// The display and touch power chip of "IP X": sixteen lines of the whole converter report (eleven
// voltages, the die temperature, four currents), seven voltages judged within ±10 %.
namespace RegrasAcorn {

inline const QString Comando = QStringLiteral("pmuadc --read all");
inline const QString Designador = QStringLiteral(" ACORN U5600");

// Lines 0 to 15; the voltages' icons share their line's number, icon 11 is the overall result.
constexpr int Linhas = 16;
constexpr int IconeGeral = 11;

// The sixteen lines in order, named as the chip names them: 0 "ground", 1 "vin", 2 "vb", 3 "vp", 4 "vn",
// 5 "vh", 6 "vl", 7 "va", 8 "vc", 9 "buck4", 10 "buck3_sw2", 11 "die_temp", 12 to 15 "ia", "in", "ip", "ih".
QVector<LinhaChip> LinhasAcorn();
// The name of line n; empty outside 0 to 15.
QString Nome(int linha);
// Whether line n is one of the seven judged against a reference.
bool Julgada(int linha);

struct LeituraAcorn {
    LeituraChip leitura;
    QSet<int> aprovados;  // pass icons to show (11: every judged line passed)
    QSet<int> reprovados; // fail icons to show (11: some judged line failed or is missing)
};
LeituraAcorn Le(const QString& resposta);

// The report's eleven entries in the page's order.
QVector<EntradaRelatorioChip> EntradasRelatorio();

} // namespace RegrasAcorn

} // namespace tarsel
