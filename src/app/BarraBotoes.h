#pragma once

#include "app/Legenda.h"

#include <QMap>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace tarsel {

// The buttons of the main window's bar by their numbers (object names "Botoes<n>"). The screens' buttons
// are placed by the list of screens (src/app/Telas.cpp), the others by the main window.
namespace Botao {
enum Indice : int {
    Foco = 0, // holds the focus between clicks
    Conectar = 1,
    Comandos = 2,
    VCore = 3,
    BuckLdo = 4,
    RF = 5,
    Display = 6,
    Nand = 7,
    IC = 8,
    I2C = 9,
    Idioma = 10,
    Sobre = 12,
    Adicionais = 17,
    PMU = 18,
    PanicFull = 19,
};
constexpr int Nenhum = -1;
} // namespace Botao

// The button bar: the buttons in their order, their captions in the current language, their actions, and
// the chip names lying over the IC button. The focus holder stands first; the connect button is created
// here but laid out in the port frame.
class BarraBotoes : public QWidget {
    Q_OBJECT
public:
    // One button of the bar.
    struct Item {
        int numero = -1;
        int posicao = -1; // its order on the bar
        Legenda legenda;
        Legenda dica;
        std::function<void()> acao;
        int painel = -1; // the sub-menu panel that drops while the pointer is over it, or -1
    };

    // `conectar` is the parent of the connect button.
    BarraBotoes(QWidget* parent, QWidget* conectar);

    // Adds the button at its place among the others; one whose number or place is taken is refused.
    void adiciona(Item item);
    // The button of that number, or none.
    QPushButton* botao(int numero) const;
    // The sub-menu panel of the button, or -1.
    int painelDe(int numero) const;
    QLabel* lbTristarTigris() const { return m_lbTristarTigris; }

    // Wires a button to its action (the connect button's is the main window's); one without stays disabled.
    void defineAcao(int numero, std::function<void()> acao);
    // What a failing action does after its error box (the main window refills the port list).
    void defineAposErro(std::function<void()> f) { m_aposErro = std::move(f); }
    // Captions and tooltips in the current language.
    void aplicaTextos();
    // The chip names for the model family ("Tristar" or "Hydra", over "Tigris").
    void aplicaFamilia(const QString& familia);

signals:
    // The pointer entered the button `numero`.
    void pairou(int numero);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPushButton* novoBotao(int numero, QWidget* pai);
    void clica(int numero);
    void aplicaTextos(const Item& item);

    QMap<int, QPushButton*> m_botoes;
    QMap<int, Item> m_itens; // the buttons laid out on the bar, by number
    QMap<int, std::function<void()>> m_acoes;
    std::function<void()> m_aposErro;
    QLabel* m_lbTristarTigris = nullptr;
};

} // namespace tarsel
