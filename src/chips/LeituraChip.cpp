/*
 * Turns a device's answer into judged lines. LeChip checks once whether the answer is empty. It
 * then walks the table in order: mede pulls each value with ValorChip, adds the deviation text and
 * asks julga for a verdict, and semValor fills the line when no value comes out or reading throws
 * ErroVB. The low-marker set is shared across the loop, so a BrancoSeBaixa line sees only markers
 * set by earlier lines. Lines that have a rule and end out or unmeasured are gathered by name as
 * failed.
 */
#include "chips/LeituraChip.h"

#include "base/ErroVB.h"
#include "base/Traducao.h"
#include "base/Valores.h"
#include "chips/ValorChip.h"

namespace tarsel {

namespace {
// The verdict of a measured value; marks the line's low marker when it is low.
Veredito julga(const LinhaChip& l, const QString& valor, QSet<int>& baixas) {
    // Every failing rule goes through here, so a line's marker and its Fora verdict always come
    // together; marker 0 means none and is not stored.
    auto baixa = [&] {
        if (l.marcador > 0)
            baixas.insert(l.marcador);
        return Veredito::Fora;
    };
    switch (l.regra) {
    case RegraChip::Nenhuma:
        return Veredito::SemJuizo;
    case RegraChip::SempreAceita:
        return Veredito::Dentro;
    case RegraChip::BrancoSeBaixa:
        // Only markers already set by earlier lines count, so the line owning the marker must come
        // before this one in the table.
        return baixas.contains(l.marcador) ? Veredito::SemJuizo : Veredito::Dentro;
    case RegraChip::DesvioMinimo:
        return DesvioInteiro(valor, l.referencia) >= l.limite ? Veredito::Dentro : baixa();
    case RegraChip::DesvioAcima:
        return DesvioInteiro(valor, l.referencia) > l.limite ? Veredito::Dentro : baixa();
    case RegraChip::DesvioDentro: {
        const int d = DesvioInteiro(valor, l.referencia);
        // Worked case with limite 10: a whole deviation of 9 or -9 is within, while 10 or -10 is
        // out.
        return d > -l.limite && d < l.limite ? Veredito::Dentro : baixa();
    }
    case RegraChip::AbaixoDoLimite: {
        // Here referencia acts as a limit and a negative deviation means under it. A value 0.4 %
        // under the limit is out when cut (0 is not below 0), but within when the fraction is
        // kept.
        const double d = l.desvioCortado ? DesvioInteiro(valor, l.referencia) : DesvioNumero(valor, l.referencia);
        return d < 0 ? Veredito::Dentro : baixa();
    }
    }
    // Reached only for a rule value outside the listed ones.
    return Veredito::SemJuizo;
}

// Fills the reading, deviation and verdict of a line with a value; false when it has none.
bool mede(const LinhaChip& l, const QString& resposta, bool timeoutSemMedicao, QSet<int>& baixas, LinhaJulgada& j) {
    // One unreadable line never stops the others: it shows as not measured.
    try {
        QString valor = ValorChip(resposta, l.chave, timeoutSemMedicao);
        // "-" from ValorChip means the key gave no value, and the caller then builds the line with
        // semValor.
        if (valor == QLatin1String("-"))
            return false;
        if (l.comDesvio)
            j.desvio = DesvioPercentual(valor, l.referencia) + QStringLiteral(" %");
        j.veredito = julga(l, valor, baixas);
        j.leitura = (l.formato == FormatoChip::UmaDecimal ? UmaDecimal(valor) : valor) + l.unidade;
        return true;
    } catch (const ErroVB&) {
        return false;
    }
}

LinhaJulgada semValor(const LinhaChip& l) {
    LinhaJulgada j;
    j.nome = l.nome;
    j.referencia = l.referencia;
    j.veredito = Veredito::SemMedicao;
    j.leitura =
        l.ausente == AusenteChip::Traco ? QStringLiteral("-") + l.unidade : Traduz(QStringLiteral("Sem Medição"));
    return j;
}
} // namespace

LeituraChip LeChip(const QString& resposta, const QVector<LinhaChip>& linhas, bool timeoutSemMedicao) {
    LeituraChip leitura;
    LeituraJulgada& julgada = leitura.julgada;
    julgada.semResposta = SemResposta(resposta);
    for (const LinhaChip& l : linhas) {
        LinhaJulgada j;
        j.nome = l.nome;
        j.referencia = l.referencia;
        if (julgada.semResposta)
            j.veredito = Veredito::SemResposta;
        else if (!mede(l, resposta, timeoutSemMedicao, leitura.baixas, j))
            j = semValor(l);
        // A judged line passes only within its reference: one without a reading never does.
        if (l.regra != RegraChip::Nenhuma && (j.veredito == Veredito::Fora || j.veredito == Veredito::SemMedicao))
            leitura.reprovadas.insert(l.nome);
        julgada.linhas.append(j);
    }
    return leitura;
}

// The pointer points into leitura.linhas and stays valid only while that reading lives unchanged;
// with duplicate names the first line wins.
const LinhaJulgada* LinhaPorNome(const LeituraJulgada& leitura, const QString& nome) {
    for (const LinhaJulgada& l : leitura.linhas)
        if (l.nome == nome)
            return &l;
    return nullptr;
}

} // namespace tarsel
