#pragma once

class QWidget;

namespace tarsel {

// Tells the technician, once, that the phone sent nothing for the reading of the chip screen `tela`: the
// lines stay unjudged. The box comes after the delivery has returned, with the link idle again.
void AvisaSemResposta(QWidget* tela);

} // namespace tarsel
