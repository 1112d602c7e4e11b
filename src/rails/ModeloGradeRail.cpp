/*
 * Loads Master rows into a Qt item model, one item per configured column, and lays over each row
 * the reading, deviation and verdict of the judged line with the same row id. defineJulgadas
 * stamps the judged lines with the LinhasRail clearing counter, and carrega drops them once that
 * counter has moved. Column 0 carries the row id under a private role, which ids() reads back.
 */
#include "rails/ModeloGradeRail.h"

#include "base/LinhaJulgada.h"
#include "rails/LinhasRail.h"
#include "store/Banco.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tarsel {

namespace {
// Row id role on column 0 items, kept apart from PapelVeredito (UserRole + 2).
constexpr int PapelId = Qt::UserRole + 1;
}

ModeloGradeRail::ModeloGradeRail(QList<Coluna> colunas, QObject* parent)
    : QStandardItemModel(0, int(colunas.size()), parent)
    , m_colunas(std::move(colunas)) {
    QStringList legendas;
    for (const Coluna& c : m_colunas)
        legendas << c.legenda;
    setHorizontalHeaderLabels(legendas);
}

// Matches the Master column name case-insensitively; -1 means the grid has no such column, which
// carrega and texto treat as absent.
int ModeloGradeRail::coluna(const QString& campo) const {
    for (int i = 0; i < m_colunas.size(); ++i) {
        if (m_colunas.at(i).campo.compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void ModeloGradeRail::defineJulgadas(const QList<LinhaJulgada>& linhas) {
    m_julgadas.clear();
    for (const LinhaJulgada& l : linhas)
        m_julgadas.insert(l.id, {l.leitura, l.desvio, int(l.veredito)});
    m_geracao = LinhasRail::geracao();
}

int ModeloGradeRail::veredito(int linha) const {
    if (linha < 0 || linha >= rowCount())
        return int(Veredito::SemJuizo);
    return item(linha, 0)->data(PapelVeredito).toInt();
}

void ModeloGradeRail::carrega(const ConsultaRail& consulta) {
    // Another read or a model change has cleared Master since: its rows no longer hold these values.
    if (m_geracao != LinhasRail::geracao())
        m_julgadas.clear();
    // Either may be -1 when the grid has no such column; the judged texts are then not written
    // there.
    const int leitura = coluna(QStringLiteral("Leitura"));
    const int porc = coluna(QStringLiteral("Porc"));
    QList<QList<QStandardItem*>> linhas;
    {
        Banco b(QString(), Banco::Modo::SomenteLeitura);
        QSqlQuery q = consulta.executa(b);
        const QSqlRecord r = q.record();
        QList<int> origem;
        for (const Coluna& c : m_colunas)
            origem << r.indexOf(c.campo);
        while (q.next()) {
            QList<QStandardItem*> itens;
            for (int i = 0; i < m_colunas.size(); ++i) {
                auto* item = new QStandardItem(origem.at(i) >= 0 ? q.value(origem.at(i)).toString() : QString());
                // Without ItemIsEditable the grid cannot change the texts read from Master.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                itens << item;
            }
            const qint64 id = q.value(ConsultaRail::ColunaId).toLongLong();
            itens.first()->setData(id, PapelId);
            const auto julgada = m_julgadas.constFind(id);
            const bool temJulgada = julgada != m_julgadas.constEnd();
            const int v = temJulgada ? julgada->veredito : int(Veredito::SemJuizo);
            // Every item carries the verdict, so a delegate can colour any cell by its own role;
            // veredito() reads column 0.
            for (QStandardItem* item : itens)
                item->setData(v, PapelVeredito);
            if (temJulgada && leitura >= 0)
                itens.at(leitura)->setText(julgada->leitura);
            if (temJulgada && porc >= 0)
                itens.at(porc)->setText(julgada->desvio);
            linhas << itens;
        }
    }
    // The rows are swapped only after the query has run and the database is closed, so an ErroVB
    // from executa leaves the old rows and the last query as they were.
    m_consulta = consulta;
    m_temConsulta = true;
    removeRows(0, rowCount());
    for (const auto& itens : linhas)
        appendRow(itens);
    emit carregada();
}

void ModeloGradeRail::atualiza() {
    if (m_temConsulta)
        carrega(m_consulta);
}

QList<qint64> ModeloGradeRail::ids() const {
    QList<qint64> r;
    r.reserve(rowCount());
    for (int i = 0; i < rowCount(); ++i)
        r << item(i, 0)->data(PapelId).toLongLong();
    return r;
}

QString ModeloGradeRail::texto(int linha, const QString& campo) const {
    const int c = coluna(campo);
    if (linha < 0 || linha >= rowCount() || c < 0)
        return {};
    return item(linha, c)->text();
}

} // namespace tarsel
