/*
 * Builds and drives the chip communication test screen. A test button stores its index, and
 * PrePesquisa sends that test's command through the link and starts the status timer. recebe
 * copies the answer into the data box and puts the saved known-good answer for the same command
 * beside it. Every 500 ms, status waits for the link to go idle, then hands the answer text and
 * the count of looks to ICParse::Julga; once a verdict comes back it stops the timer, ends the
 * wait and shows the mark. A model change or a load of saved data relabels the buttons and
 * refreshes the comparison for the last command sent.
 */
#include "devicetests/IC.h"

#include "base/Traducao.h"
#include "devicetests/ICParse.h"
#include "link/Enlace.h"
#include "link/Resposta.h"
#include "tela/CaixasResposta.h"
#include "tela/ContextoTela.h"
#include "tela/Conversoes.h"
#include "tela/NomeTela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarsel {

namespace {

// The screen size in twips, turned into pixels by Twips for the first resize and reused by
// posiciona to centre the window.
constexpr int LarguraTela = 15615; // twips
constexpr int AlturaTela = 8100;   // twips
// The side of the verdict mark in pixels; the verdict row is kept 4 pixels taller than this.
constexpr int TamanhoFigura = 32;

} // namespace

IC::IC(ContextoTela& contexto)
    : TelaComando(contexto, NomeTela::IC, Codigo)
    , m_veredito(this, TamanhoFigura, true) {
    montaTela();
    aplicaTextos();
    defineComparador({}, {});

    m_timerStatus.setInterval(ICParse::IntervaloStatusMs);
    connect(&m_timerStatus, &QTimer::timeout, this, &IC::status);
    // The hint timer is single-shot, so each refused click restarts it and the hint hides 1.5 s
    // after the last refusal.
    m_timerAguarde.setInterval(ICParse::AvisoMs);
    m_timerAguarde.setSingleShot(true);
    connect(&m_timerAguarde, &QTimer::timeout, m_lbAguarde, &QLabel::hide);
}

QPushButton* IC::btBl(int indice) const {
    // The test index is not the array slot: index 1 (TesteDados) is the first button, index 2 the
    // second, and any other index gives null.
    if (indice == ICParse::TesteDados)
        return m_btBl[0];
    if (indice == ICParse::TesteComunicacao)
        return m_btBl[1];
    return nullptr;
}

void IC::montaTela() {
    resize(Twips(LarguraTela), Twips(AlturaTela));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 8, 10, 8);
    v->setSpacing(6);
    QFont negrito = font();
    negrito.setBold(true);

    // Top: the two tests, the hint, the ways to the chip screens.
    auto* topo = new QHBoxLayout;
    topo->setSpacing(6);
    for (int i = 0; i < 2; ++i) {
        // Button i carries test index i + 1, so the object names are btBl1 and btBl2, and the
        // click passes that index on.
        const int indice = i + ICParse::TesteDados;
        m_btBl[i] = new QPushButton(this);
        m_btBl[i]->setObjectName(QStringLiteral("btBl%1").arg(indice));
        m_btBl[i]->setMinimumSize(Twips(3000), Twips(480));
        m_btBl[i]->setFont(negrito);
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
    m_btTigris = new QPushButton(this);
    m_btTigris->setObjectName(QStringLiteral("btTigris"));
    m_btTristar = new QPushButton(this);
    m_btTristar->setObjectName(QStringLiteral("btTristar"));
    for (QPushButton* b : {m_btTigris, m_btTristar}) {
        b->setMinimumSize(Twips(2200), Twips(480));
        topo->addWidget(b);
    }
    connect(m_btTigris, &QPushButton::clicked, this, [this] { abreChip(NomeTela::Tigris); });
    connect(m_btTristar, &QPushButton::clicked, this, [this] { abreChip(NomeTela::Tristar); });
    v->addLayout(topo);

    // The verdict row, as high as its mark even while empty: the boxes below do not jump.
    auto* linhaVeredito = new QWidget(this);
    linhaVeredito->setMinimumHeight(TamanhoFigura + 4);
    auto* veredito = new QHBoxLayout(linhaVeredito);
    veredito->setContentsMargins(0, 0, 0, 0);
    veredito->addWidget(m_veredito.OK());
    veredito->addWidget(m_veredito.NO());
    veredito->addWidget(m_veredito.lbIC());
    veredito->addWidget(m_veredito.lbStatus());
    veredito->addSpacing(Twips(200));
    veredito->addWidget(m_veredito.lbStatus2(), 1);
    v->addWidget(linhaVeredito);

    // The answer and the known-good board's.
    const CaixasResposta caixas = MontaCaixasResposta(this, v);
    m_lbDados = caixas.lbDados;
    m_lbComparador = caixas.lbComparador;
    m_lbDispositivo = caixas.lbDispositivo;
    m_txtDados = caixas.txtDados;
    m_txtComparador = caixas.txtComparador;
    m_lbVar = caixas.lbVar;
}

