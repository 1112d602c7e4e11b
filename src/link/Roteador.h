#pragma once

#include "link/Resposta.h"

#include <QHash>
#include <functional>

namespace tarsel {

// Who receives the answer of each active-screen code. Screens register while they are open; a code has
// one receiver.
class Roteador {
public:
    // The finished answer.
    using Entrega = std::function<void(const Resposta&)>;
    // A change of the console while the request's live copy is on. `acrescimo` is the text just appended
    // (line feeds already converted); when `substituido` is true the console was replaced as a whole
    // (emptied or set) and the receiver takes `atual.console` / `atual.R` whole.
    using Espelho = std::function<void(const Resposta& atual, const QString& acrescimo, bool substituido)>;

    // Makes `entrega` (and `espelho`, if any) the receiver of `codigo`. A code that has a receiver keeps
    // it: the second is refused with a critical log line, and false is returned.
    bool registra(int codigo, Entrega entrega, Espelho espelho = {});
    void remove(int codigo);
    bool temReceptor(int codigo) const { return m_receptores.contains(codigo); }

    // Runs the delivery of `r.codigo`; a code without a receiver gets nothing. True when delivered.
    bool entrega(const Resposta& r) const;
    // Hands the change to the live copy of `atual.codigo`, if its receiver takes one; true when it did.
    bool espelha(const Resposta& atual, const QString& acrescimo, bool substituido) const;

private:
    struct Receptor {
        Entrega entrega;
        Espelho espelho;
    };
    QHash<int, Receptor> m_receptores;
};

} // namespace tarsel
