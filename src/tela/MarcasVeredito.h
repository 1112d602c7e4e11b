#pragma once

#include "base/LinhaJulgada.h"

class QLabel;
class QWidget;

namespace tarsel {

// The two marks of a screen that shows one verdict at a time: the tick (object name "OK") and the cross
// ("NO"), drawn by the verdict palette, both hidden until a verdict shows one of them.
class MarcasVeredito {
public:
    MarcasVeredito(QWidget* pai, int tamanho);

    QLabel* ok() const { return m_ok; }
    QLabel* no() const { return m_no; }

    // The tick for a verdict within, the cross for one outside, neither for any other (not judged, no answer).
    void mostra(Veredito v);
    void limpa() { mostra(Veredito::SemJuizo); }

private:
    QLabel* m_ok;
    QLabel* m_no;
};

} // namespace tarsel
