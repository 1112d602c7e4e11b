#pragma once

class QMdiArea;
class QSize;

namespace tarsel {

// The background of the screens' area: the logo drawn centred, and the blank sheet laid over the area for
// a moment so that the whole background repaints.
class FundoTelas {
public:
    explicit FundoTelas(QMdiArea* area)
        : m_area(area) {}

    // Draws the logo for the area's present size.
    void desenha();
    // Lays the blank sheet, as wide as the main window (`principal`) less 200 twips and as high as it less
    // 2000 twips; it closes itself after 10 ms.
    void limpa(const QSize& principal);

private:
    QMdiArea* m_area;
};

} // namespace tarsel
