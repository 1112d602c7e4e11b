/*
 * Turns report entries and a screen view into the name/value pairs that both the report page and
 * its PDF use. pares numbers the entries from 1 and writes five keys per entry (M, L, R, P, I),
 * followed by the date, language, model and user name. prepara builds the address and a PDF
 * document from the same pairs, choosing the Acorn layout only for PaginaAcorn.
 */
#include "chips/RelatorioChip.h"

#include "report/EnderecoRelatorio.h"

#include <QDate>
#include <QLocale>

namespace tarsel {

const QString RelatorioChip::PaginaChestnut = QStringLiteral("relatorio/chest.php?");
const QString RelatorioChip::PaginaAcorn = QStringLiteral("relatorio/acorn.php?");

QList<QPair<QString, QString>> RelatorioChip::pares(const QVector<EntradaRelatorioChip>& entradas,
                                                    const VistaChip& vista, const QString& data, quint8 idioma,
                                                    const QString& modelo, const QString& nome) {
    QList<QPair<QString, QString>> r;
    const QString semValor = QStringLiteral("-");
    int k = 0;
    for (const EntradaRelatorioChip& e : entradas) {
        // Pre-increment makes the first entry's keys M1, L1, R1, P1 and I1.
        const QString n = QString::number(++k);
        // A line absent from the view gives an empty reading. A current line is appended in
        // parentheses, for example "6.012 V   (12 mA)".
        QString leitura = vista.leituras.value(e.linha);
        if (!e.linhaCorrente.isEmpty())
            leitura += QStringLiteral("   (") + vista.leituras.value(e.linhaCorrente) + QLatin1Char(')');
        // The verdict is written as the digit the page reads; the screens' "True"/"False" never reach the
        // text, so nothing else in the query (the user's name above all) is rewritten.
        const QString status = e.icone < 0
                                   ? e.statusFixo
                                   : (vista.aprovados.contains(e.icone) ? QStringLiteral("1") : QStringLiteral("0"));
        r.append({QStringLiteral("M") + n, e.malha});
        r.append({QStringLiteral("L") + n, leitura});
        r.append({QStringLiteral("R") + n, e.referencia.isEmpty() ? semValor : e.referencia});
        r.append({QStringLiteral("P") + n, e.comDesvio ? vista.desvios.value(e.linha) : semValor});
        r.append({QStringLiteral("I") + n, status});
    }
    r.append({QStringLiteral("DATA"), data});
    r.append({QStringLiteral("IDIOMA"), QString::number(idioma)});
    r.append({QStringLiteral("MODELO"), modelo});
    r.append({QStringLiteral("EMP"), nome});
    return r;
}

QString RelatorioChip::endereco(const QString& pagina, const QList<QPair<QString, QString>>& pares) {
    return EnderecoRelatorio::monta(pagina, pares);
}

RelatorioPronto RelatorioChip::prepara(const QString& pagina, const QList<QPair<QString, QString>>& pares,
                                       const QString& numeroModelo) {
    // Any page other than PaginaAcorn, including an unknown one, gets the Chestnut layout.
    const EspecieRelatorio e = pagina == PaginaAcorn ? EspecieRelatorio::Acorn : EspecieRelatorio::Chestnut;
    return {endereco(pagina, pares), DocumentoRelatorio::dosPares(e, pares, {}, numeroModelo)};
}

QString RelatorioChip::dataDeHoje() {
    // The text follows the system locale's short date format, so the same day can read differently
    // on two machines.
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

} // namespace tarsel
