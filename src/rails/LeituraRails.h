#pragma once

#include "base/ErroVB.h"
#include "base/LinhaJulgada.h"
#include "rails/DecimaisRail.h"
#include "rails/LinhaRail.h"
#include "rails/TelaRail.h"

#include <QList>
#include <QPair>
#include <optional>

namespace tarsel {

// One read of the converter report ("pmuadc --read all") by a rail screen, as values.
struct LeituraRails {
    // The lines the screen shows, judged. PMU: the rows with a reference value (RefV), in the read's
    // order, each with the current that belongs to it in `complemento`. Buck and LDO, VCore: every row
    // read. Notes: "NOT <code>" for each row whose line code has no key, in row order; the screen shows
    // each in a box. `semResposta`: a grid screen got an empty answer and parsed nothing.
    LeituraJulgada julgada;
    // What Master's Leitura and Porc get: every row read, by row id, in the read's order.
    QList<QPair<qint64, LeituraRail>> mestre;
    // The read stopped: on the PMU screen a reference the deviation cannot use (then `mestre` holds the
    // rows before it), or Master could not be written (ProcessaLeituras). `julgada` then holds no line:
    // the screen shows none and reports the error after the notes.
    std::optional<ErroVB> erro;
};

// Reads the answer for the rail rows `linhas` (the model's rows of the type that have a line code, in
// the order Modelo, Orig: LinhasRail::linhasDaLeitura) with the rules of `tela`, and judges every line:
// its deviation against `tolerancia` (the PMU screen's list; the grid screens judge against the
// report's 10 %). A line without a reading is never a pass (JulgamentoRail::veredito). No database, no
// dialog: the store side writes `mestre`, the screen shows `julgada`.
LeituraRails LeRails(TelaRail tela, const QString& resposta, const QString& modelo, const QList<LinhaRail>& linhas,
                     DecimaisRail decimais, double tolerancia);

} // namespace tarsel
