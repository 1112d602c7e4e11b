/*
 * Builds and drives the rail grid screen that VCores and the Buck and LDO screen derive from. A
 * read runs in three steps: PrePesquisa clears the stored readings and lists the read's rows,
 * ExecutaPesquisa sends the command, and recebe hands the answer to processa, which goes through
 * ProcessaLeituras and feeds the judged rows to the model before the grid is listed again. The
 * ordering options, the three recording slots and the decimal lists all act on the same
 * ModeloGradeRail, and each of them first asks podeLer or ocioso so that nothing changes during a
 * read. m_leituraFeita gates the report, and m_gravacoesMudaram makes the destructor copy the
 * database to the user's copy.
 */
#include "rails/TelaGradeRail.h"

#include "base/Globais.h"
#include "base/Traducao.h"
#include "link/Enlace.h"
#include "link/Resposta.h"
#include "rails/GravacoesRail.h"
#include "rails/JulgamentoRail.h"
#include "rails/LinhasRail.h"
#include "rails/MarcadoresRail.h"
#include "rails/ProcessaLeituras.h"
#include "report/RelatorioRail.h"
#include "store/Banco.h"
#include "store/Configuracao.h"
#include "tela/AbreLink.h"
#include "tela/ContextoTela.h"
#include "tela/Conversoes.h"
#include "tela/RelatorioPdf.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarsel {

namespace {
const QString ComandoLeitura = QStringLiteral("pmuadc --read all");
constexpr int LarguraControles = 3400; // twips, the column beside the grid

// The picture beside the report button: a sheet with a red "PDF" band.
QIcon iconePdf() {
    // The picture is drawn at run time on a 28 by 32 pixel transparent sheet: the folded-corner
    // page outline first, then the red band with the text centred in the same rectangle.
    QPixmap p(28, 32);
    p.fill(Qt::transparent);
    QPainter pt(&p);
    pt.setRenderHint(QPainter::Antialiasing);
    pt.setPen(QPen(QColor(110, 110, 110), 1.2));
    pt.setBrush(Qt::white);
    pt.drawPolygon(QPolygonF({QPointF(4, 1), QPointF(19, 1), QPointF(25, 7), QPointF(25, 31), QPointF(4, 31)}));
    pt.drawPolyline(QPolygonF({QPointF(19, 1), QPointF(19, 7), QPointF(25, 7)}));
    pt.setPen(Qt::NoPen);
    pt.setBrush(QColor(200, 30, 30));
    pt.drawRoundedRect(QRectF(1, 15, 22, 11), 2, 2);
    QFont f;
    f.setBold(true);
    f.setPixelSize(9);
    pt.setFont(f);
    pt.setPen(Qt::white);
    pt.drawText(QRectF(1, 15, 22, 11), Qt::AlignCenter, QStringLiteral("PDF"));
    return QIcon(p);
}

// These are the keys the no-typing lists let through: up and down step through items, and tab and
// backtab move focus; eventFilter swallows every other key press.
bool teclaDeEscolha(int tecla) {
    return tecla == Qt::Key_Up || tecla == Qt::Key_Down || tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab;
}
} // namespace

TelaGradeRail::TelaGradeRail(ContextoTela& contexto, const QString& nome, TelaRail tela, int codigo,
                             QString prefixoTitulo, QList<ModeloGradeRail::Coluna> colunas)
    : TelaComando(contexto, nome, codigo)
    , m_telaRail(tela)
    , m_prefixoTitulo(std::move(prefixoTitulo))
    , m_decimais(DecimaisIniciais(tela)) {
    // The model is built before montaTela because montaTela binds the grid to it and reads its
    // column list to hide columns.
    m_modelo = new ModeloGradeRail(std::move(colunas), this);
    m_modelo->setObjectName(QStringLiteral("Data1"));

    // The note flashes once after each read.
    m_timerIndicaVar = new QTimer(this);
    m_timerIndicaVar->setObjectName(QStringLiteral("TimerIndicaVar"));
    // tickIndicaVar stops the timer on its first tick, so each start gives one highlight of 1.5
    // seconds rather than a repeating flash.
    m_timerIndicaVar->setInterval(1500);
    connect(m_timerIndicaVar, &QTimer::timeout, this, &TelaGradeRail::tickIndicaVar);

    montaTela();
    // Passing a lambda rather than a rectangle lets the panel take the grid's geometry whenever it
    // is asked, not the geometry the grid has before the window is laid out.
    definePainelEspera(m_frameVCore, [this] { return m_grade->geometry(); });
}

