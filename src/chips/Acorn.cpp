/*
 * Builds the Acorn chip screen, sends the chip's command when it opens and on demand, and turns
 * the answer into field captions, deviation colours and pass/fail icons. montaTela creates every
 * field and registers it twice: by object name in m_campos, and by report line in m_linhas, which
 * mostra and exporta use. A reading runs executaLeitura → limpa → envia. The answer arrives in
 * recebe, is kept in the hidden txtDados, and CarregaDados parses it from there with
 * RegrasAcorn::Le. Reports are built from what the fields show at the time of export, not from the
 * parsed reading.
 */
#include "chips/Acorn.h"

#include "base/Dialogos.h"
#include "base/Familias.h"
#include "base/Traducao.h"
#include "chips/AvisaSemResposta.h"
#include "chips/DesenhoChip.h"
#include "chips/ExportaRelatorioChip.h"
#include "chips/RegrasAcorn.h"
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
#include <QTimer>
#include <QVBoxLayout>

namespace tarsel {

namespace {
// Window size in twips; montaTela passes both through Twips to get the fixed pixel size.
constexpr int Largura = 12825;
constexpr int Altura = 8610;
} // namespace

Acorn::Acorn(ContextoTela& contexto)
    : TelaComando(contexto, NomeTela::Acorn, Codigo) {
    setWindowTitle(QStringLiteral("Acorn - Voltrace Tarsel"));
    // montaTela must run first: aplicaTextos and limpa use the buttons, fields and icons it
    // creates.
    montaTela();
    aplicaTextos();
    limpa();
    // Deferred to the event loop, so the first reading starts only after construction has
    // finished. A screen opened while the link is busy waits for the button.
    QTimer::singleShot(0, this, [this] {
        if (ocioso())
            executaLeitura();
    });
}

// The designator label belongs to the chip drawing, so it exists only after montaTela has created
// m_desenho.
QLabel* Acorn::lbUC() const {
    return m_desenho->lbUC();
}

void Acorn::montaTela() {
    setFixedSize(Twips(Largura), Twips(Altura));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 10, 10, 10);
    v->setSpacing(8);

    auto* topo = new QHBoxLayout;
    topo->setSpacing(12);
    auto* esquerda = new QVBoxLayout;
    m_desenho = new DesenhoChip({QStringLiteral("CP1"), QStringLiteral("CP2"), QStringLiteral("CP3")},
                                {QStringLiteral("LDO2"), QStringLiteral("TEMP")}, this);
    m_desenho->setMinimumSize(230, 200);
    m_desenho->setMaximumHeight(240);
    lbUC()->setText(RegrasAcorn::Designador);
    esquerda->addWidget(m_desenho);

