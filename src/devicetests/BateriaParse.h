#pragma once

#include "base/LinhaJulgada.h"

#include <QString>
#include <optional>

namespace tarsel {

// The battery reading: the two commands and how the gauge answer becomes the eight figures.
namespace BateriaParse {

inline const QString ComandoPropriedades = QStringLiteral("battery --properties");
// Two blanks after "device": the shell takes it as written.
inline const QString ComandoMedidor = QStringLiteral("device  --key GasGauge -p");

// Rows of the screen, top to bottom.
enum Linha : int {
    Saude = 0,
    Ciclos = 1,
    Porcentagem = 2,
    CapacidadeDesignada = 3,
    CapacidadeAtual = 4,
    Voltagem = 5,
    Corrente = 6,
    Temperatura = 7,
};
constexpr int TotalLinhas = 8;

// The caption key of each row.
QString ChaveDescricao(int linha);

// The value of `chave` on its line: the text between the double quotes after "chave ". Without the
// quotes, the rest of the line (trimmed). Nothing when the key is absent, its line is cut short (no line
// end) or the value is empty.
std::optional<QString> Valor(const QString& resposta, const QString& chave);

// Battery health: present full-charge capacity over design capacity, in whole percent, as "76 %".
// Nothing when either capacity is absent; an empty text when one is not a number in mAh or the design
// capacity is zero.
std::optional<QString> CalculaSaude(const QString& resposta);

// The eight figures of the gauge answer, one line per row in row order: named by the row's caption key,
// the reading as shown (" value"), shown only (SemJuizo). A missing figure reads "*" without a measurement
// (SemMedicao), and the note of `familia` comes with the reading. When the phone sent nothing at all the
// rows are left empty and unjudged (the reading is `semResposta`) and the note says the phone did not answer.
LeituraJulgada Organiza(const QString& resposta, const QString& familia);

// The note under the figures when one is missing: "* " and the upper-cased reason for that family.
QString Nota(const QString& familia);

} // namespace BateriaParse

} // namespace tarsel
