/*
 * Runs the NAND screen. On opening it sends the size command and one timer polls for that answer;
 * each test button sends a command, and a second timer polls until NandParse judges the answer.
 * recebe stores an answer in the slot chosen by m_consultaAbertura, so that flag decides whether
 * an answer counts as the size reading or as a test's. Judging happens only while the link is
 * idle, and each tick of the test poll is counted and passed to the judge. The voltage test sends
 * nothing and hands the NAND group to the VCore screen.
 */
#include "devicetests/Nand.h"

#include "base/Traducao.h"
#include "devicetests/NandParse.h"
#include "link/Enlace.h"
#include "link/Resposta.h"
#include "online/Servidor.h"
#include "tela/ContextoTela.h"
#include "tela/Conversoes.h"
#include "tela/NomeTela.h"
#include "tela/PainelProgresso.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarsel {

namespace {

// The screen size in twips is converted to pixels by Twips and reused by posiciona to centre the
// window.
constexpr int LarguraTela = 12570; // twips
constexpr int AlturaTela = 8100;   // twips
constexpr int TamanhoFigura = 36;
constexpr int PaginaErrosRestauracao = 11;

} // namespace

Nand::Nand(ContextoTela& contexto)
    : TelaComando(contexto, NomeTela::Nand, Codigo)
    , m_veredito(this, TamanhoFigura, false) {
    montaTela();
    aplicaTextos();
    // The wait panel covers the answer box. Its rectangle is the text box's geometry shifted by
    // the group box's position, worked out each time it is asked for, so later layout changes are
    // taken into account.
    definePainelEspera(m_frameVCore, [this] { return m_txtDados->geometry().translated(m_frameDados->pos()); });

    m_timerTamanho.setInterval(NandParse::IntervaloMs);
    connect(&m_timerTamanho, &QTimer::timeout, this, &Nand::tamanho);
    m_timerStatus.setInterval(NandParse::IntervaloMs);
    connect(&m_timerStatus, &QTimer::timeout, this, &Nand::status);
    m_timerAguarde.setInterval(NandParse::AvisoMs);
    m_timerAguarde.setSingleShot(true);
    connect(&m_timerAguarde, &QTimer::timeout, m_lbAguarde, &QLabel::hide);

    // The size is asked once, on opening, when the phone is there to answer.
    if (ocioso()) {
        // The flag is set before envia so that an answer is routed to m_respostaTamanho. If the
        // send fails, the flag is cleared and no timer runs.
        m_consultaAbertura = true;
        m_tiquesTamanho = 0;
        if (envia(NandParse::ComandoTamanho))
            m_timerTamanho.start();
        else
            m_consultaAbertura = false;
    }
}

// Kinds outside 0 to 4 give nullptr instead of reading past the five buttons.
QPushButton* Nand::btBl(int tipo) const {
    return tipo >= 0 && tipo < 5 ? m_btBl[tipo] : nullptr;
}

