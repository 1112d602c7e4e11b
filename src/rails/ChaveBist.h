#pragma once

#include <QString>
#include <optional>

namespace tarsel {

// Line key of a rail's line code (column RefT), e.g. "0" -> "BIST buck0:", "20" -> "ibuck0:".
// Codes are compared as text; nothing for a code without a key.
std::optional<QString> ChaveLinha(const QString& codigo);

// What a read says of a row whose code has no key: "NOT " + code. The screen shows it in a box.
QString NotaSemChave(const QString& codigo);

} // namespace tarsel
