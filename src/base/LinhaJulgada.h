#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tarsel {

// What a reading says of one line, for every screen that judges: rails, chips and function tests.
// Colours and marks belong to the views (the palette of the screen framework), never to the verdict.
enum class Veredito {
    SemJuizo,    // shown only: the screen does not judge this line
    Dentro,      // within its reference or tolerance
    Fora,        // outside it (high, low, failed)
    SemMedicao,  // the answer holds no value for the line ("*", "Sem Medição", "**", a missing line)
    SemResposta, // the phone sent nothing for the whole reading: nothing was judged
};

// Only a line judged within its reference passes; a line without a reading never does.
constexpr bool Aprovada(Veredito v) {
    return v == Veredito::Dentro;
}
// A reading exists for the line (judged or shown only).
constexpr bool TemLeitura(Veredito v) {
    return v == Veredito::SemJuizo || v == Veredito::Dentro || v == Veredito::Fora;
}

// One judged line, as plain values: the texts exactly as the screen shows them.
struct LinhaJulgada {
    QString nome;       // the line's name: a rail output ("BUCK0"), a chip line key, a test name
    QString leitura;    // the reading text as shown ("1.23 V", "12,3 mA", "*", "Sem Medição*", "**")
    QString unidade;    // "V", "mA", "%", ... when the screen states it apart; empty otherwise
    QString referencia; // the reference text as shown, empty when none
    QString desvio;     // the deviation text ("-3.5 %"), empty when none
    Veredito veredito = Veredito::SemJuizo;
    QString malha;       // the net or circuit the line belongs to (rails), empty otherwise
    QString complemento; // a second reading shown beside the first (the current of a PMU rail), or empty
    qint64 id = 0;       // the stored row behind the line (rail rows of Master), 0 when none

    bool operator==(const LinhaJulgada& o) const {
        return nome == o.nome && leitura == o.leitura && unidade == o.unidade && referencia == o.referencia &&
               desvio == o.desvio && veredito == o.veredito && malha == o.malha && complemento == o.complemento &&
               id == o.id;
    }
};

// A whole reading of one screen: its judged lines in the order shown, and the screen's notes.
struct LeituraJulgada {
    QList<LinhaJulgada> linhas;
    QStringList notas;
    // The phone sent nothing: the lines are left unjudged and the screen says so once.
    bool semResposta = false;

    // Every judged line passes (lines shown only are ignored); false with no judged line at all.
    bool aprovada() const;
    // The lines whose verdict is `v`.
    QList<LinhaJulgada> com(Veredito v) const;
};

// The phone sent nothing: the answer holds no more than blanks and line breaks (a silent line leaves the
// console with its one line break). Such an answer is no reading at all, never a board whose lines are
// all missing.
bool SemResposta(const QString& resposta);

} // namespace tarsel
