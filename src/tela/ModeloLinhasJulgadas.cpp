/*
 * A read-only table model whose rows are the judged lines given to mostra and whose columns are
 * the fixed Coluna list from the constructor. Each cell's roles are computed on demand from its
 * line and its column's settings: texto picks the field, fundo the background brush, and the two
 * mark pixmaps, made once in the constructor, are returned for the mark column. mostra replaces
 * all rows with a model reset, and defineLegenda changes one caption and signals only that header
 * section.
 */
#include "tela/ModeloLinhasJulgadas.h"

#include <QBrush>
#include <QFont>

namespace tarsel {

// The mark pixmaps are built once at the palette's default size, so data() hands out the same two
// for every mark cell.
ModeloLinhasJulgadas::ModeloLinhasJulgadas(QList<Coluna> colunas, TonsVeredito tons, QObject* parent)
    : QAbstractTableModel(parent)
    , m_colunas(std::move(colunas))
    , m_tons(tons)
    , m_marcaDentro(MarcaVeredito(Veredito::Dentro))
    , m_marcaFora(MarcaVeredito(Veredito::Fora)) {}

// A full reset rather than row inserts: attached views re-read the row count and every cell.
void ModeloLinhasJulgadas::mostra(const QList<LinhaJulgada>& linhas) {
    beginResetModel();
    m_linhas = linhas;
    endResetModel();
}

void ModeloLinhasJulgadas::defineLegenda(int coluna, const QString& legenda) {
    // Out-of-range columns and unchanged captions return early, so no header signal is emitted for
    // them.
    if (coluna < 0 || coluna >= m_colunas.size() || m_colunas.at(coluna).legenda == legenda)
        return;
    m_colunas[coluna].legenda = legenda;
    emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

int ModeloLinhasJulgadas::rowCount(const QModelIndex& pai) const {
    // A flat table: only the invisible root has rows or columns.
    return pai.isValid() ? 0 : int(m_linhas.size());
}

int ModeloLinhasJulgadas::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : int(m_colunas.size());
}

QString ModeloLinhasJulgadas::texto(const LinhaJulgada& linha, const Coluna& coluna) const {
    switch (coluna.campo) {
    case Campo::Nome:
        // destaque upper-cases only the name field; every other field shows its text as stored.
        return coluna.destaque ? linha.nome.toUpper() : linha.nome;
    case Campo::Leitura:
        return linha.leitura;
    case Campo::Complemento:
        return linha.complemento;
    case Campo::Desvio:
        return linha.desvio;
    case Campo::Referencia:
        return linha.referencia;
    case Campo::Malha:
        return linha.malha;
    case Campo::Marca:
        // The mark column has no text; its content is the DecorationRole pixmap.
        break;
    }
    return {};
}

QVariant ModeloLinhasJulgadas::fundo(Veredito v, Fundo f) const {
    switch (f) {
    case Fundo::Nenhum:
        return {};
    case Fundo::Veredito:
        return QBrush(FundoVeredito(v, m_tons));
    case Fundo::SoFalha:
        // SoFalha maps every verdict but Fora to SemJuizo, which the palette paints white: Dentro
        // gives white, Fora the fail colour.
        return QBrush(FundoVeredito(v == Veredito::Fora ? v : Veredito::SemJuizo, m_tons));
    }
    return {};
}

QVariant ModeloLinhasJulgadas::data(const QModelIndex& indice, int papel) const {
    // Indexes beyond the current rows or columns get an empty value.
    if (!indice.isValid() || indice.row() >= m_linhas.size() || indice.column() >= m_colunas.size())
        return {};
    const LinhaJulgada& linha = m_linhas.at(indice.row());
    const Coluna& coluna = m_colunas.at(indice.column());
    switch (papel) {
    case Qt::DisplayRole:
        return texto(linha, coluna);
    case Qt::ToolTipRole:
        // A net name may be longer than its column.
        return coluna.campo == Campo::Malha ? QVariant(linha.malha) : QVariant();
    case Qt::DecorationRole:
        // Only a Dentro or Fora line gets a mark; any other verdict leaves the mark cell empty.
        if (coluna.campo == Campo::Marca && linha.veredito == Veredito::Dentro)
            return m_marcaDentro;
        if (coluna.campo == Campo::Marca && linha.veredito == Veredito::Fora)
            return m_marcaFora;
        return {};
    case Qt::BackgroundRole:
        return fundo(linha.veredito, coluna.fundo);
    case Qt::ForegroundRole:
        // Painted columns force black text so it stays readable on the verdict colour; unpainted
        // ones keep the view's text colour.
        return coluna.fundo == Fundo::Nenhum ? QVariant() : QVariant(QBrush(Qt::black));
    case Qt::TextAlignmentRole:
        // Vertical centring is always added to the column's horizontal alignment.
        return int(coluna.alinhamento | Qt::AlignVCenter);
    case Qt::FontRole:
        if (coluna.destaque) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case PapelVeredito:
        return int(linha.veredito);
    default:
        return {};
    }
}

QVariant ModeloLinhasJulgadas::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    // The model gives no vertical captions, so rows carry no numbers from it.
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= m_colunas.size())
        return {};
    if (papel == Qt::DisplayRole)
        return m_colunas.at(secao).legenda;
    if (papel == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

} // namespace tarsel
