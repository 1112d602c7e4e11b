#pragma once

#include "app/Legenda.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tarsel {

class ContextoTela;
class Tela;

// One screen the main window can open: its name, the captions of its button or sub-menu entry, where
// those stand, how it behaves towards the main window, and how it is made. The bar and the sub-menu are
// built from the list of these (src/app/Telas.cpp); nothing else in the main window names a screen.
//
//     DescritorTela::De<PMU>(NomeTela::PMU)
//         .comLegenda(Legenda::Fixa("PMU"), Legenda::Fixa("PMU"))
//         .naBarra(Botao::PMU, 3)
//         .noMenu(EntradaMenu::PMU, 0, 1)
struct DescritorTela {
    using Fabrica = std::function<Tela*(ContextoTela&)>;
    // The label a sub-menu entry takes for the model family as the sub-menu drops.
    using RotuloFamilia = QString (*)(const QString& familia);

    // A button of the bar: its number (object name "Botoes<n>"), its order on the bar, and the sub-menu
    // panel that drops while the pointer is over it (-1: none; the sub-menu hides).
    struct LugarBarra {
        int botao = -1;
        int posicao = -1;
        int painel = -1;
    };
    // An entry of the sub-menu: its number (object name "btMenu<n>"), its panel and its order there.
    struct LugarMenu {
        int entrada = -1;
        int painel = -1;
        int posicao = -1;
    };

    DescritorTela(QString nome, Fabrica cria);
    template <typename T> static DescritorTela De(const QString& nome) {
        return DescritorTela(nome, [](ContextoTela& c) -> Tela* { return new T(c); });
    }

    // The caption and tooltip of its button and of its sub-menu entry.
    DescritorTela& comLegenda(Legenda texto, Legenda dicaTexto);
    DescritorTela& naBarra(int botao, int posicao, int painelQueAbre = -1);
    DescritorTela& noMenu(int entrada, int painel, int posicao);
    // Two screens may share an entry whose label changes: this one opens while the entry shows `rotulo`;
    // the one without a label opens for any other. The entry is made by the first of them in the list.
    DescritorTela& comRotulo(const QString& rotulo);
    DescritorTela& comRotuloDaFamilia(RotuloFamilia f);
    // A language change re-applies its texts instead of closing it.
    DescritorTela& ficaNoIdioma();
    // A large window over the screens' area: while it is open, the background is not cleared after a
    // resize (the window covers what the clearing would repaint).
    DescritorTela& cobrindoFundo();
    // While it is open, the pointer over the port frame shows no tips.
    DescritorTela& semDicas();

    QString nome;
    Fabrica cria;
    Legenda legenda;
    Legenda dica;
    std::optional<LugarBarra> barra;
    std::optional<LugarMenu> menu;
    QString rotuloEntrada;
    RotuloFamilia rotuloPorFamilia = nullptr;
    bool fechaNoIdioma = true;
    bool cobreFundo = false;
    bool calaDicas = false;
};

// What is wrong with a list of screens, one line each: a name used twice, two screens on one button or one
// bar position, two entries on one number or one place of a panel, or two screens on one entry that do not
// share it by their labels. Empty when nothing is.
QStringList ConflitosDescritores(const QList<DescritorTela>& lista);

} // namespace tarsel
