#include "app/Legenda.h"

#include "base/Traducao.h"

namespace tarsel {

Legenda Legenda::Traduzida(const char* chave, const char* seguinte) {
    Legenda l;
    l.m_chave = QString::fromUtf8(chave);
    l.m_fixo = QString::fromUtf8(seguinte);
    return l;
}

Legenda Legenda::Fixa(const char* texto) {
    Legenda l;
    l.m_fixo = QString::fromUtf8(texto);
    return l;
}

QString Legenda::texto() const {
    // No key, no lookup: an empty key would show the missing-key box.
    return (m_chave.isEmpty() ? QString() : Traduz(m_chave)) + m_fixo;
}

} // namespace tarsel
