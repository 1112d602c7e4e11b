// The rail read of one screen (TARSEL_FUZZ_TELA) on any converter report: every row of a small table
// of real line codes and references is read from the answer and judged; no line without a reading passes.

#include "Entrada.h"

#include "rails/LeituraRails.h"
#include "rails/MarcadoresRail.h"

#include <cstdio>
#include <cstdlib>

using namespace tarsel;

namespace {

LinhaRail linha(const char* refT, const char* refV, const char* orig = "", const char* malha = "") {
    static qint64 id = 0;
    LinhaRail l;
    l.id = ++id;
    l.RefT = QString::fromLatin1(refT);
    l.RefV = QString::fromLatin1(refV);
    l.Orig = QString::fromLatin1(orig);
    l.Malha = QString::fromLatin1(malha);
    return l;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static const QList<LinhaRail> linhas = {
        linha("0", "0.750"),
        linha("1", "1.100"),
        linha("5", "1.800"),
        linha("13", "1.8"),
        linha("20", "12,3"),
        linha("40", "3.000"),
        linha("45", "0"),
        linha("60", "abc"),
        linha("81", "1.200"),
        linha("82", "3"),
        linha("2", "1.05", "PP_X", "X"),
    };
    const int decimais = fuzz::Escolha(tamanho, 16);
    const LeituraRails r = LeRails(TARSEL_FUZZ_TELA, fuzz::TextoAparelho(dados, tamanho), QStringLiteral("A1778"),
                                   linhas, {1 + decimais % 3, decimais / 4}, decimais % 11);
    // A line without a reading is never a pass, whatever deviation it was given.
    for (const LinhaJulgada& l : r.julgada.linhas) {
        if (SemLeitura(l.leitura) && Aprovada(l.veredito)) {
            std::fprintf(stderr, "broken: a line without a reading passed: %s\n", qPrintable(l.nome));
            std::abort();
        }
    }
    return 0;
}
