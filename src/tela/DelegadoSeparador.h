#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace tarsel {

// Draws every cell as usual and a thin line under it: lines of a table told apart without a grid.
class DelegadoSeparador : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DelegadoSeparador(const QColor& cor, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

private:
    QColor m_cor;
};

} // namespace tarsel
