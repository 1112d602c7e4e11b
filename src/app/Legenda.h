#pragma once

#include <QString>

namespace tarsel {

// A caption or tooltip of the main window's bar and sub-menu as it is written down: a text key, translated
// in the current language each time it is shown, followed by text shown as it is. Either part may be
// empty; an empty caption leaves the button blank.
class Legenda {
public:
    Legenda() = default;
    // `chave` through `Traduz`, then `seguinte` as it is.
    static Legenda Traduzida(const char* chave, const char* seguinte = "");
    // Text that is never translated ("VCore", "Panic Full").
    static Legenda Fixa(const char* texto);

    QString texto() const;

private:
    QString m_chave;
    QString m_fixo;
};

} // namespace tarsel
