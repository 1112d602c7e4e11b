/*
 * Runs the phone's two memory tests from one window and judges their answers. A test button goes
 * through clicaTeste. When the link is busy it shows a short hint; otherwise it stores the index
 * and calls PrePesquisa, which sends the command and starts a 500 ms timer. On each tick, status
 * waits until the link is idle, judges the answer with AdicionaisParse::Julga, ends the wait and
 * shows the verdict. recebe puts the answer in the left box and, in the right one, the saved
 * answer for the same family and command; aoMudarModelo refreshes that pair. The window also opens
 * the battery screen, the codec screen and a PDF guide.
 */
#include "devicetests/Adicionais.h"

#include "base/Globais.h"
#include "base/Traducao.h"
#include "devicetests/AdicionaisParse.h"
#include "link/Enlace.h"
#include "link/Resposta.h"
#include "online/Servidor.h"
#include "tela/AbreLink.h"
#include "tela/CaixasResposta.h"
#include "tela/ContextoTela.h"
#include "tela/Conversoes.h"
#include "tela/NomeTela.h"
#include "tela/PainelProgresso.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarsel {

namespace {

// Window size in twips, converted by Twips; posiciona centres the window with the same pair, so
// both uses change together.
constexpr int LarguraTela = 15495; // twips
constexpr int AlturaTela = 8085;   // twips
constexpr int TamanhoFigura = 32;

} // namespace

Adicionais::Adicionais(ContextoTela& contexto)
    : TelaComando(contexto, NomeTela::Outros, Codigo)
    , m_veredito(this, TamanhoFigura, true) {
    montaTela();
    aplicaTextos();
    // Before any test has run, the right box holds what respostaGravada gives for an empty family
    // and command.
    defineComparador({}, {});
    // The wait panel gets a function rather than a rectangle, so the answer box's geometry is read
    // when the panel calls it, not now, before the layout has placed the box.
    definePainelEspera(m_frameVCore, [this] { return m_txtDados->geometry(); });

    // With a 500 ms interval and LimiteTiques of 30, the idle looks add up to 15 s.
    m_timerStatus.setInterval(AdicionaisParse::IntervaloStatusMs);
    connect(&m_timerStatus, &QTimer::timeout, this, &Adicionais::status);
    // Each refused click restarts this single-shot timer, so the hint hides 1500 ms after the
    // latest refusal.
    m_timerAguarde.setInterval(AdicionaisParse::AvisoMs);
    m_timerAguarde.setSingleShot(true);
    connect(&m_timerAguarde, &QTimer::timeout, m_lbAguarde, &QLabel::hide);
    // The codec check is offered only where the server switches it on; asked once the window is up.
    QTimer::singleShot(100, this, &Adicionais::verificaCodec);
}

// Index 5 maps to the first button, 6 to the second, and anything else to nullptr, which callers
// must check.
QPushButton* Adicionais::btBl(int indice) const {
    if (indice == AdicionaisParse::TesteRam)
        return m_btBl[0];
    if (indice == AdicionaisParse::TesteRam1MB)
        return m_btBl[1];
    return nullptr;
}

