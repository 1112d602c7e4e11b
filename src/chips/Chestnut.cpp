/*
 * Builds the Chestnut chip screen for every family except "IP X". It reads the chip on opening and
 * on demand, shows and judges the answer, and keeps an optional log panel with the raw answer and
 * the saved one. A reading runs executaLeitura → PrePesquisa → limpa → envia. recebe puts the raw
 * answer in txtDados, CarregaDados parses it from there, and mostraComparador fills in the saved
 * answer. Two timers chain the touch switch: TimerTouch sends the switch command, enviaTouch
 * starts Timer1, and Timer1 starts a fresh reading once the link is idle. The touch and log
 * buttons keep their state in their own captions.
 */
#include "chips/Chestnut.h"

#include "base/Dialogos.h"
#include "base/Familias.h"
#include "base/Traducao.h"
#include "chips/AvisaSemResposta.h"
#include "chips/DesenhoChip.h"
#include "chips/ExportaRelatorioChip.h"
#include "chips/RegrasChestnut.h"
#include "link/Resposta.h"
#include "tela/ContextoTela.h"
#include "tela/Conversoes.h"
#include "tela/MarcaResultado.h"
#include "tela/NomeTela.h"
#include "tela/PaletaVeredito.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarsel {

namespace {
// Sizes in twips: the whole screen with and without the log panel, the reading column, the height,
// and the top offset posiciona uses.
constexpr int LarguraComLog = 18855;
constexpr int LarguraSemLog = 10830;
constexpr int LarguraLeituras = 10740;
constexpr int Altura = 6690;
constexpr int Topo = 1300;

// The touch button's caption doubles as its state. alternaTouch compares it with
// textoTouch("Ativar"), so every caption must be built through this one function.
QString textoTouch(const char* acao) {
    return Traduz(QLatin1String(acao)) + QStringLiteral(" Touch");
}

// The same holds for the log button: alternaLog treats this exact caption as "log hidden".
QString textoExibirLog() {
    return Traduz(QStringLiteral("Exibir")) + QStringLiteral(" Log ->");
}
} // namespace

Chestnut::Chestnut(ContextoTela& contexto)
    : TelaComando(contexto, NomeTela::Chestnut, Codigo) {
    setWindowTitle(QStringLiteral("Chestnut - Voltrace Tarsel"));
    m_timer1.setObjectName(QStringLiteral("Timer1"));
    // Timer1 waits one second after a touch command before reading again. TimerTouch checks every
    // 200 ms for an idle link before the automatic touch retry. Only enviaTouch and CarregaDados
    // start them.
    m_timer1.setInterval(1000);
    m_timerTouch.setObjectName(QStringLiteral("TimerTouch"));
    m_timerTouch.setInterval(200);
    connect(&m_timer1, &QTimer::timeout, this, &Chestnut::tiqueTimer1);
    connect(&m_timerTouch, &QTimer::timeout, this, &Chestnut::tiqueTouch);
    montaTela();
    aplicaTextos();
    limpa();
    // Starts with the log panel hidden. It must follow montaTela, which creates m_painelLog.
    ajustaLargura(false);
    // Opening reads at once when the phone is there and idle.
    QTimer::singleShot(0, this, [this] {
        if (ocioso())
            executaLeitura();
    });
}

QLabel* Chestnut::lbUC() const {
    return m_desenho->lbUC();
}

