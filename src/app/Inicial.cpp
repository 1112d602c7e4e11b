/*
 * Builds the main window and routes between its header, button bar, sub-menu, tips, link objects
 * and screen registry. The constructor makes the MDI area, then the link objects that depend on
 * one another, then the header, and wires their signals. instalaTelas registers each screen and
 * adds its bar button and sub-menu entry. carrega then restores the stored choices and fills the
 * lists. Pointer movement drives the overlays: pairaBotao drops a sub-menu panel, pairaPorta shows
 * the tips while disconnected, and pairaFundo hides both and, once after each resize, lays the
 * blank sheet over the background.
 */
#include "app/Inicial.h"

#include "app/Dicas.h"
#include "app/FundoTelas.h"
#include "app/RegistroTelas.h"
#include "app/xIdioma.h"
#include "base/Dialogos.h"
#include "base/ErroVB.h"
#include "base/Globais.h"
#include "base/Traducao.h"
#include "link/Conexao.h"
#include "link/Enlace.h"
#include "link/Identificacao.h"
#include "link/MapaPortas.h"
#include "link/ModeloBox.h"
#include "link/RegistroSessao.h"
#include "online/Servidor.h"
#include "store/Configuracao.h"
#include "store/Sincronizacao.h"
#include "tela/Conversoes.h"
#include "tela/Tela.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarsel {

namespace {
// The bar's own buttons stand among the screens' (src/app/Telas.cpp) at these places.
constexpr int PosicaoPanicFull = 10;
constexpr int PosicaoIdioma = 11;
} // namespace

Inicial::Inicial(QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("Inicial"));
    auto* central = new QWidget(this);
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    m_mdi = new QMdiArea(central);
    m_mdi->setObjectName(QStringLiteral("PictureS"));
    // The filter catches the viewport's Resize events to redraw the logo and its MouseMove events
    // to hide overlays. Mouse tracking makes those moves arrive without a pressed button.
    m_mdi->viewport()->installEventFilter(this);
    m_mdi->viewport()->setMouseTracking(true);
    m_fundo = std::make_unique<FundoTelas>(m_mdi);
    v->addWidget(m_mdi, 1);
    setCentralWidget(central);

    // Enlace comes first because Identificacao and Conexao take it by reference, and Conexao also
    // takes Identificacao.
    m_enlace = new Enlace(this);
    m_identificacao = new Identificacao(*m_enlace, *this, this);
    m_conexao = new Conexao(*m_enlace, *m_identificacao, *this, this);
    m_telas = new RegistroTelas(*this, m_mdi, this);
    connect(m_enlace, &Enlace::textoStatusMudou, this, [this](const QString& chave) { St1()->setText(Traduz(chave)); });
    connect(m_enlace, &Enlace::tituloMudou, this, [this](const QString& titulo) { setWindowTitle(titulo); });

    // Above the screens' area, made after it as it always was (the tab order follows).
    m_cabecalho = new CabecalhoInicial(central);
    v->insertWidget(0, m_cabecalho);
    m_barra = m_cabecalho->barra();
    // textActivated fires only on a user choice, not when the code sets the text.
    connect(ComboBox(), &QComboBox::textActivated, this, &Inicial::escolheModeloBox);
    connect(acaoReligar(), &QAction::toggled, this, &Inicial::escolheReligar);
    // Stored data is reloaded before the model is applied for the new family.
    connect(ComboAparelhos(), &QComboBox::currentTextChanged, this, [this] {
        BuscaDadosGravados();
        AplicaModelo();
    });
    connect(m_cabecalho, &CabecalhoInicial::pairouPorta, this, &Inicial::pairaPorta);
    connect(m_cabecalho, &CabecalhoInicial::pairouModelo, this, [this] {
        if (m_dicas->isVisible())
            m_dicas->hide();
    });
    // Children of the MDI area, so their positions are relative to the screens' area.
    m_menu = new fmxMenu(m_mdi);
    m_dicas = new Dicas(m_mdi);
    // Screens cover the background the pointer would cross to hide the sub-menu: working in a screen
    // hides it too.
    connect(m_mdi, &QMdiArea::subWindowActivated, m_menu, &QWidget::hide);

    // A second ErroVB while reloading ports is swallowed, so it cannot escape from clica's own
    // handler.
    m_barra->defineAposErro([this] {
        try {
            CarregaPortas();
        } catch (const ErroVB&) {
        }
    });
    // The connect button's action reaches the bar only through here.
    m_barra->defineAcao(Botao::Conectar, [this] {
        m_dicas->hide();
        m_conexao->clique();
    });
    adicionaBotoesProprios();
    connect(m_barra, &BarraBotoes::pairou, this, &Inicial::pairaBotao);
    connect(imgAtualizar(), &QToolButton::clicked, this, [this] {
        m_identificacao->AtualizaModelo();
        try {
            CarregaPortas();
        } catch (const ErroVB&) {
        }
    });
    resize(Twips(21600), Twips(12600));
}

