/*
 * A drop-down sub-menu built as entries are added: each entry gets a button and label inside a
 * numbered panel, the panel is made on first use, and each entry keeps one action per label it can
 * show. ExibirMenu shows one panel and sizes the window to its entry count, with a coloured strip
 * below the buttons. A click runs the action that matches the label shown at that moment and then
 * hides the menu, so relabelling an entry also changes what it runs.
 */
#include "app/fmxMenu.h"

#include "tela/Conversoes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tarsel {

namespace {
constexpr int Largura = 1720;      // twips
constexpr int AlturaEntrada = 480; // twips
// The window's height per entry of the shown panel; the bottom strip starts below the entries.
constexpr int AlturaPorEntrada = 495;
} // namespace

fmxMenu::fmxMenu(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("fmxMenu"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(44, 62, 80));
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::ButtonText, Qt::white);
    setPalette(pal);

    m_baixo = new QWidget(this);
    m_baixo->setObjectName(QStringLiteral("FrameBaixo"));
    m_baixo->setAutoFillBackground(true);
    QPalette pb = m_baixo->palette();
    pb.setColor(QPalette::Window, QColor(90, 200, 120));
    m_baixo->setPalette(pb);
    // Starts hidden; clica hides it again after every click.
    hide();
}

QWidget* fmxMenu::painel(int numero) {
    // operator[] inserts a null pointer for a new number, so the test below creates each panel
    // only once.
    QWidget*& frame = m_frames[numero];
    if (!frame) {
        frame = new QWidget(this);
        frame->setObjectName(QStringLiteral("FrameMenu%1").arg(numero));
        auto* v = new QVBoxLayout(frame);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        frame->hide();
        // The bottom strip lies over the panels.
        m_baixo->raise();
    }
    return frame;
}

void fmxMenu::adiciona(const Entrada& entrada, std::function<void()> acao, const QString& rotulo) {
    // An empty action is dropped before anything is stored, so an entry appears only once some
    // call brings a real action.
    if (!acao)
        return;
    Colocada& c = m_entradas[entrada.numero];
    // Only the first call places the entry; later calls for the same number keep their action but
    // their Entrada data is ignored.
    if (!c.botao) {
        c.entrada = entrada;
        QWidget* frame = painel(entrada.painel);
        c.botao = new QToolButton(frame);
        c.botao->setObjectName(QStringLiteral("btMenu%1").arg(entrada.numero));
        c.botao->setAutoRaise(true);
        c.botao->setFixedSize(Twips(Largura - 20), Twips(AlturaEntrada));
        auto* h = new QHBoxLayout(c.botao);
        h->setContentsMargins(8, 0, 4, 0);
        c.rotulo = new QLabel(c.botao);
        c.rotulo->setObjectName(QStringLiteral("lbInfo%1").arg(entrada.numero));
        // Lets clicks on the label fall through to the button beneath it.
        c.rotulo->setAttribute(Qt::WA_TransparentForMouseEvents);
        h->addWidget(c.rotulo);
        // Among the panel's entries by their order.
        const auto antes = std::count_if(m_entradas.cbegin(), m_entradas.cend(), [&entrada](const Colocada& outra) {
            return outra.botao && outra.entrada.painel == entrada.painel && outra.entrada.posicao < entrada.posicao;
        });
        // The new entry is already in the map but is not counted, since its own position is not
        // lower. Example: a panel holds positions 0 and 2 and position 1 arrives; one entry is
        // lower, so it goes in at index 1, between them. An equal position goes before the entries
        // that share it.
        static_cast<QVBoxLayout*>(frame->layout())->insertWidget(int(antes), c.botao);
        const int numero = entrada.numero;
        // Captures the number rather than the Colocada, and clica looks the entry up again on each
        // click.
        connect(c.botao, &QToolButton::clicked, this, [this, numero] { clica(numero); });
        c.rotulo->setText(entrada.legenda.texto());
        c.botao->setToolTip(entrada.dica.texto());
        // Tab passes the entries in the order of their numbers.
        QWidget* anterior = nullptr;
        // QMap iterates by ascending key, so the chain links placed buttons across all panels. For
        // numbers 0, 1 and 3 it runs 0 → 1 → 3.
        for (const Colocada& outra : std::as_const(m_entradas)) {
            if (anterior && outra.botao)
                QWidget::setTabOrder(anterior, outra.botao);
            anterior = outra.botao ? outra.botao : anterior;
        }
    }
    // Keeps one action per label: a later call with the same label replaces the earlier action and
    // moves it to the end.
    c.acoes.removeIf([&](const Colocada::Acao& a) { return a.rotulo == rotulo; });
    c.acoes.append({rotulo, std::move(acao)});
}

QToolButton* fmxMenu::btMenu(int i) const {
    const auto c = m_entradas.constFind(i);
    return c == m_entradas.cend() ? nullptr : c->botao;
}

QLabel* fmxMenu::lbInfo(int i) const {
    const auto c = m_entradas.constFind(i);
    return c == m_entradas.cend() ? nullptr : c->rotulo;
}

void fmxMenu::aplicaTextos() {
    for (const Colocada& c : std::as_const(m_entradas)) {
        // Every stored entry has both widgets, because adiciona creates them on the same call that
        // stores the entry.
        c.botao->setToolTip(c.entrada.dica.texto());
        // A label that names the family's chip keeps the name it was given.
        if (!c.entrada.rotuloPorFamilia)
            c.rotulo->setText(c.entrada.legenda.texto());
    }
}

void fmxMenu::rotulaPelaFamilia(int painel, const QString& familia) {
    for (const Colocada& c : std::as_const(m_entradas)) {
        if (c.entrada.painel == painel && c.entrada.rotuloPorFamilia)
            c.rotulo->setText(c.entrada.rotuloPorFamilia(familia));
    }
}

void fmxMenu::ExibirMenu(int painel) {
    if (m_frames.contains(painel)) {
        for (auto f = m_frames.cbegin(); f != m_frames.cend(); ++f)
            f.value()->setVisible(f.key() == painel);
        QWidget* frame = m_frames.value(painel);
        frame->move(Twips(10), 0);
        frame->adjustSize();
        const int entradas = frame->layout()->count();
        const int altura = AlturaPorEntrada * entradas;
        const int baixo = AlturaEntrada * entradas;
        // Example with 3 entries: the window is 1485 twips high and the buttons take 1440, so the
        // strip starts at 1440 and is 45 high.
        m_baixo->setGeometry(0, Twips(baixo), Twips(Largura), Twips(altura) - Twips(baixo));
        resize(width(), Twips(altura));
        m_painel = painel;
    }
    // Also runs for an unknown panel, which leaves the height and m_painel as they were.
    resize(Twips(Largura), height());
}

void fmxMenu::clica(int numero) {
    // numero comes from a connected button, so the entry exists and operator[] inserts nothing.
    const Colocada& c = m_entradas[numero];
    const QString rotulo = c.rotulo->text();
    const Colocada::Acao* escolhida = nullptr;
    // A label equal to the shown text wins at once. Otherwise the empty-label action is the
    // fallback. With neither, nothing runs.
    for (const Colocada::Acao& a : c.acoes) {
        if (a.rotulo == rotulo) {
            escolhida = &a;
            break;
        }
        if (a.rotulo.isEmpty())
            escolhida = &a;
    }
    // The action may open a window and change what this window holds: it runs from a copy.
    const std::function<void()> acao = escolhida ? escolhida->executa : nullptr;
    if (acao)
        acao();
    // Hides even when no action ran.
    hide();
}

} // namespace tarsel
