/*
 * Shows the charger chip's input, battery, supply and temperature readings beside the chip
 * drawing, with the raw answer and the saved answer of the same model in a log panel that can be
 * hidden. A read runs executaLeitura → PrePesquisa (clear, then send RegrasTigris::Comando). The
 * answer arrives in recebe, which stores it in txtDados. CarregaDados then parses that text with
 * RegrasTigris::Le and writes each judged line into the label that m_linhas bound to it, along
 * with its copies and low markers. The current family decides whether the second-input frame
 * shows, both when the screen opens and on every clear or model change.
 */
#include "chips/Tigris.h"

#include "base/Traducao.h"
#include "chips/AvisaSemResposta.h"
#include "chips/DesenhoChip.h"
#include "chips/RegrasTigris.h"
#include "link/Resposta.h"
#include "tela/Conversoes.h"
#include "tela/NomeTela.h"
#include "tela/PaletaVeredito.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tarsel {

namespace {
// The window is LarguraComLog wide while the log panel shows and LarguraSemLog wide while it is
// hidden, and both go through Twips. The height is the same in both states.
constexpr int LarguraComLog = 16365;
constexpr int LarguraSemLog = 10125;
constexpr int Altura = 6840;

// Makes a label owned by `pai`. For bold, the label's own font is copied and changed, so the size
// it inherited stays.
QLabel* rotulo(const QString& texto, QWidget* pai, bool negrito = false) {
    auto* l = new QLabel(texto, pai);
    if (negrito) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The log button's text is also the log's state: alternaLog compares the current text with
// textoLog(false) to tell whether the panel is hidden.
QString textoLog(bool visivel) {
    return visivel ? Traduz(QStringLiteral("Ocultar")) + QStringLiteral(" Log ->")
                   : Traduz(QStringLiteral("Exibir")) + QStringLiteral(" Log ->");
}
} // namespace

// The order matters. montaTela creates every widget that aplicaTextos and dispoePorModelo touch,
// and dispoePorModelo needs familia() to choose the input layout before the first read.
Tigris::Tigris(ContextoTela& contexto)
    : TelaComando(contexto, NomeTela::Tigris, Codigo) {
    setWindowTitle(QStringLiteral("Tigris - Voltrace Tarsel"));
    montaTela();
    aplicaTextos();
    dispoePorModelo();
    // Opening reads at once when the phone is there and idle.
    QTimer::singleShot(0, this, [this] { executaLeitura(); });
}

// Valid only after montaTela has created the drawing.
QLabel* Tigris::lbUC() const {
    return m_desenho->lbUC();
}

void Tigris::montaTela() {
    // The window starts at the wider size with the log visible, which matches the "hide" text that
    // aplicaTextos puts on the log button.
    setFixedSize(Twips(LarguraComLog), Twips(Altura));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(8, 8, 8, 8);
    h->setSpacing(10);

    auto* leituras = new QWidget(this);
    // The outer layout has 8-pixel left and right margins (16 in all), so with the log hidden this
    // column fills the Twips(LarguraSemLog) window exactly.
    leituras->setFixedWidth(Twips(LarguraSemLog) - 16);
    auto* v = new QVBoxLayout(leituras);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);

    auto* topo = new QHBoxLayout;
    m_desenho = new DesenhoChip(
        {QStringLiteral("TEST"), QStringLiteral("HDQ_GAUGE"), QStringLiteral("VDD_MAIN"), QStringLiteral("VBUS_DET"),
         QStringLiteral("INT"), QStringLiteral("SYS_ALIVE"), QStringLiteral("SDA"), QStringLiteral("SCL")},
        {QStringLiteral("PMID"), QStringLiteral("HDQ_HOST"), QStringLiteral("ACT_DIODE"), QStringLiteral("BATT"),
         QStringLiteral("BAT_SNS"), QStringLiteral("BUCK_SW"), QStringLiteral("BOOT"), QStringLiteral("LDO")},
        leituras);
    topo->addWidget(m_desenho, 0);

    // A value field and the line of the reading it shows (or repeats, for a copy).
    auto campoValor = [&](const QString& nome, const QString& inicial, QWidget* pai, const char* linha,
                          bool copia = false) {
        auto* l = new QLabel(inicial, pai);
        l->setObjectName(nome);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(110);
        LimpaFundo(l);
        // Each field is kept by name for campo() and limpa, and is bound in m_linhas either as its
        // line's reading field or as a copy. VBus_A1 and VBus_A2 both copy "ibus", so one current
        // reading fills three fields.
        m_campos.insert(nome, l);
        if (copia)
            m_linhas.copia(QLatin1String(linha), l);
        else
            m_linhas.liga(QLatin1String(linha), l);
        return l;
    };
    // A marker stays hidden until CarregaDados finds its number in leitura.baixas. It is keyed by
    // the RegrasTigris constant passed in.
    auto marcador = [&](int n, QWidget* pai) {
        auto* l = rotulo({}, pai, true);
        l->setObjectName(QStringLiteral("Baixa%1").arg(n));
        l->setStyleSheet(QStringLiteral("color: #c00000;"));
        l->hide();
        m_baixas.insert(n, l);
        return l;
    };

