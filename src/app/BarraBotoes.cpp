/*
 * Builds the bar's buttons and runs their actions. Every button comes from novoBotao, which files
 * it in m_botoes by number, sends its clicks to clica and its Enter and Resize events to
 * eventFilter. adiciona lays a button out by its posicao, wires its action and texts, records it
 * in m_itens and rebuilds the tab chain. defineAcao keeps actions in m_acoes and enables a button
 * only when it has one. clica first moves focus to the zero-size focus holder, then runs the
 * action, turning an ErroVB into an error box followed by the after-error callback.
 */
#include "app/BarraBotoes.h"

#include "base/Dialogos.h"
#include "base/ErroVB.h"
#include "base/Familias.h"
#include "base/Traducao.h"
#include "tela/Conversoes.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace tarsel {

BarraBotoes::BarraBotoes(QWidget* parent, QWidget* conectar)
    : QWidget(parent) {
    setObjectName(QStringLiteral("FrameBotoes"));
    // Zero-sized and flat, the focus holder takes focus without showing anything.
    QPushButton* foco = novoBotao(Botao::Foco, this);
    foco->setText(QStringLiteral("0"));
    foco->setFixedSize(0, 0);
    foco->setFlat(true);
    // Must be re-enabled because novoBotao disables every new button, and a disabled button could
    // not take focus.
    foco->setEnabled(true);
    // Parented to the port frame, so it is registered here by number but is never placed in this
    // bar's layout.
    novoBotao(Botao::Conectar, conectar)->setMinimumSize(Twips(1500), Twips(600));

    auto* hb = new QHBoxLayout(this);
    hb->setContentsMargins(4, 4, 4, 4);
    hb->setSpacing(3);
    hb->addWidget(foco);
    // The stretch keeps every later button to the left, because adiciona inserts at index 1 plus
    // the count of lower places, which always lands before the stretch.
    hb->addStretch(1);
    // The chip names lie over the IC button and act as its caption; until that button is there, nowhere.
    m_lbTristarTigris = new QLabel(this);
    m_lbTristarTigris->setObjectName(QStringLiteral("lbTristarTigris"));
    m_lbTristarTigris->setAlignment(Qt::AlignCenter);
    m_lbTristarTigris->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lbTristarTigris->hide();
}

QPushButton* BarraBotoes::novoBotao(int numero, QWidget* pai) {
    auto* b = new QPushButton(pai);
    b->setObjectName(QStringLiteral("Botoes%1").arg(numero));
    b->setProperty("indice", numero);
    b->installEventFilter(this);
    connect(b, &QPushButton::clicked, this, [this, numero] { clica(numero); });
    // A button without an action stays disabled.
    b->setEnabled(false);
    m_botoes.insert(numero, b);
    return b;
}

void BarraBotoes::adiciona(Item item) {
    // Only places already on the bar count. The focus holder and the connect button have no Item,
    // so they hold no place.
    const bool lugarOcupado = std::any_of(m_itens.cbegin(), m_itens.cend(),
                                          [&item](const Item& outro) { return outro.posicao == item.posicao; });
    // The focus holder and connect numbers are already in m_botoes, so an Item using 0 or 1 is
    // refused too.
    if (m_botoes.contains(item.numero) || lugarOcupado) {
        qWarning("BarraBotoes: button %d at %d refused, its number or place is taken", item.numero, item.posicao);
        return;
    }
    QPushButton* b = novoBotao(item.numero, this);
    b->setMinimumSize(Twips(900), Twips(760));
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // After the focus holder, among the others by their order.
    const auto antes = std::count_if(m_itens.cbegin(), m_itens.cend(),
                                     [&item](const Item& outro) { return outro.posicao < item.posicao; });
    // Example: with items at places 3 and 10, a new one at place 11 gives antes = 2, so it goes to
    // index 3, after the focus holder and both others.
    static_cast<QHBoxLayout*>(layout())->insertWidget(1 + int(antes), b);
    if (item.numero == Botao::IC) {
        // Reparenting hides a widget, so show() is needed. The geometry set here is kept in step
        // later by the Resize case in eventFilter.
        m_lbTristarTigris->setParent(b);
        m_lbTristarTigris->setGeometry(b->rect());
        m_lbTristarTigris->show();
    }
    defineAcao(item.numero, item.acao);
    aplicaTextos(item);
    // Moved only after aplicaTextos has read the item.
    m_itens.insert(item.numero, std::move(item));
    // Tab passes the buttons in the order of their numbers, whenever each was added.
    QWidget* anterior = m_botoes.value(Botao::Foco);
    // QMap iterates by ascending key. The chain therefore runs Foco, Conectar, then the rest by
    // number, whatever order they were added in.
    for (QPushButton* proximo : std::as_const(m_botoes)) {
        if (proximo != anterior) {
            QWidget::setTabOrder(anterior, proximo);
            anterior = proximo;
        }
    }
}

