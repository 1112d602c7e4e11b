/*
 * A floating frame that lists sent commands and shows a help text view beside the list. It uses no
 * layouts: its children are placed by hand in posiciona. User actions leave only as signals: an
 * item click sends its text through comandoEscolhido, the close button sends fechar, and a mouse
 * release on the HELP label, caught by the event filter, sends ajudaAlternada. The panel never
 * shows itself or fills its list; the owner does both, and calls posiciona again after
 * alternaAjuda because the geometry depends on whether the help view is hidden.
 */
#include "console/HistoricoComandos.h"

#include "base/Traducao.h"
#include "console/RegrasConsole.h"
#include "tela/Conversoes.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tarsel {

HistoricoComandos::HistoricoComandos(QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("FrameHistorico"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    const QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto negrito = [](QWidget* w) {
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
    };
    m_lbHistorico = new QLabel(this);
    m_lbHistorico->setObjectName(QStringLiteral("lbHistorico"));
    negrito(m_lbHistorico);
    m_lbHelp = new QLabel(this);
    m_lbHelp->setObjectName(QStringLiteral("lbHelp"));
    m_lbHelp->setCursor(Qt::PointingHandCursor);
    // The label uses the palette's link colour, an underline and a pointing-hand cursor, so the
    // plain QLabel looks clickable.
    m_lbHelp->setStyleSheet(QStringLiteral("color: palette(link); text-decoration: underline;"));
    negrito(m_lbHelp);
    // This frame's eventFilter catches the release on the label.
    m_lbHelp->installEventFilter(this);
    m_listCmd = new QListWidget(this);
    m_listCmd->setObjectName(QStringLiteral("ListCmd"));
    m_listCmd->setFont(fixa);
    connect(m_listCmd, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit comandoEscolhido(item->text()); });
    m_txtHelpAux = new QPlainTextEdit(this);
    m_txtHelpAux->setObjectName(QStringLiteral("txtHelpAux"));
    m_txtHelpAux->setFont(fixa);
    m_txtHelpAux->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_btFechar = new QPushButton(this);
    m_btFechar->setObjectName(QStringLiteral("btFechar"));
    // Clicking only emits fechar; the owner decides whether to hide the panel.
    connect(m_btFechar, &QPushButton::clicked, this, &HistoricoComandos::fechar);
}

// Returns the rows in list order. Master inserts each sent command at row 0, so the newest comes
// first, and repeated commands appear again.
QStringList HistoricoComandos::historico() const {
    QStringList r;
    for (int i = 0; i < m_listCmd->count(); ++i)
        r << m_listCmd->item(i)->text();
    return r;
}

void HistoricoComandos::aplicaTextos() {
    m_lbHistorico->setText(Traduz(QStringLiteral("Histórico de Comandos")));
    m_lbHelp->setText(Traduz(QStringLiteral("HELP")));
    m_btFechar->setText(Traduz(QStringLiteral("Fechar")));
}

// Both the total width and the panel width come from the (0, false) call, so the panel keeps its
// size when the help view is toggled. For example, if the panel width is 400 in a console 1000 px
// wide with a margin of 8, then x = 1000 − 400 − 8 = 592, clamped to 0 on a narrow console.
void HistoricoComandos::posiciona(int alturaConsole, int largura, int margem) {
    const bool comAjuda = !m_txtHelpAux->isHidden();
    const auto g = RegrasConsole::Historico(alturaConsole * 15, comAjuda);
    const int larguraTotal = Twips(RegrasConsole::Historico(0, false).larguraLista);
    const int larguraPainel = larguraTotal + 16;
    const int x = qMax(0, largura - larguraPainel - margem);
    // The panel is at least 120 px high and the list at least 60 px, whatever the rules return.
    setGeometry(x, Twips(g.topo), larguraPainel, qMax(Twips(g.altura), 120));
    const int alturaLista = qMax(Twips(g.alturaLista), 60);
    const int topoLista = 26;
    m_lbHistorico->setGeometry(8, 4, larguraPainel / 2, 20);
    m_lbHelp->adjustSize();
    // The HELP label is right-aligned to the right edge of the list.
    m_lbHelp->move(8 + Twips(g.larguraLista) - m_lbHelp->width(), 4);
    m_listCmd->setGeometry(8, topoLista, Twips(g.larguraLista), alturaLista);
    const int xAjuda = 8 + Twips(g.larguraLista) + 6;
    // The help view takes what the list leaves of the total width after a 6 px gap, and its width
    // is clamped to 0 when the list takes all of it.
    m_txtHelpAux->setGeometry(xAjuda, topoLista, qMax(0, larguraTotal - Twips(g.larguraLista) - 6), alturaLista);
    m_btFechar->adjustSize();
    // The close button sits 4 px under the list, but never lower than 3 px above the panel's
    // bottom edge.
    m_btFechar->move(larguraPainel - m_btFechar->width() - 8,
                     qMin(topoLista + alturaLista + 4, height() - m_btFechar->height() - 3));
}

void HistoricoComandos::alternaAjuda() {
    m_txtHelpAux->setVisible(m_txtHelpAux->isHidden());
}

bool HistoricoComandos::eventFilter(QObject* o, QEvent* e) {
    if (o == m_lbHelp && e->type() == QEvent::MouseButtonRelease) {
        emit ajudaAlternada();
        // Returning true consumes the release, so the label does no further handling of it.
        return true;
    }
    return QFrame::eventFilter(o, e);
}

} // namespace tarsel
