/*
 * Reads the phone's battery in two steps and shows its figures. iniciaLeitura sends the properties
 * command. Its answer fills the left box and the comparator and starts a timer; leMedidor then
 * sends the gauge command under CodigoMedidor once the link is idle. The gauge answer goes to
 * Organiza, which parses it with BateriaParse::Organiza into the figure labels and a note. Only
 * then does the wait end, so the wait panel covers both commands. A reading starts by itself when
 * the window opens on an idle link, and again from the button.
 */
#include "devicetests/Bateria.h"

#include "base/Traducao.h"
#include "link/Resposta.h"
#include "tela/ContextoTela.h"
#include "tela/Conversoes.h"
#include "tela/NomeTela.h"
#include "tela/PainelProgresso.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarsel {

namespace {

constexpr int LarguraTela = 8940; // twips
constexpr int AlturaTela = 7620;  // twips

} // namespace

Bateria::Bateria(ContextoTela& contexto)
    : TelaComando(contexto, NomeTela::Bateria, Codigo) {
    // Registers CodigoMedidor as a second code for this window; recebe uses the code to tell the
    // gauge answer from the properties one.
    recebeTambem(CodigoMedidor);
    montaTela();
    aplicaTextos();
    // The comparator stays empty until the first properties answer.
    defineComparador({}, {});
    definePainelEspera(m_frameVCore);

    // Started by a properties answer, this timer fires every EsperaMedidorMs until leMedidor stops
    // it after sending the gauge command.
    m_timerLer.setInterval(EsperaMedidorMs);
    connect(&m_timerLer, &QTimer::timeout, this, &Bateria::leMedidor);
    connect(m_btBateria, &QPushButton::clicked, this, &Bateria::Ler);

    // Opened on a connected phone: the reading starts at once (after the window is up).
    QTimer::singleShot(0, this, [this] {
        // ocioso is checked when the queued call runs, not during construction; a busy link at
        // that moment skips the automatic reading and leaves it to the button.
        if (ocioso())
            iniciaLeitura();
    });
}

void Bateria::montaTela() {
    resize(Twips(LarguraTela), Twips(AlturaTela));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 8, 10, 8);
    v->setSpacing(6);

    // The eight figures, caption and value per row, with the button beside them.
    auto* topo = new QHBoxLayout;
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(12);
    grade->setVerticalSpacing(3);
    // One row per figure, caption in column 0 and value in column 1; the object names
    // Info_DescricaoN and InfoN carry the row number.
    for (int i = 0; i < BateriaParse::TotalLinhas; ++i) {
        m_descricao[i] = new QLabel(this);
        m_descricao[i]->setObjectName(QStringLiteral("Info_Descricao%1").arg(i));
        QFont f = m_descricao[i]->font();
        f.setBold(true);
        m_descricao[i]->setFont(f);
        m_info[i] = new QLabel(this);
        m_info[i]->setObjectName(QStringLiteral("Info%1").arg(i));
        m_info[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_info[i]->setMinimumWidth(Twips(1500));
        grade->addWidget(m_descricao[i], i, 0);
        grade->addWidget(m_info[i], i, 1);
    }
    m_lbVar = new QLabel(this);
    m_lbVar->setObjectName(QStringLiteral("lbVar"));
    m_lbVar->setWordWrap(true);
    m_lbVar->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_lbVar->hide();
    // The note spans both columns below the last figure row and stays hidden until Organiza has a
    // note to show.
    grade->addWidget(m_lbVar, BateriaParse::TotalLinhas, 0, 1, 2);
    topo->addLayout(grade, 1);

    auto* lado = new QVBoxLayout;
    m_btBateria = new QPushButton(this);
    m_btBateria->setObjectName(QStringLiteral("btBateria"));
    m_btBateria->setMinimumSize(Twips(2000), Twips(600));
    lado->addWidget(m_btBateria);
    lado->addStretch(1);
    topo->addLayout(lado);
    v->addLayout(topo);

    // The identity answers: the attached phone's and the known-good board's.
    const QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* caixas = new QHBoxLayout;
    caixas->setSpacing(10);
    for (int i = 0; i < 2; ++i) {
        auto* coluna = new QVBoxLayout;
        coluna->setSpacing(3);
        auto* rotulo = new QLabel(this);
        auto* caixa = new QPlainTextEdit(this);
        caixa->setObjectName(i == 0 ? QStringLiteral("txtDados") : QStringLiteral("txtComparador"));
        caixa->setFont(fixa);
        caixa->setReadOnly(true);
        caixa->setLineWrapMode(QPlainTextEdit::NoWrap);
        coluna->addWidget(rotulo);
        coluna->addWidget(caixa, 1);
        caixas->addLayout(coluna, 1);
        (i == 0 ? m_lbDados : m_lbComparador) = rotulo;
        (i == 0 ? m_txtDados : m_txtComparador) = caixa;
    }
    v->addLayout(caixas, 1);

    m_frameVCore = new PainelProgresso(this);
    m_frameVCore->setObjectName(QStringLiteral("FrameVCore"));
}

