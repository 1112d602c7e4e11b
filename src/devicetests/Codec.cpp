/*
 * Runs the audio codec check screen. Testar clears the last verdict and sends the first reset. The
 * repeating second-send timer waits until that answer has filled the data box and the link is
 * idle, then stops itself and sends the second reset. The repeating verdict timer waits until the
 * second-send timer has stopped, the box has text and emCurso is clear, then judges the box's text
 * with CodecParse::Julga. recebe only copies each answer into the box, so the judged text is the
 * latest answer.
 */
#include "devicetests/Codec.h"

#include "base/Traducao.h"
#include "devicetests/CodecParse.h"
#include "link/Resposta.h"
#include "tela/ContextoTela.h"
#include "tela/Conversoes.h"
#include "tela/NomeTela.h"
#include "tela/PainelProgresso.h"

#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarsel {

namespace {

constexpr int LarguraTela = 6120; // twips
constexpr int AlturaTela = 5160;  // twips
// Pixel size handed to m_marcas for the verdict pictures.
constexpr int TamanhoFigura = 40;

} // namespace

Codec::Codec(ContextoTela& contexto)
    : TelaComando(contexto, NomeTela::Codec, Codigo)
    , m_marcas(this, TamanhoFigura) {
    montaTela();
    aplicaTextos();
    // The busy panel gets a callback rather than a rectangle, so it reads the result frame's
    // geometry as it stands whenever it asks, after any resize.
    definePainelEspera(m_frameVCore, [this] { return m_frameResultado->geometry(); });

    // Neither timer is single-shot: each keeps ticking until its own handler finds its condition
    // met and stops it.
    m_timerAdicional.setInterval(CodecParse::SegundoEnvioMs);
    m_timerLer.setInterval(CodecParse::VereditoMs);
    connect(&m_timerAdicional, &QTimer::timeout, this, &Codec::segundoEnvio);
    connect(&m_timerLer, &QTimer::timeout, this, &Codec::julga);
    connect(m_btLer, &QPushButton::clicked, this, &Codec::Testar);
}

void Codec::montaTela() {
    resize(Twips(LarguraTela), Twips(AlturaTela));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 8, 10, 8);
    v->setSpacing(6);

    m_btLer = new QPushButton(this);
    m_btLer->setObjectName(QStringLiteral("btLer"));
    m_btLer->setMinimumHeight(Twips(600));
    // Copied from the button, so the bold title and verdict keep the button's family and size.
    QFont negrito = m_btLer->font();
    negrito.setBold(true);
    m_btLer->setFont(negrito);
    v->addWidget(m_btLer);

    // The verdict: its text and one of the two pictures.
    m_frameResultado = new QFrame(this);
    m_frameResultado->setObjectName(QStringLiteral("FrameResultado"));
    m_frameResultado->setFrameShape(QFrame::StyledPanel);
    m_frameResultado->setMinimumHeight(Twips(1500));
    auto* r = new QVBoxLayout(m_frameResultado);
    m_lbTituloResultado = new QLabel(m_frameResultado);
    m_lbTituloResultado->setFont(negrito);
    r->addWidget(m_lbTituloResultado);
    auto* linha = new QHBoxLayout;
    m_lbResultado = new QLabel(m_frameResultado);
    m_lbResultado->setObjectName(QStringLiteral("lbResultado"));
    m_lbResultado->setWordWrap(true);
    m_lbResultado->setFont(negrito);
    linha->addWidget(m_marcas.ok());
    linha->addWidget(m_marcas.no());
    linha->addWidget(m_lbResultado, 1);
    r->addLayout(linha);
    r->addStretch(1);
    // Hidden until a verdict exists; aplicaTextos uses this visibility to decide whether to judge
    // again.
    m_lbResultado->hide();
    v->addWidget(m_frameResultado);

    m_lbAviso = new QLabel(this);
    m_lbAviso->setObjectName(QStringLiteral("lbAviso"));
    m_lbAviso->setWordWrap(true);
    m_lbAviso->setStyleSheet(QStringLiteral("color: #b00000;"));
    v->addWidget(m_lbAviso);

    // What the phone answered, for the technician who wants to see it.
    m_txtDados = new QPlainTextEdit(this);
    m_txtDados->setObjectName(QStringLiteral("txtDados"));
    m_txtDados->setReadOnly(true);
    m_txtDados->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    v->addWidget(m_txtDados, 1);

    // Not added to the layout; the constructor hands it to definePainelEspera.
    m_frameVCore = new PainelProgresso(this);
    m_frameVCore->setObjectName(QStringLiteral("FrameVCore"));
}

void Codec::aplicaTextos() {
    setWindowTitle(Traduz(QStringLiteral("CodecAudio")) + QStringLiteral(" - Voltrace Tarsel"));
    m_btLer->setText(Traduz(QStringLiteral("Executar Teste")));
    m_lbTituloResultado->setText(Traduz(QStringLiteral("Resultado")) + QStringLiteral(":"));
    m_lbAviso->setText(Traduz(QStringLiteral("AvisoTeste")));
    m_frameVCore->lbGrade()->setText(Traduz(QStringLiteral("Executando Comando")));
    // A language change judges the text already shown once more, so the verdict reads in the new
    // language without asking the phone again.
    if (m_lbResultado->isVisible())
        mostra(CodecParse::Julga(m_txtDados->toPlainText()));
}

void Codec::posiciona(QWidget* janela, const QSize& area) {
    posicionaNoMeio(janela, area, LarguraTela, AlturaTela);
}

void Codec::Testar() {
    // While the link is busy the click is ignored outright, and the running check keeps its
    // timers.
    if (!ocioso())
        return;
    m_julgamento = {};
    m_lbResultado->hide();
    m_marcas.limpa();
    m_txtDados->clear();
    // Timing: the second reset goes on the first two-second tick after the first answer, and the
    // verdict on the first six-second tick after the second reset is sent, once emCurso is clear.
    m_timerLer.start();
    m_timerAdicional.start();
    envia(CodecParse::ComandoReset);
}

void Codec::recebe(const Resposta& r) {
    m_txtDados->setPlainText(r.console);
}

void Codec::segundoEnvio() {
    // The second reset goes once the first has been answered and the line is free.
    if (m_txtDados->toPlainText().isEmpty() || !ocioso())
        return;
    // Stopped before the send, so the second reset goes only once and julga can see that it has
    // been sent.
    m_timerAdicional.stop();
    envia(CodecParse::ComandoReset);
}

void Codec::julga() {
    // The verdict is on the second answer: while it is still on the line, the next tick judges.
    if (m_timerAdicional.isActive() || m_txtDados->toPlainText().isEmpty() || emCurso())
        return;
    m_timerLer.stop();
    terminaEspera();
    mostra(CodecParse::Julga(m_txtDados->toPlainText()));
}

void Codec::mostra(const JulgamentoTeste& j) {
    // Kept so veredito() reports it until the next Testar clears it.
    m_julgamento = j;
    m_marcas.mostra(j.veredito());
    // Not answered: the note stands where the verdict would, without a mark.
    m_lbResultado->setText(j.leitura.semResposta ? j.leitura.notas.value(0) : j.linha().leitura);
    m_lbResultado->show();
}

void Codec::aoPerderResposta() {
    // The line is gone: nothing more will come for this check.
    m_timerAdicional.stop();
    m_timerLer.stop();
    TelaComando::aoPerderResposta();
}

} // namespace tarsel
