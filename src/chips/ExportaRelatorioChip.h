#pragma once

#include "chips/RelatorioChip.h"

#include <QString>
#include <QVector>

namespace tarsel {

// The report buttons of a chip screen: with what the screen shows (`vista`, taken before anything else
// happens: a reading that lands while the name box is open must not change the report), asks the user's
// name (stored for the next report; cancel: no report) and opens the page `pagina` on the report server,
// or writes and opens the same report as a PDF when the server cannot be reached or `comoPdf` asks for it
// (`numeroModelo` names the file).
void ExportaRelatorioChip(const QString& pagina, const QVector<EntradaRelatorioChip>& entradas, const VistaChip& vista,
                          const QString& modelo, const QString& numeroModelo, bool comoPdf);

} // namespace tarsel
