#pragma once

#include "devicetests/JulgamentoTeste.h"
#include "tela/MarcasVeredito.h"

class QLabel;
class QWidget;

namespace tarsel {

// The verdict row of a single-command test screen (IC, RAM, NAND): the tick or the cross, the name of the
// component judged ("lbIC", when the screen shows it), the state ("lbStatus") and the remark that other pins
// need checking too ("lbStatus2"). The screen lays the labels out; this shows a judgement on them.
class VereditoTeste {
public:
    // Bold labels on `pai`, the marks drawn at `tamanho` pixels; without `comNome` there is no name label.
    VereditoTeste(QWidget* pai, int tamanho, bool comNome);

    QLabel* OK() const { return m_marcas.ok(); }
    QLabel* NO() const { return m_marcas.no(); }
    QLabel* lbIC() const { return m_lbIC; }
    QLabel* lbStatus() const { return m_lbStatus; }
    QLabel* lbStatus2() const { return m_lbStatus2; }
    const JulgamentoTeste& julgamento() const { return m_julgamento; }

    // A judged line: its mark, its reading as the state, its name, and the remark when `completo`. A phone
    // that sent nothing: its note as the state, nothing else. A reading without a line: nothing.
    void mostra(const JulgamentoTeste& j, bool completo = true);
    void limpa();

private:
    MarcasVeredito m_marcas;
    QLabel* m_lbIC = nullptr;
    QLabel* m_lbStatus;
    QLabel* m_lbStatus2;
    JulgamentoTeste m_julgamento;
};

} // namespace tarsel
