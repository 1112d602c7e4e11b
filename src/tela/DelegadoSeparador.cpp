/*
 * A cell delegate that paints the standard item, then a line in a fixed colour along the cell's
 * bottom edge.
 */
#include "tela/DelegadoSeparador.h"

#include <QPainter>

namespace tarsel {

DelegadoSeparador::DelegadoSeparador(const QColor& cor, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_cor(cor) {}

void DelegadoSeparador::paint(QPainter* painter, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
    QStyledItemDelegate::paint(painter, opcao, indice);
    // save/restore keeps the pen change from reaching later painting with the same painter.
    painter->save();
    painter->setPen(m_cor);
    painter->drawLine(opcao.rect.bottomLeft(), opcao.rect.bottomRight());
    painter->restore();
}

} // namespace tarsel
