#pragma once

#include "chips/LeituraChip.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace tarsel {

// The USB interface chip's supplies, read from the converter report: three rails, two of them judged.
namespace RegrasTristar {

inline const QString Comando = QStringLiteral("pmuadc --read all");

// Rows 1 and 2 are judged (the row number is the line's marker); row 3 is the accessory rail, shown only.
constexpr int Linhas = 3;
constexpr int Julgadas = 2;

// The window title: "Hydra - Voltrace Tarsel" on the families that carry Hydra, else "Tristar - Voltrace Tarsel".
QString Titulo(const QString& familia);

// The chip's designator on the board; empty for a model the screen does not know.
QString Designador(const QString& modelo);
// The rail names of rows 1 to 3 for the model.
QStringList NomesMalhas(const QString& modelo);
// The six lines read for the model, voltage and current of each row: "ldo" and "ildo" (the chip's own
// supply, row 1), "buck3" and "ibuck3" (the memory buck, row 2), "ldo6" and "ildo6" (the accessory rail).
QVector<LinhaChip> LinhasDoModelo(const QString& modelo);

struct LeituraTristar {
    LeituraChip leitura;
    QSet<int> aprovadas;  // judged rows that passed
    QSet<int> reprovadas; // judged rows that failed
    bool falhou() const { return !reprovadas.isEmpty(); }
};
LeituraTristar Le(const QString& modelo, const QString& resposta);

} // namespace RegrasTristar

} // namespace tarsel