// The flag is set only by a successful record or delete in grava and is reset by abre, so closing
// after no recording change copies nothing.
TelaGradeRail::~TelaGradeRail() {
    // Recorded readings are kept in the user's copy too.
    if (m_gravacoesMudaram)
        CopiaBancoUsuario();
}

// Slots are numbered 1 to 3, as in their captions; any other n, such as 0 or 4, gives nullptr.
QPushButton* TelaGradeRail::btGravar(int n) const {
    return n >= 1 && n <= 3 ? m_btGravar[n - 1] : nullptr;
}

QPushButton* TelaGradeRail::btExcluir(int n) const {
    return n >= 1 && n <= 3 ? m_btExcluir[n - 1] : nullptr;
}

// The base rule is only that the link is idle; VCores adds that its read button must be enabled.
bool TelaGradeRail::podeLer() const {
    return ocioso();
}

void TelaGradeRail::mostra(const ConsultaRail& consulta) {
    protege([&] { m_modelo->carrega(consulta); });
}

void TelaGradeRail::montaTela() {
    const int principal = contexto().alturaPrincipal();
    // The height follows the main window when principal times 15 exceeds 11000: 800 gives 12000,
    // so the height is principal less Twips(2400); 700 gives 10500, so the height is the fixed
    // Twips(8880). posiciona repeats the same rule.
    const int altura = principal * 15 > 11000 ? principal - Twips(2400) : Twips(8880);
    resize(Twips(16005), altura);

    auto* raiz = new QHBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);
    raiz->setSpacing(8);

    // The grid and the note under it.
    auto* esquerda = new QVBoxLayout;
    esquerda->setSpacing(Twips(100));
    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    m_grade->setModel(m_modelo);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setAlternatingRowColors(true);
    m_grade->verticalHeader()->hide();
    m_grade->verticalHeader()->setDefaultSectionSize(m_grade->fontMetrics().height() + 6);
    m_grade->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grade->horizontalHeader()->setHighlightSections(false);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    // Each column as wide as its caption and texts need.
    m_grade->horizontalHeader()->setMinimumSectionSize(Twips(600));
    m_grade->horizontalHeader()->setDefaultSectionSize(Twips(600));
    QFont fc = m_grade->horizontalHeader()->font();
    fc.setBold(true);
    m_grade->horizontalHeader()->setFont(fc);
    // Hidden columns stay in the model and keep their indices; only the view leaves them out, and
    // the width loop below skips them.
    for (int c = 0; c < m_modelo->colunas().size(); ++c)
        m_grade->setColumnHidden(c, !m_modelo->colunas().at(c).visivel);
    // The viewport, not the table, receives mouse moves and presses. Tracking makes moves arrive
    // without a button held, so eventFilter can hide the submenu as soon as the pointer crosses
    // the grid.
    m_grade->viewport()->installEventFilter(this);
    m_grade->viewport()->setMouseTracking(true);
    connect(m_modelo, &ModeloGradeRail::carregada, this, [this] {
        // Columns only widen, so that the refreshes of a read do not make them jump.
        for (int c = 0; c < m_modelo->columnCount(); ++c) {
            if (m_grade->isColumnHidden(c))
                continue;
            // QTableView makes sizeHintForColumn protected, so the call goes through the public
            // QAbstractItemView declaration. The target width is the wider of the contents hint
            // and the header hint, plus 12 pixels; hints of 90 and 110 give 122.
            const int w = qMax(static_cast<QAbstractItemView*>(m_grade)->sizeHintForColumn(c),
                               m_grade->horizontalHeader()->sectionSizeHint(c)) +
                          12;
            if (w > m_grade->columnWidth(c))
                m_grade->setColumnWidth(c, w);
        }
    });
    esquerda->addWidget(m_grade, 1);

    m_frameVar = new QFrame(this);
    m_frameVar->setObjectName(QStringLiteral("frameVar"));
    auto* fv = new QHBoxLayout(m_frameVar);
    fv->setContentsMargins(0, 0, 0, 0);
    m_lbVar = new QLabel(m_frameVar);
    m_lbVar->setObjectName(QStringLiteral("lbVar"));
    m_lbVar->setWordWrap(true);
    QFont fn = m_lbVar->font();
    fn.setBold(true);
    fn.setPointSizeF(fn.pointSizeF() * 0.9);
    m_lbVar->setFont(fn);
    fv->addWidget(m_lbVar, 1);
    esquerda->addWidget(m_frameVar);
    raiz->addLayout(esquerda, 1);

    // The column of controls.
    auto* coluna = new QWidget(this);
    coluna->setFixedWidth(Twips(LarguraControles));
    m_colunaControles = new QVBoxLayout(coluna);
    m_colunaControles->setContentsMargins(0, 0, 0, 0);
    m_colunaControles->setSpacing(8);

    m_frameSelecoes = new QWidget(coluna);
    m_frameSelecoes->setObjectName(QStringLiteral("FrameSelecoes"));
    auto* fs = new QVBoxLayout(m_frameSelecoes);
    fs->setContentsMargins(0, 0, 0, 0);
    fs->setSpacing(8);

    m_frame1 = new QGroupBox(m_frameSelecoes);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QHBoxLayout(m_frame1);
    f1->setContentsMargins(8, 4, 8, 6);
    m_opcoes = new QButtonGroup(this);
    m_opMalha = new QRadioButton(m_frame1);
    m_opMalha->setObjectName(QStringLiteral("OpMalha"));
    m_opPorc = new QRadioButton(QStringLiteral("%"), m_frame1);
    m_opPorc->setObjectName(QStringLiteral("OpPorc"));
    m_opIc = new QRadioButton(QStringLiteral("IC's"), m_frame1);
    m_opIc->setObjectName(QStringLiteral("OpIc"));
    // Pairing each button with its Opcao lets one loop add it to the group, lay it out and connect
    // it.
    const std::pair<QRadioButton*, Opcao> opcoes[] = {
        {m_opMalha, Opcao::Malha}, {m_opPorc, Opcao::Porc}, {m_opIc, Opcao::Ic}};
    for (const auto& [botao, opcao] : opcoes) {
        m_opcoes->addButton(botao);
        f1->addWidget(botao);
        // C++17 lambdas cannot capture a structured binding directly, so the init-capture copies
        // opcao into the lambda.
        connect(botao, &QRadioButton::clicked, this, [this, opcao = opcao] { escolheOrdem(opcao); });
    }
    m_opMalha->setChecked(true);
    // m_opcaoMarcada is the last option whose ordering was accepted; escolheOrdem checks it again
    // when a click is refused.
    m_opcaoMarcada = m_opMalha;
    fs->addWidget(m_frame1);

    m_frameGravacoes = new QGroupBox(m_frameSelecoes);
    m_frameGravacoes->setObjectName(QStringLiteral("FrameGravacoes"));
    auto* fg = new QGridLayout(m_frameGravacoes);
    fg->setContentsMargins(8, 4, 8, 6);
    fg->setHorizontalSpacing(6);
    fg->setVerticalSpacing(4);
    // Slot n runs from 1 to 3 in the captions, object names and grava, and index i is n - 1 in the
    // arrays.
    for (int i = 0; i < 3; ++i) {
        const int n = i + 1;
        m_lbGravacao[i] = new QLabel(QString::number(n), m_frameGravacoes);
        m_btGravar[i] = new QPushButton(m_frameGravacoes);
        m_btGravar[i]->setObjectName(QStringLiteral("btGravar%1").arg(n));
        m_btExcluir[i] = new QPushButton(QStringLiteral("-"), m_frameGravacoes);
        m_btExcluir[i]->setObjectName(QStringLiteral("btExcluir%1").arg(n));
        m_btExcluir[i]->setFixedWidth(Twips(500));
        fg->addWidget(m_lbGravacao[i], i, 0);
        fg->addWidget(m_btGravar[i], i, 1);
        fg->addWidget(m_btExcluir[i], i, 2);
        connect(m_btGravar[i], &QPushButton::clicked, this, [this, n] { grava(n, false); });
        // Both buttons use the same grava; the flag chooses between deleting slot n and recording
        // into it.
        connect(m_btExcluir[i], &QPushButton::clicked, this, [this, n] { grava(n, true); });
    }
    fg->setColumnStretch(1, 1);
    fs->addWidget(m_frameGravacoes);

    auto* decimais = new QWidget(m_frameSelecoes);
    auto* fd = new QGridLayout(decimais);
    fd->setContentsMargins(0, 0, 0, 0);
    fd->setHorizontalSpacing(6);
    m_lbDecimais = new QLabel(decimais);
    m_lbDecimais->setObjectName(QStringLiteral("lbDecimais"));
    m_decV = new QComboBox(decimais);
    m_decV->setObjectName(QStringLiteral("ComboDecimais"));
    m_decV->addItems(ItensDecimaisVolt());
    m_decA = new QComboBox(decimais);
    m_decA->setObjectName(QStringLiteral("ComboDecimaisAmp"));
    m_decA->addItems(ItensDecimaisAmp());
    for (QComboBox* c : {m_decV, m_decA}) {
        // eventFilter tests this property, so any widget that has it and has this filter installed
        // refuses typed keys.
        c->setProperty("semDigitacao", true);
        c->installEventFilter(this);
    }
    // textActivated comes only from a user's choice, so the setCurrentText calls in abre neither
    // store decimals nor start a read.
    connect(m_decV, &QComboBox::textActivated, this, [this](const QString& t) { escolheDecimais(true, t); });
    connect(m_decA, &QComboBox::textActivated, this, [this](const QString& t) { escolheDecimais(false, t); });
    fd->addWidget(m_lbDecimais, 0, 0, 1, 2);
    fd->addWidget(m_decV, 1, 0);
    fd->addWidget(m_decA, 1, 1);
    fs->addWidget(decimais);
    m_colunaControles->addWidget(m_frameSelecoes);
    m_colunaControles->addStretch(1);

    // The report button, with its picture lying over the right end of the caption's trailing blanks.
    m_btExportar = new QPushButton(coluna);
    m_btExportar->setObjectName(QStringLiteral("btExportar"));
    m_btExportar->setMinimumHeight(Twips(600));
    // A layout inside the button, with a leading stretch, pushes the picture to the button's right
    // edge. The picture is its own button, wired to the same action.
    auto* fe = new QHBoxLayout(m_btExportar);
    fe->setContentsMargins(4, 2, 6, 2);
    fe->addStretch(1);
    m_imgPdf = new QToolButton(m_btExportar);
    m_imgPdf->setObjectName(QStringLiteral("imgPdf"));
    m_imgPdf->setAutoRaise(true);
    m_imgPdf->setIcon(iconePdf());
    m_imgPdf->setIconSize(QSize(22, 26));
    m_imgPdf->setCursor(Qt::PointingHandCursor);
    fe->addWidget(m_imgPdf);
    connect(m_btExportar, &QPushButton::clicked, this, [this] { exporta(); });
    connect(m_imgPdf, &QToolButton::clicked, this, [this] { exporta(); });
    m_colunaControles->addWidget(m_btExportar);
    m_btSalvarPdf = new QPushButton(coluna);
    m_btSalvarPdf->setObjectName(QStringLiteral("btSalvarPdf"));
    // This button always asks for the PDF.
    connect(m_btSalvarPdf, &QPushButton::clicked, this, [this] { exporta(true); });
    m_colunaControles->addWidget(m_btSalvarPdf);
    raiz->addWidget(coluna);

    // The progress panel lies over the grid while a read runs.
    m_frameVCore = new PainelProgresso(this, true);
}