void Chestnut::montaTela() {
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(8, 8, 8, 8);
    h->setSpacing(10);

    auto* leituras = new QWidget(this);
    // The column's fixed width is LarguraLeituras less the 8-pixel margins on both sides of the
    // outer layout.
    leituras->setFixedWidth(Twips(LarguraLeituras) - 16);
    auto* v = new QVBoxLayout(leituras);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);

    auto* topo = new QHBoxLayout;
    topo->setSpacing(8);
    m_desenho = new DesenhoChip({QStringLiteral("ADCMUX"), QStringLiteral("RESET"), QStringLiteral("LCM_EN"),
                                 QStringLiteral("SDA"), QStringLiteral("SCL"), QStringLiteral("SYNC"),
                                 QStringLiteral("VIN"), QStringLiteral("GND")},
                                {QStringLiteral("HVLDO3"), QStringLiteral("HVLDO2"), QStringLiteral("HVLDO1"),
                                 QStringLiteral("VNEG(SUB)"), QStringLiteral("VNEG"), QStringLiteral("CPUMP"),
                                 QStringLiteral("LCMBST"), QStringLiteral("CF2"), QStringLiteral("CF1")},
                                leituras);
    m_desenho->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    topo->addWidget(m_desenho, 0);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(5);
    g->setVerticalSpacing(14);
    auto malha = [&](const QString& texto) {
        auto* l = new QLabel(texto, leituras);
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * 0.9);
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    auto caixa = [&](const QString& nome, int minimo) {
        auto* l = new QLabel(leituras);
        l->setObjectName(nome);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(minimo);
        l->setFixedHeight(26);
        LimpaFundo(l);
        m_campos.insert(nome, l);
        return l;
    };
    // Both marks go into column 4 of the same row and under the same key i; only visibility
    // decides which one shows.
    auto icones = [&](int i, int linha) {
        for (bool ok : {true, false}) {
            auto* l = new QLabel(leituras);
            l->setObjectName((ok ? QStringLiteral("OK") : QStringLiteral("NO")) + QString::number(i));
            l->setPixmap(MarcaResultado(ok));
            (ok ? m_ok : m_no).insert(i, l);
            g->addWidget(l, linha, 4);
        }
    };
    // One row per rail: name, reading, current (where the chip measures one), deviation, verdict; the
    // lines of the reading and the current, the fields that show them.
    struct Linha {
        const char* malha;
        const char* linha;
        const char* valor;
        const char* linhaCorrente;
        const char* corrente;
        const char* porcento;
        int icone;
    };
    const Linha linhas[] = {
        {"PP_VDD_MAIN", "vin", "VIN_V", nullptr, nullptr, nullptr, -1},
        {"PP5V1_TOUCH_VDDH", "vldo3", "iLDO_V3", "ildo3", "iLDO_A3", "Porc3", 4},
        {"PP5V7_LCM_AVDDH", "vldo2", "iLDO_V2", "ildo2", "iLDO_A2", "Porc2", 3},
        {"PP5V7_MESON_AVDDH", "vldo1", "iLDO_V1", "ildo1", "iLDO_A1", "Porc1", 2},
        {"PN -5V7_DISPLAY_MESON_AVDDN", "vneg", "VNEG_V", "ineg", "VNEG_A", "Porc4", 1},
        {"PP6V0_DISPLAY_BOOST", "vboost", "BOOST_V", nullptr, nullptr, "Porc5", 0},
        {"GND", "ground", "gndV", nullptr, nullptr, nullptr, -1},
    };
    int r = 0;
    for (const Linha& l : linhas) {
        g->addWidget(malha(QLatin1String(l.malha)), r, 0);
        QLabel* valor = caixa(QLatin1String(l.valor), 74);
        g->addWidget(valor, r, 1);
        // Rails without a percent name (PP_VDD_MAIN, GND) get no deviation field, so desvio()
        // returns null for them and mostra leaves them uncoloured.
        QLabel* porcento = l.porcento ? caixa(QLatin1String(l.porcento), 56) : nullptr;
        m_linhas.liga(QLatin1String(l.linha), valor, porcento);
        // A current is linked as a line of its own with no deviation, e.g. "ildo3" to iLDO_A3.
        if (l.corrente) {
            QLabel* corrente = caixa(QLatin1String(l.corrente), 60);
            g->addWidget(corrente, r, 2);
            m_linhas.liga(QLatin1String(l.linhaCorrente), corrente);
        }
        if (porcento)
            g->addWidget(porcento, r, 3);
        // Icon -1 means the rail has no verdict marks. The five other rails use the keys 0 to 4.
        if (l.icone >= 0)
            icones(l.icone, r);
        ++r;
    }
    // The charge pump rail is shown by name only: greyed, spanning all five columns, with no field
    // in m_campos or m_linhas.
    QLabel* bomba = malha(QStringLiteral("PP_CHESTNUT_CP / CN 6.0V"));
    bomba->setStyleSheet(QStringLiteral("color: #555;"));
    g->addWidget(bomba, r, 0, 1, 5);
    g->setRowStretch(r + 1, 1);
    topo->addLayout(g, 1);
    v->addLayout(topo, 1);

    m_lbVarInfo = new QLabel(leituras);
    m_lbVarInfo->setObjectName(QStringLiteral("lbVarInfo"));
    m_lbVarInfo->setWordWrap(true);
    v->addWidget(m_lbVarInfo);

    auto* botoes = new QHBoxLayout;
    m_btExecuta = new QPushButton(leituras);
    m_btExecuta->setObjectName(QStringLiteral("btExecutaLeitura"));
    m_btTouch = new QPushButton(leituras);
    m_btTouch->setObjectName(QStringLiteral("btTouch"));
    m_btExportar = new QPushButton(leituras);
    m_btExportar->setObjectName(QStringLiteral("btExportar"));
    m_btSalvarPdf = new QPushButton(leituras);
    m_btSalvarPdf->setObjectName(QStringLiteral("btSalvarPdf"));
    m_btLog = new QPushButton(leituras);
    m_btLog->setObjectName(QStringLiteral("btLog"));
    botoes->addWidget(m_btExecuta);
    botoes->addWidget(m_btTouch);
    botoes->addWidget(m_btExportar);
    botoes->addWidget(m_btSalvarPdf);
    botoes->addStretch(1);
    botoes->addWidget(m_btLog);
    v->addLayout(botoes);
    h->addWidget(leituras);

    // The log: the raw answer, and the saved answer of the same model below it.
    m_painelLog = new QWidget(this);
    auto* vl = new QVBoxLayout(m_painelLog);
    vl->setContentsMargins(0, 0, 0, 0);
    m_lbLeitura = new QLabel(m_painelLog);
    vl->addWidget(m_lbLeitura);
    m_txtDados = new QPlainTextEdit(m_painelLog);
    m_txtDados->setObjectName(QStringLiteral("txtDados"));
    m_txtDados->setReadOnly(true);
    vl->addWidget(m_txtDados, 1);
    m_lbComparador = new QLabel(m_painelLog);
    vl->addWidget(m_lbComparador);
    m_txtComparador = new QPlainTextEdit(m_painelLog);
    m_txtComparador->setObjectName(QStringLiteral("txtComparador"));
    m_txtComparador->setReadOnly(true);
    vl->addWidget(m_txtComparador, 1);
    h->addWidget(m_painelLog, 1);

    connect(m_btExecuta, &QPushButton::clicked, this, &Chestnut::executaLeitura);
    connect(m_btTouch, &QPushButton::clicked, this, &Chestnut::alternaTouch);
    connect(m_btExportar, &QPushButton::clicked, this, [this] { exporta(); });
    connect(m_btSalvarPdf, &QPushButton::clicked, this, [this] { exporta(true); });
    connect(m_btLog, &QPushButton::clicked, this, &Chestnut::alternaLog);
}