Inicial::~Inicial() {
    // Screens close while the link and the registry they talk to are still there.
    for (QMdiSubWindow* j : m_mdi->subWindowList())
        delete j;
    // Message texts must not ask a window that is gone for its port text.
    globais().textoPorta = nullptr;
}

void Inicial::adicionaBotoesProprios() {
    m_barra->adiciona(
        {Botao::PanicFull, PosicaoPanicFull, Legenda::Fixa("Panic Full"), {}, [this] { AbrePaginaServidor(9); }});
    m_barra->adiciona(
        {Botao::Idioma, PosicaoIdioma, Legenda::Traduzida("IdiomaBotao"), Legenda::Fixa("Idioma / Language"), [this] {
             // Runs modally until the language dialog closes.
             xIdioma janela(this);
             janela.exec();
         }});
}

void Inicial::instalaTelas(const QList<DescritorTela>& lista) {
    for (const DescritorTela& d : lista) {
        m_telas->registra(d);
        const QString nome = d.nome;
        // Captures the name by value, so the button and the entry both open the screen through the
        // registry by name.
        auto abre = [this, nome] { abreTela(nome); };
        if (d.barra)
            m_barra->adiciona({d.barra->botao, d.barra->posicao, d.legenda, d.dica, abre, d.barra->painel});
        if (d.menu)
            m_menu->adiciona({d.menu->entrada, d.menu->painel, d.menu->posicao, d.legenda, d.dica, d.rotuloPorFamilia},
                             abre, d.rotuloEntrada);
    }
}

void Inicial::carrega() {
    // Before anything else: the import may bring back the remembered choices this load restores.
    OfereceImportacao();
    Traducao_Form_Inicial();
    MostraStatus(QStringLiteral("Branco"));
    globais().TituloPrincipal = QStringLiteral("Voltrace Tarsel v.") + globais().Versao;
    setWindowTitle(globais().TituloPrincipal);
    // Cleared again in the destructor.
    globais().textoPorta = [this] { return cbPortas()->currentText(); };
    iniciaRegistro();
    {
        const bool religa = LeReligaAposPerda();
        m_conexao->defineReligaAposPerda(religa);
        // Keeps setChecked from reaching escolheReligar, which would write the just-read value
        // back.
        const QSignalBlocker bloqueio(acaoReligar());
        acaoReligar()->setChecked(religa);
    }
    ComboAparelhos()->show();
    imgAtualizar()->show();
    try {
        globais().telasAbertas.clear();
        // No list signal fires while the list is refilled.
        ComboBox()->blockSignals(true);
        ComboBox()->clear();
        ComboBox()->addItems({QStringLiteral("1"), QStringLiteral("2")});
        ComboBox()->blockSignals(false);
        // An ErroVB from either call shows its box, and anything after it is skipped.
        CarregaPortas();
        restauraModeloBox();
    } catch (const ErroVB& e) {
        dialogos().erro(e.numero(), e.descricao());
    }
}
void Inicial::iniciaRegistro() {
    const EscolhaRegistro escolha = LeEscolhaRegistro();
    m_registro =
        std::make_unique<RegistroSessao>(QDir(globais().PastaPrograma).filePath(QStringLiteral("logs")), escolha.dias);
    m_registro->defineAtivo(escolha.ativo);
    const auto porta = [this] {
        // A port number of zero or less gives empty port text.
        return m_enlace->numeroPorta() > 0 ? QStringLiteral("COM%1").arg(m_enlace->numeroPorta()) : QString();
    };
    connect(m_enlace, &Enlace::enviado, this,
            [this, porta](const QString& comando) { m_registro->comando(porta(), numeroModelo(), comando); });
    connect(m_enlace, &Enlace::entregue, this,
            [this, porta](const Resposta& r) { m_registro->resposta(porta(), numeroModelo(), r.console); });
    connect(m_enlace, &Enlace::portaPerdida, this,
            [this, porta] { m_registro->evento(porta(), numeroModelo(), QStringLiteral("port lost")); });
}

