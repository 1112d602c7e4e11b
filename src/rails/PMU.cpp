/*
 * Builds and runs the PMU rail screen: BUCK and LDO buttons, an editable tolerance list, voltage
 * and current decimal lists, the table of judged lines, a note and a progress panel over the
 * lines. A button records the rail type and, when the screen is idle, Pesquisa clears the lines
 * and sends the read command; recebe then hands over to GeraGrid, which parses and judges the
 * console text with the current type, decimals and tolerance and shows the lines. The buttons are
 * locked during the wait, and the event filter tidies the tolerance on focus loss and keeps keys
 * off the decimal lists.
 */
#include "rails/PMU.h"

#include "base/Dialogos.h"
#include "base/Globais.h"
#include "base/Traducao.h"
#include "link/Enlace.h"
#include "rails/JulgamentoRail.h"
#include "rails/MarcadoresRail.h"
#include "rails/ProcessaLeituras.h"
#include "tela/ContextoTela.h"
#include "tela/Conversoes.h"
#include "tela/DelegadoSeparador.h"
#include "tela/ModeloLinhasJulgadas.h"
#include "tela/NomeTela.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tarsel {

namespace {
constexpr int AlturaLinha = 360; // twips from one line to the next

// Widths of the columns, in twips, in the order of PMU::Coluna.
constexpr int Larguras[] = {1500, 1500, 1400, 1100, 1300, 3900, 420};

// The order must match PMU::Coluna: aplicaTextos names the voltage column by ColLeituraV, and
// montaTabela indexes Larguras by the same column numbers.
QList<ModeloLinhasJulgadas::Coluna> colunasPMU() {
    using M = ModeloLinhasJulgadas;
    // Within: the deviation green with the tick; outside: the reading and the deviation yellow with the
    // cross; a line without a reading: both white, no mark.
    return {
        {M::Campo::Nome, QString(), M::Fundo::Nenhum, Qt::AlignLeft, true},
        {M::Campo::Leitura, QString(), M::Fundo::SoFalha},
        {M::Campo::Complemento, QStringLiteral("(mA)")},
        {M::Campo::Desvio, QStringLiteral("%"), M::Fundo::Veredito},
        {M::Campo::Referencia, QStringLiteral("REF.")},
        {M::Campo::Malha, QString(), M::Fundo::Nenhum, Qt::AlignLeft},
        {M::Campo::Marca, QString()},
    };
}
} // namespace

// The widgets must exist before aplicaTextos writes into them; the stored decimals are loaded
// after that and replace both the initial ones and the "3" the lists start with.
PMU::PMU(ContextoTela& contexto)
    : TelaComando(contexto, NomeTela::PMU, Codigo)
    , m_decimais(DecimaisIniciais(TelaRail::PMU)) {
    setWindowTitle(QStringLiteral("PMU - Voltrace Tarsel"));
    montaTela();
    aplicaTextos();

    m_decimais = CarregaDecimais(TelaRail::PMU, m_decimais);
    m_decV->setCurrentText(QString::number(m_decimais.volt));
    m_decA->setCurrentText(QString::number(m_decimais.amp));
    // Hands the progress panel to the screen base as the panel of its wait.
    definePainelEspera(m_frameVCore);
    m_botao1->setFocus();
}

void PMU::aoMudarModelo(const QString& familia) {
    // Only the note is redone for the new family; the lines shown are left as they are.
    m_lbVar->setText(NotaRail(TelaRail::PMU, familia));
}

