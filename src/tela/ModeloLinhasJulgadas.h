#pragma once

#include "base/LinhaJulgada.h"
#include "tela/PaletaVeredito.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPixmap>

namespace tarsel {

// Judged lines as a table for a view: each screen chooses its columns (which value of the line, caption,
// how the cell is painted); colours and marks come from the palette of the verdicts.
class ModeloLinhasJulgadas : public QAbstractTableModel {
    Q_OBJECT
public:
    // The value of a line a column shows.
    enum class Campo { Nome, Leitura, Complemento, Desvio, Referencia, Malha, Marca };
    // How a column's cell is painted: not at all (the view's own background), in the verdict's colour
    // (the pass and the fail colour, white for any other verdict), or in the fail colour only (white for
    // every other verdict).
    enum class Fundo { Nenhum, Veredito, SoFalha };

    struct Coluna {
        Campo campo;
        QString legenda;
        Fundo fundo = Fundo::Nenhum;
        Qt::Alignment alinhamento = Qt::AlignHCenter;
        bool destaque = false; // bold, in upper case (the name of a rail line)
    };

    // The verdict of a cell's line (an int of Veredito), for whatever reads the model instead of a view.
    static constexpr int PapelVeredito = Qt::UserRole + 1;

    ModeloLinhasJulgadas(QList<Coluna> colunas, TonsVeredito tons, QObject* parent = nullptr);

    // Shows these lines instead of the ones shown; an empty list clears the table.
    void mostra(const QList<LinhaJulgada>& linhas);
    const QList<LinhaJulgada>& linhas() const { return m_linhas; }
    // A column's caption (the screens translate some).
    void defineLegenda(int coluna, const QString& legenda);
    const QList<Coluna>& colunas() const { return m_colunas; }

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

private:
    QString texto(const LinhaJulgada& linha, const Coluna& coluna) const;
    QVariant fundo(Veredito v, Fundo f) const;

    QList<Coluna> m_colunas;
    TonsVeredito m_tons;
    QList<LinhaJulgada> m_linhas;
    QPixmap m_marcaDentro;
    QPixmap m_marcaFora;
};

} // namespace tarsel
