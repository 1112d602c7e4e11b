#include "link/Roteador.h"

#include "base/CodigosTela.h"

#include <QDebug>

namespace tarsel {

bool Roteador::registra(int codigo, Entrega entrega, Espelho espelho) {
    if (m_receptores.contains(codigo)) {
        // Replacing it would leave the first screen waiting for answers that go elsewhere.
        const std::string_view nome = CodigosTela::nome(codigo);
        qCritical("Roteador: code %d (%.*s) already has a receiver; the second one is refused", codigo,
                  int(nome.size()), nome.data());
        return false;
    }
    m_receptores.insert(codigo, {std::move(entrega), std::move(espelho)});
    return true;
}

void Roteador::remove(int codigo) {
    m_receptores.remove(codigo);
}

bool Roteador::entrega(const Resposta& r) const {
    const auto it = m_receptores.constFind(r.codigo);
    if (it == m_receptores.constEnd() || !it->entrega)
        return false;
    // A copy: the receiver may send again (and so change the registry) from inside its delivery.
    const Entrega f = it->entrega;
    f(r);
    return true;
}

bool Roteador::espelha(const Resposta& atual, const QString& acrescimo, bool substituido) const {
    const auto it = m_receptores.constFind(atual.codigo);
    if (it == m_receptores.constEnd() || !it->espelho)
        return false;
    const Espelho f = it->espelho;
    f(atual, acrescimo, substituido);
    return true;
}

} // namespace tarsel
