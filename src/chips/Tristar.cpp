/*
 * Shows the USB interface chip's rails in rows 1 to RegrasTristar::Linhas, each with a voltage, a
 * current and a deviation field, beside the chip drawing, plus pass and fail icons, an overall
 * status caption and a closing note. A read clears the fields and sends RegrasTristar::Comando.
 * recebe keeps the whole console in a hidden pane and hands only the answer to mostra. mostra
 * parses it with RegrasTristar::Le, writes each line through the labels m_linhas bound, and paints
 * deviations and icons from the rows that passed. The window title and rail names follow the
 * current family.
 */
#include "chips/Tristar.h"

#include "base/Familias.h"
#include "base/Globais.h"
#include "base/Traducao.h"
#include "chips/AvisaSemResposta.h"
#include "chips/DesenhoChip.h"
#include "chips/RegrasTristar.h"
#include "link/Resposta.h"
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
constexpr int Largura = 10365;
constexpr int Altura = 6360;
// BGR strings given to CorBGR for the status caption's text colour. StatusFalha is used when the
// reading's falhou() is true, StatusNormal otherwise.
const QString StatusNormal = QStringLiteral("&H0000C000");
const QString StatusFalha = QStringLiteral("&H00000000");

// The lines of rows 1 to 3: voltage, then current.
const char* const LinhasDaMalha[RegrasTristar::Linhas][2] = {{"ldo", "ildo"}, {"buck3", "ibuck3"}, {"ldo6", "ildo6"}};

// Only the text colour changes; the background stays as it is.
void pintaTexto(QLabel* l, const QString& corBGR) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, CorBGR(corBGR));
    l->setPalette(pal);
}
} // namespace

// The title is set from the family first. limpa must run after montaTela, because it looks fields
// up by name and campo() gives null before they exist.
Tristar::Tristar(ContextoTela& contexto)
    : TelaComando(contexto, NomeTela::Tristar, Codigo) {
    setWindowTitle(RegrasTristar::Titulo(familia()));
    montaTela();
    aplicaTextos();
    limpa();
    // Deferred to the event loop, so the first read starts once the window has been built.
    QTimer::singleShot(0, this, [this] { executaLeitura(); });
}

QLabel* Tristar::lbUC() const {
    return m_desenho->lbUC();
}