void Adicionais::montaTela() {
    resize(Twips(LarguraTela), Twips(AlturaTela));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 8, 10, 8);
    v->setSpacing(6);
    QFont negrito = font();
    negrito.setBold(true);

    // Top: the two memory tests, the hint, the shortcuts.
    auto* topo = new QHBoxLayout;
    topo->setSpacing(6);
    for (int i = 0; i < 2; ++i) {
        // Slot 0 holds index 5 and slot 1 index 6, matching btBl; the object names become btBl5
        // and btBl6.
        const int indice = i == 0 ? AdicionaisParse::TesteRam : AdicionaisParse::TesteRam1MB;
        m_btBl[i] = new QPushButton(this);
        m_btBl[i]->setObjectName(QStringLiteral("btBl%1").arg(indice));
        m_btBl[i]->setMinimumSize(Twips(2400), Twips(480));
        m_btBl[i]->setFont(negrito);
        // The lambda captures the index by value, so each button passes its own index to
        // clicaTeste.
        connect(m_btBl[i], &QPushButton::clicked, this, [this, indice] { clicaTeste(indice); });
        topo->addWidget(m_btBl[i]);
    }
    m_lbAguarde = new QLabel(this);
    m_lbAguarde->setObjectName(QStringLiteral("lbAguarde"));
    m_lbAguarde->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_lbAguarde->setFont(negrito);
    m_lbAguarde->hide();
    topo->addWidget(m_lbAguarde);
    topo->addStretch(1);
    m_btBateria = new QPushButton(this);
    m_btBateria->setObjectName(QStringLiteral("btBateria"));
    m_btCodec = new QPushButton(this);
    m_btCodec->setObjectName(QStringLiteral("btCodec"));
    m_btPanicFull = new QPushButton(QStringLiteral("PDF Panic Full"), this);
    m_btPanicFull->setObjectName(QStringLiteral("btPanicFull"));
    for (QPushButton* b : {m_btBateria, m_btCodec, m_btPanicFull}) {
        b->setMinimumHeight(Twips(480));
        topo->addWidget(b);
    }
    connect(m_btBateria, &QPushButton::clicked, this, &Adicionais::abreBateria);
    // The codec screen opens directly; verificaCodec hides this button unless the server's answer
    // is "S".
    connect(m_btCodec, &QPushButton::clicked, this, [this] { contexto().abreTela(NomeTela::Codec); });
    connect(m_btPanicFull, &QPushButton::clicked, this, &Adicionais::abrePanicFull);
    v->addLayout(topo);

    // The verdict row.
    auto* veredito = new QHBoxLayout;
    veredito->addWidget(m_veredito.OK());
    veredito->addWidget(m_veredito.NO());
    veredito->addWidget(m_veredito.lbIC());
    veredito->addWidget(m_veredito.lbStatus());
    veredito->addWidget(m_veredito.lbStatus2(), 1);
    v->addLayout(veredito);

    // The answer and the known-good board's.
    const CaixasResposta caixas = MontaCaixasResposta(this, v);
    m_lbDados = caixas.lbDados;
    m_lbComparador = caixas.lbComparador;
    m_lbDispositivo = caixas.lbDispositivo;
    m_txtDados = caixas.txtDados;
    m_txtComparador = caixas.txtComparador;
    m_lbVar = caixas.lbVar;

    // Not added to any layout here; the constructor hands it to definePainelEspera.
    m_frameVCore = new PainelProgresso(this);
    m_frameVCore->setObjectName(QStringLiteral("FrameVCore"));
}

// Sets every caption in the current language; the constructor calls it and so does aoMudarIdioma,
// so a new caption belongs here.
void Adicionais::aplicaTextos() {
    setWindowTitle(Traduz(QStringLiteral("Testes Adicionais")) + QStringLiteral(" - Voltrace Tarsel"));
    m_btBl[0]->setText(AdicionaisParse::Legenda(AdicionaisParse::TesteRam));
    m_btBl[1]->setText(AdicionaisParse::Legenda(AdicionaisParse::TesteRam1MB));
    m_btBateria->setText(Traduz(QStringLiteral("Bateria")).toUpper() + u' ' + Traduz(QStringLiteral("Informações")));
    m_btCodec->setText(Traduz(QStringLiteral("CodecAudio")));
    m_lbDados->setText(Traduz(QStringLiteral("Leitura do dispositivo conectado:")));
    m_lbComparador->setText(Traduz(QStringLiteral("Comparador: (Dispositivos Gravados)")));
    m_veredito.lbStatus2()->setText(Traduz(QStringLiteral("ANALISE COMPLETA")));
    m_lbVar->setText(Traduz(QStringLiteral("VAR")));
    m_frameVCore->lbGrade()->setText(Traduz(QStringLiteral("Executando Comando")));
    escreveDispositivo();
}

// Shows "Modelo: " followed by the family, two spaces, then the model number; refreshed on
// language and model changes.
void Adicionais::escreveDispositivo() {
    m_lbDispositivo->setText(Traduz(QStringLiteral("Modelo")) + QStringLiteral(": ") + familia() +
                             QStringLiteral("  ") + contexto().numeroModelo());
}

void Adicionais::posiciona(QWidget* janela, const QSize& area) {
    posicionaNoMeio(janela, area, LarguraTela, AlturaTela);
}

void Adicionais::verificaCodec() {
    // Any answer other than exactly "S" hides the button; the flag is set either way, so
    // codecVerificado tells only that the check ran.
    if (LePaginaServidor(51) != QLatin1String("S"))
        m_btCodec->hide();
    m_codecVerificado = true;
}