void Inicial::restauraModeloBox() {
    // The stored BOX model sets the polling speed.
    const ModeloBox gravado = ModeloBoxGravado(LeCombo(7));
    const QString& modelo = gravado.modelo;
    // ModeloBoxGravado can ask for the stored value to be written back.
    if (gravado.regravar)
        GravaCombo(7, modelo);
    // Blocked so showing the stored value triggers no slot; the link is set directly on the next
    // line.
    ComboBox()->blockSignals(true);
    ComboBox()->setCurrentText(modelo);
    ComboBox()->blockSignals(false);
    m_enlace->defineModeloBox(modelo);
}

void Inicial::escolheModeloBox(const QString& texto) {
    try {
        // A failed store shows its box, but the link still takes the chosen model.
        GravaCombo(7, texto);
    } catch (const ErroVB& e) {
        dialogos().erro(e.numero(), e.descricao());
    }
    m_enlace->defineModeloBox(texto);
}

QString Inicial::familia() const {
    return ComboAparelhos()->currentText();
}

QString Inicial::numeroModelo() const {
    return lbModelo()->text();
}

QWidget* Inicial::abreTela(const QString& nome) {
    return m_telas->abre(nome);
}

bool Inicial::temTela(const QString& nome) const {
    return m_telas->registrada(nome);
}

QWidget* Inicial::tela(const QString& nome) const {
    return m_telas->tela(nome);
}

void Inicial::ocultaSubMenu() {
    if (m_menu->isVisible())
        m_menu->hide();
}

QString Inicial::textoPorta() const {
    return cbPortas()->currentText();
}

void Inicial::defineLegendaConectar(const QString& chave) {
    // Kept so Traducao_Form_Inicial can re-translate the caption later.
    m_chaveConectar = chave;
    Botoes(Botao::Conectar)->setText(Traduz(chave));
}

void Inicial::defineTextoStatus(const QString& chave) {
    St1()->setText(Traduz(chave));
}

void Inicial::escolheReligar(bool ativa) {
    // Returns early when nothing changes, so nothing is stored.
    if (m_conexao->religaAposPerda() == ativa)
        return;
    m_conexao->defineReligaAposPerda(ativa);
    // If storing fails, the choice still holds for this session and only a message is shown.
    if (!GravaReligaAposPerda(ativa))
        Mensagem(QStringLiteral("MSG_RELIGA_NAO_GRAVADO"));
}

QString Inicial::textoModelo() const {
    return lbModelo()->text();
}

void Inicial::defineModelo(const QString& texto) {
    lbModelo()->setText(texto);
    // repaint() draws the new text at once rather than on the next event loop pass.
    lbModelo()->repaint();
}

QString Inicial::textoAparelho() const {
    return ComboAparelhos()->currentText();
}

void Inicial::defineAparelho(const QString& familia) {
    ComboAparelhos()->setCurrentText(familia);
}

void Inicial::focaAparelhos() {
    ComboAparelhos()->setFocus();
}

void Inicial::CarregaPortas() {
    const QStringList portas = MapaPortas::ListaPortas(globais().PastaPrograma);
    cbPortas()->clear();
    cbPortas()->addItems(portas);
    if (!portas.isEmpty())
        cbPortas()->setCurrentIndex(portas.size() - 1);
    else
        cbPortas()->setCurrentText(QString());
}

void Inicial::AbrePaginaServidor(int n) {
    tarsel::AbrePaginaServidor(n);
}

