#pragma once

// A verdict as a word, for the tables of the rail tests ("within", "outside", "no reading", ...).

#include "base/LinhaJulgada.h"

#include <QString>

namespace tarsel::teste {

inline QString NomeVeredito(Veredito v) {
    switch (v) {
    case Veredito::Dentro:
        return QStringLiteral("within");
    case Veredito::Fora:
        return QStringLiteral("outside");
    case Veredito::SemMedicao:
        return QStringLiteral("no reading");
    case Veredito::SemJuizo:
        return QStringLiteral("shown only");
    case Veredito::SemResposta:
        break;
    }
    return QStringLiteral("no answer");
}

} // namespace tarsel::teste
