/*
 * Turns one report answer into judged lines and the values to store. A ParseRails built for the
 * screen and model reads each rail row in turn; each reading is kept by row id and judged. The PMU
 * screen then keeps only its reference rows, with their currents beside them. A parse that refuses
 * the answer, or an ErroVB from any row, ends the read early.
 */
#include "rails/LeituraRails.h"

#include "rails/ChaveBist.h"
#include "rails/CorrentesPMU.h"
#include "rails/JulgamentoRail.h"
#include "rails/ParseRails.h"

namespace tarsel {

namespace {
LinhaJulgada julga(const LinhaRail& linha, const LeituraRail& leitura, double tolerancia) {
    LinhaJulgada l;
    l.nome = linha.Orig;
    l.leitura = leitura.Leitura;
    l.referencia = linha.Ref;
    l.desvio = leitura.Porc;
    l.veredito = JulgamentoRail::veredito(leitura.Leitura, leitura.Porc, tolerancia);
    l.malha = linha.Malha;
    l.id = linha.id;
    return l;
}

// The PMU screen's lines: the rows with a reference value. A row without a deviation (a current, or a
// value that timed out) goes beside every line whose name it fits (CorrentesDasLinhas).
QList<LinhaJulgada> linhasPMU(const QList<LinhaRail>& linhas, const QList<LinhaJulgada>& julgadas) {
    QList<LinhaJulgada> r;
    QStringList nomes;
    QList<CorrenteRail> correntes;
    for (int i = 0; i < julgadas.size(); ++i) {
        const LinhaJulgada& l = julgadas.at(i);
        // julgadas was filled in the same order as linhas, so index i of both is the same row.
        if (!linhas.at(i).RefV.isEmpty()) {
            r << l;
            nomes << l.nome;
        }
        if (l.desvio.isEmpty())
            correntes.append({l.nome, l.leitura});
    }
    const QList<std::optional<QString>> porLinha = CorrentesDasLinhas(nomes, correntes);
    // porLinha is read by the index of r, because nomes was filled alongside r.
    for (int i = 0; i < r.size(); ++i)
        r[i].complemento = porLinha.at(i).value_or(QString());
    return r;
}
} // namespace

LeituraRails LeRails(TelaRail tela, const QString& resposta, const QString& modelo, const QList<LinhaRail>& linhas,
                     DecimaisRail decimais, double tolerancia) {
    LeituraRails r;
    const ParseRails parse(tela, modelo, decimais.volt, decimais.amp);
    if (!parse.parseia(resposta)) {
        r.julgada.semResposta = true;
        return r;
    }
    QList<LinhaJulgada> julgadas;
    for (const LinhaRail& linha : linhas) {
        if (parse.semChave(linha))
            r.julgada.notas << NotaSemChave(linha.RefT);
        try {
            const LeituraRail leitura = parse.le(linha, resposta);
            r.mestre.append({linha.id, leitura});
            julgadas << julga(linha, leitura, tolerancia);
        } catch (const ErroVB& e) {
            // Returning here leaves julgada without lines, while mestre keeps the rows read before
            // the failing one.
            r.erro = e;
            return r;
        }
    }
    r.julgada.linhas = tela == TelaRail::PMU ? linhasPMU(linhas, julgadas) : julgadas;
    return r;
}

} // namespace tarsel