void TelaGradeRail::aplicaTextos() {
    m_frame1->setTitle(Traduz(QStringLiteral("Classificação")));
    m_opMalha->setText(Traduz(QStringLiteral("Malha")));
    m_frameGravacoes->setTitle(Traduz(QStringLiteral("Gravação")));
    for (int i = 0; i < 3; ++i) {
        m_btGravar[i]->setText(Traduz(QStringLiteral("Gravar")));
        m_btGravar[i]->setToolTip(Traduz(QStringLiteral("Gravar")));
        m_btExcluir[i]->setToolTip(Traduz(QStringLiteral("Excluir")));
    }
    m_lbDecimais->setText(Traduz(QStringLiteral("Decimais")) + QStringLiteral(": V / mA"));
    m_decV->setToolTip(Traduz(QStringLiteral("Casas Decimais")) + QStringLiteral(" V"));
    m_decA->setToolTip(Traduz(QStringLiteral("Casas Decimais")) + QStringLiteral(" mA"));
    m_btExportar->setText(Traduz(QStringLiteral("Gerar Relatório PDF")));
    // The tooltip drops the blanks that the caption keeps for room under the picture.
    m_btExportar->setToolTip(m_btExportar->text().trimmed());
    m_imgPdf->setToolTip(m_btExportar->toolTip());
    m_btSalvarPdf->setText(Traduz(QStringLiteral("Salvar PDF")));
    m_frameVCore->lbGrade()->setText(Traduz(QStringLiteral("Realizando Leitura...")));
    m_lbVar->setText(textoNota());
}