void Nand::montaTela() {
    resize(Twips(LarguraTela), Twips(AlturaTela));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(10, 8, 10, 8);
    h->setSpacing(10);
    QFont negrito = font();
    negrito.setBold(true);

    // Left: the tests, the rails hand-over, the server page and the size.
    auto* esquerda = new QVBoxLayout;
    esquerda->setSpacing(6);
    for (int i = 0; i < 5; ++i) {
        m_btBl[i] = new QPushButton(this);
        m_btBl[i]->setObjectName(QStringLiteral("btBl%1").arg(i));
        m_btBl[i]->setMinimumSize(Twips(3600), Twips(540));
        m_btBl[i]->setFont(negrito);
        // Each lambda captures its own index, so one slot serves all five tests.
        connect(m_btBl[i], &QPushButton::clicked, this, [this, i] { clicaTeste(i); });
        esquerda->addWidget(m_btBl[i]);
    }
    esquerda->addSpacing(Twips(180));
    m_btPdf = new QPushButton(this);
    m_btPdf->setObjectName(QStringLiteral("btPdf"));
    m_btPdf->setMinimumHeight(Twips(480));
    connect(m_btPdf, &QPushButton::clicked, this, [] { AbrePaginaServidor(PaginaErrosRestauracao); });
    esquerda->addWidget(m_btPdf);
    esquerda->addStretch(1);
    m_lbNand = new QLabel(this);
    m_lbNand->setObjectName(QStringLiteral("lbNand"));
    m_lbNand->setAlignment(Qt::AlignCenter);
    QFont grande = negrito;
    grande.setPointSizeF(grande.pointSizeF() * 1.8);
    m_lbNand->setFont(grande);
    m_lbNand->setMinimumHeight(Twips(600));
    esquerda->addWidget(m_lbNand);
    m_lbAguarde = new QLabel(this);
    m_lbAguarde->setObjectName(QStringLiteral("lbAguarde"));
    m_lbAguarde->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_lbAguarde->setFont(negrito);
    m_lbAguarde->setWordWrap(true);
    m_lbAguarde->setAlignment(Qt::AlignCenter);
    // Its room is kept while hidden: the buttons do not jump when it comes and goes.
    QSizePolicy guarda = m_lbAguarde->sizePolicy();
    guarda.setRetainSizeWhenHidden(true);
    m_lbAguarde->setSizePolicy(guarda);
    m_lbAguarde->setMinimumHeight(Twips(480));
    m_lbAguarde->hide();
    esquerda->addWidget(m_lbAguarde);
    h->addLayout(esquerda);

    // Right: the answer and the verdict under it.
    auto* direita = new QVBoxLayout;
    direita->setSpacing(6);
    m_frameDados = new QGroupBox(this);
    m_frameDados->setObjectName(QStringLiteral("FrameDados"));
    auto* d = new QVBoxLayout(m_frameDados);
    m_txtDados = new QPlainTextEdit(m_frameDados);
    m_txtDados->setObjectName(QStringLiteral("txtDados"));
    m_txtDados->setReadOnly(true);
    m_txtDados->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtDados->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    d->addWidget(m_txtDados);
    direita->addWidget(m_frameDados, 1);

    auto* veredito = new QHBoxLayout;
    m_veredito.lbStatus()->setMinimumHeight(TamanhoFigura);
    veredito->addWidget(m_veredito.OK());
    veredito->addWidget(m_veredito.NO());
    veredito->addWidget(m_veredito.lbStatus(), 1);
    direita->addLayout(veredito);
    QSizePolicy nota = m_veredito.lbStatus2()->sizePolicy();
    // The completion note also keeps its room while hidden.
    nota.setRetainSizeWhenHidden(true);
    m_veredito.lbStatus2()->setSizePolicy(nota);
    direita->addWidget(m_veredito.lbStatus2());
    h->addLayout(direita, 1);

    m_frameVCore = new PainelProgresso(this);
    m_frameVCore->setObjectName(QStringLiteral("FrameVCore"));
}

void Nand::aplicaTextos() {
    setWindowTitle(Traduz(QStringLiteral("Testes de Memória Nand")) + QStringLiteral(" - Voltrace Tarsel"));
    for (int i = 0; i < 5; ++i)
        m_btBl[i]->setText(NandParse::Legenda(i));
    m_btPdf->setText(Traduz(QStringLiteral("PDFs Nand")));
    m_btPdf->setToolTip(Traduz(QStringLiteral("PDFs Nand_Info")));
    m_frameDados->setTitle(Traduz(QStringLiteral("Leitura do dispositivo conectado:")));
    m_veredito.lbStatus2()->setText(Traduz(QStringLiteral("ANALISE COMPLETA")));
    m_frameVCore->lbGrade()->setText(Traduz(QStringLiteral("Executando Comando")));
}

void Nand::posiciona(QWidget* janela, const QSize& area) {
    posicionaNoMeio(janela, area, LarguraTela, AlturaTela);
}

void Nand::clicaTeste(int tipo) {
    // Nothing is sent while the link is busy. The hint text depends on whether the link is
    // connected at all, and the hint hides itself after AvisoMs.
    if (!ocioso()) {
        m_lbAguarde->setText(NandParse::AvisoSemEnvio(enlace().estado() != EstadoEnlace::Desconectado));
        m_lbAguarde->show();
        m_timerAguarde.start();
        return;
    }
    // Checks run in order: the family refusal, then the voltage test (which needs no command),
    // then the syscfg confirmation. Only a test that passes all three clears the screen and is
    // sent.
    if (NandParse::RecusadoNaFamilia(tipo, familia())) {
        Mensagem(QStringLiteral("MSG_NAO_PARA_IP6"));
        return;
    }
    if (tipo == NandParse::TesteTensoes) {
        mostraTensoes();
        return;
    }
    if (tipo == NandParse::TesteSyscfg &&
        dialogos().mensagem(Dialogos::Icone::Pergunta, m_btBl[tipo]->text(), Traduz(QStringLiteral("Processo syscfg")),
                            Dialogos::Botoes::SimNao) != Dialogos::Resposta::Sim)
        return;
    // Clearing before PrePesquisa keeps the previous test's answer and verdict from showing under
    // the new one.
    m_veredito.limpa();
    m_txtDados->clear();
    m_tipo = tipo;
    PrePesquisa();
}