void IC::aplicaTextos() {
    setWindowTitle(Traduz(QStringLiteral("Testes IC's")) + QStringLiteral(" - Voltrace Tarsel"));
    m_lbDados->setText(Traduz(QStringLiteral("Leitura do dispositivo conectado:")));
    m_lbComparador->setText(Traduz(QStringLiteral("Comparador: (Dispositivos Gravados)")));
    m_veredito.lbStatus2()->setText(Traduz(QStringLiteral("ANALISE COMPLETA")));
    m_lbVar->setText(Traduz(QStringLiteral("VAR")));
    // These run again on a model change; here they also re-translate the captions when the
    // language changes.
    aplicaChip(familia());
    escreveDispositivo();
}

void IC::aplicaChip(const QString& familia) {
    m_btBl[0]->setText(ICParse::LegendaDados(familia));
    m_btBl[1]->setText(ICParse::LegendaComunicacao(familia));
    m_btTigris->setText(ICParse::LegendaTigris());
    m_btTristar->setText(ICParse::LegendaTristar(familia));
}

void IC::escreveDispositivo() {
    m_lbDispositivo->setText(Traduz(QStringLiteral("Modelo")) + QStringLiteral(": ") + familia() +
                             QStringLiteral("  ") + contexto().numeroModelo());
}

void IC::posiciona(QWidget* janela, const QSize& area) {
    posicionaNoMeio(janela, area, LarguraTela, AlturaTela);
}

void IC::clicaTeste(int indice) {
    // Nothing is sent while busy. The hint reads "Aguarde..." while the link is up and
    // "Desconectado!" without it, and it shows for AvisoMs.
    if (!ocioso()) {
        m_lbAguarde->setText(ICParse::AvisoSemEnvio(enlace().estado() != EstadoEnlace::Desconectado));
        m_lbAguarde->show();
        m_timerAguarde.start();
        return;
    }
    // The old mark is cleared before the new send so it never sits beside a new answer.
    m_veredito.limpa();
    m_indice = indice;
    PrePesquisa();
}

void IC::PrePesquisa() {
    const QString comando = ICParse::Comando(m_indice);
    // An index that is not a test gives an empty command, and a busy link sends nothing; in both
    // cases the stored command, chip and data box are left untouched.
    if (comando.isEmpty() || !ocioso())
        return;
    m_comando = comando;
    // The chip name is fixed at send time, so a model change during the wait does not rename the
    // verdict line.
    m_chip = ICParse::NomeChip(familia());
    m_txtDados->clear();
    // Every test gets its own full time-out.
    m_tiques = 0;
    m_timerStatus.stop();
    // The timer starts only when the send succeeded, so a failed send leaves no looks pending.
    if (envia(comando))
        m_timerStatus.start();
}

void IC::recebe(const Resposta& r) {
    m_txtDados->setPlainText(r.R);
    // The comparison is keyed by the command as the answer reports it, under the family current
    // when the answer arrives.
    defineComparador(familia(), r.comando);
}

void IC::status() {
    // Only a finished answer is looked at.
    if (!ocioso())
        return;
    // m_tiques includes this look. With 20 characters, look 10 waits and look 30 ends the test.
    const JulgamentoTeste j = ICParse::Julga(m_txtDados->toPlainText(), ++m_tiques, m_chip);
    if (j.aguarda)
        return;
    m_timerStatus.stop();
    // The wait is ended before the mark is shown.
    terminaEspera();
    m_veredito.mostra(j);
}

void IC::aoPerderResposta() {
    // The link has already said why (hang-up, lost port); nothing came to judge.
    m_timerStatus.stop();
    TelaComando::aoPerderResposta();
}

void IC::abreChip(const QString& nome) {
    if (QWidget* tela = contexto().abreTela(nome))
        tela->setFocus();
}

void IC::aoMudarModelo(const QString& familia) {
    aplicaChip(familia);
    escreveDispositivo();
    // The comparison is not changed while a test is waiting; recebe sets it when the answer
    // arrives.
    if (!m_comando.isEmpty() && !aguardando())
        defineComparador(familia, m_comando);
}

void IC::aoBuscarDadosGravados(const QString& familia) {
    // Unlike a model change, this refreshes the comparison even while a test is waiting.
    if (!m_comando.isEmpty())
        defineComparador(familia, m_comando);
    escreveDispositivo();
}

void IC::defineComparador(const QString& familia, const QString& comando) {
    m_txtComparador->setPlainText(respostaGravada(familia, comando));
}

} // namespace tarsel