void TelaGradeRail::abre() {
    // The stored readings are cleared before the initial list is loaded, so the grid opens without
    // values from an earlier read.
    protege([] { LinhasRail::LimpaLeituras(); });
    mostra(consultaInicial());
    m_leituraFeita = false;
    m_gravacoesMudaram = false;
    // The defaults come first and are handed to CarregaDecimais, whose result replaces them. The
    // combos then show the numbers as text, for example 3 as "3".
    m_decimais = DecimaisIniciais(m_telaRail);
    m_decimais = CarregaDecimais(m_telaRail, m_decimais);
    m_decV->setCurrentText(QString::number(m_decimais.volt));
    m_decA->setCurrentText(QString::number(m_decimais.amp));
    // aplicaTextos runs here, once the derived screen's controls and the decimals exist; it also
    // sets the note to the current model's text.
    aplicaTextos();
    atualizaTitulo();
}

void TelaGradeRail::atualizaTitulo() {
    // The caption is the prefix, the model, two blanks and the model number, followed by a fixed
    // suffix; VCores supplies "VCore - " as the prefix.
    setWindowTitle(m_prefixoTitulo + modelo() + QStringLiteral("  ") + contexto().numeroModelo() +
                   QStringLiteral(" - Voltrace Tarsel"));
}