void Adicionais::clicaTeste(int indice) {
    // While the link is busy no test is sent. The hint reads Aguarde... when the link is in any
    // state other than Desconectado, and Desconectado! otherwise.
    if (!ocioso()) {
        m_lbAguarde->setText(AdicionaisParse::AvisoSemEnvio(enlace().estado() != EstadoEnlace::Desconectado));
        m_lbAguarde->show();
        m_timerAguarde.start();
        return;
    }
    // The old verdict is cleared before the new index is stored, so a new test never shows the
    // previous result.
    m_veredito.limpa();
    m_indice = indice;
    PrePesquisa();
}

void Adicionais::PrePesquisa() {
    const QString comando = AdicionaisParse::Comando(m_indice);
    // An index other than 5 or 6 gives an empty command and sends nothing; PrePesquisa can be
    // called without clicaTeste, so it checks idleness itself.
    if (comando.isEmpty() || !ocioso())
        return;
    const bool aoVivo = AdicionaisParse::CopiaAoVivo(m_indice);
    // Kept for aoMudarModelo, which refreshes the comparator for the last test sent.
    m_comando = comando;
    // Only the 1MB test is copied live: its box starts with the wait note, which espelha passes to
    // copiaAoVivo; the short test starts empty.
    if (aoVivo)
        m_txtDados->setPlainText(AdicionaisParse::TextoEspera());
    else
        m_txtDados->clear();
    // Every test gets its own full time-out.
    m_tiques = 0;
    m_timerStatus.stop();
    // The status timer starts only when envia returns true.
    if (envia(comando, aoVivo))
        m_timerStatus.start();
}

// The finished answer replaces the whole box, live copy included, and the comparator follows the
// command the answer carries.
void Adicionais::recebe(const Resposta& r) {
    m_txtDados->setPlainText(r.R);
    defineComparador(familia(), r.comando);
}

void Adicionais::espelha(const Resposta& atual, const QString& acrescimo, bool substituido) {
    copiaAoVivo(m_txtDados, AdicionaisParse::TextoEspera(), atual, acrescimo, substituido);
}

// Ticks while the link is busy return before m_tiques grows, so the 15 s limit counts from when
// the answer is complete. Example: a 20-character answer waits on looks 1 to 29, and look 30 ends
// the test.
void Adicionais::status() {
    // Only a finished answer is looked at.
    if (!ocioso())
        return;
    const JulgamentoTeste j = AdicionaisParse::Julga(m_txtDados->toPlainText(), ++m_tiques);
    if (j.aguarda)
        return;
    // A decision stops the timer before the wait ends, so the verdict is shown only once.
    m_timerStatus.stop();
    terminaEspera();
    m_veredito.mostra(j);
}

// Closes this screen only if the battery screen opened: through the MDI sub-window when it is
// hosted in one, or else this widget itself.
void Adicionais::abreBateria() {
    QWidget* bateria = contexto().abreTela(NomeTela::Bateria);
    if (!bateria)
        return;
    bateria->setFocus();
    if (auto* janela = qobject_cast<QMdiSubWindow*>(parentWidget()))
        janela->close();
    else
        close();
}

void Adicionais::abrePanicFull() {
    const QString arquivo = QDir(globais().PastaPrograma).filePath(AdicionaisParse::GuiaPanic);
    // A missing document says where it was looked for, rather than nothing happening.
    if (!QFileInfo::exists(arquivo)) {
        dialogos().mensagem(Dialogos::Icone::Exclamacao, TituloPadrao,
                            Traduz(QStringLiteral("DocumentoNaoEncontrado")) + QStringLiteral("\r\n") +
                                QDir::toNativeSeparators(arquivo));
        return;
    }
    AbreLink(arquivo);
}

void Adicionais::aoMudarModelo(const QString& familia) {
    escreveDispositivo();
    // While a test is waiting the comparator is left alone, because recebe sets it with the
    // current family when the answer arrives. Before any test m_comando is empty, so nothing
    // changes.
    if (!m_comando.isEmpty() && !aguardando())
        defineComparador(familia, m_comando);
}

void Adicionais::defineComparador(const QString& familia, const QString& comando) {
    m_txtComparador->setPlainText(respostaGravada(familia, comando));
}

} // namespace tarsel