    // The main drawing's rows: caption, rail, value (and the current beside the voltage), low marker.
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(6);
    // Kept as a member because dispoePorModelo renames it "VBUS" or "VBUS 1" by model.
    m_lbVBus1 = rotulo(QStringLiteral("VBUS"), leituras, true);
    m_lbVBus1->setObjectName(QStringLiteral("lb_VBus1"));
    int r = 0;
    g->addWidget(m_lbVBus1, r, 0);
    g->addWidget(rotulo(QStringLiteral("PP5V0_USB"), leituras), r, 1);
    g->addWidget(campoValor(QStringLiteral("VBus_V"), QStringLiteral("0 V"), leituras, "vbus"), r, 2);
    g->addWidget(campoValor(QStringLiteral("VBus_A"), QStringLiteral("0 mA"), leituras, "ibus"), r, 3);
    g->addWidget(marcador(RegrasTigris::BaixaVBus, leituras), r, 4);
    ++r;
    g->addWidget(rotulo(QStringLiteral("BATT"), leituras, true), r, 0);
    g->addWidget(rotulo(QStringLiteral("PP_BATT_VCC"), leituras), r, 1);
    g->addWidget(campoValor(QStringLiteral("VBat_V"), QStringLiteral("0 V"), leituras, "vbat"), r, 2);
    g->addWidget(campoValor(QStringLiteral("VBat_A"), QStringLiteral("0 mA"), leituras, "ibat"), r, 3);
    g->addWidget(marcador(RegrasTigris::BaixaBateria, leituras), r, 4);
    ++r;
    g->addWidget(rotulo(QStringLiteral("VDD"), leituras, true), r, 0);
    g->addWidget(rotulo(QStringLiteral("PP_VDD_MAIN"), leituras), r, 1);
    g->addWidget(campoValor(QStringLiteral("VDD_V"), QStringLiteral("0 V"), leituras, "vdd"), r, 2);
    ++r;
    g->addWidget(rotulo(QStringLiteral("TEMP"), leituras, true), r, 0);
    g->addWidget(campoValor(QStringLiteral("Temp"), QStringLiteral("0 º"), leituras, "die_temp"), r, 2);
    ++r;
    // The empty last row takes the spare height, so the rows stay packed at the top.
    g->setRowStretch(r, 1);
    g->setColumnStretch(5, 1);
    topo->addLayout(g, 1);
    v->addLayout(topo);

    // The second input path of the models that have one.
    m_frameVbusX = new QFrame(leituras);
    // Shown only for families where RegrasTigris::TemSegundaEntrada holds; see dispoePorModelo.
    m_frameVbusX->setObjectName(QStringLiteral("FrameVbusX"));
    m_frameVbusX->setFrameShape(QFrame::StyledPanel);
    auto* gx = new QGridLayout(m_frameVbusX);
    gx->setContentsMargins(6, 4, 6, 4);
    gx->setHorizontalSpacing(8);
    gx->addWidget(rotulo(QStringLiteral("VBUS 1"), m_frameVbusX, true), 0, 0);
    gx->addWidget(rotulo(QStringLiteral("PP5V0_USB"), m_frameVbusX), 0, 1);
    gx->addWidget(campoValor(QStringLiteral("VBus_V1"), QStringLiteral("0 V"), m_frameVbusX, "vbus1"), 0, 2);
    gx->addWidget(campoValor(QStringLiteral("VBus_A1"), QStringLiteral("0 mA"), m_frameVbusX, "ibus", true), 0, 3);
    gx->addWidget(marcador(RegrasTigris::BaixaVBus1, m_frameVbusX), 0, 4);
    m_lbVBus2 = rotulo(QStringLiteral("VBUS 2"), m_frameVbusX, true);
    m_lbVBus2->setObjectName(QStringLiteral("lb_VBus2"));
    gx->addWidget(m_lbVBus2, 1, 0);
    gx->addWidget(rotulo(QStringLiteral("PP_VBUS2_IKTARA"), m_frameVbusX), 1, 1);
    gx->addWidget(campoValor(QStringLiteral("VBus_V2"), QStringLiteral("0 V"), m_frameVbusX, "vbus2"), 1, 2);
    gx->addWidget(campoValor(QStringLiteral("VBus_A2"), QStringLiteral("0 mA"), m_frameVbusX, "ibus", true), 1, 3);
    gx->addWidget(rotulo(QStringLiteral("VLDO"), m_frameVbusX, true), 2, 0);
    gx->addWidget(campoValor(QStringLiteral("lbVldo"), QStringLiteral("0 V"), m_frameVbusX, "vldo"), 2, 2);
    gx->addWidget(rotulo(QStringLiteral("VNTC"), m_frameVbusX, true), 2, 3, Qt::AlignRight);
    gx->addWidget(campoValor(QStringLiteral("lbvntc"), QStringLiteral("0 V"), m_frameVbusX, "vntc"), 2, 4);
    gx->setColumnStretch(5, 1);
    v->addWidget(m_frameVbusX);
    v->addStretch(1);