QString TelaGradeRail::textoNota() const {
    return NotaRail(m_telaRail, modelo());
}

void TelaGradeRail::aoBuscarDadosGravados(const QString&) {
    atualizaTitulo();
    // Unlike aoMudarModelo, this keeps the note's text and colours.
    LimpaLeiturasExterno();
}

void TelaGradeRail::aoMudarModelo(const QString& familia) {
    atualizaTitulo();
    LimpaLeiturasExterno();
    // The highlight is dropped, and the note takes the text for the family passed in.
    pintaNota(false);
    m_lbVar->setText(NotaRail(m_telaRail, familia));
}

void TelaGradeRail::LimpaLeiturasExterno() {
    protege([] { LinhasRail::LimpaLeituras(); });
    mostra(consultaInicial());
}

void TelaGradeRail::posiciona(QWidget* janela, const QSize& area) {
    // The window's own size; centred across the main window's area and lifted above its middle.
    const int principal = contexto().alturaPrincipal();
    const int altura = principal * 15 > 11000 ? principal - Twips(2400) : Twips(8880);
    // Each side is capped at the area; an area 900 pixels high with a computed height of 1000
    // gives 900.
    janela->resize(qMin(Twips(16005), area.width()), qMin(altura, area.height()));
    const int x = qMax(0, (area.width() - janela->width()) / 2);
    // The window is centred, then lifted by Twips(1050); qMax keeps its corner inside the area, so
    // a window as wide as the area gets x 0.
    const int y = qMax(0, (area.height() - janela->height()) / 2 - Twips(1050));
    janela->move(x, y);
}