void Bateria::aplicaTextos() {
    setWindowTitle(Traduz(QStringLiteral("Bateria")) + QStringLiteral(" - Voltrace Tarsel"));
    for (int i = 0; i < BateriaParse::TotalLinhas; ++i)
        m_descricao[i]->setText(Traduz(BateriaParse::ChaveDescricao(i)));
    m_btBateria->setText(Traduz(QStringLiteral("Executar Leitura")));
    m_lbDados->setText(Traduz(QStringLiteral("Leitura do dispositivo conectado:")));
    m_lbComparador->setText(Traduz(QStringLiteral("Comparador: (Dispositivos Gravados)")));
    m_frameVCore->lbGrade()->setText(Traduz(QStringLiteral("Realizando Leitura...")));
    // Only a shown note is rebuilt, from the stored gauge answer and the current family, so its
    // text follows a language change; the figure labels are not rewritten here.
    if (m_lbVar->isVisible()) {
        m_leitura = BateriaParse::Organiza(m_medidor, familia());
        m_lbVar->setText(m_leitura.notas.join(QStringLiteral("\r\n")));
    }
}

void Bateria::posiciona(QWidget* janela, const QSize& area) {
    posicionaNoMeio(janela, area, LarguraTela, AlturaTela);
}

// A click while busy does nothing; otherwise the box, figures, note and comparator are emptied
// before the new reading.
void Bateria::Ler() {
    if (!ocioso())
        return;
    m_txtDados->clear();
    for (QLabel* l : m_info)
        l->clear();
    m_lbVar->hide();
    defineComparador({}, {});
    iniciaLeitura();
}

void Bateria::iniciaLeitura() {
    // A reading left waiting for its gauge command is replaced by this one.
    m_timerLer.stop();
    envia(BateriaParse::ComandoPropriedades);
}

void Bateria::leMedidor() {
    // Until the link is idle again (or back after a loss) the gauge command waits.
    if (!ocioso())
        return;
    m_timerLer.stop();
    // The gauge command carries CodigoMedidor so recebe routes its answer to Organiza; its answer
    // ends at the prompt.
    envia(Pedido{BateriaParse::ComandoMedidor, CodigoMedidor, FimResposta::Prompt});
}

void Bateria::recebe(const Resposta& r) {
    // Gauge answers go to Organiza; every other answer is treated as the properties answer.
    if (r.codigo == CodigoMedidor) {
        Organiza(r.R);
        return;
    }
    m_txtDados->setPlainText(r.R);
    defineComparador(familia(), BateriaParse::ComandoPropriedades);
    // The gauge command is not sent here: the timer waits EsperaMedidorMs, then leMedidor waits
    // for an idle link.
    m_timerLer.start();
}

void Bateria::Organiza(const QString& resposta) {
    // The raw gauge answer is kept so aplicaTextos can rebuild the note later.
    m_medidor = resposta;
    m_leitura = BateriaParse::Organiza(resposta, familia());
    for (int i = 0; i < BateriaParse::TotalLinhas; ++i)
        m_info[i]->setText(m_leitura.linhas.value(i).leitura);
    // The note under the figures: a figure missing, or no answer at all.
    m_lbVar->setText(m_leitura.notas.join(QStringLiteral("\r\n")));
    m_lbVar->setVisible(!m_leitura.notas.isEmpty());
    // The wait ends only here, after both commands have answered.
    terminaEspera();
}

void Bateria::aoMudarModelo(const QString& familia) {
    // An empty answer box means there is no reading yet, so the comparator is left as is; the
    // figures are not reparsed for the new family.
    if (!m_txtDados->toPlainText().isEmpty())
        defineComparador(familia, BateriaParse::ComandoPropriedades);
}

void Bateria::defineComparador(const QString& familia, const QString& comando) {
    m_txtComparador->setPlainText(respostaGravada(familia, comando));
}

} // namespace tarsel
