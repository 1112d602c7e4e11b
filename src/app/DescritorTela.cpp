/*
 * Fills a DescritorTela through chained setters and checks a whole list of them for clashes. Each
 * setter overwrites one field and returns *this, so calls chain from De<T>. ConflitosDescritores
 * gives each kind of key its own Ocupacao, which records the first owner of a key and reports
 * every later claimant.
 */
#include "app/DescritorTela.h"

#include <QHash>
#include <QSet>

namespace tarsel {

DescritorTela::DescritorTela(QString nomeTela, Fabrica fabrica)
    : nome(std::move(nomeTela))
    , cria(std::move(fabrica)) {}

DescritorTela& DescritorTela::comLegenda(Legenda texto, Legenda dicaTexto) {
    legenda = std::move(texto);
    dica = std::move(dicaTexto);
    return *this;
}

// A second call replaces the earlier place; it does not add one.
DescritorTela& DescritorTela::naBarra(int botao, int posicao, int painelQueAbre) {
    barra = LugarBarra{botao, posicao, painelQueAbre};
    return *this;
}

DescritorTela& DescritorTela::noMenu(int entrada, int painel, int posicao) {
    menu = LugarMenu{entrada, painel, posicao};
    return *this;
}

DescritorTela& DescritorTela::comRotulo(const QString& rotulo) {
    rotuloEntrada = rotulo;
    return *this;
}

DescritorTela& DescritorTela::comRotuloDaFamilia(RotuloFamilia f) {
    rotuloPorFamilia = f;
    return *this;
}

DescritorTela& DescritorTela::ficaNoIdioma() {
    // Turns off the default of closing the screen on a language change.
    fechaNoIdioma = false;
    return *this;
}

DescritorTela& DescritorTela::cobrindoFundo() {
    cobreFundo = true;
    return *this;
}

DescritorTela& DescritorTela::semDicas() {
    calaDicas = true;
    return *this;
}

namespace {
// The first holder of each key; a second one is a conflict.
class Ocupacao {
public:
    explicit Ocupacao(QString oQue)
        : m_oQue(std::move(oQue)) {}
    // The first caller becomes owner. Later callers each add a line naming the owner and
    // themselves, and the owner never changes: three holders give two lines, both naming the
    // first.
    void ocupa(const QString& chave, const QString& nome, QStringList& conflitos) {
        const auto dono = m_donos.constFind(chave);
        if (dono == m_donos.cend())
            m_donos.insert(chave, nome);
        else
            conflitos << QStringLiteral("%1 %2: %3 and %4").arg(m_oQue, chave, *dono, nome);
    }

private:
    QString m_oQue;
    QHash<QString, QString> m_donos;
};
} // namespace

QStringList ConflitosDescritores(const QList<DescritorTela>& lista) {
    QStringList conflitos;
    // Separate tables keep the same number as a button and as a bar position from clashing with
    // each other.
    Ocupacao nomes(QStringLiteral("name")), botoes(QStringLiteral("bar button")),
        posicoes(QStringLiteral("bar position")), lugares(QStringLiteral("sub-menu place"));
    // The screens of each entry: they may share it only by their labels, at one place.
    QHash<int, QList<const DescritorTela*>> porEntrada;
    for (const DescritorTela& d : lista) {
        nomes.ocupa(d.nome, d.nome, conflitos);
        if (d.barra) {
            botoes.ocupa(QString::number(d.barra->botao), d.nome, conflitos);
            posicoes.ocupa(QString::number(d.barra->posicao), d.nome, conflitos);
        }
        if (!d.menu)
            continue;
        QList<const DescritorTela*>& deles = porEntrada[d.menu->entrada];
        if (deles.isEmpty()) {
            // Only the first screen on an entry claims its panel/position place. Later sharers are
            // checked against it instead.
            lugares.ocupa(QStringLiteral("%1/%2").arg(d.menu->painel).arg(d.menu->posicao), d.nome, conflitos);
        } else {
            const DescritorTela& primeiro = *deles.first();
            QSet<QString> rotulos;
            for (const DescritorTela* outro : std::as_const(deles))
                rotulos << outro->rotuloEntrada;
            // Example: A with no label and B labelled "X" share entry 5 at 0/1 with no conflict. A
            // third screen C with no label clashes, because A already holds the empty label.
            if (primeiro.menu->painel != d.menu->painel || primeiro.menu->posicao != d.menu->posicao ||
                rotulos.contains(d.rotuloEntrada))
                conflitos
                    << QStringLiteral("sub-menu entry %1: %2 and %3").arg(d.menu->entrada).arg(primeiro.nome, d.nome);
        }
        // Points into lista, which stays unchanged for the whole call.
        deles << &d;
    }
    return conflitos;
}

} // namespace tarsel