bool TelaGradeRail::eventFilter(QObject* o, QEvent* e) {
    // Typed keys are dropped for widgets marked semDigitacao: returning true ends the event here.
    if (e->type() == QEvent::KeyPress && o->property("semDigitacao").toBool()) {
        // The lists take no typing; the arrows still step through their items.
        if (!teclaDeEscolha(static_cast<QKeyEvent*>(e)->key()))
            return true;
    }
    // Mouse events still continue to the base filter afterwards; this only hides the submenu.
    if (o == m_grade->viewport() && (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonPress))
        contexto().ocultaSubMenu();
    return TelaComando::eventFilter(o, e);
}

void TelaGradeRail::PrePesquisa() {
    // A read is refused while the link is busy or, in VCores, while the read button is disabled.
    if (!podeLer())
        return;
    try {
        // Clearing comes before listing, so during the wait the grid shows the read's rows with
        // empty values. Both steps sit in one try, so a failure of either stops the send.
        LinhasRail::LimpaLeituras();
        m_modelo->carrega(consultaLeitura());
    } catch (const ErroVB& e) {
        // Without its database the read cannot show anything: nothing is sent.
        dialogos().erro(e.numero(), e.descricao());
        return;
    }
    ExecutaPesquisa();
}

void TelaGradeRail::ExecutaPesquisa() {
    // The grid of a read follows consultaLeitura's order, so the option is reset to Malha to match
    // it, and m_opcaoMarcada moves with it for escolheOrdem.
    m_opMalha->setChecked(true);
    m_opcaoMarcada = m_opMalha;
    // A command that did not go out has been reported; the controls are back.
    envia(ComandoLeitura);
}

void TelaGradeRail::recebe(const Resposta& resposta) {
    // Only a read that stored and judged rows marks m_leituraFeita, which unlocks the report, and
    // flashes the note.
    if (processa(resposta.console)) {
        m_leituraFeita = true;
        m_timerIndicaVar->start();
        pintaNota(true);
    }
    // The grid lists the read's rows again: with the judged values after a read, empty ones otherwise.
    try {
        m_modelo->carrega(consultaAtualizacao());
    } catch (const ErroVB&) {
        // The grid keeps the rows it shows.
    }
    // This is reached on every path, whether the parse failed or the reload threw, so each
    // delivery ends the wait.
    terminaEspera();
}

bool TelaGradeRail::processa(const QString& resposta) {
    // The optional holds a value only when ProcessaLeituras returns; a throw leaves it empty, and
    // the function returns early.
    std::optional<LeituraRails> leitura;
    try {
        leitura = tarsel::ProcessaLeituras(m_telaRail, resposta, modelo(), tipo(), m_decimais,
                                           JulgamentoRail::ToleranciaPadrao);
    } catch (const ErroVB& e) {
        dialogos().erro(e.numero(), e.descricao());
        return false;
    }
    // The notes come first and the write error after them, so the technician sees the read's
    // remarks even when nothing of the read was stored.
    for (const QString& nota : leitura->julgada.notas)
        dialogos().mensagem(Dialogos::Icone::Nenhum, QString(), nota, Dialogos::Botoes::Ok);
    if (leitura->erro) {
        dialogos().erro(leitura->erro->numero(), leitura->erro->descricao());
        return false;
    }
    // An empty answer stores nothing and leaves the model's judged values as they are.
    if (leitura->julgada.semResposta)
        return false;
    m_modelo->defineJulgadas(leitura->julgada.linhas);
    return true;
}

// The ordering options and both decimal lists are locked along with the screen's own controls, so
// neither a reordering nor a decimal re-read can start during a read; aoTerminarEspera undoes this
// in reverse order.
void TelaGradeRail::aoIniciarEspera() {
    aoIniciarLeitura();
    m_frame1->setEnabled(false);
    m_decV->setEnabled(false);
    m_decA->setEnabled(false);
}

