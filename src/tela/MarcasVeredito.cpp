/*
 * Builds the tick and cross labels once, each with its pixmap at the requested size, and toggles
 * their visibility per verdict.
 */
#include "tela/MarcasVeredito.h"

#include "tela/PaletaVeredito.h"

#include <QLabel>

namespace tarsel {

MarcasVeredito::MarcasVeredito(QWidget* pai, int tamanho)
    : m_ok(new QLabel(pai))
    , m_no(new QLabel(pai)) {
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setPixmap(MarcaVeredito(Veredito::Dentro, tamanho));
    m_no->setObjectName(QStringLiteral("NO"));
    m_no->setPixmap(MarcaVeredito(Veredito::Fora, tamanho));
    // Both start hidden: SemJuizo matches neither label.
    limpa();
}

void MarcasVeredito::mostra(Veredito v) {
    m_ok->setVisible(v == Veredito::Dentro);
    m_no->setVisible(v == Veredito::Fora);
}

} // namespace tarsel
