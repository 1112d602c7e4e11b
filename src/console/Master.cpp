/*
 * The console window: a command is typed or picked, sent over the link, and its answer is shown on
 * the left. The right side shows the answer stored for the same command and familia(), and the two
 * are compared automatically. Master inherits the widgets from FormMaster and hands the answer
 * pane to PainelConsole and the comparator widgets to PainelComparador, which hold the text
 * handling. Master routes buttons, link callbacks and database reads between them. Any edit of the
 * command text reloads the stored data.
 */
#include "console/Master.h"

#include "base/Dialogos.h"
#include "base/ErroVB.h"
#include "base/Globais.h"
#include "base/Traducao.h"
#include "console/HistoricoComandos.h"
#include "console/PainelComparador.h"
#include "console/PainelConsole.h"
#include "console/RegrasConsole.h"
#include "console/fmHelp.h"
#include "console/xCores.h"
#include "link/Enlace.h"
#include "link/RegistroSessao.h"
#include "link/Resposta.h"
#include "store/Banco.h"
#include "store/Configuracao.h"
#include "tela/AbreLink.h"
#include "tela/ContextoTela.h"
#include "tela/Conversoes.h"
#include "tela/NomeTela.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

namespace tarsel {

namespace {

// Design sizes, passed through Twips like the other twips constants.
constexpr int Largura = 18540; // twips
constexpr int Altura = 8940;
constexpr int PrincipalAlto = 11000;

int idiomaAtual() {
    const int i = globais().IdiomaAtual;
    // Any value outside 1 to 3 falls back to 1. For example, 0 or 4 gives language 1.
    return i >= 1 && i <= 3 ? i : 1;
}

} // namespace

// montaForm must run before the two panels are created, because both take widgets that montaForm
// made. conecta in turn needs the panels and the history panel.
Master::Master(ContextoTela& contexto)
    : TelaComando(contexto, NomeTela::Master, Codigo)
    , m_cores(CoresPadraoConsole()) {
    resize(Twips(Largura), Twips(Altura));
    montaForm(this);
    m_console = new PainelConsole(m_txtConsole, this);
    m_comparador = new PainelComparador(
        {m_txtComparador, m_lbAutoComparador, m_txtInfoDados, m_txtInfoComandos}, [this] { return comando(); }, this);
    conecta();
    aplicaTextos();
    // The design colours, until the stored ones are applied.
    for (int i = 0; i < 4; ++i)
        aplicaCor(AlvoCor(i), m_cores[size_t(i)]);
    // "Run" waits for the line: opened while another window's command runs, it comes back when the line
    // is idle again; its own command brings it back at the delivery.
    connect(&enlace(), &Enlace::statusMudou, this, [this] {
        // Send is re-enabled only when this window has nothing in flight and is not waiting.
        if (ocioso() && !emCurso() && !aguardando())
            m_btSend->setEnabled(true);
    });
    protege([this] {
        m_btSend->setEnabled(ocioso());
        CarregaListaComandos();
        // The maximum is 9360 / 8 = 1170. The explicit moveDivisao call below places the split
        // even when setValue leaves the value unchanged and so emits no valueChanged.
        m_hScroll1->setMaximum(BordaComparador / 8);
        m_hScroll1->setValue(m_hScroll1->maximum());
        moveDivisao(m_hScroll1->value());
        // The combo is still empty, so this takes the equal-text branch and loads the comparator
        // for the empty command.
        defineComando(QString());
        escreveDispositivo();
        mostraPaineisIdioma();
        BuscaCores();
    });
}

Master::~Master() {
    // What the technician saved here must survive the next installation of the reference data.
    if (alterado())
        CopiaBancoUsuario();
}

void Master::conecta() {
    // Every edit of the command text, including one made by setEditText, reloads the comparator
    // for the new text.
    connect(m_txtComandos, &QComboBox::editTextChanged, this, [this] { CarregaDadosSalvos(); });
    connect(m_txtComandos->lineEdit(), &QLineEdit::returnPressed, this, &Master::ExecutaComandoConsole);
    // Each name must be one that FormMaster created with novoBotao, because botao returns null for
    // any other name.
    const struct {
        const char* nome;
        void (Master::*acao)();
    } acoes[] = {
        {"btSend", &Master::ExecutaComandoConsole},
        {"btNovo", &Master::novoComando},
        {"btApagar", &Master::apagaComando},
        {"btHelp", &Master::abreHelp},
        {"btHelpPdf", &Master::abreHelpPdf},
        {"btCores", &Master::abreCores},
        {"btLimpar", &Master::limpaConsole},
        {"btSalvar", &Master::CopiaParaComparador},
        {"btSalvarAtualizacoes", &Master::SalvaAlteracoes},
        {"btExcluir", &Master::ExcluiDadosSalvos},
        {"Command1", &Master::MascaraComparador},
        {"Command2", &Master::AdicionaMascara},
        {"Command3", &Master::abreEditor},
    };
    for (const auto& a : acoes)
        connect(botao(QString::fromLatin1(a.nome)), &QPushButton::clicked, this, a.acao);
    QPushButton* btRecent = botao(QStringLiteral("btRecent"));
    connect(btRecent, &QPushButton::clicked, this, [this] {
        if (m_frameHistorico->isVisible())
            fechaHistorico();
        else
            mostraHistorico();
    });
    // A right-click on the history button toggles the help command through alternaHelp.
    connect(btRecent, &QWidget::customContextMenuRequested, this, &Master::alternaHelp);
    connect(botao(QStringLiteral("btReiniciar")), &QPushButton::clicked, this, [this] { reiniciaOuDesliga(false); });
    connect(botao(QStringLiteral("btDesligar")), &QPushButton::clicked, this, [this] { reiniciaOuDesliga(true); });
    connect(m_hScroll1, &QScrollBar::valueChanged, this, &Master::moveDivisao);
    // The console side changes width when the split moves. Watching its resizes keeps the history
    // panel in place.
    m_ladoConsole->installEventFilter(this);
    connect(m_atalhoManutencao, &QShortcut::activated, this, &Master::alternaManutencao);
    connect(m_frameHistorico, &HistoricoComandos::comandoEscolhido, this, &Master::defineComando);
    connect(m_frameHistorico, &HistoricoComandos::fechar, this, &Master::fechaHistorico);
    connect(m_frameHistorico, &HistoricoComandos::ajudaAlternada, this, &Master::alternaAjudaHistorico);
    ligaRegistro();
}

void Master::aplicaTextos() {
    setWindowTitle(Traduz(QStringLiteral("Modo Comandos e Comparador")) + QStringLiteral(" - Voltrace Tarsel"));
    aplicaTextosForm();
}

void Master::ligaRegistro() {
    RegistroSessao* registro = contexto().registroSessao();
    // Without a session log, the menu button stays disabled.
    botao(QStringLiteral("btRegistro"))->setEnabled(registro != nullptr);
    if (registro)
        m_acaoGravarRegistro->setChecked(registro->ativo());
    connect(m_acaoAbrirRegistros, &QAction::triggered, this, &Master::abrePastaRegistros);
    connect(m_acaoGravarRegistro, &QAction::toggled, this, &Master::gravaRegistro);
}

void Master::abrePastaRegistros() {
    RegistroSessao* registro = contexto().registroSessao();
    if (!registro)
        return;
    // Opened even before the first entry: an empty folder says more than a refusal.
    QDir().mkpath(registro->pasta());
    AbreLink(registro->pasta());
}

void Master::gravaRegistro(bool ativo) {
    RegistroSessao* registro = contexto().registroSessao();
    // When the requested state equals the current one, nothing is written, which ends the loop
    // when setChecked echoes a change back.
    if (!registro || registro->ativo() == ativo)
        return;
    registro->defineAtivo(ativo);
    // The session state has already changed even when saving the setting fails; the message only
    // reports the failure.
    if (!GravaRegistroAtivo(ativo))
        Mensagem(QStringLiteral("MSG_REGISTRO_NAO_GRAVADO"));
}

void Master::mostraPaineisIdioma() {
    const int idioma = idiomaAtual();
    for (int i = 0; i < 3; ++i) {
        m_txtInfoComandos[size_t(i)]->setVisible(i + 1 == idioma);
        m_txtInfoDados[size_t(i)]->setVisible(i + 1 == idioma);
    }
}

// Uses the design height unless the main window is taller than PrincipalAlto, in which case the
// height is the main window's height minus Twips(2300). moldura is the space the outer window adds
// around this widget, and it is kept when resizing.
void Master::posiciona(QWidget* janela, const QSize& area) {
    int altura = Twips(Altura);
    if (contexto().alturaPrincipal() > Twips(PrincipalAlto))
        altura = contexto().alturaPrincipal() - Twips(2300);
    // Never taller than the screens' area: the lower buttons must stay reachable.
    const QSize moldura = janela->size() - size();
    altura = qMin(altura, area.height() - moldura.height());
    janela->resize(moldura + QSize(Twips(Largura), altura));
    Tela::posiciona(janela, area);
}

void Master::moveDivisao(int valor) {
    // The comparator starts at value × 8 twips; the console pane ends the gap before it.
    const int largura = qMax(Twips(600), Twips(valor * 8 - Folga) - Margem);
    m_ladoConsole->setFixedWidth(largura);
    // The notes column gets the same width, so the notes stay under their panes.
    if (m_ladoNotas)
        m_ladoNotas->setFixedWidth(largura);
    posicionaHistorico();
}

QString Master::comando() const {
    return m_txtComandos->currentText();
}

void Master::defineComando(const QString& texto) {
    if (m_txtComandos->currentText() == texto) {
        // The same text still re-selects its rows, as a change would.
        CarregaDadosSalvos();
        return;
    }
    // setEditText emits editTextChanged, which reloads the stored data through the connection made
    // in conecta.
    m_txtComandos->setEditText(texto);
}

QStringList Master::historico() const {
    return m_frameHistorico->historico();
}

QString Master::textoConsole() const {
    return m_console->texto();
}

QString Master::textoComparador() const {
    return m_comparador->texto();
}

bool Master::alterado() const {
    return m_comparador->alterado();
}

void Master::escreveDispositivo() {
    m_lbDispositivo->setText(Traduz(QStringLiteral("Modelo")) + QStringLiteral(": ") + familia() +
                             QStringLiteral("  ") + contexto().numeroModelo());
}

void Master::CarregaListaComandos() {
    QStringList comandos;
    protege([&comandos] {
        Banco b({}, Banco::Modo::SomenteLeitura);
        comandos = DadosSalvos::Comandos(b);
    });
    // The list changes under the text: the text stays as typed.
    const QString texto = comando();
    // Blocking signals keeps clear, addItems and setEditText from reloading the comparator three
    // times. The typed text is restored afterwards.
    const QSignalBlocker bloqueio(m_txtComandos);
    m_txtComandos->clear();
    m_txtComandos->addItems(comandos);
    m_txtComandos->setEditText(texto);
}

// Reads the stored answer and the command row through one read-only database. Either optional may
// stay empty. The auto mark is hidden because the shown data changed and needs a new comparison.
void Master::CarregaDadosSalvos() {
    std::optional<DadosSalvos::LinhaDados> dados;
    std::optional<DadosSalvos::LinhaComando> linhaComando;
    const QString c = comando();
    protege([&] {
        Banco b({}, Banco::Modo::SomenteLeitura);
        dados = DadosSalvos::Le(b, familia(), c);
        linhaComando = DadosSalvos::LeComando(b, c);
    });
    m_comparador->mostra(dados, linhaComando);
    escreveDispositivo();
    m_lbAutoComparador->hide();
}

void Master::ExecutaComandoConsole() {
    const QString c = comando();
    if (!ocioso() || c.isEmpty())
        return;
    m_btSend->setEnabled(false);
    // The command enters the history before it is sent, so a failed send still leaves it in the
    // list. When envia fails, the comparator is not reloaded.
    m_listCmd->insertItem(0, c);
    if (!envia(c, RegrasConsole::ComEspelho(c)))
        return;
    if (RegrasConsole::TesteBotoes(c)) {
        // The phone shows the button presses itself and runs until it is told to stop.
        dialogos().mensagem(Dialogos::Icone::Informacao, Traduz(QStringLiteral("Teste de Funcionamento de Botões")),
                            Traduz(QStringLiteral("Resultado do teste estão sendo exibidos na tela do dispositio")) +
                                QStringLiteral("\r\n") + Traduz(QStringLiteral("Clique em OK para finalizar")));
        // Whatever is still under way goes on with the stop command in its place.
        Pedido fim = enlace().pedidoEmCurso();
        // A copy of the running request is taken with only its command swapped for the stop
        // command.
        fim.comando = RegrasConsole::FimTesteBotoes;
        enlace().EnviaComando(fim);
    }
    CarregaDadosSalvos();
}

void Master::espelha(const Resposta& atual, const QString& acrescimo, bool substituido) {
    m_console->espelha(atual.console, acrescimo, substituido, m_ckLimpar->isChecked());
}

void Master::recebe(const Resposta& r) {
    RecebeResposta(r);
}

void Master::RecebeResposta(const Resposta& r) {
    // The Auto box decides whether the console is cleared. The comparison runs after the wait
    // ends, on the text that was just received.
    m_console->recebe(r.R, m_ckLimpar->isChecked());
    terminaEspera();
    AutoComparador();
    // Help answers are copied only once the panel has been opened. fechaHistorico leaves
    // m_historicoAberto set, so later help answers are still copied.
    if (m_historicoAberto && RegrasConsole::ComandoHelp(r.comando))
        m_txtHelpAux->setPlainText(QString(r.console).remove(QLatin1Char('\r')));
}

void Master::aoIniciarEspera() {
    m_btSend->setEnabled(false);
}

void Master::aoTerminarEspera() {
    // Back when the line is still there; after a hang-up the next connection enables it.
    m_btSend->setEnabled(enlace().portaAberta());
}

void Master::aoPerderResposta() {
    // What arrived of an answer that was never delivered stays in sight, and is the console text now.
    m_console->perde();
    terminaEspera();
}

void Master::aoConectar() {
    m_btSend->setEnabled(true);
}

void Master::aoMudarModelo(const QString&) {
    CarregaDadosSalvos();
}

void Master::aoBuscarDadosGravados(const QString&) {
    CarregaDadosSalvos();
}

void Master::AutoComparador() {
    m_comparador->confere(textoConsole());
}

void Master::CopiaParaComparador() {
    // An enabled Send means no command of this window is in flight, so the comparator buttons act
    // only then.
    if (m_btSend->isEnabled())
        m_comparador->copia(textoConsole(), familia());
}

void Master::SalvaAlteracoes() {
    if (m_btSend->isEnabled())
        m_comparador->salva(manutencao());
}

void Master::ExcluiDadosSalvos() {
    if (m_btSend->isEnabled() && m_comparador->exclui())
        CarregaDadosSalvos();
}

void Master::MascaraComparador() {
    // The change is saved only when mascara reports that it did something.
    if (m_comparador->mascara())
        SalvaAlteracoes();
}

void Master::AdicionaMascara() {
    m_comparador->adicionaMascara();
}

bool Master::manutencao() const {
    // Command2 stands for all three maintenance buttons. alternaManutencao sets all three to the
    // opposite of its state.
    return !botao(QStringLiteral("Command2"))->isHidden();
}

void Master::alternaManutencao() {
    const bool mostrar = !manutencao();
    for (const char* nome : {"Command1", "Command2", "Command3"})
        botao(QString::fromLatin1(nome))->setVisible(mostrar);
}

void Master::abreEditor() {
    contexto().abreTela(NomeTela::EditorDados);
}

void Master::limpaConsole() {
    m_console->define(QString());
    m_txtComandos->setFocus();
}

void Master::enviaDireto(const QString& c) {
    // No window takes this answer: the phone restarts or goes off.
    enlace().EnviaComando({c, CodigosTela::Nenhuma});
}

void Master::reiniciaOuDesliga(bool desliga) {
    const QString chave = desliga ? QStringLiteral("Desligar Dispositivo") : QStringLiteral("Reiniciar Dispositivo");
    // Only an explicit Nao cancels; any other result sends the command.
    if (dialogos().mensagem(Dialogos::Icone::Pergunta, Traduz(chave), Traduz(chave), Dialogos::Botoes::SimNao) ==
        Dialogos::Resposta::Nao)
        return;
    enviaDireto(desliga ? QStringLiteral("Shutdown") : QStringLiteral("Reset"));
}

void Master::novoComando() {
    const auto resposta = dialogos().entrada(Traduz(QStringLiteral("Novo Comando")),
                                             Traduz(QStringLiteral("Digite o comando a ser gravado:")), comando());
    // A cancelled dialog or a rejected name leaves everything unchanged.
    if (!resposta || !RegrasConsole::NomeComandoAceito(*resposta))
        return;
    protege([&resposta] {
        Banco b;
        DadosSalvos::InsereComando(b, *resposta);
    });
    CarregaListaComandos();
    // The new command becomes the current text, which selects its rows.
    defineComando(*resposta);
}

void Master::apagaComando() {
    const QString c = comando();
    if (c.isEmpty())
        return;
    if (dialogos().mensagem(Dialogos::Icone::Pergunta, Traduz(QStringLiteral("Excluir Comando")),
                            Traduz(QStringLiteral("Deseja excluir o comando ")) + QStringLiteral("  ") + c +
                                QLatin1Char('?'),
                            Dialogos::Botoes::SimNao) != Dialogos::Resposta::Sim)
        return;
    // A failed delete is ignored. The list and the comparator are reloaded either way, so they
    // show what the database now holds.
    try {
        Banco b;
        DadosSalvos::ExcluiComando(b, c);
    } catch (const ErroVB&) {
    }
    CarregaListaComandos();
    CarregaDadosSalvos();
}

void Master::alternaHelp() {
    defineComando(RegrasConsole::AlternaHelp(comando()));
}

void Master::posicionaHistorico() {
    // m_frameHistorico is null until montaForm runs, and the constructor resizes the window before
    // that.
    if (m_frameHistorico)
        m_frameHistorico->posiciona(m_txtConsole->height(), width(), Margem);
}

void Master::mostraHistorico() {
    // This flag lets RecebeResposta copy help answers into the panel.
    m_historicoAberto = true;
    posicionaHistorico();
    mostraPainelHistorico(true);
}

void Master::fechaHistorico() {
    mostraPainelHistorico(false);
}

void Master::alternaAjudaHistorico() {
    m_frameHistorico->alternaAjuda();
    // posiciona reads whether the help view is hidden, so the panel is placed again after the
    // toggle.
    posicionaHistorico();
    m_listCmd->setFocus();
}

QFrame* Master::FrameHistorico() const {
    return m_frameHistorico;
}

QLabel* Master::lbHelp() const {
    return m_frameHistorico->lbHelp();
}

QPlainTextEdit* Master::txtHelpAux() const {
    return m_txtHelpAux;
}

void Master::abreHelp() {
    defineComando(QStringLiteral("Help"));
    // Processing events lets the new command text reach the comparator before fmHelp reads it with
    // defineTexto.
    QApplication::processEvents();
    auto* help = qobject_cast<fmHelp*>(contexto().abreTela(NomeTela::fmHelp));
    if (!help)
        return;
    if (m_help != help) {
        m_help = help;
        // Comparing with m_help, together with UniqueConnection, keeps a reopened fmHelp from
        // being connected twice.
        connect(help, &fmHelp::comandoEscolhido, this, &Master::defineComando, Qt::UniqueConnection);
    }
    help->defineTexto(m_comparador->texto());
    // Beside the console, centred on the main window's height.
    QWidget* janela = help->parentWidget();
    QWidget* minha = parentWidget();
    if (janela && minha) {
        const QSize moldura = janela->size() - help->size();
        help->dimensiona();
        janela->resize(moldura + help->size());
        // The window is centred on half the main window's height, moved up by two fixed offsets,
        // and kept at y ≥ 0 by the clamp below.
        const int topo = contexto().alturaPrincipal() / 2 - Twips(1050) - janela->height() / 2 - Twips(330);
        janela->move(minha->x() + Twips(7500), qMax(0, topo));
    }
}

void Master::abreHelpPdf() {
    // The document name depends on the current language and is looked up in the program folder.
    const QString arquivo = QDir(globais().PastaPrograma).filePath(RegrasConsole::DocumentoHelp(idiomaAtual()));
    if (!QFileInfo::exists(arquivo)) {
        dialogos().mensagem(Dialogos::Icone::Exclamacao, TituloPadrao,
                            Traduz(QStringLiteral("DocumentoNaoEncontrado")) + QStringLiteral("\r\n") +
                                QDir::toNativeSeparators(arquivo));
        return;
    }
    AbreLink(arquivo);
}

void Master::abreCores() {
    if (!m_janelaCores) {
        // The colour window is created once and reused afterwards, and its position is fixed the
        // first time it opens.
        m_janelaCores = new xCores(*this, this);
        // Below the command line, over the comparator: the preview stays in sight.
        const QPoint canto = mapToGlobal(QPoint(width() - m_janelaCores->width() - Margem, Twips(900)));
        m_janelaCores->move(qMax(0, canto.x()), qMax(0, canto.y()));
    }
    m_janelaCores->show();
    m_janelaCores->raise();
    m_janelaCores->activateWindow();
}

NumeroCor Master::corAtual(AlvoCor alvo) const {
    return m_cores[size_t(alvo)];
}

void Master::aplicaCor(AlvoCor alvo, NumeroCor numero) {
    // The colour number is stored before painting, so corAtual reports the colour now shown.
    m_cores[size_t(alvo)] = numero;
    pintaCor(alvo, CorVB(numero));
}

void Master::defineFundoAuto(const QColor& cor) {
    pintaFundoAuto(cor);
}

// A failed read returns early and keeps the colours already applied. Only the entries present in
// the store replace a colour. The Auto box takes the first stored colour only when the main window
// is not taller than PrincipalAlto.
void Master::BuscaCores() {
    CoresConsole cores;
    try {
        Banco b({}, Banco::Modo::SomenteLeitura);
        cores = LeCoresConsole(b);
    } catch (const ErroVB&) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (cores[size_t(i)])
            aplicaCor(AlvoCor(i), *cores[size_t(i)]);
    }
    if (cores[0] && contexto().alturaPrincipal() <= Twips(PrincipalAlto))
        defineFundoAuto(CorVB(*cores[0]));
}

bool Master::eventFilter(QObject* o, QEvent* e) {
    // A resize of the console side, for example from the split, moves the history panel with it.
    if (o == m_ladoConsole && e->type() == QEvent::Resize)
        posicionaHistorico();
    return TelaComando::eventFilter(o, e);
}

void Master::resizeEvent(QResizeEvent* e) {
    TelaComando::resizeEvent(e);
    // The panel depends on the window's width, so it is placed again after each resize.
    posicionaHistorico();
}

} // namespace tarsel