QPushButton* BarraBotoes::botao(int numero) const {
    return m_botoes.value(numero);
}

int BarraBotoes::painelDe(int numero) const {
    const auto i = m_itens.constFind(numero);
    // Foco and Conectar have buttons but no Item, so they also give -1.
    return i == m_itens.cend() ? -1 : i->painel;
}

void BarraBotoes::defineAcao(int numero, std::function<void()> acao) {
    // An unknown number leaves m_acoes untouched.
    QPushButton* b = botao(numero);
    if (!b)
        return;
    b->setEnabled(bool(acao));
    m_acoes.insert(numero, std::move(acao));
}

void BarraBotoes::clica(int numero) {
    // Focus leaves the clicked button before its action runs.
    m_botoes.value(Botao::Foco)->setFocus();
    try {
        // value() returns a copy, so the action still runs if it replaces its own entry. A number
        // with no entry gives an empty function, and nothing runs.
        const std::function<void()> acao = m_acoes.value(numero);
        if (acao)
            acao();
    } catch (const ErroVB& e) {
        dialogos().erro(e.numero(), e.descricao());
        if (m_aposErro)
            m_aposErro();
    }
}

void BarraBotoes::aplicaTextos(const Item& item) {
    // Called only for numbers that already have a button: each item in m_itens, or the one
    // adiciona has just made.
    QPushButton* b = m_botoes.value(item.numero);
    b->setText(item.legenda.texto());
    b->setToolTip(item.dica.texto());
}

void BarraBotoes::aplicaTextos() {
    for (const Item& item : std::as_const(m_itens))
        aplicaTextos(item);
    // Only the connect button's tooltip is set here; its caption is not.
    m_botoes.value(Botao::Conectar)
        ->setToolTip(Traduz(QStringLiteral("Conectar")) + QStringLiteral(" / ") +
                     Traduz(QStringLiteral("Desconectar")));
    // Resets the label to its default pair of lines; aplicaFamilia later replaces the first line.
    m_lbTristarTigris->setText(QStringLiteral("Tristar\r\nTigris"));
}

void BarraBotoes::aplicaFamilia(const QString& familia) {
    m_lbTristarTigris->setText(ChipUsb(familia) + QStringLiteral("\r\nTigris"));
}

bool BarraBotoes::eventFilter(QObject* o, QEvent* e) {
    // The filter is installed only on buttons, so this fires only once the label sits on the IC
    // button.
    if (e->type() == QEvent::Resize && o == m_lbTristarTigris->parent())
        m_lbTristarTigris->setGeometry(static_cast<QWidget*>(o)->rect());
    // Every button from novoBotao has "indice", the focus holder and connect button included.
    if (e->type() == QEvent::Enter) {
        const QVariant numero = o->property("indice");
        if (numero.isValid())
            emit pairou(numero.toInt());
    }
    return QWidget::eventFilter(o, e);
}

} // namespace tarsel