void Nand::PrePesquisa() {
    const QString comando = NandParse::Comando(m_tipo);
    // A kind with no command, or a busy link, sends nothing. The idle check is repeated here
    // because PrePesquisa is public and can be called directly.
    if (comando.isEmpty() || !ocioso())
        return;
    const bool aoVivo = NandParse::CopiaAoVivo(m_tipo);
    m_frameVCore->defineIntervalo(aoVivo ? NandParse::BarraSyscfgMs : NandParse::BarraMs);
    // The long read says at once that it is long; its live copy follows the same note.
    if (aoVivo)
        m_txtDados->setPlainText(NandParse::TextoEspera());
    // A size test keeps the verdict already shown until its own verdict replaces it.
    if (m_tipo != NandParse::TesteTamanho)
        m_veredito.limpa();
    // Every test gets its own full time-out; the opening's size reading keeps its own.
    m_tiquesStatus = 0;
    m_resposta.clear();
    // Clearing the flag makes any later answer count as this test's, even if the opening's size
    // query was still waiting.
    m_consultaAbertura = false;
    m_timerStatus.stop();
    // The poll starts only when the send is accepted; a refused send leaves no timer running.
    if (envia(comando, aoVivo))
        m_timerStatus.start();
}

void Nand::recebe(const Resposta& r) {
    // Every answer is shown as it arrives, whichever slot it is stored in.
    m_txtDados->setPlainText(r.R);
    if (m_consultaAbertura) {
        m_consultaAbertura = false;
        m_respostaTamanho = r.R;
        // The size query ends the wait at once; the size timer reads m_respostaTamanho on its next
        // tick.
        terminaEspera();
        return;
    }
    // A test's answer is only stored here; status judges it on the timer's next tick.
    m_resposta = r.R;
}

void Nand::espelha(const Resposta& atual, const QString& acrescimo, bool substituido) {
    copiaAoVivo(m_txtDados, NandParse::TextoEspera(), atual, acrescimo, substituido);
}

void Nand::aoPerderResposta() {
    // The link lost the answer and has said so: nothing will come to judge.
    m_consultaAbertura = false;
    // Both polls stop so that neither waits out its limit for an answer that will not come.
    m_timerTamanho.stop();
    m_timerStatus.stop();
    terminaEspera();
}

void Nand::tamanho() {
    // An answer shorter than MinimoTamanho counts as still waiting. Once it is long enough the
    // timer stops either way, and the label changes only if Capacidade finds a size.
    if (m_respostaTamanho.size() >= NandParse::MinimoTamanho) {
        m_timerTamanho.stop();
        if (const auto capacidade = NandParse::Capacidade(m_respostaTamanho))
            m_lbNand->setText(QStringLiteral("NAND ") + *capacidade);
        return;
    }
    // After LimiteTamanho ticks without a usable answer the timer stops silently, leaving the size
    // label as it was.
    if (++m_tiquesTamanho >= NandParse::LimiteTamanho)
        m_timerTamanho.stop();
}

void Nand::status() {
    // Only a finished answer is looked at.
    if (!ocioso())
        return;
    // The pre-increment makes the first judged tick pass 1, so Julga sees how many ticks this test
    // has waited.
    const NandParse::Julgamento j = NandParse::Julga(m_tipo, m_resposta, ++m_tiquesStatus);
    if (j.teste.aguarda)
        return;
    m_timerStatus.stop();
    terminaEspera();
    if (j.teste.veredito() == Veredito::SemMedicao) {
        // The command does not exist on this phone: its line reads as not available, in the answer box.
        m_txtDados->setPlainText(j.teste.linha().leitura);
        return;
    }
    mostraVeredito(j);
    if (j.mensagemErro)
        Mensagem(QStringLiteral("MSG_ERRO_NAND"));
    // A judged size test refreshes the size shown, when its answer gives one.
    if (m_tipo == NandParse::TesteTamanho && !j.teste.leitura.linhas.isEmpty()) {
        // The same Capacidade rule as on opening is applied, this time to the test's own answer.
        if (const auto capacidade = NandParse::Capacidade(m_resposta))
            m_lbNand->setText(QStringLiteral("NAND ") + *capacidade);
    }
}

void Nand::mostraVeredito(const NandParse::Julgamento& j) {
    // Every verdict is drawn, even an incomplete or empty one; only a complete verdict with a line
    // touches the size label.
    m_veredito.mostra(j.teste, j.completo);
    if (!j.completo || j.teste.leitura.linhas.isEmpty())
        return;
    // A capacity already written there is kept; only an empty label gets plain "NAND".
    if (m_lbNand->text().isEmpty())
        m_lbNand->setText(QStringLiteral("NAND"));
}

void Nand::mostraTensoes() {
    // Nothing is sent from here: the VCore screen receives the group name and handles the rails.
    contexto().entregaGrupo(NomeTela::VCores, QStringLiteral("NAND"));
}

} // namespace tarsel
