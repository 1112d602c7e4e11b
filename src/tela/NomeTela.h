#pragma once

#include <QString>

namespace tarsel {

// The names screens are registered and opened by, also their object names. The open flags and the stored
// settings use them: they never change. Each screen's descriptor (src/app/Telas.cpp) takes its name from
// here, and a screen that opens another one names it with these.
namespace NomeTela {
inline const QString Master = QStringLiteral("Master");
inline const QString IC = QStringLiteral("IC");
inline const QString VCores = QStringLiteral("VCores");
inline const QString BuckLdo = QStringLiteral("BuckLdo");
inline const QString Nand = QStringLiteral("Nand");
inline const QString RFs = QStringLiteral("RFs");
inline const QString RFs_Esq = QStringLiteral("RFs_Esq");
inline const QString Sobre = QStringLiteral("Sobre");
inline const QString Displays = QStringLiteral("Displays");
inline const QString Codec = QStringLiteral("Codec");
inline const QString I2C = QStringLiteral("I2C");
inline const QString Chestnut = QStringLiteral("Chestnut");
inline const QString BuckTeste = QStringLiteral("BuckTeste");
inline const QString Tigris = QStringLiteral("Tigris");
inline const QString Acorn = QStringLiteral("Acorn");
inline const QString PMU = QStringLiteral("PMU");
inline const QString Tristar = QStringLiteral("Tristar");
inline const QString Bateria = QStringLiteral("Bateria");
inline const QString Outros = QStringLiteral("Outros");
// The saved-answer editor, opened from the console's maintenance buttons.
inline const QString EditorDados = QStringLiteral("EditorDados");
// The shell's help list beside the console.
inline const QString fmHelp = QStringLiteral("fmHelp");
} // namespace NomeTela

} // namespace tarsel
