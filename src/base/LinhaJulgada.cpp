/*
 * Verdict helpers: a pass test over a reading's judged lines, a filter by verdict, and the test
 * for an answer made only of blanks.
 */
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

bool SemResposta(const QString& resposta) {
    for (const QChar c : resposta)
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            return false;
    // An empty answer also ends here, since the loop never runs.
    return true;
}

} // namespace tarsel
