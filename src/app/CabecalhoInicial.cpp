/*
 * Builds the main window's header from two frames and the button bar, and moves the bar between a
 * third column and a second row as the width changes. montaPorta must run first because it creates
 * the BarraBotoes, whose connect button it places in the port frame's grid. dispoeBarra then
 * arranges the outer grid according to m_compacta. ajustaALargura flips that flag, and relays the
 * grid only when the flag changes. eventFilter turns pointer movement over either frame into
 * signals, swallows typing keys on the two combo lists and restores the default family if that
 * list is left empty.
 */
#include "app/CabecalhoInicial.h"

#include "app/BarraBotoes.h"
#include "base/Familias.h"
#include "base/Traducao.h"
#include "tela/Conversoes.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace tarsel {

namespace {
// Draws an 18×18 lamp: a 15-pixel disc inset by 1.5 with a grey outline, shaded from a lighter
// colour near (7,7) out to the given colour at radius 10.
QPixmap lampada(const QColor& cor) {
    QPixmap p(18, 18);
    p.fill(Qt::transparent);
    QPainter pt(&p);
    pt.setRenderHint(QPainter::Antialiasing);
    pt.setPen(QPen(QColor(90, 90, 90), 1));
    QRadialGradient g(QPointF(7, 7), 10);
    g.setColorAt(0, cor.lighter(150));
    g.setColorAt(1, cor);
    pt.setBrush(g);
    pt.drawEllipse(QRectF(1.5, 1.5, 15, 15));
    return p;
}

// Typing into the BOX model and family lists is suppressed; arrows and the pop-up still choose.
bool teclaDeEscolha(const QEvent* e) {
    // The cast is valid only for key events; eventFilter checks for KeyPress before it calls this.
    const int k = static_cast<const QKeyEvent*>(e)->key();
    // Every other key, letters included, counts as typing and is swallowed.
    return k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Tab || k == Qt::Key_Backtab;
}
} // namespace

CabecalhoInicial::CabecalhoInicial(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("Cabecalho"));
    setAutoFillBackground(true);
    // m_barra exists only after montaPorta, and dispoeBarra needs both frames and the bar.
    montaPorta();
    montaModelo();
    m_grade = new QGridLayout(this);
    m_grade->setContentsMargins(2, 2, 2, 2);
    m_grade->setSpacing(2);
    dispoeBarra();
}

