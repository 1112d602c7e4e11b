#pragma once

#include "rails/ConsultaRail.h"

#include <QHash>
#include <QList>
#include <QStandardItemModel>
#include <QString>

namespace tarsel {

struct LinhaJulgada;

// The rows of a rail grid, copied from Master by a query. Each load opens the database, reads and closes
// it again, so the grid never holds a read lock while the parse and the recordings write the same rows.
// The reading and the deviation of a row the screen's last read judged come from that judged line (by
// row id), with its verdict; while Master holds that read, they are the texts Master has.
class ModeloGradeRail : public QStandardItemModel {
    Q_OBJECT
public:
    // The verdict of a row's judged line (an int of Veredito, base/LinhaJulgada.h); SemJuizo for a row
    // no read judged.
    static constexpr int PapelVeredito = Qt::UserRole + 2;

    // One column of the grid: the Master column it shows, its caption, whether it is shown.
    struct Coluna {
        QString campo;
        QString legenda;
        bool visivel;
    };

    ModeloGradeRail(QList<Coluna> colunas, QObject* parent = nullptr);

    const QList<Coluna>& colunas() const { return m_colunas; }
    int coluna(const QString& campo) const;

    // Runs `consulta` and shows its rows; remembers it for atualiza(). Throws ErroVB (the rows shown
    // before stay as they were).
    void carrega(const ConsultaRail& consulta);
    // Runs the last query again.
    void atualiza();
    // The judged lines of a read just stored in Master: the rows show them from the next load on, until
    // a clearing of Master's readings (any rail screen's read, a model change).
    void defineJulgadas(const QList<LinhaJulgada>& linhas);
    // The verdict of row `linha` (PapelVeredito).
    int veredito(int linha) const;
    bool temConsulta() const { return m_temConsulta; }
    const ConsultaRail& consulta() const { return m_consulta; }

    // The row ids of the rows shown, in their order.
    QList<qint64> ids() const;
    // The text of `campo` in row `linha` (empty outside the rows).
    QString texto(int linha, const QString& campo) const;

signals:
    void carregada();

private:
    QList<Coluna> m_colunas;
    // What a row takes from its judged line.
    struct Julgada {
        QString leitura;
        QString desvio;
        int veredito;
    };
    QHash<qint64, Julgada> m_julgadas;
    quint64 m_geracao = 0; // the clearing of Master after which the judged lines were stored
    ConsultaRail m_consulta;
    bool m_temConsulta = false;
};

} // namespace tarsel
