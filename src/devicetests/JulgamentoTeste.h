#pragma once

#include "base/LinhaJulgada.h"

#include <QString>

namespace tarsel {

// What one look at the answer of a single-command function test decides (IC, RAM, NAND, codec): still
// waiting, or a finished reading of at most one judged line. Waiting is no verdict: the screen's timer
// looks again. A finished reading without a line ended without a verdict (an answer that proves nothing);
// one marked `semResposta` got nothing at all from the phone, and its note says so.
struct JulgamentoTeste {
    bool aguarda = false;
    LeituraJulgada leitura;

    // Too short to judge yet.
    static JulgamentoTeste Espera();
    // The phone sent nothing: no line, the no-answer note.
    static JulgamentoTeste NaoRespondeu();
    // Finished, with no verdict to show.
    static JulgamentoTeste SemVeredito();
    // Finished with one judged line.
    static JulgamentoTeste Linha(const LinhaJulgada& linha);
    // The usual line of these tests: `nome`, and "Comunicação OK" (within) or "Sem Comunicação" (outside) in the
    // current language.
    static JulgamentoTeste Comunicacao(const QString& nome, bool comunicou);

    // The verdict to show: the line's, SemResposta when the phone sent nothing, SemJuizo without a line.
    Veredito veredito() const;
    // The judged line, or an empty one when there is none.
    LinhaJulgada linha() const;

    // "Comunicação OK" or "Sem Comunicação" in the current language: the reading of a chip asked to answer.
    static QString TextoComunicacao(bool comunicou);
    // The note of a reading the phone did not answer at all, in the current language.
    static QString TextoSemResposta();
};

} // namespace tarsel
