#pragma once

#include "report/DocumentoRelatorio.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

namespace tarsel {

// One entry k of a chip report: "M<k>" rail name, "L<k>" reading (with its current in brackets where
// the chip measures one), "R<k>" reference text, "P<k>" deviation, "I<k>" verdict.
struct EntradaRelatorioChip {
    QString malha = {};
    QString linha = {};         // the line whose reading is written
    QString linhaCorrente = {}; // the line whose reading is written after it as "   (…)"; none when empty
    QString referencia = {};    // as the report writes it ("6.0 V"), "-" for an entry without one
    bool comDesvio = false;     // the line's deviation is written; "-" when not
    int icone = -1;             // the pass icon whose visibility is the verdict; -1 for a fixed verdict
    QString statusFixo = {};    // the verdict of an entry without a pass icon ("1" or "3")
};

// What a chip screen shows when its report is asked for: the captions of its readings and deviations by
// line name, and the pass icons that show.
struct VistaChip {
    QMap<QString, QString> leituras;
    QMap<QString, QString> desvios;
    QSet<int> aprovados;
};

// The report pages of the chip screens: the entries in the page's order, then DATA, IDIOMA, MODELO and
// EMP. Captions are taken as the screen shows them (`vista`); a verdict is "1" when the entry's pass icon
// shows, else "0". The user's name goes as typed: a word such as "True" in it stays.
class RelatorioChip {
public:
    static const QString PaginaChestnut;
    static const QString PaginaAcorn;

    static QList<QPair<QString, QString>> pares(const QVector<EntradaRelatorioChip>& entradas, const VistaChip& vista,
                                                const QString& data, quint8 idioma, const QString& modelo,
                                                const QString& nome);
    // The full address on the report server (values encoded as every report does).
    static QString endereco(const QString& pagina, const QList<QPair<QString, QString>>& pares);
    // The address and the same report as a document (`numeroModelo` names the file).
    static RelatorioPronto prepara(const QString& pagina, const QList<QPair<QString, QString>>& pares,
                                   const QString& numeroModelo);
    // Today's short date of the system, as the reports write it.
    static QString dataDeHoje();
};

} // namespace tarsel