void Chestnut::aplicaTextos() {
    m_lbComparador->setText(Traduz(QStringLiteral("Comparador: (Dispositivos Gravados)")));
    m_lbLeitura->setText(Traduz(QStringLiteral("Leitura do dispositivo conectado:")));
    m_btExecuta->setText(Traduz(QStringLiteral("Executar Leitura")));
    m_lbVarInfo->setText(Traduz(QStringLiteral("VAR")));
    m_btLog->setText(textoExibirLog());
    // Starts as "Desativar", so the first click sets the caption to "Ativar" and sends
    // TouchDesliga.
    m_btTouch->setText(textoTouch("Desativar"));
    m_btExportar->setText(Traduz(QStringLiteral("Gerar Relatório PDF")).trimmed());
    m_btSalvarPdf->setText(Traduz(QStringLiteral("Salvar PDF")));
}

void Chestnut::executaLeitura() {
    // The reverse of Acorn: "IP X" is refused with an information box and nothing is sent.
    if (FamiliaX(familia())) {
        dialogos().mensagem(Dialogos::Icone::Informacao, QStringLiteral("IP X!"), QStringLiteral("NOT FOR X!"));
        return;
    }
    // A request while a command is waiting is dropped. The timers rely on this and try again on
    // their next tick.
    if (!ocioso() || aguardando())
        return;
    PrePesquisa();
}