void Inicial::conectado() {
    m_telas->conectado();
}

QPushButton* Inicial::Botoes(int indice) const {
    return m_barra->botao(indice);
}

QLabel* Inicial::lbTristarTigris() const {
    return m_barra->lbTristarTigris();
}

QString Inicial::Status() const {
    return m_enlace->Status();
}

void Inicial::Traducao_Form_Inicial() {
    // While the lost adapter is watched for, the button stops the watch as it would close the link.
    const bool conectado = Status() != QLatin1String("0") || m_conexao->religando();
    // "Desconectar" and "Conectando" are kept while connected. "Conectando" is shown as
    // "Desconectar".
    if (conectado && m_chaveConectar == QLatin1String("Conectar"))
        m_chaveConectar = QStringLiteral("Desconectar");
    else if (!conectado)
        m_chaveConectar = QStringLiteral("Conectar");
    Botoes(Botao::Conectar)
        ->setText(
            Traduz(m_chaveConectar == QLatin1String("Conectando") ? QStringLiteral("Desconectar") : m_chaveConectar));
    // Reconnecting takes precedence over connected, and connected over disconnected.
    St1()->setText(Traduz(m_conexao->religando()           ? QStringLiteral("Religando")
                          : Status() != QLatin1String("0") ? QStringLiteral("Conectado")
                                                           : QStringLiteral("Desconectado")));
    m_cabecalho->aplicaTextos();
    m_menu->aplicaTextos();
    m_dicas->aplicaTextos();
}

void Inicial::MostraStatus(const QString& cor) {
    m_cabecalho->MostraStatus(cor);
}

void Inicial::BuscaDadosGravados() {
    m_telas->BuscaDadosGravados(familia(), m_enlace->pedidoEmCurso().TelaAtiva);
}

void Inicial::AplicaModelo() {
    const QString f = familia();
    // The chip label is updated before the screens.
    m_barra->aplicaFamilia(f);
    m_telas->AplicaModelo(f);
}

void Inicial::fechaTelasParaIdioma() {
    m_telas->mudouIdioma();
    m_dicas->hide();
}

void Inicial::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    m_cabecalho->ajustaALargura(width());
    m_fundo->desenha();
    // Arms the one blank sheet that pairaFundo lays on the next pointer move over the background.
    LimparLogo = true;
}

void Inicial::pairaBotao(int indice) {
    const int painel = m_barra->painelDe(indice);
    // A button with no panel, or with no Item at all, hides the sub-menu.
    if (painel < 0) {
        m_menu->hide();
        return;
    }
    m_menu->rotulaPelaFamilia(painel, familia());
    // At the top of the screens' area, its left edge under the button.
    const int x = Botoes(indice)->mapTo(this, QPoint(0, 0)).x() - m_mdi->mapTo(this, QPoint(0, 0)).x();
    // The panel is chosen before the menu is moved and shown.
    m_menu->ExibirMenu(painel);
    m_menu->move(qMax(0, x), 0);
    m_menu->show();
    m_menu->raise();
}

void Inicial::pairaFundo() {
    if (m_menu->isVisible())
        m_menu->hide();
    if (m_dicas->isVisible())
        m_dicas->hide();
    if (!LimparLogo)
        return;
    LimparLogo = false;
    // A screen that covers the background leaves nothing to repaint.
    if (!m_telas->algumaAberta(&DescritorTela::cobreFundo))
        m_fundo->limpa(size());
}

void Inicial::pairaPorta() {
    // Tips show only while the status is "0" and no open screen is marked semDicas.
    if (Status() != QLatin1String("0") || m_telas->algumaAberta(&DescritorTela::calaDicas))
        return;
    m_dicas->aplicaTextos();
    m_dicas->move(0, 0);
    m_dicas->show();
    m_dicas->raise();
}

bool Inicial::eventFilter(QObject* o, QEvent* e) {
    if (o == m_mdi->viewport()) {
        if (e->type() == QEvent::Resize)
            m_fundo->desenha();
        else if (e->type() == QEvent::MouseMove)
            pairaFundo();
    }
    return QMainWindow::eventFilter(o, e);
}

} // namespace tarsel
