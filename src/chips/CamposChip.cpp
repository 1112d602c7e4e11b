/*
 * Maps each line name to the fields showing its reading, deviation and copies, and snapshots their
 * current captions for a report.
 */
#include "chips/CamposChip.h"

#include "chips/RelatorioChip.h"

#include <QLabel>

namespace tarsel {

void CamposChip::liga(const QString& linha, QLabel* leitura, QLabel* desvio) {
    m_leituras.insert(linha, leitura);
    // A line linked without a deviation gets no entry, so desvio() returns null for it. Linking a
    // line again replaces its fields.
    if (desvio)
        m_desvios.insert(linha, desvio);
}

void CamposChip::copia(const QString& linha, QLabel* copia) {
    // The multimap keeps every copy added for a line.
    m_copias.insert(linha, copia);
}

VistaChip CamposChip::vista(const QMap<int, QLabel*>& ok) const {
    VistaChip v;
    for (auto it = m_leituras.cbegin(); it != m_leituras.cend(); ++it)
        v.leituras.insert(it.key(), it.value()->text());
    for (auto it = m_desvios.cbegin(); it != m_desvios.cend(); ++it)
        v.desvios.insert(it.key(), it.value()->text());
    for (auto it = ok.cbegin(); it != ok.cend(); ++it)
        if (!it.value()->isHidden())
            v.aprovados.insert(it.key());
    return v;
}

} // namespace tarsel