    m_lbVarInfo = rotulo({}, leituras);
    m_lbVarInfo->setObjectName(QStringLiteral("lbVarInfo"));
    m_lbVarInfo->setWordWrap(true);
    v->addWidget(m_lbVarInfo);
    m_lbAtencao = rotulo({}, leituras, true);
    m_lbAtencao->setObjectName(QStringLiteral("lbAtencao"));
    m_lbAtencao->setWordWrap(true);
    m_lbAtencao->setStyleSheet(QStringLiteral("color: #c00000;"));
    v->addWidget(m_lbAtencao);
    auto* botoes = new QHBoxLayout;
    m_btExecuta = new QPushButton(leituras);
    m_btExecuta->setObjectName(QStringLiteral("btExecutaLeitura"));
    m_btLog = new QPushButton(leituras);
    m_btLog->setObjectName(QStringLiteral("btLog"));
    botoes->addWidget(m_btExecuta);
    botoes->addStretch(1);
    botoes->addWidget(m_btLog);
    v->addLayout(botoes);
    h->addWidget(leituras);

    // The log: the raw answer, and the saved answer of the same model below it.
    m_painelLog = new QWidget(this);
    auto* vl = new QVBoxLayout(m_painelLog);
    vl->setContentsMargins(0, 0, 0, 0);
    m_lbLeitura = rotulo({}, m_painelLog);
    vl->addWidget(m_lbLeitura);
    m_txtDados = new QPlainTextEdit(m_painelLog);
    m_txtDados->setObjectName(QStringLiteral("txtDados"));
    m_txtDados->setReadOnly(true);
    vl->addWidget(m_txtDados, 1);
    m_lbComparador = rotulo({}, m_painelLog);
    vl->addWidget(m_lbComparador);
    m_txtComparador = new QPlainTextEdit(m_painelLog);
    m_txtComparador->setObjectName(QStringLiteral("txtComparador"));
    m_txtComparador->setReadOnly(true);
    vl->addWidget(m_txtComparador, 1);
    h->addWidget(m_painelLog, 1);

    connect(m_btExecuta, &QPushButton::clicked, this, &Tigris::executaLeitura);
    connect(m_btLog, &QPushButton::clicked, this, &Tigris::alternaLog);
}

void Tigris::aplicaTextos() {
    m_lbComparador->setText(Traduz(QStringLiteral("Comparador: (Dispositivos Gravados)")));
    m_lbLeitura->setText(Traduz(QStringLiteral("Leitura do dispositivo conectado:")));
    m_btExecuta->setText(Traduz(QStringLiteral("Executar Leitura")));
    // Double spaces are removed from the translated VAR text before it is shown.
    m_lbVarInfo->setText(Traduz(QStringLiteral("VAR")).remove(QStringLiteral("  ")));
    // Starts as "hide", because the panel is visible at the start.
    m_btLog->setText(textoLog(true));
    // All low markers share one caption; only their visibility differs.
    for (QLabel* b : std::as_const(m_baixas))
        b->setText(QStringLiteral("* ") + Traduz(QStringLiteral("Baixa")));
    m_lbAtencao->setText(Traduz(QStringLiteral("AtencaoIC")));
}

// The start-up timer and the button both arrive here. Nothing is sent unless the screen is idle
// and not already waiting for an answer.
void Tigris::executaLeitura() {
    if (!ocioso() || aguardando())
        return;
    PrePesquisa();
}

// Clears first, so fields from the last read never mix with the new answer, which later arrives in
// recebe.
void Tigris::PrePesquisa() {
    limpa();
    envia(RegrasTigris::Comando);
}

