/*
 * desenha fills the MDI viewport with a pale colour and centres the logo. The logo is sized at up
 * to two-thirds of the area, capped at 720×360: a 900×600 area gives 600×360 drawn at (150,120).
 * limpa lays an auto-filled child over the viewport that closes itself after 10 ms and, having
 * WA_DeleteOnClose, is deleted then.
 */
#include "app/FundoTelas.h"

#include "app/Logotipo.h"
#include "tela/Conversoes.h"

#include <QMdiArea>
#include <QPainter>
#include <QTimer>

namespace tarsel {

void FundoTelas::desenha() {
    const QSize area = m_area->viewport()->size();
    if (area.isEmpty())
        return;
    QPixmap fundo(area);
    fundo.fill(QColor(236, 239, 243));
    const QSize logo(qMin(area.width() * 2 / 3, 720), qMin(area.height() * 2 / 3, 360));
    QPainter p(&fundo);
    p.drawPixmap((area.width() - logo.width()) / 2, (area.height() - logo.height()) / 2, Logotipo(logo, false));
    m_area->setBackground(fundo);
}

void FundoTelas::limpa(const QSize& principal) {
    auto* zLimpa = new QWidget(m_area->viewport());
    zLimpa->setObjectName(QStringLiteral("zLimpa"));
    zLimpa->setAttribute(Qt::WA_DeleteOnClose);
    zLimpa->setAutoFillBackground(true);
    zLimpa->setGeometry(0, 0, qMax(0, principal.width() - Twips(200)), qMax(0, principal.height() - Twips(2000)));
    zLimpa->show();
    QTimer::singleShot(10, zLimpa, &QWidget::close);
}

} // namespace tarsel
