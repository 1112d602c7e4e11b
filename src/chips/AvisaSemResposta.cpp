/*
 * Shows the "COMUNICAÇÃO OFF" exclamation box, titled with the screen's window title, from the
 * event loop rather than inside the caller.
 */
#include "chips/AvisaSemResposta.h"

#include "base/Dialogos.h"
#include "base/Traducao.h"

#include <QTimer>
#include <QWidget>

namespace tarsel {

void AvisaSemResposta(QWidget* tela) {
    // With tela as the context object, the box is dropped if the screen is destroyed first.
    QTimer::singleShot(0, tela, [tela] {
        dialogos().mensagem(Dialogos::Icone::Exclamacao, tela->windowTitle(),
                            Traduz(QStringLiteral("COMUNICAÇÃO OFF")));
    });
}

} // namespace tarsel
