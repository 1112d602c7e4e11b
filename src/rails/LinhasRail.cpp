/*
 * Reads and writes the reading columns of Master's rail rows. linhasDaLeitura loads the rows a
 * read needs. gravaLeitura clears every row's Leitura and Porc and writes the new values inside
 * one transaction. The recording helpers copy the reading into, or blank, column G1, G2 or G3 for
 * chosen rows. geracao returns how many clearings LimpaLeituras has started in this process.
 */
#include "rails/LinhasRail.h"

#include "base/ErroVB.h"
#include "rails/ConsultaRail.h"
#include "store/Banco.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tarsel {

namespace {
quint64 limpezas = 0;
}

quint64 LinhasRail::geracao() {
    return limpezas;
}

void LinhasRail::LimpaLeituras() {
    Banco b;
    LimpaLeituras(b);
}

void LinhasRail::LimpaLeituras(Banco& b) {
    // Counted before the statement: a clearing that fails leaves the values shown unbacked, never the
    // other way round.
    ++limpezas;
    b.executa(QStringLiteral("update Master set Leitura = '', Porc = ''"));
}

QList<LinhaRail> LinhasRail::linhasDaLeitura(Banco& b, const QString& modelo, int tipo) {
    QSqlQuery q = ConsultaRail::leitura(modelo, tipo).executa(b);
    const QSqlRecord r = q.record();
    // Columns are looked up by name once, before the loop, because "rowid, *" places them
    // according to Master's layout.
    const int orig = r.indexOf(QStringLiteral("Orig"));
    const int malha = r.indexOf(QStringLiteral("Malha"));
    const int ci = r.indexOf(QStringLiteral("Ci"));
    const int refT = r.indexOf(QStringLiteral("RefT"));
    const int refV = r.indexOf(QStringLiteral("RefV"));
    const int ref = r.indexOf(QStringLiteral("Ref"));
    QList<LinhaRail> linhas;
    while (q.next()) {
        LinhaRail l;
        l.id = q.value(ConsultaRail::ColunaId).toLongLong();
        l.Orig = q.value(orig).toString();
        l.Malha = q.value(malha).toString();
        l.Ci = q.value(ci).toString();
        l.RefT = q.value(refT).toString();
        l.RefV = q.value(refV).toString();
        l.Ref = q.value(ref).toString();
        linhas << l;
    }
    return linhas;
}

void LinhasRail::escreveLeituras(Banco& b, const QList<QPair<qint64, LeituraRail>>& leituras) {
    // An empty text is stored as '' (not NULL): the PMU screen selects its current rows by Porc = ''.
    const QString sql = QStringLiteral("update Master set Leitura = coalesce(?, ''), Porc = coalesce(?, '') "
                                       "where rowid = ?");
    for (const auto& [id, leitura] : leituras)
        b.executa(sql, {leitura.Leitura, leitura.Porc, id});
}

void LinhasRail::gravaLeitura(const QList<QPair<qint64, LeituraRail>>& leituras) {
    // One transaction: SQLite syncs the disk once, and no other screen sees the table half written.
    Banco b;
    Banco::Transacao t(b);
    // Clearing first means a row missing from `leituras` ends with an empty Leitura and Porc, not
    // a value from an earlier read.
    LimpaLeituras(b);
    escreveLeituras(b, leituras);
    t.fim();
}

void LinhasRail::atualizaGravacao(int n, const QList<qint64>& linhas, bool copia) {
    // Only G1 to G3 are accepted. The column name is built into the SQL text, so any other number
    // is refused before a connection is opened.
    if (n < 1 || n > 3)
        throw ErroVB(9, QStringLiteral("G%1: subscript out of range").arg(n));
    const QString sql = copia ? QStringLiteral("update Master set G%1 = Leitura where rowid = ?").arg(n)
                              : QStringLiteral("update Master set G%1 = '' where rowid = ?").arg(n);
    Banco b;
    Banco::Transacao t(b);
    // Every id gets the same statement. Ids that match no row change nothing.
    for (const qint64 id : linhas)
        b.executa(sql, {id});
    t.fim();
}

void LinhasRail::copiaParaGravacao(int n, const QList<qint64>& linhas) {
    atualizaGravacao(n, linhas, true);
}

void LinhasRail::apagaGravacao(int n, const QList<qint64>& linhas) {
    atualizaGravacao(n, linhas, false);
}

} // namespace tarsel
