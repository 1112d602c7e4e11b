#pragma once

#include "rails/LeituraRails.h"

namespace tarsel {

// A read of one screen on the program's database: the rows of the model and type that have a line code
// come from Master, LeRails reads and judges them, and then Master gets every reading (all others
// cleared) in one transaction; the recordings, the report and the user's copy read them there. A grid
// screen's empty answer parses nothing and leaves the database as it is. A PMU read that stopped at an
// unusable reference writes the rows before it. A failed write leaves Master as it was. Either failure
// is the result's `erro`, for the screen to report after the notes; a failure to read the rows throws
// ErroVB (there are no notes yet).
LeituraRails ProcessaLeituras(TelaRail tela, const QString& resposta, const QString& modelo, int tipo,
                              DecimaisRail decimais, double tolerancia);

} // namespace tarsel
