#pragma once

#include "base/LinhaJulgada.h"

#include <QSet>
#include <QString>
#include <QVector>

namespace tarsel {

// How a chip line's value is judged.
enum class RegraChip {
    Nenhuma,        // shown only
    DesvioMinimo,   // within when the whole deviation from `referencia` is at least `limite`, else low
    DesvioAcima,    // within when the whole deviation is above `limite`, else low
    SempreAceita,   // always within once measured
    BrancoSeBaixa,  // not judged while the low marker `marcador` is showing, else within
    DesvioDentro,   // within when the whole deviation lies strictly within ±`limite`, else out
    AbaixoDoLimite, // within while under the limit `referencia`, else out
};

// What a line whose value is missing shows.
enum class AusenteChip {
    SemMedicao, // the translation of "Sem Medição"
    Traco,      // "-" and the unit
};

enum class FormatoChip {
    Valor,      // the value as read
    UmaDecimal, // one decimal, "." as separator
};

// One line of a chip screen: its name in the judged reading, its key in the answer, and how it is judged.
struct LinhaChip {
    QString nome = {};
    QString chave = {};
    QString unidade = {}; // appended to the value: " V", " mA", " º"
    FormatoChip formato = FormatoChip::Valor;
    RegraChip regra = RegraChip::Nenhuma;
    QString referencia = {};
    int limite = 0;
    int marcador = 0; // the low marker this line shows when it is low, or reads for BrancoSeBaixa; 0 for none
    // The deviation from `referencia` in percent ("… %") goes with the reading.
    bool comDesvio = false;
    // The deviation is cut to its whole part before it is compared (AbaixoDoLimite may compare it whole).
    bool desvioCortado = true;
    AusenteChip ausente = AusenteChip::SemMedicao;
};

// A chip screen's reading: one judged line per line of its table, in the table's order, the low markers to
// show, and the judged lines that did not pass (out, or not measured). A line without a value is not
// measured; an answer with nothing in it is no answer (`julgada.semResposta`): every line is left unjudged
// then, with no text, no marker and no failure.
struct LeituraChip {
    LeituraJulgada julgada;
    QSet<int> baixas;
    QSet<QString> reprovadas;
};

// Reads every line of `linhas` from the answer, in order (a later line may look at an earlier line's
// low marker).
LeituraChip LeChip(const QString& resposta, const QVector<LinhaChip>& linhas, bool timeoutSemMedicao = true);

// The line called `nome`, or nothing.
const LinhaJulgada* LinhaPorNome(const LeituraJulgada& leitura, const QString& nome);

} // namespace tarsel