// PrePesquisa skips the family and idle checks, so a caller must make them first.
void Chestnut::PrePesquisa() {
    limpa();
    envia(RegrasChestnut::Comando);
}

void Chestnut::limpa() {
    // Porc1 to Porc{Icones} go back to "0 %" and lose their colour. Each must exist, because campo
    // returns null for an unknown name, so Icones may not exceed the five percent fields.
    for (int i = 1; i <= RegrasChestnut::Icones; ++i) {
        QLabel* porc = campo(QStringLiteral("Porc%1").arg(i));
        porc->setText(QStringLiteral("0 %"));
        LimpaFundo(porc);
    }
    // All eleven value fields, the currents included.
    for (const char* nome : {"BOOST_V", "VNEG_A", "VNEG_V", "iLDO_A1", "iLDO_A2", "iLDO_A3", "iLDO_V1", "iLDO_V2",
                             "iLDO_V3", "VIN_V", "gndV"})
        campo(QLatin1String(nome))->clear();
    lbUC()->clear();
    m_txtDados->clear();
    for (QLabel* l : std::as_const(m_ok))
        l->hide();
    for (QLabel* l : std::as_const(m_no))
        l->hide();
    // The touch button stays hidden until an answer has been processed.
    m_btTouch->hide();
}

void Chestnut::recebe(const Resposta& resposta) {
    // Uses resposta.R. The answer is then parsed back from txtDados, so the log panel and the
    // judged fields come from the same text.
    m_txtDados->setPlainText(resposta.R);
    CarregaDados();
    mostraComparador();
}

void Chestnut::CarregaDados() {
    // An empty designator leaves the label as limpa cleared it.
    const QString designador = RegrasChestnut::Designador(familia());
    if (!designador.isEmpty())
        lbUC()->setText(designador);
    const RegrasChestnut::LeituraChestnut c = RegrasChestnut::Le(m_txtDados->toPlainText());
    // With no answer the fields stay as they were cleared, and no icon shows.
    if (c.leitura.julgada.semResposta)
        AvisaSemResposta(this);
    else
        mostra(c.leitura);
    // Each icon number in the two lists must be one of the keys 0 to 4 created in montaTela,
    // because the value is used without a check.
    for (int i : c.aprovados)
        m_ok.value(i)->show();
    for (int i : c.reprovados)
        m_no.value(i)->show();
    // Shown even when the phone did not answer.
    m_btTouch->show();
    // The touch supply reads wrong when the touch controller is off: one more reading with it on, once.
    if (c.touchForaDaFaixa && !m_touchUsado) {
        // The flag is set before the timer starts, so the retry's own reading cannot start another
        // retry, even if the supply still reads out of range.
        m_touchUsado = true;
        m_timerTouch.start();
    }
    // Ends the wait last, after the fields, icons and any retry are settled.
    terminaEspera();
}

void Chestnut::mostra(const LeituraChip& leitura) {
    // The readings keep their colour; the deviation carries the verdict, a line not measured failing.
    for (const LinhaJulgada& l : leitura.julgada.linhas) {
        // Every judged line name must have been linked in montaTela.
        m_linhas.leitura(l.nome)->setText(l.leitura);
        if (QLabel* porcento = m_linhas.desvio(l.nome)) {
            porcento->setText(l.desvio);
            // The colour follows leitura.reprovadas, not l.veredito, so a line listed as failed is
            // painted Fora even when it has no reading.
            PintaVeredito(porcento, leitura.reprovadas.contains(l.nome) ? Veredito::Fora : Veredito::Dentro,
                          TonsVeredito::Chip);
        }
    }
}