void PMU::montaTela() {
    // The main window's height times 15 is compared with 11000: a height of 800 gives 12000, so
    // the screen is 8930 twips high instead of 8430.
    const bool alta = contexto().alturaPrincipal() * 15 > 11000;
    setFixedSize(Twips(12570), Twips(8430 + (alta ? 500 : 0)));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 8, 10, 8);
    v->setSpacing(6);

    // Controls: the two rail types, the tolerance, the decimals.
    auto* topo = new QHBoxLayout;
    topo->setSpacing(8);
    m_frameControle = new QWidget(this);
    m_frameControle->setObjectName(QStringLiteral("FrameControle"));
    auto* fc = new QHBoxLayout(m_frameControle);
    fc->setContentsMargins(0, 0, 0, 0);
    m_botao1 = new QPushButton(QStringLiteral("BUCK"), m_frameControle);
    m_botao1->setObjectName(QStringLiteral("Botao1"));
    m_botao2 = new QPushButton(QStringLiteral("LDO"), m_frameControle);
    m_botao2->setObjectName(QStringLiteral("Botao2"));
    for (QPushButton* b : {m_botao1, m_botao2}) {
        b->setMinimumSize(Twips(1400), Twips(480));
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        fc->addWidget(b);
    }
    // The buttons only pass the rail type; escolheTipo decides whether a read starts.
    connect(m_botao1, &QPushButton::clicked, this, [this] { escolheTipo(TipoBUCK); });
    connect(m_botao2, &QPushButton::clicked, this, [this] { escolheTipo(TipoLDO); });
    topo->addWidget(m_frameControle);
    topo->addSpacing(16);

    m_tolerancia = new QComboBox(this);
    m_tolerancia->setObjectName(QStringLiteral("PorcTolerancia"));
    // Editable so any tolerance can be typed, while NoInsert keeps typed values out of the 1..100
    // list; the text is normalised when focus leaves.
    m_tolerancia->setEditable(true);
    m_tolerancia->setInsertPolicy(QComboBox::NoInsert);
    for (int i = 1; i <= 100; ++i)
        m_tolerancia->addItem(QString::number(i));
    m_tolerancia->setCurrentText(QStringLiteral("10"));
    m_tolerancia->setFixedWidth(Twips(1000));
    // Both the combo and its line edit are filtered, so a focus-out on either reaches
    // normalizaTolerancia.
    m_tolerancia->lineEdit()->installEventFilter(this);
    m_tolerancia->installEventFilter(this);
    m_lbTolerancia = new QLabel(QStringLiteral("( % )"), this);
    topo->addWidget(m_tolerancia);
    topo->addWidget(m_lbTolerancia);
    topo->addStretch(1);

    m_lbInfoDecimais = new QLabel(this);
    m_lbInfoDecimais->setObjectName(QStringLiteral("lbInfoDecimais"));
    m_decV = new QComboBox(this);
    m_decV->setObjectName(QStringLiteral("ComboDecimais"));
    m_decV->addItems(ItensDecimaisVolt());
    m_decA = new QComboBox(this);
    m_decA->setObjectName(QStringLiteral("ComboDecimaisAmp"));
    m_decA->addItems(ItensDecimaisAmp());
    for (QComboBox* c : {m_decV, m_decA}) {
        c->setCurrentText(QStringLiteral("3"));
        c->installEventFilter(this);
    }
    // The choice is stored at once; m_decimais changes only when GravaDecimaisVolt returns a
    // count, so a text it refuses leaves the last count in use.
    connect(m_decV, &QComboBox::textActivated, this, [this](const QString& t) {
        if (const auto n = GravaDecimaisVolt(TelaRail::PMU, t))
            m_decimais.volt = *n;
    });
    connect(m_decA, &QComboBox::textActivated, this, [this](const QString& t) {
        if (const auto n = GravaDecimaisAmp(TelaRail::PMU, t))
            m_decimais.amp = *n;
    });
    topo->addWidget(m_lbInfoDecimais);
    topo->addWidget(m_decV);
    topo->addWidget(m_decA);
    v->addLayout(topo);

    montaTabela();
    v->addWidget(m_tabela, 1);

    m_lbVar = new QLabel(this);
    m_lbVar->setObjectName(QStringLiteral("lbVar"));
    m_lbVar->setWordWrap(true);
    QFont fv = m_lbVar->font();
    fv.setPointSizeF(fv.pointSizeF() * 0.9);
    m_lbVar->setFont(fv);
    // Hidden until the first read; Pesquisa shows it with a fresh note.
    m_lbVar->hide();
    v->addWidget(m_lbVar);

    // The progress panel lies over the lines while a reading runs.
    m_frameVCore = new PainelProgresso(this);
}

void PMU::montaTabela() {
    m_linhas = new ModeloLinhasJulgadas(colunasPMU(), TonsVeredito::Rail, this);
    m_tabela = new QTableView(this);
    m_tabela->setObjectName(QStringLiteral("Retangulo"));
    m_tabela->setModel(m_linhas);
    // Lines apart, no grid: a thin line under each.
    m_tabela->setShowGrid(false);
    m_tabela->setItemDelegate(new DelegadoSeparador(QColor(0xc8, 0xcc, 0xd2), m_tabela));
    m_tabela->setSelectionMode(QAbstractItemView::NoSelection);
    m_tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabela->setFocusPolicy(Qt::NoFocus);
    m_tabela->setWordWrap(false);
    m_tabela->setFrameShape(QFrame::StyledPanel);
    // Unjudged cells lie on the window's colour, as the judged ones stand out on it.
    QPalette p = m_tabela->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    m_tabela->setPalette(p);
    m_tabela->verticalHeader()->hide();
    m_tabela->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tabela->verticalHeader()->setDefaultSectionSize(Twips(AlturaLinha));
    QHeaderView* cab = m_tabela->horizontalHeader();
    cab->setSectionResizeMode(QHeaderView::Fixed);
    cab->setHighlightSections(false);
    cab->setSectionsClickable(false);
    QFont f = cab->font();
    f.setBold(true);
    cab->setFont(f);
    // Larguras has seven entries, one per PMU::Coluna, so the model must not have more columns
    // than that.
    for (int c = 0; c < m_linhas->columnCount(); ++c)
        m_tabela->setColumnWidth(c, Twips(Larguras[c]));
}

