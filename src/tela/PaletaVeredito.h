#pragma once

#include "base/LinhaJulgada.h"

#include <QColor>
#include <QPixmap>

class QWidget;

namespace tarsel {

// The one place where a verdict becomes a colour and a mark. Two sets of tones, as the screens have them:
// the rail screens colour strongly (green / yellow), the chip and function screens lightly.
enum class TonsVeredito {
    Rail, // "&H0000FF00" within, "&H0000FFFF" outside
    Chip, // "&H00C0FFC0" within, "&H0080FFFF" outside or low
};

// The background of a judged cell. A line without a reading, with no answer or shown only is white:
// neither the pass nor the fail colour.
QColor FundoVeredito(Veredito v, TonsVeredito tons);
// The BGR text of the same colour ("&H00C0FFC0"), for what keeps colours as texts (reports, settings).
QString CorVeredito(Veredito v, TonsVeredito tons);
// The tick for a line within, the cross for a line outside, nothing (a null pixmap) for every other verdict.
QPixmap MarcaVeredito(Veredito v, int tamanho = 16);
// Paints `w`'s background in the verdict's colour (black text), as a judged field of a screen.
void PintaVeredito(QWidget* w, Veredito v, TonsVeredito tons);
// Paints `w`'s background white again: a cleared field.
void LimpaFundo(QWidget* w);

// The row of a radio: green ("&H0000FF00") when the radio answered, grey ("&H00808080") when it did not, white
// for every other verdict (a cleared row, or a phone that sent nothing: no radio was judged).
QColor FundoVereditoRadio(Veredito v);
// Paints `w`'s background in the radio row's colour (black text).
void PintaVereditoRadio(QWidget* w, Veredito v);

} // namespace tarsel