void CabecalhoInicial::montaPorta() {
    // Port frame: port list, BOX model, connect button, status lamp and text.
    m_framePorta = new QWidget(this);
    m_framePorta->setObjectName(QStringLiteral("FramePorta"));
    // The filter sees the frame's Enter and MouseMove events. Mouse tracking makes MouseMove
    // arrive without a pressed button.
    m_framePorta->installEventFilter(this);
    m_framePorta->setMouseTracking(true);
    auto* gp = new QGridLayout(m_framePorta);
    gp->setContentsMargins(6, 4, 6, 4);
    gp->setHorizontalSpacing(6);
    gp->setVerticalSpacing(2);
    m_lbFramePorta = new QLabel(m_framePorta);
    m_lbFramePorta->setObjectName(QStringLiteral("lbFramePorta"));
    m_cbPortas = new QComboBox(m_framePorta);
    m_cbPortas->setObjectName(QStringLiteral("cbPortas"));
    m_cbPortas->setEditable(true);
    // Typed text selects nothing new; it is never added as an item.
    m_cbPortas->setInsertPolicy(QComboBox::NoInsert);
    m_cbPortas->setMinimumWidth(64);
    m_lbBox = new QLabel(m_framePorta);
    m_lbBox->setObjectName(QStringLiteral("lbBox"));
    m_comboBox = new QComboBox(m_framePorta);
    m_comboBox->setObjectName(QStringLiteral("ComboBox"));
    // Filtered only to block typing keys.
    m_comboBox->installEventFilter(this);
    m_comboBox->setMinimumWidth(56);
    m_comboBox->addItems({QStringLiteral("1"), QStringLiteral("2")});
    gp->addWidget(m_lbFramePorta, 0, 0);
    gp->addWidget(m_cbPortas, 1, 0);
    gp->addWidget(m_lbBox, 0, 1);
    gp->addWidget(m_comboBox, 1, 1);

    // The bar's parent is the header, while its connect button's parent is the port frame, so it
    // can be placed in this grid.
    m_barra = new BarraBotoes(this, m_framePorta);
    // Spans both rows in column 2.
    gp->addWidget(m_barra->botao(Botao::Conectar), 0, 2, 2, 1);
    m_imgStatus = new QLabel(m_framePorta);
    m_imgStatus->setObjectName(QStringLiteral("ImgStatus"));
    m_st1 = new QLabel(m_framePorta);
    m_st1->setObjectName(QStringLiteral("St1"));
    m_st1->setMinimumWidth(Twips(1500));
    auto* estado = new QHBoxLayout;
    estado->setSpacing(4);
    estado->addWidget(m_imgStatus);
    estado->addWidget(m_st1, 1);
    gp->addLayout(estado, 0, 3, 2, 1);
    // A choice about the link, so it sits on the link's own frame: right click on the port list's
    // label, the lamp or the status text (the editable list keeps its own text menu).
    m_acaoReligar = new QAction(m_framePorta);
    m_acaoReligar->setObjectName(QStringLiteral("acReligaAposPerda"));
    m_acaoReligar->setCheckable(true);
    m_framePorta->addAction(m_acaoReligar);
    m_framePorta->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void CabecalhoInicial::montaModelo() {
    // Model frame: model family list, model number read from the phone, refresh icon.
    m_frameMD = new QWidget(this);
    m_frameMD->setObjectName(QStringLiteral("FrameMD"));
    m_frameMD->installEventFilter(this);
    m_frameMD->setMouseTracking(true);
    auto* gm = new QGridLayout(m_frameMD);
    gm->setContentsMargins(6, 4, 6, 4);
    gm->setHorizontalSpacing(6);
    gm->setVerticalSpacing(2);
    m_comboAparelhos = new QComboBox(m_frameMD);
    m_comboAparelhos->setObjectName(QStringLiteral("ComboAparelhos"));
    m_comboAparelhos->setMinimumWidth(Twips(1700));
    // Filtered for both the key rule and the empty-on-leave rule.
    m_comboAparelhos->installEventFilter(this);
    m_comboAparelhos->addItems(FamiliasModelo());
    // Starts on FamiliaPadrao, the same value eventFilter restores when the list is left empty.
    m_comboAparelhos->setCurrentText(FamiliaPadrao);
    m_lbModelo = new QLabel(m_frameMD);
    m_lbModelo->setObjectName(QStringLiteral("lbModelo"));
    m_lbModelo->setMinimumWidth(Twips(1100));
    QFont fm = m_lbModelo->font();
    fm.setBold(true);
    m_lbModelo->setFont(fm);
    m_imgAtualizar = new QToolButton(m_frameMD);
    m_imgAtualizar->setObjectName(QStringLiteral("imgAtualizar"));
    m_imgAtualizar->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_imgAtualizar->setAutoRaise(true);
    m_imgAtualizar->setIconSize(QSize(22, 22));
    gm->addWidget(m_comboAparelhos, 0, 0, 1, 2);
    gm->addWidget(m_lbModelo, 1, 0);
    gm->addWidget(m_imgAtualizar, 1, 1, Qt::AlignRight);
}

void CabecalhoInicial::dispoeBarra() {
    // Removing first keeps a widget from holding two cells when it is re-added. On the
    // constructor's call, none are in the grid yet.
    m_grade->removeWidget(m_framePorta);
    m_grade->removeWidget(m_frameMD);
    m_grade->removeWidget(m_barra);
    m_grade->addWidget(m_framePorta, 0, 0);
    m_grade->addWidget(m_frameMD, 0, 1);
    // Beside the frames the bar may give up width (a narrower window turns compact); on its own
    // row it keeps what its buttons need.
    if (m_compacta) {
        // On its own row the bar's width hint counts, so the window cannot squeeze its buttons.
        m_barra->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        m_grade->addWidget(m_barra, 1, 0, 1, 3);
    } else {
        // Ignored width keeps the bar's hint from widening the window beside the frames.
        m_barra->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m_grade->addWidget(m_barra, 0, 2);
    }
    // In compact mode nothing sits in column 2 of row 0, so the stretch absorbs the width to the
    // right of the frames.
    m_grade->setColumnStretch(2, 1);
}

void CabecalhoInicial::ajustaALargura(int largura) {
    // Width needed for a single row: the three size hints plus 16 pixels.
    const int umaLinha =
        m_framePorta->sizeHint().width() + m_frameMD->sizeHint().width() + m_barra->sizeHint().width() + 16;
    // Example: hints 300, 250 and 600 give 1166. At a width of 1100 the header goes compact even
    // above the twips threshold.
    const bool compacta = largura <= Twips(LarguraBarraCompacta) || largura < umaLinha;
    // Relaying only on a change avoids rebuilding the grid on every resize.
    if (compacta != m_compacta) {
        m_compacta = compacta;
        dispoeBarra();
    }
}

void CabecalhoInicial::aplicaTextos() {
    m_acaoReligar->setText(Traduz(QStringLiteral("Reconectar quando o aparelho voltar")));
    m_acaoReligar->setToolTip(Traduz(QStringLiteral("Reconectar quando o aparelho voltar")));
    // The bar's captions, tooltips and chip label are set by the bar itself.
    m_barra->aplicaTextos();
    m_lbFramePorta->setText(Traduz(QStringLiteral("Porta COM")));
    m_cbPortas->setToolTip(Traduz(QStringLiteral("Porta COM de comunicação com o dispositivo")));
    m_lbBox->setText(Traduz(QStringLiteral("Box_Modelo")));
    m_comboAparelhos->setToolTip(Traduz(QStringLiteral("Selecione o modelo do dispositivo")));
    m_lbModelo->setToolTip(Traduz(QStringLiteral("Modelo do dispositivo")));
    m_imgAtualizar->setToolTip(Traduz(QStringLiteral("Atualizar")));
}

void CabecalhoInicial::MostraStatus(const QString& cor) {
    // Only the three listed words map to a colour.
    QColor c;
    if (cor == QLatin1String("Branco"))
        c = CorBGR(Cores::Branco);
    else if (cor == QLatin1String("Verde"))
        c = QColor(40, 200, 60);
    else if (cor == QLatin1String("Amarelo"))
        c = QColor(250, 210, 20);
    else
        return;
    // Reached only for an accepted word, so corStatus keeps the last accepted one.
    m_corStatus = cor;
    m_imgStatus->setPixmap(lampada(c));
}

bool CabecalhoInicial::eventFilter(QObject* o, QEvent* e) {
    // MouseMove reaches here only through the mouse tracking set on each frame.
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
        if (o == m_framePorta)
            emit pairouPorta();
        else if (o == m_frameMD)
            emit pairouModelo();
    }
    // Returning true consumes the key before the combo sees it.
    if ((o == m_comboBox || o == m_comboAparelhos) && e->type() == QEvent::KeyPress && !teclaDeEscolha(e))
        return true;
    // An empty family list falls back to FamiliaPadrao when focus leaves it.
    if (o == m_comboAparelhos && e->type() == QEvent::FocusOut && m_comboAparelhos->currentText().isEmpty())
        m_comboAparelhos->setCurrentText(FamiliaPadrao);
    return QWidget::eventFilter(o, e);
}

} // namespace tarsel
