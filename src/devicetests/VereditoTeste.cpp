/*
 * Shows a test judgement on labels that it creates on the parent widget and the screen lays out.
 * mostra keeps the judgement, draws its mark and fills the state, name and remark labels, while
 * limpa clears them all. The name label exists only when comNome was given.
 */
#include "devicetests/VereditoTeste.h"

#include <QLabel>

namespace tarsel {

VereditoTeste::VereditoTeste(QWidget* pai, int tamanho, bool comNome)
    : m_marcas(pai, tamanho)
    , m_lbStatus(new QLabel(pai))
    , m_lbStatus2(new QLabel(pai)) {
    QFont negrito = pai->font();
    negrito.setBold(true);
    if (comNome) {
        m_lbIC = new QLabel(pai);
        m_lbIC->setObjectName(QStringLiteral("lbIC"));
        m_lbIC->setFont(negrito);
    }
    m_lbStatus->setObjectName(QStringLiteral("lbStatus"));
    m_lbStatus->setFont(negrito);
    m_lbStatus2->setObjectName(QStringLiteral("lbStatus2"));
    m_lbStatus2->setWordWrap(true);
    // The remark stays hidden until mostra is called with completo; limpa hides it again.
    m_lbStatus2->hide();
}

void VereditoTeste::mostra(const JulgamentoTeste& j, bool completo) {
    m_julgamento = j;
    m_marcas.mostra(j.veredito());
    if (j.leitura.semResposta) {
        // Nothing came back: nothing is judged, and the row says why.
        m_lbStatus->setText(j.leitura.notas.value(0));
        return;
    }
    if (j.leitura.linhas.isEmpty())
        return;
    const LinhaJulgada l = j.linha();
    m_lbStatus->setText(l.leitura);
    if (m_lbIC)
        m_lbIC->setText(l.nome);
    if (completo)
        m_lbStatus2->show();
}

void VereditoTeste::limpa() {
    m_julgamento = {};
    m_marcas.limpa();
    m_lbStatus->clear();
    if (m_lbIC)
        m_lbIC->clear();
    m_lbStatus2->hide();
}

} // namespace tarsel
