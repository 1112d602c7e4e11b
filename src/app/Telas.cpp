/*
 * Declares, once, every screen the main window can open and hands that list to it. Each
 * DescritorTela names a screen class and its NomeTela. The optional steps give it a caption pair,
 * a bar button, an entry in one of the three sub-menu panels, labels, the background-covering mark
 * or no tips window. Entries with none of these, such as fmHelp or Tigris, are registered for
 * opening by name but get no button or entry here.
 */
#include "app/Telas.h"

#include "app/BarraBotoes.h"
#include "app/Inicial.h"
#include "app/Sobre.h"
#include "app/fmxMenu.h"
#include "base/Familias.h"
#include "chips/Acorn.h"
#include "chips/Chestnut.h"
#include "chips/Tigris.h"
#include "chips/Tristar.h"
#include "console/EditorDados.h"
#include "console/Master.h"
#include "console/fmHelp.h"
#include "devicetests/Adicionais.h"
#include "devicetests/Bateria.h"
#include "devicetests/Codec.h"
#include "devicetests/Displays.h"
#include "devicetests/I2C.h"
#include "devicetests/IC.h"
#include "devicetests/Nand.h"
#include "devicetests/RFs.h"
#include "devicetests/RFs_Esq.h"
#include "rails/BuckLdo.h"
#include "rails/BuckTeste.h"
#include "rails/PMU.h"
#include "rails/VCores.h"
#include "tela/NomeTela.h"

namespace tarsel {

namespace {
using D = DescritorTela;
using L = Legenda;
// The sub-menu's panels, each dropping from one button of the bar.
constexpr int PainelBuck = 0;
// A bar button given one of these panels drops that panel, and BuckLdo, Displays and RFs each own
// one. Each noMenu entry names its panel and its place in it, e.g. the Buck panel holds BuckTeste
// at 0 and PMU at 1.
constexpr int PainelDisplay = 1;
constexpr int PainelRF = 2;
} // namespace

// A function-local static, built on the first call under C++11's thread-safe initialization, then
// returned unchanged. Each name appears once, so registra keeps every entry; Chestnut and Acorn
// share one sub-menu entry but stay separate by name.
const QList<DescritorTela>& DescritoresTelas() {
    // In this order the open screens hear of a new model, a connection or a language change.
    static const QList<DescritorTela> lista{
        D::De<Master>(NomeTela::Master)
            .comLegenda(L::Traduzida("Comandos"), L::Traduzida("Modo Comandos e Comparador"))
            .naBarra(Botao::Comandos, 0),
        D::De<fmHelp>(NomeTela::fmHelp),
        D::De<VCores>(NomeTela::VCores)
            .comLegenda(L::Fixa("VCore"), L::Fixa("VCore"))
            .naBarra(Botao::VCore, 1)
            .cobrindoFundo(),
        D::De<BuckLdo>(NomeTela::BuckLdo)
            .comLegenda(L::Fixa("Buck - Ldo"), L::Fixa("Buck - Ldo"))
            .naBarra(Botao::BuckLdo, 2, PainelBuck)
            .cobrindoFundo(),
        D::De<PMU>(NomeTela::PMU)
            .comLegenda(L::Fixa("PMU"), L::Fixa("PMU"))
            .naBarra(Botao::PMU, 3)
            .noMenu(EntradaMenu::PMU, PainelBuck, 1),
        D::De<BuckTeste>(NomeTela::BuckTeste)
            .comLegenda(L::Fixa("Buck Test"), L::Fixa("Buck Test"))
            .noMenu(EntradaMenu::BuckTeste, PainelBuck, 0),
        D::De<Tigris>(NomeTela::Tigris),
        D::De<Tristar>(NomeTela::Tristar),
        // One entry for the display power chip of the family: its label names the chip as the sub-menu drops.
        D::De<Chestnut>(NomeTela::Chestnut)
            .comLegenda(L::Fixa("Chestnut"), L::Traduzida("Tensões", " Chestnut"))
            .noMenu(EntradaMenu::ChestnutAcorn, PainelDisplay, 0)
            .comRotulo(QStringLiteral("Chestnut"))
            .comRotuloDaFamilia(ChipDisplay),
        // The same entry, for any other label.
        D::De<Acorn>(NomeTela::Acorn).noMenu(EntradaMenu::ChestnutAcorn, PainelDisplay, 0),
        D::De<Sobre>(NomeTela::Sobre)
            .comLegenda(L::Traduzida("Sobre"), L::Traduzida("Sobre"))
            .naBarra(Botao::Sobre, 12)
            .cobrindoFundo()
            .semDicas(),
        D::De<EditorDados>(NomeTela::EditorDados),
        D::De<Bateria>(NomeTela::Bateria),
        D::De<Codec>(NomeTela::Codec),
        D::De<Adicionais>(NomeTela::Outros)
            .comLegenda(L::Fixa("Bat / RAM"), L::Traduzida("Testes Adicionais", " Bat. / Mem. Ram"))
            .naBarra(Botao::Adicionais, 9),
        // Blank: the chip names lie over the button.
        D::De<IC>(NomeTela::IC).comLegenda({}, L::Traduzida("Testes IC's")).naBarra(Botao::IC, 7),
        D::De<Displays>(NomeTela::Displays)
            .comLegenda(L::Fixa("Display"), L::Traduzida("Testes de Display"))
            .naBarra(Botao::Display, 5, PainelDisplay),
        D::De<Nand>(NomeTela::Nand)
            .comLegenda(L::Fixa("Nand"), L::Traduzida("Testes de Memória Nand"))
            .naBarra(Botao::Nand, 6),
        D::De<I2C>(NomeTela::I2C)
            .comLegenda(L::Fixa("I2C"), L::Traduzida("Testes de Leitura I2C"))
            .naBarra(Botao::I2C, 8)
            .cobrindoFundo(),
        D::De<RFs>(NomeTela::RFs)
            .comLegenda(L::Fixa("RF"), L::Traduzida("Testes de Comunicação RF"))
            .naBarra(Botao::RF, 4, PainelRF),
        D::De<RFs_Esq>(NomeTela::RFs_Esq)
            .comLegenda(L::Traduzida("TensoesRF"), L::Traduzida("TensoesRF"))
            .noMenu(EntradaMenu::ValoresRF, PainelRF, 0),
    };
    // The reference stays valid for the whole run, since the list is static.
    return lista;
}

void InstalaTelas(Inicial& principal) {
    // The descriptors go to Inicial::instalaTelas, which registers each by name and builds the bar
    // buttons and sub-menu entries from them.
    principal.instalaTelas(DescritoresTelas());
}

} // namespace tarsel