void Tristar::montaTela() {
    setFixedSize(Twips(Largura), Twips(Altura));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    v->setSpacing(6);

    auto* topo = new QHBoxLayout;
    m_desenho = new DesenhoChip({QStringLiteral("ACC1"), QStringLiteral("ACC2"), QStringLiteral("DP1"),
                                 QStringLiteral("DN1"), QStringLiteral("SDA"), QStringLiteral("SCL")},
                                {QStringLiteral("JTAG_DIO"), QStringLiteral("JTAG_CLK"), QStringLiteral("UART0_RX"),
                                 QStringLiteral("UART0_TX"), QStringLiteral("USB1_DN"), QStringLiteral("USB1_DP")},
                                this);
    topo->addWidget(m_desenho);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(8);
    // Every field made here is kept by name for campo(), limpa and mostra. `caixa` gives the field
    // a sunken panel frame.
    auto rotulo = [&](const QString& nome, int minimo, bool caixa) {
        auto* l = new QLabel(this);
        l->setObjectName(nome);
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(minimo);
        if (caixa) {
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(QFrame::Sunken);
        }
        m_campos.insert(nome, l);
        return l;
    };
    // The icon goes into the given map under index `i`. The OK and NO maps share indices, so OK(i)
    // and NO(i) are the pair for one row.
    auto icone = [&](QMap<int, QLabel*>& mapa, const QString& prefixo, int i, bool ok) {
        auto* l = new QLabel(this);
        l->setObjectName(prefixo + QString::number(i));
        l->setPixmap(MarcaResultado(ok));
        mapa.insert(i, l);
        return l;
    };
    for (int r = 1; r <= RegrasTristar::Linhas; ++r) {
        // Each rail takes two grid rows: its name across columns 0–4, then its fields on the row
        // below. Example: r = 2 → name on row 2, fields on row 3.
        const int linha = (r - 1) * 2;
        QLabel* nome = rotulo(QStringLiteral("lbNomeMalha%1").arg(r), 0, false);
        QFont f = nome->font();
        f.setBold(true);
        nome->setFont(f);
        g->addWidget(nome, linha, 0, 1, 5, Qt::AlignLeft);
        QLabel* tensao = rotulo(QStringLiteral("Malha%1_V").arg(r), 90, true);
        QLabel* corrente = rotulo(QStringLiteral("Malha%1_A").arg(r), 90, true);
        QLabel* porcento = rotulo(QStringLiteral("Porc%1").arg(r), 70, true);
        g->addWidget(tensao, linha + 1, 0);
        g->addWidget(corrente, linha + 1, 1);
        g->addWidget(porcento, linha + 1, 2);
        // The accessory rail's deviation field says "ACC" instead.
        m_linhas.liga(QLatin1String(LinhasDaMalha[r - 1][0]), tensao,
                      r <= RegrasTristar::Julgadas ? porcento : nullptr);
        m_linhas.liga(QLatin1String(LinhasDaMalha[r - 1][1]), corrente);
        // The last row gets no icons. Both icons of a row sit in the same cell, and mostra shows
        // exactly one of them for each judged row.
        if (r < RegrasTristar::Linhas) {
            g->addWidget(icone(m_ok, QStringLiteral("OK"), r, true), linha + 1, 3);
            g->addWidget(icone(m_no, QStringLiteral("NO"), r, false), linha + 1, 3);
        }
    }
    g->setColumnStretch(4, 1);
    topo->addLayout(g, 1);
    v->addLayout(topo);

    auto* status = new QHBoxLayout;
    status->addWidget(icone(m_ok, QStringLiteral("OK"), 0, true));
    status->addWidget(icone(m_no, QStringLiteral("NO"), 0, false));
    m_lbStatus = new QLabel(this);
    m_lbStatus->setObjectName(QStringLiteral("lbStatus"));
    QFont fs = m_lbStatus->font();
    fs.setBold(true);
    // The status caption is 1.4 times the default font size.
    fs.setPointSizeF(fs.pointSizeF() * 1.4);
    m_lbStatus->setFont(fs);
    status->addWidget(m_lbStatus);
    status->addStretch(1);
    v->addLayout(status);

    auto* nota = new QHBoxLayout;
    // Pass icon 3 belongs to the closing note. limpa hides it and mostra shows it after every read
    // that had an answer.
    nota->addWidget(icone(m_ok, QStringLiteral("OK"), 3, true), 0, Qt::AlignTop);
    m_lbStatus2 = new QLabel(this);
    m_lbStatus2->setObjectName(QStringLiteral("lbStatus2"));
    m_lbStatus2->setWordWrap(true);
    nota->addWidget(m_lbStatus2, 1);
    v->addLayout(nota);

    m_lbAtencao = new QLabel(this);
    m_lbAtencao->setObjectName(QStringLiteral("lbAtencao"));
    m_lbAtencao->setWordWrap(true);
    m_lbAtencao->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    v->addWidget(m_lbAtencao);
    v->addStretch(1);

    m_btExecuta = new QPushButton(this);
    m_btExecuta->setObjectName(QStringLiteral("btExecutaLeitura"));
    v->addWidget(m_btExecuta, 0, Qt::AlignLeft);

    // Not shown: the raw console the reading came from, for whoever wants to look at it in a test.
    m_txtDados = new QPlainTextEdit(this);
    m_txtDados->setObjectName(QStringLiteral("txtDados"));
    m_txtDados->hide();

    connect(m_btExecuta, &QPushButton::clicked, this, &Tristar::executaLeitura);
}

void Tristar::aplicaTextos() {
    m_btExecuta->setText(Traduz(QStringLiteral("Executar Leitura")));
    m_lbAtencao->setText(Traduz(QStringLiteral("AtencaoIC")));
    // The note always ends with " * ACC = 0 V", which explains the "ACC" that mostra puts in the
    // last percent field.
    m_lbStatus2->setText(Traduz(QStringLiteral("ANALISE COMPLETA")) + QStringLiteral(" * ACC = 0 V"));
}

// Both the start-up timer and the button come here. A new command goes only when the screen is
// idle and not waiting.
void Tristar::executaLeitura() {
    if (!ocioso() || aguardando())
        return;
    PrePesquisa();
}

// Resets every row: percent to "0 %" with no background, and values and rail names emptied. The
// status caption text is cleared, but its colour stays until the next mostra.
void Tristar::limpa() {
    for (int r = 1; r <= RegrasTristar::Linhas; ++r) {
        QLabel* porc = campo(QStringLiteral("Porc%1").arg(r));
        porc->setText(QStringLiteral("0 %"));
        LimpaFundo(porc);
        for (const QString& nome :
             {QStringLiteral("Malha%1_V"), QStringLiteral("Malha%1_A"), QStringLiteral("lbNomeMalha%1")})
            campo(nome.arg(r))->clear();
    }
    for (const char* nome : {"Malha1_V", "Malha1_A", "Malha2_V", "Malha2_A", "Malha3_V", "Malha3_A"})
        LimpaFundo(campo(QLatin1String(nome)));
    m_lbStatus->clear();
    for (QLabel* l : std::as_const(m_ok))
        l->hide();
    for (QLabel* l : std::as_const(m_no))
        l->hide();
    m_lbStatus2->hide();
}