    // Every value field is made here: a sunken, centred label 26 pixels high, cleared of colour
    // and registered under its object name for campo(). Reusing a name would overwrite the earlier
    // entry in m_campos.
    auto caixa = [&](const QString& nome, int minimo) {
        auto* l = new QLabel(this);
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
    auto negrito = [&](const QString& texto, double escala = 0.9) {
        auto* l = new QLabel(texto, this);
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * escala);
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    // Creates one pass or fail mark, named for example "OK8" or "NO8", and files it under i in
    // m_ok or m_no. A second call with the same i and flag replaces the map entry.
    auto icone = [&](int i, bool ok) {
        auto* l = new QLabel(this);
        l->setObjectName((ok ? QStringLiteral("OK") : QStringLiteral("NO")) + QString::number(i));
        l->setPixmap(MarcaResultado(ok));
        (ok ? m_ok : m_no).insert(i, l);
        return l;
    };

    // The temperature and the four currents under the drawing.
    auto* gc = new QGridLayout;
    gc->setHorizontalSpacing(6);
    gc->setVerticalSpacing(8);
    gc->addWidget(negrito(QStringLiteral("TEMP")), 0, 0);
    QLabel* temperatura = caixa(QStringLiteral("Temp"), 90);
    gc->addWidget(temperatura, 0, 1);
    // The temperature is the line RegrasAcorn::Nome(IconeGeral), and the currents AMP1 to AMP4 are
    // the lines IconeGeral + 1 to + 4. None of them has a deviation field.
    m_linhas.liga(RegrasAcorn::Nome(RegrasAcorn::IconeGeral), temperatura);
    for (int i = 1; i <= 4; ++i) {
        static const char* const nomes[] = {"Acorn ia:", "Acorn in:", "Acorn ip:", "Acorn ih:"};
        gc->addWidget(negrito(QLatin1String(nomes[i - 1])), i, 0);
        QLabel* corrente = caixa(QStringLiteral("AMP%1").arg(i), 90);
        gc->addWidget(corrente, i, 1);
        m_linhas.liga(RegrasAcorn::Nome(RegrasAcorn::IconeGeral + i), corrente);
    }
    gc->setColumnStretch(2, 1);
    esquerda->addSpacing(10);
    esquerda->addLayout(gc);
    esquerda->addStretch(1);
    topo->addLayout(esquerda, 0);

    // One row per rail, in the report's order: name, reading, deviation, verdict.
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(9);
    struct Linha {
        const char* malha;
        int n; // the line; -1 for a rail the chip does not report
    };
    const Linha linhas[] = {
        {"PP1V1_RACER", 8},     {"PP3V5_RACER", 7},           {"PP5V25_TOUCH_VDDH", 5}, {"PN6V7_RACER", 4},
        {"PP10V0_RACER", 3},    {"PP1V8_TOUCH_RACER_S2", 10}, {"PP1V1_S2", 9},          {"PP5V45_BOOST2_ACORN", -1},
        {"PP_BOOST1_ACORN", 2}, {"PP_CP1_OUT_ACORN", 6},      {"PP_VDD_MAIN", 1},       {"GND", 0},
    };
    int r = 0;
    for (const Linha& l : linhas) {
        QLabel* nome = negrito(QLatin1String(l.malha));
        nome->setFixedHeight(26);
        g->addWidget(nome, r, 0);
        // A rail marked -1 gets only its greyed name but still takes a row, so the rows below keep
        // their place.
        if (l.n < 0) {
            nome->setStyleSheet(QStringLiteral("color: #555;"));
            ++r;
            continue;
        }
        QLabel* valor = caixa(QStringLiteral("M%1").arg(l.n), 96);
        g->addWidget(valor, r, 1);
        QLabel* porcento = l.n >= 2 ? caixa(QStringLiteral("P%1").arg(l.n), 70) : nullptr;
        if (porcento)
            g->addWidget(porcento, r, 2);
        // Only a judged line has a deviation: the others' fields keep "0 %".
        m_linhas.liga(RegrasAcorn::Nome(l.n), valor, RegrasAcorn::Julgada(l.n) ? porcento : nullptr);
        g->addWidget(icone(l.n, true), r, 3);
        if (l.n != 1)
            g->addWidget(icone(l.n, false), r, 3);
        ++r;
    }
    g->setColumnStretch(4, 1);
    // The stretch on the row after the last rail keeps the rails packed at the top.
    g->setRowStretch(r, 1);
    topo->addLayout(g, 1);
    v->addLayout(topo, 1);

    auto* geral = new QHBoxLayout;
    // The overall verdict uses the key IconeGeral in both maps, the same number that names the
    // temperature line.
    geral->addWidget(icone(RegrasAcorn::IconeGeral, true));
    geral->addWidget(icone(RegrasAcorn::IconeGeral, false));
    m_lbStatus2 = negrito({}, 1.1);
    m_lbStatus2->setObjectName(QStringLiteral("lbStatus2"));
    geral->addWidget(m_lbStatus2, 1);
    v->addLayout(geral);

    auto* botoes = new QHBoxLayout;
    m_btExecuta = new QPushButton(this);
    m_btExecuta->setObjectName(QStringLiteral("btExecutaLeitura"));
    m_btExportar = new QPushButton(this);
    m_btExportar->setObjectName(QStringLiteral("btExportar"));
    m_btSalvarPdf = new QPushButton(this);
    m_btSalvarPdf->setObjectName(QStringLiteral("btSalvarPdf"));
    botoes->addWidget(m_btExecuta);
    botoes->addWidget(m_btExportar);
    botoes->addWidget(m_btSalvarPdf);
    botoes->addStretch(1);
    v->addLayout(botoes);

    // Not shown: the console the reading came from.
    m_txtDados = new QPlainTextEdit(this);
    // recebe stores the console text here and CarregaDados parses it back out, so this widget
    // holds the only copy of the last answer.
    m_txtDados->setObjectName(QStringLiteral("txtDados"));
    m_txtDados->hide();

    connect(m_btExecuta, &QPushButton::clicked, this, &Acorn::executaLeitura);
    connect(m_btExportar, &QPushButton::clicked, this, [this] { exporta(); });
    // btSalvarPdf differs from btExportar only by passing comoPdf = true.
    connect(m_btSalvarPdf, &QPushButton::clicked, this, [this] { exporta(true); });
}

void Acorn::aplicaTextos() {
    m_btExecuta->setText(Traduz(QStringLiteral("Executar Leitura")));
    m_btExportar->setText(Traduz(QStringLiteral("Gerar Relatório PDF")).trimmed());
    m_btSalvarPdf->setText(Traduz(QStringLiteral("Salvar PDF")));
    m_lbStatus2->setText(Traduz(QStringLiteral("ANALISE COMPLETA")));
}

void Acorn::executaLeitura() {
    // Acorn readings are sent only for the "IP X" family. Any other family gets the SOMENTE_X
    // message and nothing is sent.
    if (!FamiliaX(familia())) {
        Mensagem(QStringLiteral("SOMENTE_X"));
        return;
    }
    // A click while a command is in flight is dropped, not queued.
    if (!ocioso() || aguardando())
        return;
    // limpa comes before envia, so no old verdict stays on screen while the answer is awaited.
    limpa();
    envia(RegrasAcorn::Comando);
}

void Acorn::limpa() {
    // The ground line, the temperature and the currents keep their last reading until the next one lands.
    for (int i = 1; i <= RegrasAcorn::IconeGeral; ++i) {
        if (QLabel* ok = m_ok.value(i))
            ok->hide();
        if (QLabel* no = m_no.value(i))
            no->hide();
    }
    // P2 to P10 are exactly the percent fields montaTela creates. Each must exist, because campo
    // returns null for an unknown name.
    for (int n = 2; n <= 10; ++n) {
        QLabel* p = campo(QStringLiteral("P%1").arg(n));
        p->setText(QStringLiteral("0 %"));
        LimpaFundo(p);
    }
    for (int n = 1; n <= 10; ++n)
        campo(QStringLiteral("M%1").arg(n))->clear();
    // The closing note shows again only when CarregaDados gets an answer.
    m_lbStatus2->hide();
}

void Acorn::recebe(const Resposta& resposta) {
    // The answer is parsed from the widget, not from resposta, so CarregaDados also works on text
    // already placed in txtDados.
    m_txtDados->setPlainText(resposta.console);
    CarregaDados();
}

void Acorn::CarregaDados() {
    // Le returns the judged lines together with the sets of pass and fail icon numbers.
    const RegrasAcorn::LeituraAcorn a = RegrasAcorn::Le(m_txtDados->toPlainText());
    // With no answer nothing is judged: the fields stay as they were, no icon shows, no closing note.
    const bool semResposta = a.leitura.julgada.semResposta;
    if (semResposta)
        AvisaSemResposta(this);
    else
        mostra(a.leitura);
    // Every icon from 0 to IconeGeral is set from the two sets. An icon number in neither set ends
    // hidden, including the ground icon that limpa left alone.
    for (int i = 0; i <= RegrasAcorn::IconeGeral; ++i) {
        if (QLabel* ok = m_ok.value(i))
            ok->setVisible(a.aprovados.contains(i));
        if (QLabel* no = m_no.value(i))
            no->setVisible(a.reprovados.contains(i));
    }
    m_lbStatus2->setVisible(!semResposta);
    // Ends the wait only after the screen is updated, whether or not the phone answered.
    terminaEspera();
}

void Acorn::mostra(const LeituraChip& leitura) {
    // The readings keep their colour; the deviation of a measured line carries its verdict.
    for (const LinhaJulgada& l : leitura.julgada.linhas) {
        // Every line name the reading yields must have been linked in montaTela, because the
        // reading field is used without a null check.
        m_linhas.leitura(l.nome)->setText(l.leitura);
        QLabel* porcento = m_linhas.desvio(l.nome);
        // A line with no deviation field keeps only its reading; this covers the temperature and
        // any rail that is not judged. A line whose verdict carries no reading keeps the "0 %"
        // that limpa wrote.
        if (porcento && TemLeitura(l.veredito)) {
            porcento->setText(l.desvio);
            PintaVeredito(porcento, l.veredito, TonsVeredito::Chip);
        }
    }
}

void Acorn::exporta(bool comoPdf) {
    // The snapshot is taken before protege runs. It holds the current captions and the pass marks
    // that are not hidden at this moment.
    const VistaChip vista = m_linhas.vista(m_ok);
    protege([&] {
        ExportaRelatorioChip(RelatorioChip::PaginaAcorn, RegrasAcorn::EntradasRelatorio(), vista, familia(),
                             contexto().numeroModelo(), comoPdf);
    });
}

void Acorn::aoIniciarEspera() {
    m_btExecuta->setEnabled(false);
}

void Acorn::aoTerminarEspera() {
    m_btExecuta->setEnabled(true);
}

void Acorn::posiciona(QWidget* janela, const QSize& area) {
    posicionaNoMeio(janela, area);
}

} // namespace tarsel
