/*
 * Keeps the screen descriptors by name and the child windows open now, keyed by the same name.
 * abre creates a screen through its descriptor's factory, wraps it in a delete-on-close child
 * window of the area and sets the global open flag. The screen's destruction clears that flag and
 * the map entry, so both match what is on screen. The broadcast methods walk abertas(), which
 * follows m_ordem, the order of first registration.
 */
#include "app/RegistroTelas.h"

#include "base/Globais.h"
#include "tela/Tela.h"
#include "tela/TelaComando.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace tarsel {

RegistroTelas::RegistroTelas(ContextoTela& contexto, QMdiArea* area, QObject* parent)
    : QObject(parent)
    , m_contexto(contexto)
    , m_area(area) {}

void RegistroTelas::registra(DescritorTela descritor) {
    const QString nome = descritor.nome;
    // A name registered again keeps its first place in m_ordem while its descriptor is replaced,
    // so the broadcast order does not change.
    if (!m_definicoes.contains(nome))
        m_ordem << nome;
    m_definicoes.insert(nome, std::move(descritor));
}

bool RegistroTelas::algumaAberta(bool DescritorTela::*marca) const {
    // Reads the global open flags, not m_janelas, and looks only at registered names.
    return std::any_of(m_definicoes.cbegin(), m_definicoes.cend(),
                       [&](const DescritorTela& d) { return d.*marca && globais().telaAberta(d.nome); });
}

QWidget* RegistroTelas::abre(const QString& nome) {
    QPointer<QMdiSubWindow> janela = m_janelas.value(nome);
    // The QPointer turns null once the child window is deleted, so a closed screen is created anew
    // here.
    if (!janela) {
        const auto d = m_definicoes.constFind(nome);
        if (d == m_definicoes.cend() || !d->cria)
            return nullptr;
        Tela* t = d->cria(m_contexto);
        if (!t)
            return nullptr;
        janela = m_area->addSubWindow(t);
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->setWindowTitle(t->windowTitle());
        // The child window's title follows later title changes of the screen, such as a new
        // language.
        connect(t, &QWidget::windowTitleChanged, janela.data(), &QWidget::setWindowTitle);
        m_janelas.insert(nome, janela);
        // The open flag lives exactly as long as the screen.
        globais().marcaTela(nome, true);
        connect(t, &QObject::destroyed, this, [this, nome] {
            globais().marcaTela(nome, false);
            m_janelas.remove(nome);
        });
        janela->show();
    }
    // Runs for a new and an already open screen alike: a minimized or maximized one returns to
    // normal size and becomes active.
    janela->showNormal();
    janela->raise();
    m_area->setActiveSubWindow(janela);
    return janela->widget();
}

Tela* RegistroTelas::tela(const QString& nome) const {
    const QPointer<QMdiSubWindow> janela = m_janelas.value(nome);
    return janela ? qobject_cast<Tela*>(janela->widget()) : nullptr;
}

QList<Tela*> RegistroTelas::abertas() const {
    QList<Tela*> r;
    for (const QString& nome : m_ordem) {
        if (Tela* t = tela(nome))
            r << t;
    }
    return r;
}

void RegistroTelas::BuscaDadosGravados(const QString& familia, int codigoAtivo) {
    for (Tela* t : abertas()) {
        auto* c = qobject_cast<TelaComando*>(t);
        // Only the command screen whose code matches the active command refreshes; the others wait
        // for AplicaModelo.
        if (c && c->codigo() == codigoAtivo)
            c->aoBuscarDadosGravados(familia);
    }
}

void RegistroTelas::AplicaModelo(const QString& familia) {
    for (Tela* t : abertas())
        t->aoMudarModelo(familia);
}

void RegistroTelas::conectado() {
    for (Tela* t : abertas())
        t->aoConectar();
}

void RegistroTelas::mudouIdioma() {
    for (Tela* t : abertas()) {
        const auto d = m_definicoes.constFind(t->nome());
        // A screen with no descriptor under its name is closed as well.
        if (d == m_definicoes.cend() || d->fechaNoIdioma) {
            if (QPointer<QMdiSubWindow> j = m_janelas.value(t->nome()))
                j->close();
        } else {
            t->aoMudarIdioma();
        }
    }
}

} // namespace tarsel