void Tristar::PrePesquisa() {
    limpa();
    envia(RegrasTristar::Comando);
}

void Tristar::recebe(const Resposta& resposta) {
    // The hidden pane keeps the full console, so CarregaDados later parses all of it, not just
    // this answer.
    m_txtDados->setPlainText(resposta.console);
    // Only this answer is read: older answers in the console may hold the same keys.
    mostra(resposta.R);
}

// Parses whatever the hidden pane holds, which after recebe is the whole console.
void Tristar::CarregaDados() {
    mostra(m_txtDados->toPlainText());
}

void Tristar::mostra(const QString& resposta) {
    const QString modelo = familia();
    const QString designador = RegrasTristar::Designador(modelo);
    if (!designador.isEmpty())
        lbUC()->setText(designador);
    const QStringList malhas = RegrasTristar::NomesMalhas(modelo);
    // Relies on NomesMalhas returning no more names than there are rows; a name past the last row
    // would reach a null field.
    for (int r = 1; r <= malhas.size(); ++r)
        campo(QStringLiteral("lbNomeMalha%1").arg(r))->setText(malhas.at(r - 1));

    const RegrasTristar::LeituraTristar t = RegrasTristar::Le(modelo, resposta);
    // With no answer, the fields stay as limpa left them. The wait is still ended so the button
    // comes back.
    if (t.leitura.julgada.semResposta) {
        AvisaSemResposta(this);
        terminaEspera();
        return;
    }
    for (int r = 1; r <= RegrasTristar::Linhas; ++r) {
        for (const char* nome : LinhasDaMalha[r - 1]) {
            // Dereferenced without a check, so every name in LinhasDaMalha must be among the
            // judged lines that Le returns.
            const LinhaJulgada* l = LinhaPorNome(t.leitura.julgada, QLatin1String(nome));
            QLabel* campo = m_linhas.leitura(l->nome);
            campo->setText(l->leitura);
            // A value turns only when its judged line failed; the deviation carries its row's verdict.
            if (t.leitura.reprovadas.contains(l->nome))
                PintaVeredito(campo, Veredito::Fora, TonsVeredito::Chip);
            // Null for currents and for rows past RegrasTristar::Julgadas; only a bound deviation
            // field gets text and a colour.
            if (QLabel* porcento = m_linhas.desvio(l->nome)) {
                porcento->setText(l->desvio);
                // Example: if row 1 is in t.aprovadas, both its percent fields paint Dentro;
                // otherwise Fora. This holds whatever the single line's own verdict was.
                PintaVeredito(porcento, t.aprovadas.contains(r) ? Veredito::Dentro : Veredito::Fora,
                              TonsVeredito::Chip);
            }
        }
    }
    // Row 3's percent field is overwritten after the loop with "ACC", always painted as Dentro.
    QLabel* porc3 = campo(QStringLiteral("Porc3"));
    porc3->setText(QStringLiteral("ACC"));
    PintaVeredito(porc3, Veredito::Dentro, TonsVeredito::Chip);
    // Relies on each judged row having icons, which montaTela makes only for rows below
    // RegrasTristar::Linhas.
    for (int r = 1; r <= RegrasTristar::Julgadas; ++r) {
        m_ok.value(r)->setVisible(t.aprovadas.contains(r));
        m_no.value(r)->setVisible(!t.aprovadas.contains(r));
    }
    // The caption stays "NORMAL"; a failure only turns it black.
    m_lbStatus->setText(Traduz(QStringLiteral("NORMAL")));
    pintaTexto(m_lbStatus, t.falhou() ? StatusFalha : StatusNormal);
    // Status icon 0 shows as pass after every answered read; a failure shows only in the caption's
    // colour.
    m_ok.value(0)->show();
    m_lbStatus2->show();
    m_ok.value(3)->show();
    terminaEspera();
}

// Only the title follows the model at once; rail names and the designator change on the next
// mostra.
void Tristar::aoMudarModelo(const QString& familia) {
    setWindowTitle(RegrasTristar::Titulo(familia));
}

void Tristar::aoIniciarEspera() {
    m_btExecuta->setEnabled(false);
}

void Tristar::aoTerminarEspera() {
    m_btExecuta->setEnabled(true);
}

void Tristar::posiciona(QWidget* janela, const QSize& area) {
    // Same placement as the other chip screens: centered, clamped at x = 0, at a fixed height of
    // Twips(850).
    janela->move(qMax(0, (area.width() - janela->width()) / 2), Twips(850));
}

} // namespace tarsel
