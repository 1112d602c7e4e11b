/*
 * Implements the context's two concrete helpers on top of its pure link and screen-opening
 * accessors.
 */
#include "tela/ContextoTela.h"

#include "link/Enlace.h"
#include "tela/Tela.h"

namespace tarsel {

bool ContextoTela::envia(const Pedido& pedido) {
    return enlace().envia(pedido);
}

void ContextoTela::entregaGrupo(const QString& nome, const QString& grupo) {
    // A widget that is not a Tela, or none at all, gets no group.
    if (auto* t = qobject_cast<Tela*>(abreTela(nome)))
        t->mostraGrupo(grupo);
}

} // namespace tarsel
