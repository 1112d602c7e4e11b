#include "base/LinhaJulgada.h"

namespace tarsel {

bool LeituraJulgada::aprovada() const {
    bool julgou = false;
    for (const LinhaJulgada& l : linhas) {
        if (l.veredito == Veredito::SemJuizo)
            continue;
        if (!Aprovada(l.veredito))
            return false;
        julgou = true;
    }
    return julgou;
}

QList<LinhaJulgada> LeituraJulgada::com(Veredito v) const {
    QList<LinhaJulgada> r;
    for (const LinhaJulgada& l : linhas)
        if (l.veredito == v)
            r.append(l);
    return r;
}

} // namespace tarsel