void TelaGradeRail::aoTerminarEspera() {
    m_decV->setEnabled(true);
    m_decA->setEnabled(true);
    m_frame1->setEnabled(true);
    aoTerminarLeitura();
}

void TelaGradeRail::pintaNota(bool destaque) {
    const QString nota = textoNota();
    QPalette p = m_lbVar->palette();
    // The highlight is navy, with the text in the palette's button colour and one blank of padding
    // on each side. Auto-fill is tied to the highlight, so only a highlighted note paints a
    // background.
    if (destaque) {
        p.setColor(QPalette::Window, QColor(0, 0, 128));
        p.setColor(QPalette::WindowText, palette().color(QPalette::Button));
        m_lbVar->setText(QStringLiteral(" ") + nota + QStringLiteral(" "));
    } else {
        p.setColor(QPalette::WindowText, Qt::black);
    }
    m_lbVar->setPalette(p);
    m_lbVar->setAutoFillBackground(destaque);
}

void TelaGradeRail::tickIndicaVar() {
    // The timer is stopped before the repaint, so it ticks once for each start.
    m_timerIndicaVar->stop();
    pintaNota(false);
}

void TelaGradeRail::escolheOrdem(Opcao opcao) {
    // No ordering is allowed before the grid has a query or while a read runs. The click has
    // already moved the check, so the previous option is checked again, and the exclusive group
    // unchecks the clicked one.
    if (!podeLer() || !m_modelo->temConsulta()) {
        // The list keeps its order, and so does the option that names it.
        if (m_opcaoMarcada)
            m_opcaoMarcada->setChecked(true);
        return;
    }
    m_opcaoMarcada = qobject_cast<QRadioButton*>(m_opcoes->checkedButton());
    try {
        // A failed load leaves the grid as it was, while the new option stays checked.
        m_modelo->carrega(consultaOrdem(opcao));
    } catch (const ErroVB&) {
    }
}

void TelaGradeRail::grava(int n, bool exclui) {
    // Recording is refused during a read.
    if (!ocioso())
        return;
    protege([&] {
        // These are the ids of the rows the grid lists now, so a slot records or deletes only
        // those rows.
        const QList<qint64> ids = m_modelo->ids();
        // A false result means nothing was recorded or deleted, so neither the flag nor the grid
        // changes.
        if (!(exclui ? ExcluiGravacoes(n, ids) : GravaLeituras(n, ids)))
            return;
        m_gravacoesMudaram = true;
        m_modelo->atualiza();
    });
}

void TelaGradeRail::escolheDecimais(bool volt, const QString& texto) {
    // The chosen text is stored for this screen; an empty result changes nothing.
    const auto n = volt ? GravaDecimaisVolt(m_telaRail, texto) : GravaDecimaisAmp(m_telaRail, texto);
    if (!n)
        return;
    (volt ? m_decimais.volt : m_decimais.amp) = *n;
    // A new read applies the decimals, since processa passes m_decimais to ProcessaLeituras.
    if (podeLer())
        PrePesquisa();
}

void TelaGradeRail::exporta(bool comoPdf) {
    // The report needs a read since the last abre, because m_leituraFeita is reset there.
    if (!m_leituraFeita) {
        Mensagem(QStringLiteral("PRIMEIRO_LEITURA"));
        return;
    }
    protege([this, comoPdf] {
        // The name prompt starts from LeNome; a cancelled prompt stores no name and makes no
        // report.
        const auto nome = dialogos().entrada(Traduz(QStringLiteral("Relatório")) + QStringLiteral(" - PDF"),
                                             Traduz(QStringLiteral("DIGITE SEU NOME")), LeNome());
        if (nome) {
            GravaNome(*nome);
            EntregaRelatorio(PreparaRelatorio(tipo(), m_modelo->ids(), modelo(), *nome, contexto().numeroModelo()),
                             comoPdf);
        }
    });
    m_grade->setFocus();
}

} // namespace tarsel
