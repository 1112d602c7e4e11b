#pragma once

#include "app/DescritorTela.h"

#include <QList>

namespace tarsel {

class Inicial;

// Every built screen, one descriptor each: its name, the captions and place of its button or sub-menu
// entry, how it behaves towards the main window, and how it is made.
const QList<DescritorTela>& DescritoresTelas();

// Gives the main window every screen of the list.
void InstalaTelas(Inicial& principal);

} // namespace tarsel
