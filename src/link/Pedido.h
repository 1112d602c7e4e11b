#pragma once

#include "base/CodigosTela.h"

#include <QString>

namespace tarsel {

// How the link tells that an answer is complete.
enum class FimResposta {
    // An empty poll after the sixth, or the BOX model's poll limit. With BOX model 1 a first poll that
    // already brings the prompt ends it there (never for the model query, whose echo comes first).
    Comum,
    // A poll after the first that brings the prompt, more than 100 polls, or the poll limit: for an answer
    // that pauses before it ends, as the battery's gas gauge does.
    Prompt,
};

// One command for the line: what goes out, who receives its answer, how its end is told, and whether the
// receiver sees the answer grow.
struct Pedido {
    QString comando;                      // without line end
    int TelaAtiva = CodigosTela::Nenhuma; // the router entry that receives the answer; Nenhuma: nobody
    FimResposta fim = FimResposta::Comum;
    bool EspelhoAtivo = false; // the receiver gets each chunk as it arrives (Roteador::Espelho)
};

} // namespace tarsel