void Chestnut::enviaTouch(const QString& comando) {
    // Clearing first shows that the screen is waiting for a fresh reading.
    limpa();
    // Sent for no screen: its answer only switches the controller; the fresh reading comes from Timer1.
    contexto().envia({comando, CodigosTela::Nenhuma});
    // Timer1 restarts the reading through tiqueTimer1 one second later, or on a later tick once
    // the link is idle.
    m_timer1.start();
}

void Chestnut::alternaTouch() {
    // Set before the busy check, so even a click ignored while busy cancels any later automatic
    // retry.
    m_touchUsado = true;
    if (!ocioso() || aguardando())
        return;
    // Example: with the caption "Ativar Touch", ligar is true, the caption becomes "Desativar
    // Touch", and TouchLiga is sent.
    const bool ligar = m_btTouch->text() == textoTouch("Ativar");
    m_btTouch->setText(textoTouch(ligar ? "Desativar" : "Ativar"));
    enviaTouch(ligar ? RegrasChestnut::TouchLiga : RegrasChestnut::TouchDesliga);
}

void Chestnut::tiqueTouch() {
    // While the link is busy the timer keeps running, so this check repeats every 200 ms until the
    // link is idle.
    if (!ocioso() || aguardando())
        return;
    // Stopped before sending, so the automatic switch happens only once.
    m_timerTouch.stop();
    // The caption is set to match the state that TouchLiga leaves the controller in.
    m_btTouch->setText(textoTouch("Desativar"));
    enviaTouch(RegrasChestnut::TouchLiga);
}

void Chestnut::tiqueTimer1() {
    // Same polling every second until the link is idle. executaLeitura then makes its own family
    // and idle checks.
    if (!ocioso() || aguardando())
        return;
    m_timer1.stop();
    executaLeitura();
}

void Chestnut::exporta(bool comoPdf) {
    // The snapshot holds the captions and visible pass marks as they are at the moment of export.
    const VistaChip vista = m_linhas.vista(m_ok);
    protege([&] {
        ExportaRelatorioChip(RelatorioChip::PaginaChestnut, RegrasChestnut::EntradasRelatorio(), vista, familia(),
                             contexto().numeroModelo(), comoPdf);
    });
}

void Chestnut::mostraComparador() {
    // The saved answer is looked up by the current family and the same command used for reading,
    // and shown below the live answer.
    m_txtComparador->setPlainText(respostaGravada(familia(), RegrasChestnut::Comando));
}

// The family argument is ignored; mostraComparador uses familia() itself.
void Chestnut::aoBuscarDadosGravados(const QString&) {
    mostraComparador();
}

void Chestnut::aoIniciarEspera() {
    m_btExecuta->setEnabled(false);
}

void Chestnut::aoTerminarEspera() {
    m_btExecuta->setEnabled(true);
}

void Chestnut::ajustaLargura(bool comLog) {
    m_painelLog->setVisible(comLog);
    // The fixed size is the screen's only size, so the panel's visibility and the width must
    // change together.
    setFixedSize(Twips(comLog ? LarguraComLog : LarguraSemLog), Twips(Altura));
}

void Chestnut::alternaLog() {
    // The caption gives the current state: "Exibir Log ->" means the log is hidden, so this click
    // shows it.
    const bool mostrar = m_btLog->text() == textoExibirLog();
    m_btLog->setText(mostrar ? Traduz(QStringLiteral("Ocultar")) : textoExibirLog());
    ajustaLargura(mostrar);
    // The screen's parent window is resized to the new width and placed again inside its own
    // parent's area. With no parent window, only the screen itself changes.
    if (QWidget* janela = parentWidget()) {
        janela->adjustSize();
        if (QWidget* area = janela->parentWidget())
            posiciona(janela, area->size());
    }
}

void Chestnut::posiciona(QWidget* janela, const QSize& area) {
    // Centred horizontally, clamped at 0, at the fixed top offset Topo. Example: area 1000 wide
    // and window 800 gives x = 100; a window 1200 wide gives -100, clamped to 0.
    janela->move(qMax(0, (area.width() - janela->width()) / 2), Twips(Topo));
}

} // namespace tarsel
