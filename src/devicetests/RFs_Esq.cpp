/*
 * Shows the RF reference values stored for a phone model, filtered by the kind of board chosen
 * with the "INT." and "QUAL." buttons. The constructor builds the widgets, puts the texts on them,
 * selects the current family in the model list and runs the first query. After that, picking a
 * model or pressing either button reruns Consulta, which reads the database with the model on show
 * and m_seletor. Each query fills the grid from scratch and shows the red note only when nothing
 * came back.
 */
#include "devicetests/RFs_Esq.h"

#include "base/Dialogos.h"
#include "base/ErroVB.h"
#include "base/Familias.h"
#include "base/Traducao.h"
#include "devicetests/ValoresRF.h"
#include "store/Banco.h"
#include "tela/ContextoTela.h"
#include "tela/Conversoes.h"
#include "tela/NomeTela.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarsel {

namespace {

// The window's size in twips. It is used both to size the window and, in posiciona, to centre it,
// so the two always agree.
constexpr int LarguraTela = 12630; // twips
constexpr int AlturaTela = 8265;   // twips

// The column order here must match the header labels in aplicaTextos and the values array built in
// Consulta. TotalColunas (5) also sets the table's column count.
enum Coluna { ColModelo, ColMalha, ColComponente, ColValor, ColTipo, TotalColunas };

} // namespace

RFs_Esq::RFs_Esq(ContextoTela& contexto)
    : Tela(contexto, NomeTela::RFs_Esq)
    , m_seletor(ValoresRF::SeletorInt) {
    // The widgets must exist before aplicaTextos writes to them, and the family must be selected
    // before the first Consulta reads the combo's text.
    montaTela();
    aplicaTextos();
    m_comboAparelhos->setCurrentText(familia());
    Consulta();
}

void RFs_Esq::montaTela() {
    resize(Twips(LarguraTela), Twips(AlturaTela));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 8, 10, 8);
    v->setSpacing(8);
    QFont negrito = font();
    negrito.setBold(true);

    m_lbREF = new QLabel(this);
    m_lbREF->setObjectName(QStringLiteral("lbREF"));
    m_lbREF->setFont(negrito);
    m_lbREF->setWordWrap(true);
    m_lbREF->setAlignment(Qt::AlignCenter);
    v->addWidget(m_lbREF);

    // The model (its own list: any family can be looked at) and the kind of board.
    auto* linha = new QHBoxLayout;
    linha->setSpacing(8);
    m_lbModelo = new QLabel(this);
    m_lbModelo->setObjectName(QStringLiteral("lbModelo"));
    m_comboAparelhos = new QComboBox(this);
    m_comboAparelhos->setObjectName(QStringLiteral("ComboAparelhos"));
    m_comboAparelhos->addItems(FamiliasModelo());
    m_comboAparelhos->setMinimumWidth(Twips(1700));
    m_botao1 = new QPushButton(QStringLiteral("INT."), this);
    m_botao1->setObjectName(QStringLiteral("Botao1"));
    m_botao2 = new QPushButton(QStringLiteral("QUAL."), this);
    m_botao2->setObjectName(QStringLiteral("Botao2"));
    // A QButtonGroup is exclusive by default, so checking one button unchecks the other.
    auto* grupo = new QButtonGroup(this);
    for (QPushButton* b : {m_botao1, m_botao2}) {
        // The pressed one stays down: the kind on show is always visible.
        b->setCheckable(true);
        b->setMinimumSize(Twips(1200), Twips(400));
        grupo->addButton(b);
    }
    m_botao1->setChecked(true);
    linha->addWidget(m_lbModelo);
    linha->addWidget(m_comboAparelhos);
    linha->addSpacing(12);
    linha->addWidget(m_botao1);
    linha->addWidget(m_botao2);
    linha->addStretch(1);
    v->addLayout(linha);
    // QComboBox emits activated only for a choice the user makes, so the setCurrentText in the
    // constructor does not run a second query.
    connect(m_comboAparelhos, &QComboBox::activated, this, &RFs_Esq::Consulta);
    connect(m_botao1, &QPushButton::clicked, this, [this] { escolheTipo(ValoresRF::SeletorInt); });
    connect(m_botao2, &QPushButton::clicked, this, [this] { escolheTipo(ValoresRF::SeletorQual); });

    m_grade = new QTableWidget(0, TotalColunas, this);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setAlternatingRowColors(true);
    m_grade->verticalHeader()->hide();
    QHeaderView* cabecalho = m_grade->horizontalHeader();
    cabecalho->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column fits its contents, except the Malha column, which takes whatever width is left
    // over.
    cabecalho->setSectionResizeMode(ColMalha, QHeaderView::Stretch);
    v->addWidget(m_grade, 1);

    m_lbNota = new QLabel(this);
    m_lbNota->setObjectName(QStringLiteral("lbNota"));
    m_lbNota->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_lbNota->setFont(negrito);
    m_lbNota->hide();
    v->addWidget(m_lbNota);
}

void RFs_Esq::aplicaTextos() {
    setWindowTitle(Traduz(QStringLiteral("TensoesRF")) + QStringLiteral(" - Voltrace Tarsel"));
    m_lbREF->setText(Traduz(QStringLiteral("VALORES DE REFERÊNCIA RF")));
    m_lbModelo->setText(Traduz(QStringLiteral("Modelo:")));
    m_grade->setHorizontalHeaderLabels({QStringLiteral("Modelo"), Traduz(QStringLiteral("Malha")),
                                        Traduz(QStringLiteral("Componente")), Traduz(QStringLiteral("Referência")),
                                        QStringLiteral("Tipo")});
    m_lbNota->setText(Traduz(QStringLiteral("MODELO NAO ENCONTRADO")));
}

void RFs_Esq::posiciona(QWidget* janela, const QSize& area) {
    posicionaNoMeio(janela, area, LarguraTela, AlturaTela);
}

void RFs_Esq::escolheTipo(int seletor) {
    m_seletor = seletor;
    (seletor == ValoresRF::SeletorQual ? m_botao2 : m_botao1)->setChecked(true);
    Consulta();
}

void RFs_Esq::Consulta() {
    const QString modelo = m_comboAparelhos->currentText();
    // With an empty model text there is nothing to look up, so the grid and the note are left as
    // they were.
    if (modelo.isEmpty())
        return;
    QList<ValoresRF::LinhaRf> linhas;
    try {
        // A read-only database connection is opened for each query. If it throws, the error box is
        // shown and the previous rows stay on screen.
        Banco banco({}, Banco::Modo::SomenteLeitura);
        linhas = ValoresRF::Consulta(banco, modelo, m_seletor);
    } catch (const ErroVB& e) {
        dialogos().erro(e.numero(), e.descricao());
        return;
    }
    // setRowCount drops the old rows and setItem replaces the items in the cells. For example, 3
    // rows followed by a query with no results leaves an empty grid with the note shown.
    m_grade->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const ValoresRF::LinhaRf& l = linhas.at(i);
        const QString valores[TotalColunas] = {l.modelo, l.malha, l.componente, l.valor, l.tipo};
        for (int c = 0; c < TotalColunas; ++c)
            m_grade->setItem(i, c, new QTableWidgetItem(valores[c]));
    }
    // A reference database without this family's values says so instead of an empty grid.
    m_lbNota->setVisible(linhas.isEmpty());
}

} // namespace tarsel
