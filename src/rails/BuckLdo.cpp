/*
 * Shows the phone's BUCK or LDO rails in the shared rail grid, in the columns listed below. Until
 * one of the two type buttons is pressed, the selection and variable frames stay hidden. Each
 * query passes tipo(), which follows the last button pressed, to the grid together with a sort
 * order. A third button opens the buck test screen, but only when the context provides it. All
 * three buttons are disabled while a reading runs.
 */
#include "rails/BuckLdo.h"

#include "base/Traducao.h"
#include "rails/MarcadoresRail.h"
#include "tela/ContextoTela.h"
#include "tela/Conversoes.h"
#include "tela/NomeTela.h"

#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarsel {

namespace {
QList<ModeloGradeRail::Coluna> colunasBuckLdo() {
    // Translated once and shared by the three recording headers, which differ only by the suffix
    // 1, 2 or 3.
    const QString gravacao = Traduz(QStringLiteral("Gravação"));
    return {
        {QStringLiteral("Modelo"), QStringLiteral("Modelo"), false},
        {QStringLiteral("Orig"), QStringLiteral("PMU"), true},
        {QStringLiteral("Malha"), Traduz(QStringLiteral("Malha")), true},
        {QStringLiteral("Leitura"), Traduz(QStringLiteral("Leitura")), true},
        {QStringLiteral("Ref"), Traduz(QStringLiteral("Referência")), true},
        {QStringLiteral("Porc"), QStringLiteral("%"), true},
        {QStringLiteral("Ci"), QStringLiteral("IC's"), true},
        {QStringLiteral("G1"), gravacao + QStringLiteral(" 1"), true},
        {QStringLiteral("G2"), gravacao + QStringLiteral(" 2"), true},
        {QStringLiteral("G3"), gravacao + QStringLiteral(" 3"), true},
        {QStringLiteral("RefV"), QStringLiteral("RefV"), false},
        {QStringLiteral("RefT"), QStringLiteral("RefT"), false},
        {QStringLiteral("Tipo"), QStringLiteral("Tipo"), false},
    };
}
} // namespace

// The two type buttons share the top row and the test button spans the row below. The grid is
// inserted at index 0, so it sits above the inherited controls.
BuckLdo::BuckLdo(ContextoTela& contexto)
    : TelaGradeRail(contexto, NomeTela::BuckLdo, TelaRail::BuckLdo, Codigo, QStringLiteral("Buck & Ldo - "),
                    colunasBuckLdo()) {
    auto* tipos = new QGridLayout;
    tipos->setSpacing(6);
    m_botao1 = new QPushButton(QStringLiteral("BUCK"), this);
    m_botao1->setObjectName(QStringLiteral("Botao1"));
    m_botao2 = new QPushButton(QStringLiteral("LDO"), this);
    m_botao2->setObjectName(QStringLiteral("Botao2"));
    m_botao3 = new QPushButton(QStringLiteral("BUCK TEST"), this);
    m_botao3->setObjectName(QStringLiteral("Botao3"));
    for (QPushButton* b : {m_botao1, m_botao2, m_botao3}) {
        b->setMinimumHeight(Twips(480));
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    tipos->addWidget(m_botao1, 0, 0);
    tipos->addWidget(m_botao2, 0, 1);
    tipos->addWidget(m_botao3, 1, 0, 1, 2);
    colunaControles()->insertLayout(0, tipos);
    connect(m_botao1, &QPushButton::clicked, this, [this] { escolheTipo(1); });
    connect(m_botao2, &QPushButton::clicked, this, [this] { escolheTipo(2); });
    connect(m_botao3, &QPushButton::clicked, this, &BuckLdo::abreBuckTeste);
    // Enabled only when the context has the buck test screen.
    m_botao3->setEnabled(temBuckTeste());

    // The options appear with the first type chosen.
    FrameSelecoes()->hide();
    frameVar()->hide();
    // Called after the frames are hidden, so the screen opens without its options.
    abre();
}

ConsultaRail BuckLdo::consultaInicial() const {
    return ConsultaRail::grade(modelo(), tipo(), OrdemRail::Orig);
}

ConsultaRail BuckLdo::consultaLeitura() const {
    return ConsultaRail::grade(modelo(), tipo(), OrdemRail::ModeloOrig);
}

// Malha falls through to the ModeloOrig order, the same one consultaLeitura uses.
ConsultaRail BuckLdo::consultaOrdem(Opcao opcao) const {
    switch (opcao) {
    case Opcao::Ic:
        return ConsultaRail::grade(modelo(), tipo(), OrdemRail::CiOrig);
    case Opcao::Porc:
        return ConsultaRail::grade(modelo(), tipo(), OrdemRail::PorcDesc);
    case Opcao::Malha:
        break;
    }
    return ConsultaRail::grade(modelo(), tipo(), OrdemRail::ModeloOrig);
}

// m_escolha is set first because tipo(), which every query below reads, depends on it.
void BuckLdo::escolheTipo(int escolha) {
    m_escolha = escolha;
    FrameSelecoes()->show();
    frameVar()->show();
    if (!ocioso())
        mostra(ConsultaRail::grade(modelo(), tipo(), OrdemRail::Orig));
    else
        PrePesquisa();
}

// All three are disabled so the type cannot change under a running reading.
void BuckLdo::aoIniciarLeitura() {
    for (QPushButton* b : {m_botao1, m_botao2, m_botao3})
        b->setEnabled(false);
}

void BuckLdo::aoTerminarLeitura() {
    m_botao1->setEnabled(true);
    m_botao2->setEnabled(true);
    // Availability is checked again instead of the button simply being re-enabled.
    m_botao3->setEnabled(temBuckTeste());
}

bool BuckLdo::temBuckTeste() const {
    return contexto().temTela(NomeTela::BuckTeste);
}

void BuckLdo::abreBuckTeste() {
    contexto().abreTela(NomeTela::BuckTeste);
}

} // namespace tarsel