void PMU::aplicaTextos() {
    m_lbInfoDecimais->setText(Traduz(QStringLiteral("Decimais")) + QStringLiteral(": ( V / mA )"));
    // The reading caption is set on the model by column number, so it follows ColLeituraV.
    m_linhas->defineLegenda(ColLeituraV, Traduz(QStringLiteral("Leitura")).toUpper() + QStringLiteral(": (V)"));
    m_frameVCore->lbGrade()->setText(Traduz(QStringLiteral("Realizando Leitura...")));
    m_lbVar->setText(NotaRail(TelaRail::PMU, familia()));
}

void PMU::posiciona(QWidget* janela, const QSize& area) {
    // Centred across the main window; high main windows get it centred and lifted, others near the top.
    const int x = qMax(0, (area.width() - janela->width()) / 2);
    int y = Twips(50);
    // Above 12000 (a main height over 800 pixels) the window is centred vertically and raised by
    // 1050 twips, but never above 0.
    if (contexto().alturaPrincipal() * 15 > 12000)
        y = qMax(0, (area.height() - janela->height()) / 2 - Twips(1050));
    janela->move(x, y);
}

void PMU::escolheTipo(TipoRail tipo) {
    // The type is stored even during a read; a press while waiting starts nothing, and the new
    // type counts from the next read.
    m_tipo = tipo;
    if (ocioso())
        Pesquisa();
}

void PMU::LimpaLinhas() {
    m_linhas->mostra({});
}

void PMU::Pesquisa() {
    // The old lines are cleared and the note refreshed before the command goes out, so no old
    // lines stay beside a new read.
    LimpaLinhas();
    m_lbVar->setText(NotaRail(TelaRail::PMU, familia()));
    m_lbVar->show();
    // Every rail is read; the chosen type is applied only when GeraGrid parses the answer.
    envia(QStringLiteral("pmuadc --read all"));
}

void PMU::aoIniciarEspera() {
    // Only the BUCK/LDO buttons are locked; the tolerance and decimal lists stay usable and are
    // read when the answer is parsed.
    m_frameControle->setEnabled(false);
}

void PMU::aoTerminarEspera() {
    m_frameControle->setEnabled(true);
}

// The answer object is not used: GeraGrid parses the whole console text.
void PMU::recebe(const Resposta&) {
    GeraGrid();
}

void PMU::GeraGrid() {
    // The screen reads the console itself; a failure reaches the screen base's error guard.
    const JulgamentoRail::Tolerancia tolerancia = JulgamentoRail::toleranciaDaLeitura(m_tolerancia->currentText());
    const LeituraRails leitura =
        ProcessaLeituras(TelaRail::PMU, enlace().txtConsole(), familia(), m_tipo, m_decimais, tolerancia.valor);
    // The notes are shown before the error check, so the user sees them even when the read then
    // throws.
    for (const QString& nota : leitura.julgada.notas)
        dialogos().mensagem(Dialogos::Icone::Nenhum, QString(), nota, Dialogos::Botoes::Ok);
    if (leitura.erro)
        throw *leitura.erro;
    m_tolerancia->setCurrentText(tolerancia.texto);
    m_linhas->mostra(leitura.julgada.linhas);
    terminaEspera();
}

int PMU::linhasVisiveis() const {
    // Zero from Pesquisa until a GeraGrid that does not throw.
    return m_linhas->rowCount();
}

void PMU::normalizaTolerancia() {
    m_tolerancia->setCurrentText(JulgamentoRail::normalizaTolerancia(m_tolerancia->currentText()));
}

bool PMU::eventFilter(QObject* o, QEvent* e) {
    // Every key except Tab and Backtab is swallowed on the decimal lists: they change only by a
    // mouse choice, and keyboard focus can still move on.
    if ((o == m_decV || o == m_decA) && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k != Qt::Key_Tab && k != Qt::Key_Backtab)
            return true;
    }
    if ((o == m_tolerancia || o == m_tolerancia->lineEdit()) && e->type() == QEvent::FocusOut)
        normalizaTolerancia();
    return TelaComando::eventFilter(o, e);
}

} // namespace tarsel
