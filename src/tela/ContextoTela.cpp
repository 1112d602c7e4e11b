#include "tela/ContextoTela.h"

#include "link/Enlace.h"

namespace tarsel {

bool ContextoTela::envia(const Pedido& pedido) {
    return enlace().envia(pedido);
}

} // namespace tarsel
