#pragma once

#include "app/Legenda.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;

namespace tarsel {

// The entries of the sub-menu by their numbers (object names "btMenu<n>"), placed by the list of screens.
namespace EntradaMenu {
enum Indice : int {
    BuckTeste = 0,
    PMU = 1,
    ChestnutAcorn = 2,
    ValoresRF = 3,
};
constexpr int Nenhuma = -1;
} // namespace EntradaMenu

// The small sub-menu that drops from the button bar: panels of entries, one panel shown at a time.
class fmxMenu : public QWidget {
    Q_OBJECT
public:
    using RotuloFamilia = QString (*)(const QString& familia);
    // One entry: its number, its panel and its order there, its label and tooltip, and for an entry whose
    // label names the model family's chip, where that label comes from.
    struct Entrada {
        int numero = -1;
        int painel = -1;
        int posicao = -1;
        Legenda legenda;
        Legenda dica;
        RotuloFamilia rotuloPorFamilia = nullptr;
    };

    explicit fmxMenu(QWidget* parent);

    // Adds what a click on the entry does. The first call for an entry makes it at its place; an entry may
    // carry one action per label it can show (`rotulo`), and the action without a label is the one for any
    // other label.
    void adiciona(const Entrada& entrada, std::function<void()> acao, const QString& rotulo = {});

    // Shows `painel` at the top left, hides the others, and sizes the window to the panel's entries (495
    // twips each); a panel that does not exist changes only the width.
    void ExibirMenu(int painel);
    int painelVisivel() const { return m_painel; }
    // The labels of the panel's entries that follow the family.
    void rotulaPelaFamilia(int painel, const QString& familia);

    QToolButton* btMenu(int i) const;
    QLabel* lbInfo(int i) const;
    QWidget* FrameMenu(int i) const { return m_frames.value(i); }
    QWidget* FrameBaixo() const { return m_baixo; }

    void aplicaTextos();

private:
    struct Colocada {
        Entrada entrada;
        QToolButton* botao = nullptr;
        QLabel* rotulo = nullptr;
        struct Acao {
            QString rotulo;
            std::function<void()> executa;
        };
        QList<Acao> acoes;
    };
    QWidget* painel(int numero);
    void clica(int numero);

    QMap<int, QWidget*> m_frames;
    QWidget* m_baixo;
    QMap<int, Colocada> m_entradas;
    int m_painel = -1;
};

} // namespace tarsel