// Only the voltage fields get their background reset; the currents and Temp keep theirs. lbVldo
// and lbvntc are neither cleared nor repainted here.
void Tigris::limpa() {
    for (const char* nome : {"VBat_V", "VBus_V", "VBus_V1", "VBus_V2", "VDD_V"})
        LimpaFundo(m_campos.value(QLatin1String(nome)));
    for (const char* nome :
         {"VBus_A", "VBus_V", "VBus_V1", "VBus_V2", "VBat_A", "VBat_V", "VDD_V", "Temp", "VBus_A1", "VBus_A2"})
        m_campos.value(QLatin1String(nome))->clear();
    lbUC()->clear();
    m_txtDados->clear();
    for (QLabel* b : std::as_const(m_baixas))
        b->hide();
    // Runs again so that a family changed since the last read gets its layout before the answer
    // comes.
    dispoePorModelo();
}

void Tigris::dispoePorModelo() {
    const bool segunda = RegrasTigris::TemSegundaEntrada(familia());
    m_frameVbusX->setVisible(segunda);
    m_lbVBus2->setVisible(segunda);
    // Example: a family with a second input shows the frame and renames the first row "VBUS 1";
    // any other family hides it and keeps "VBUS".
    m_lbVBus1->setText(segunda ? QStringLiteral("VBUS 1") : QStringLiteral("VBUS"));
}

// The raw answer goes into txtDados first, because CarregaDados parses that pane's text. That lets
// CarregaDados also be called on its own after txtDados is filled.
void Tigris::recebe(const Resposta& resposta) {
    m_txtDados->setPlainText(resposta.R);
    CarregaDados();
    mostraComparador();
}

void Tigris::CarregaDados() {
    const QString modelo = familia();
    const QString designador = RegrasTigris::Designador(modelo);
    // With no designator for the family, lbUC keeps whatever it had; limpa clears it before each
    // read.
    if (!designador.isEmpty())
        lbUC()->setText(designador);
    const LeituraChip leitura = RegrasTigris::Le(modelo, m_txtDados->toPlainText());
    // With no answer, the fields stay as limpa left them. The wait still has to be ended here, or
    // the button would stay disabled.
    if (leitura.julgada.semResposta) {
        AvisaSemResposta(this);
        terminaEspera();
        return;
    }
    for (const LinhaJulgada& l : leitura.julgada.linhas) {
        // This is used without a null check, so every line name RegrasTigris::Le returns must have
        // been bound by campoValor in montaTela.
        QLabel* campo = m_linhas.leitura(l.nome);
        campo->setText(l.leitura);
        PintaVeredito(campo, l.veredito, TonsVeredito::Chip);
        // A line without a reading leaves its copies as they are.
        if (!TemLeitura(l.veredito))
            continue;
        for (QLabel* copia : m_linhas.copias(l.nome)) {
            copia->setText(l.leitura);
            PintaVeredito(copia, l.veredito, TonsVeredito::Chip);
        }
    }
    // Marker numbers with no label in m_baixas are skipped.
    for (int m : leitura.baixas)
        if (QLabel* b = m_baixas.value(m))
            b->show();
    terminaEspera();
}

// Shows the answer saved for the current family under the same command, for comparison with the
// live one.
void Tigris::mostraComparador() {
    m_txtComparador->setPlainText(respostaGravada(familia(), RegrasTigris::Comando));
}

void Tigris::aoBuscarDadosGravados(const QString&) {
    mostraComparador();
}

void Tigris::aoMudarModelo(const QString&) {
    dispoePorModelo();
}

// The button is off while an answer is awaited; executaLeitura also refuses to send in that state.
void Tigris::aoIniciarEspera() {
    m_btExecuta->setEnabled(false);
}

void Tigris::aoTerminarEspera() {
    m_btExecuta->setEnabled(true);
}

// If the button reads textoLog(false), the log is hidden and is now shown, and the reverse. The
// window size, the parent's size and its place are all refreshed so the frame follows the new
// width.
void Tigris::alternaLog() {
    const bool mostrar = m_btLog->text() == textoLog(false);
    m_btLog->setText(textoLog(mostrar));
    m_painelLog->setVisible(mostrar);
    setFixedSize(Twips(mostrar ? LarguraComLog : LarguraSemLog), Twips(Altura));
    if (QWidget* janela = parentWidget()) {
        janela->adjustSize();
        if (QWidget* area = janela->parentWidget())
            posiciona(janela, area->size());
    }
}

void Tigris::posiciona(QWidget* janela, const QSize& area) {
    // Centered horizontally, never left of 0, at a fixed height of Twips(850). Example: area 1000
    // wide, window 600 → x = 200; window 1200 → max(0, -100) = 0.
    janela->move(qMax(0, (area.width() - janela->width()) / 2), Twips(850));
}

} // namespace tarsel
