// The main window: title, captions in each language, the language window, the bar and the sub-menu as the
// list of screens lays them out, the tips, the compact bar and the model-change step. One main window with
// every screen serves the tests that do not register screens of their own.

#include "Apoio.h"

#include "app/Dicas.h"
#include "app/Inicial.h"
#include "app/RegistroTelas.h"
#include "app/Telas.h"
#include "app/fmxMenu.h"
#include "app/xIdioma.h"
#include "base/DialogosRoteiro.h"
#include "base/Globais.h"
#include "chips/Acorn.h"
#include "chips/Chestnut.h"
#include "link/Conexao.h"
#include "link/Enlace.h"
#include "link/Resposta.h"
#include "store/Configuracao.h"
#include "tela/TelaComando.h"

#include <QAction>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <unistd.h>

using namespace tarsel;

namespace {
// Sends an enter event straight to the widget, at local point (2, 2) with its global match, so
// hover handling runs without a real pointer. sendEvent delivers it synchronously, so the menu or
// tips it shows can be checked on the next line.
void paira(QWidget* w) {
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(w, &e);
}

// A button-less mouse move at local (5, 5), delivered synchronously like paira. The tests use it
// on the screens area's viewport, where it hides the sub-menu or lays or skips the clearing sheet.
void moveSobre(QWidget* w) {
    QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A screen that sends with `codigo` and records what the main window tells it.
class TelaDeTeste : public TelaComando {
public:
    // The default code 90 matches the first code trocaDeIdiomaFechaTelasERecaptiona hands out. The
    // window title is set to the screen name, and the fixed 300×200 size keeps the sub-window
    // small inside the area.
    TelaDeTeste(ContextoTela& c, const QString& nome, int codigo = 90)
        : TelaComando(c, nome, codigo) {
        setWindowTitle(nome);
        resize(300, 200);
    }
    // Each hook appends one entry with a fixed prefix and the family or command after it. The
    // tests compare the whole list, so both the order in which the main window calls the hooks and
    // the count of calls are checked.
    QStringList chamadas;

    void aoMudarModelo(const QString& familia) override { chamadas << QStringLiteral("modelo ") + familia; }
    void aoBuscarDadosGravados(const QString& familia) override { chamadas << QStringLiteral("dados ") + familia; }
    void aoConectar() override { chamadas << QStringLiteral("conectado"); }
    void aoMudarIdioma() override { chamadas << QStringLiteral("idioma"); }

protected:
    // Records only the command text of each answer routed to this screen's code. In
    // segundaTelaNoMesmoCodigoNaoTomaAsRespostas this list is what shows which of two screens got
    // the answers.
    void recebe(const Resposta& r) override { chamadas << QStringLiteral("resposta ") + r.comando; }
};

// The factory captures nome and codigo by value because it runs later, when abreTela opens the
// screen. Registering a name InstalaTelas already placed makes the recording screen the one that
// opens under that name. With fechaNoIdioma false the descriptor is marked to stay open through a
// language change.
void registraDeTeste(Inicial& w, const QString& nome, int codigo = 90, bool fechaNoIdioma = true) {
    DescritorTela d(nome, [nome, codigo](ContextoTela& c) -> Tela* { return new TelaDeTeste(c, nome, codigo); });
    if (!fechaNoIdioma)
        d.ficaNoIdioma();
    w.telas().registra(d);
}

// The object names of the widgets a layout holds, in its order.
QStringList nomesNaOrdem(const QWidget* w) {
    // w must have a layout, since it is read without a null check.
    QStringList r;
    for (int i = 0; i < w->layout()->count(); ++i) {
        // Items with no widget, such as spacers, stretches or nested layouts, give null here and
        // are skipped, so only widgets appear in the list.
        if (const QWidget* filho = w->layout()->itemAt(i)->widget())
            r << filho->objectName();
    }
    return r;
}

using ListaDescritores = QList<DescritorTela>;
} // namespace

// Lets a QList of descriptors be stored in the QVariant cells of a QTest data table, so addColumn
// and QFETCH accept it.
Q_DECLARE_METATYPE(ListaDescritores)

class TstInicial : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::PastaPrograma> m_pasta;
    // Its caixas list is checked to be empty after the captions are set, so any box the main
    // window raised would fail those tests.
    std::unique_ptr<DialogosRoteiro> m_caixas;
    // One window serves every test that does not build its own. init returns it to a known state
    // before each test.
    std::unique_ptr<Inicial> m_w;

    Inicial& principal() { return *m_w; }

private slots:
    // The order matters. The folder comes first, then the version and language globals, then the
    // window. InstalaTelas registers the screens before carrega runs. The window is shown and
    // exposed so the geometry and hover tests read real positions. The title test expects the
    // "2.42" set here.
    void initTestCase() {
        m_pasta = std::make_unique<teste::PastaPrograma>();
        m_caixas = std::make_unique<DialogosRoteiro>(); // a screen opened without a phone may say so
        globais().Versao = QStringLiteral("2.42");
        globais().IdiomaAtual = 1;
        m_w = std::make_unique<Inicial>();
        InstalaTelas(*m_w);
        m_w->carrega();
        m_w->resize(1400, 900);
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    }
    // Freed in reverse order of creation: the window first, while the dialog script and the folder
    // it may use still exist.
    void cleanupTestCase() {
        m_w.reset();
        m_caixas.reset();
        m_pasta.reset();
    }
    // The shared main window as each test finds it: no screen open, the sub-menu and tips hidden, the first
    // family chosen, its program folder the program's.
    void init() {
        // The paths are set again before every test, so the shared window reads and writes in the
        // shared folder whatever an earlier test pointed them at.
        auto& g = globais();
        g.PastaPrograma = m_pasta->caminho();
        g.CaminhoBanco = m_pasta->banco();
        m_w->areaTelas()->closeAllSubWindows();
        // Closing may finish only after events are processed, so this waits until the list is
        // really empty.
        QTRY_VERIFY(m_w->areaTelas()->subWindowList().isEmpty());
        // Some tests mark screens open with marcaTela without opening them. Clearing the set
        // removes those flags, which no sub-window close would clear.
        g.telasAbertas.clear();
        // Tests switch to "IP X". This puts back the family every test expects.
        m_w->ComboAparelhos()->setCurrentText(QStringLiteral("IP 7"));
        m_w->menu()->hide();
        m_w->dicas()->hide();
        // captionsPorIdioma leaves languages 2, 3 or 0 behind. Resetting to 1 and re-captioning
        // restores the Portuguese texts the other tests compare.
        g.IdiomaAtual = 1;
        m_w->Traducao_Form_Inicial();
    }

    void carregaPoeTituloLampadaEFamilia() {
        Inicial& w = principal();
        QCOMPARE(w.windowTitle(), QStringLiteral("Voltrace Tarsel v.2.42"));
        // corStatus reads "Branco" on the shared window, which has not connected.
        QCOMPARE(w.corStatus(), QStringLiteral("Branco"));
        QCOMPARE(w.ComboAparelhos()->currentText(), QStringLiteral("IP 7"));
        QCOMPARE(w.lbTristarTigris()->text(), QStringLiteral("Tristar\r\nTigris"));
        QCOMPARE(m_caixas->caixas.size(), 0); // every key the main window uses is in the table
    }

    // The language button shows the two other languages: language 2 gives "BR / ES". The tips join
    // a translated prefix to the fixed text " Bat. / Mem. Ram". With language 0 the prefix is
    // empty, so only the fixed part is left, leading space included.
    void captionsPorIdioma_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("comandos");
        QTest::addColumn<QString>("botaoIdioma");
        QTest::addColumn<QString>("conectar");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("dicaAdicionais");
        QTest::newRow("Portuguese") << 1 << "Comandos"
                                    << "EN / ES"
                                    << "Conectar"
                                    << "Desconectado"
                                    << "Testes Adicionais Bat. / Mem. Ram";
        QTest::newRow("English") << 2 << "Commands"
                                 << "BR / ES"
                                 << "Connect"
                                 << "Disconnected"
                                 << "Additional Tests Bat. / Mem. Ram";
        QTest::newRow("Spanish") << 3 << "Comandos"
                                 << "BR / EN"
                                 << "Conectar"
                                 << "Desconectado"
                                 << "Exámenes Adicionales Bat. / Mem. Ram";
        QTest::newRow("no language loaded gives empty captions") << 0 << ""
                                                                 << ""
                                                                 << ""
                                                                 << ""
                                                                 << " Bat. / Mem. Ram";
    }
    // The caption routine is called directly after setting IdiomaAtual, without the language
    // window, so only the captions change. Each QTEST compares against the column of the same name
    // in the current row.
    void captionsPorIdioma() {
        QFETCH(int, idioma);
        Inicial& w = principal();
        globais().IdiomaAtual = quint8(idioma);
        w.Traducao_Form_Inicial();
        QTEST(w.Botoes(Botao::Comandos)->text(), "comandos");
        QTEST(w.Botoes(Botao::Idioma)->text(), "botaoIdioma");
        QTEST(w.Botoes(Botao::Conectar)->text(), "conectar");
        QTEST(w.St1()->text(), "estado");
        QTEST(w.Botoes(Botao::Adicionais)->toolTip(), "dicaAdicionais");
        // Fixed texts stay as they are in every language.
        QCOMPARE(w.Botoes(Botao::VCore)->text(), QStringLiteral("VCore"));
        QCOMPARE(w.Botoes(Botao::IC)->text(), QString());
        QCOMPARE(w.Botoes(Botao::Idioma)->toolTip(), QStringLiteral("Idioma / Language"));
        QCOMPARE(w.Botoes(Botao::PanicFull)->toolTip(), QString());
        QCOMPARE(w.menu()->lbInfo(EntradaMenu::BuckTeste)->text(), QStringLiteral("Buck Test"));
        QCOMPARE(w.lbTristarTigris()->text(), QStringLiteral("Tristar\r\nTigris"));
        // Even language 0, with empty captions, raises no box.
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    // The bar and the sub-menu stand as they always have: the list of screens places them, the main
    // window's own buttons stand among them, and every button and entry is wired.
    void barraESubMenuNaOrdemDeSempre() {
        Inicial& w = principal();
        // The names are not consecutive: the order comes from the list of screens, not from the
        // button numbers.
        const QStringList barra{"Botoes0", "Botoes2", "Botoes3", "Botoes4",  "Botoes18", "Botoes5",  "Botoes6",
                                "Botoes7", "Botoes8", "Botoes9", "Botoes17", "Botoes19", "Botoes10", "Botoes12"};
        // nomesNaOrdem drops the frame's spacers, so only the buttons' order is compared.
        QCOMPARE(nomesNaOrdem(w.findChild<QWidget*>(QStringLiteral("FrameBotoes"))), barra);
        for (const QString& nome : barra)
            QVERIFY2(w.findChild<QPushButton*>(nome)->isEnabled(), qPrintable(nome));
        QVERIFY(w.Botoes(Botao::Conectar)->isEnabled());
        // The connect button sits in the port frame, not in the bar, which is why the bar list
        // leaves it out.
        QCOMPARE(w.Botoes(Botao::Conectar)->parentWidget(), w.FramePorta());
        QCOMPARE(w.lbTristarTigris()->parentWidget(), w.Botoes(Botao::IC));
        // Panel 0 holds entries 0 and 1, panel 1 holds entry 2, and panel 2 holds entry 3, giving
        // the four entries the loop below checks.
        QCOMPARE(nomesNaOrdem(w.menu()->FrameMenu(0)), (QStringList{"btMenu0", "btMenu1"}));
        QCOMPARE(nomesNaOrdem(w.menu()->FrameMenu(1)), QStringList{"btMenu2"});
        QCOMPARE(nomesNaOrdem(w.menu()->FrameMenu(2)), QStringList{"btMenu3"});
        for (int i = 0; i < 4; ++i)
            QVERIFY(w.menu()->btMenu(i)->isEnabled());
        // Read with the family "IP 7" and Portuguese that init restores.
        QCOMPARE(w.menu()->btMenu(EntradaMenu::ChestnutAcorn)->toolTip(), QStringLiteral("Tensões Chestnut"));
    }

    // No two screens of one name, and none on another's button, bar place or sub-menu place, unless two
    // share an entry by its label.
    void descritoresSemConflito_data() {
        QTest::addColumn<ListaDescritores>("lista");
        QTest::addColumn<int>("conflitos");
        using D = DescritorTela;
        // Every row uses the same Acorn screen type, so only names and placements decide the
        // conflicts.
        auto tela = [](const char* nome) { return D::De<Acorn>(QString::fromLatin1(nome)); };
        // The program's own list must raise no conflict.
        QTest::newRow("the program's screens") << DescritoresTelas() << 0;
        // Each row changes one thing, so the expected count is 0 or 1. The label rows show that
        // sharing is allowed only when exactly one of the two screens carries a label: none, or
        // both with one label, counts as a conflict.
        QTest::newRow("a name used twice") << ListaDescritores{tela("A"), tela("B"), tela("A")} << 1;
        QTest::newRow("two screens on one button")
            << ListaDescritores{tela("A").naBarra(3, 1), tela("B").naBarra(3, 2)} << 1;
        QTest::newRow("two screens at one bar place")
            << ListaDescritores{tela("A").naBarra(3, 1), tela("B").naBarra(4, 1)} << 1;
        QTest::newRow("a bar button and a sub-menu entry of one number")
            << ListaDescritores{tela("A").naBarra(2, 0), tela("B").noMenu(2, 0, 0)} << 0;
        QTest::newRow("two entries at one place of a panel")
            << ListaDescritores{tela("A").noMenu(0, 0, 0), tela("B").noMenu(1, 0, 0)} << 1;
        QTest::newRow("one entry shared without labels")
            << ListaDescritores{tela("A").noMenu(2, 1, 0), tela("B").noMenu(2, 1, 0)} << 1;
        QTest::newRow("one entry shared by one label twice")
            << ListaDescritores{tela("A").noMenu(2, 1, 0).comRotulo("X"), tela("B").noMenu(2, 1, 0).comRotulo("X")}
            << 1;
        QTest::newRow("one entry shared by a label")
            << ListaDescritores{tela("A").noMenu(2, 1, 0).comRotulo("X"), tela("B").noMenu(2, 1, 0)} << 0;
        QTest::newRow("one entry at two places")
            << ListaDescritores{tela("A").noMenu(2, 1, 0).comRotulo("X"), tela("B").noMenu(2, 2, 0)} << 1;
    }
    void descritoresSemConflito() {
        QFETCH(ListaDescritores, lista);
        const QStringList conflitos = ConflitosDescritores(lista);
        // Checked before the exact count so that a row raising several conflicts fails with all of
        // them printed.
        QVERIFY2(conflitos.size() <= 1, qPrintable(conflitos.join(QLatin1Char('\n'))));
        QTEST(int(conflitos.size()), "conflitos");
    }

    // Reconnect after an unplug is a choice on the port frame's menu: off at first, remembered, and it is
    // what the link follows.
    void escolhaDeReligarNoQuadroDaPorta() {
        // The test uses its own folder and dialog script, and language 2 for the English action
        // text. Each window lives in its own block, so the second is built only after the first is
        // gone and must read the choice back from the store.
        teste::PastaPrograma pasta;
        DialogosRoteiro d;
        globais().IdiomaAtual = 2;
        {
            Inicial w;
            w.carrega();
            QAction* acao = w.acaoReligar();
            QVERIFY(w.FramePorta()->actions().contains(acao));
            // With this policy, a right-click on the port frame lists the frame's actions, which
            // is how the choice is reached.
            QCOMPARE(w.FramePorta()->contextMenuPolicy(), Qt::ActionsContextMenu);
            QCOMPARE(acao->text(), QStringLiteral("Reconnect when the device comes back"));
            QVERIFY(acao->isCheckable());
            QVERIFY(!acao->isChecked());
            QVERIFY(!w.conexao().religaAposPerda());
            // The link's delayed loss warning follows the same choice: off at first, then on after
            // the trigger.
            QVERIFY(!w.enlace().avisoPerdaAdiado());
            acao->trigger();
            QVERIFY(w.conexao().religaAposPerda());
            QVERIFY(w.enlace().avisoPerdaAdiado());
        }
        {
            Inicial w;
            w.carrega();
            QVERIFY(w.acaoReligar()->isChecked());
            QVERIFY(w.conexao().religaAposPerda());
            w.acaoReligar()->trigger();
            QVERIFY(!w.conexao().religaAposPerda());
        }
        // Read after both windows are gone, the stored value is the second window's choice: off
        // again.
        QVERIFY(!LeReligaAposPerda());
        QCOMPARE(d.caixas.size(), 0);
    }

    // A window of its own, because a language change closes screens and stores the language. Doing
    // this on the shared window would change the state the other tests start from.
    void trocaDeIdiomaFechaTelasERecaptiona() {
        teste::PastaPrograma pasta;
        DialogosRoteiro d;
        globais().IdiomaAtual = 1;
        Inicial w;
        // The bar of every screen, whose screens then make way for the recording ones.
        InstalaTelas(w);
        w.carrega();
        w.show();
        // Each its own code, as the program's screens have.
        int codigo = 90;
        for (const QString& nome : {NomeTela::Master, NomeTela::Nand, NomeTela::PMU}) {
            registraDeTeste(w, nome, codigo++);
            w.abreTela(nome);
        }
        // Sobre gets the next code, 93, and is the only screen marked to stay open.
        registraDeTeste(w, NomeTela::Sobre, codigo, false);
        auto* fica = static_cast<TelaDeTeste*>(w.abreTela(NomeTela::Sobre));
        QVERIFY(globais().telaAberta(NomeTela::Master));

        xIdioma janela(&w);
        QCOMPARE(janela.windowTitle(), QStringLiteral("Idioma"));
        // Written as n/15: 360/15 = 24 in Portuguese. After English is chosen the position becomes
        // 840/15 = 56.
        QCOMPARE(janela.lbFundoIdioma()->y(), 360 / 15);
        // Button 2 is English. The screens may close only after events are processed, so the
        // checks below wait with QTRY.
        janela.btIdioma(2)->click();

        QTRY_VERIFY(!globais().telaAberta(NomeTela::Master));
        QTRY_VERIFY(!globais().telaAberta(NomeTela::Nand));
        QTRY_VERIFY(!globais().telaAberta(NomeTela::PMU));
        // A screen that stays open through a language change takes the new texts instead.
        QVERIFY(globais().telaAberta(NomeTela::Sobre));
        // The screen that stays open got exactly one call, the language hook, and nothing else.
        QCOMPARE(fica->chamadas, QStringList{QStringLiteral("idioma")});
        QCOMPARE(int(globais().IdiomaAtual), 2);
        QCOMPARE(w.Botoes(Botao::Comandos)->text(), QStringLiteral("Commands"));
        QCOMPARE(janela.windowTitle(), QStringLiteral("Language"));
        QCOMPARE(janela.btIdioma(1)->text(), QStringLiteral("PORTUGUESE"));
        QCOMPARE(janela.lbFundoIdioma()->y(), 840 / 15);
        // LeIdioma reads the stored language, so the choice outlives the window.
        QCOMPARE(LeIdioma(), quint8(2));
    }

    void janelaAbertaSoVemParaFrente() {
        teste::PastaPrograma pasta;
        Inicial w;
        w.carrega();
        // Captured by reference. That holds because the factory runs only inside this test, while
        // criadas exists.
        int criadas = 0;
        w.telas().registra({NomeTela::IC, [&criadas](ContextoTela& c) -> Tela* {
                                ++criadas;
                                return new TelaDeTeste(c, NomeTela::IC);
                            }});
        QWidget* a = w.abreTela(NomeTela::IC);
        // A second open of an open screen returns the same widget and does not call the factory
        // again.
        QWidget* b = w.abreTela(NomeTela::IC);
        QCOMPARE(a, b);
        QCOMPARE(criadas, 1);
        QCOMPARE(w.areaTelas()->subWindowList().size(), 1);
        // An unknown name opens nothing and returns null.
        QVERIFY(!w.abreTela(QStringLiteral("no such screen")));
        // The open flag lives as long as the screen.
        QVERIFY(globais().telaAberta(NomeTela::IC));
        w.areaTelas()->closeAllSubWindows();
        QTRY_VERIFY(!globais().telaAberta(NomeTela::IC));
        QVERIFY(!w.tela(NomeTela::IC));
    }

    // A screen on a code another one holds gets none of its answers, and takes nothing with it when it goes.
    void segundaTelaNoMesmoCodigoNaoTomaAsRespostas() {
        // A test context with no main window: the two screens share its link and its router.
        teste::ContextoTeste contexto;
        TelaDeTeste primeira(contexto, NomeTela::Nand, CodigosTela::Nand);
        // QTest fails the test if this critical message never arrives. The message shows the Nand
        // code is 4.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("code 4 \\(Nand\\) already has")));
        auto segunda = std::make_unique<TelaDeTeste>(contexto, NomeTela::Nand, CodigosTela::Nand);
        const Resposta r = Resposta::de(CodigosTela::Nand, QStringLiteral("nand --getinfo"), QString());
        // entrega returns true here: the answer has a screen to go to.
        QVERIFY(contexto.link.roteador().entrega(r));
        // Destroying the second screen must leave the first one's route in place, so the next
        // delivery still succeeds.
        segunda.reset();
        QVERIFY(contexto.link.roteador().entrega(r));
        // Both answers reached the first screen, and none went to the second.
        QCOMPARE(primeira.chamadas, QStringList(2, QStringLiteral("resposta nand --getinfo")));
    }

    void mudancasChegamATelasAbertas() {
        // A family change reaches every open screen, the saved-data refresh only the screen whose command
        // is under way, and the connection every open screen.
        teste::PastaPrograma pasta;
        Inicial w;
        w.carrega();
        // Codes 5, 4 and 6, one per screen, so each screen gets only the answers for its own code.
        registraDeTeste(w, NomeTela::IC, 5);
        registraDeTeste(w, NomeTela::Nand, 4);
        registraDeTeste(w, NomeTela::I2C, 6);
        auto* ic = static_cast<TelaDeTeste*>(w.abreTela(NomeTela::IC));
        auto* nand = static_cast<TelaDeTeste*>(w.abreTela(NomeTela::Nand));
        // The NAND screen's command is on the line (to a silent phone the test plays) as the family changes.
        const int aparelho = teste::AbreTerminalAparelho(pasta.caminho(), 1);
        QVERIFY(aparelho >= 0);
        w.enlace().abre(1, pasta.caminho());
        // The command carries the Nand code, so its answer goes to the NAND screen alone.
        QVERIFY(w.enlace().EnviaComando({QStringLiteral("nand --getinfo"), CodigosTela::Nand}));
        w.ComboAparelhos()->setCurrentText(QStringLiteral("IP X"));
        // Waits until the link reports status "1" before closing, so the pending command has been
        // settled.
        QTRY_COMPARE(w.enlace().Status(), QStringLiteral("1"));
        w.enlace().fecha();
        ::close(aparelho);
        QCOMPARE(ic->chamadas, QStringList{QStringLiteral("modelo IP X")});
        // For the screen with the pending command, the order is saved-data refresh, then the
        // family change, then the answer the link still delivers for the command. The IC screen
        // gets only the family change.
        QCOMPARE(nand->chamadas, (QStringList{QStringLiteral("dados IP X"), QStringLiteral("modelo IP X"),
                                              QStringLiteral("resposta nand --getinfo")}));
        // The label under the IC button now reads "Hydra" for "IP X".
        QCOMPARE(w.lbTristarTigris()->text(), QStringLiteral("Hydra\r\nTigris"));
        // conectado is called directly, so every open screen's last entry becomes "conectado"
        // without a real connection.
        w.conectado();
        QCOMPARE(ic->chamadas.last(), QStringLiteral("conectado"));
        QCOMPARE(nand->chamadas.last(), QStringLiteral("conectado"));
        QVERIFY(!w.tela(NomeTela::I2C)); // registered, never opened, told nothing
    }

    void subMenuSegueOPonteiro() {
        Inicial& w = principal();
        fmxMenu* menu = w.menu();

        // Hovering the Buck/LDO button shows panel 0. Its size is 990/15 = 66 high and 1720/15 =
        // 114 wide, integer division. Its left edge lines up with the button.
        paira(w.Botoes(Botao::BuckLdo));
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->painelVisivel(), 0);
        QCOMPARE(menu->height(), 990 / 15);
        QCOMPARE(menu->width(), 1720 / 15);
        QCOMPARE(menu->y(), 0);
        QCOMPARE(menu->mapTo(&w, QPoint(0, 0)).x(), w.Botoes(Botao::BuckLdo)->mapTo(&w, QPoint(0, 0)).x());
        // The bottom frame starts at 960/15 = 64, so it takes the last 66 − 64 = 2 pixels of the
        // menu's height.
        QCOMPARE(menu->FrameBaixo()->geometry(), QRect(0, 960 / 15, 1720 / 15, 66 - 960 / 15));

        // The NAND button has no panel, so hovering it hides the menu.
        paira(w.Botoes(Botao::Nand));
        QVERIFY(!menu->isVisible());

        paira(w.Botoes(Botao::RF));
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->painelVisivel(), 2);
        // Panel 2 is half as high: 495/15 = 33. Only its frame is shown.
        QCOMPARE(menu->height(), 495 / 15);
        QVERIFY(menu->FrameMenu(2)->isVisible());
        QVERIFY(!menu->FrameMenu(0)->isVisible());
        // Moving over the screens area hides the menu again.
        moveSobre(w.areaTelas()->viewport());
        QVERIFY(!menu->isVisible());

        paira(w.Botoes(Botao::Display));
        QCOMPARE(menu->painelVisivel(), 1);
        // Entry 2's label reads "Chestnut" for "IP 7" and "Acorn" once "IP X" is set and the
        // button is hovered again.
        QCOMPARE(menu->lbInfo(2)->text(), QStringLiteral("Chestnut"));
        w.ComboAparelhos()->setCurrentText(QStringLiteral("IP X"));
        paira(w.Botoes(Botao::Display));
        QCOMPARE(menu->lbInfo(2)->text(), QStringLiteral("Acorn"));
        // The label follows the family only as the panel drops, and a re-caption leaves it.
        w.ComboAparelhos()->setCurrentText(QStringLiteral("IP 7"));
        w.Traducao_Form_Inicial();
        QCOMPARE(menu->lbInfo(2)->text(), QStringLiteral("Acorn"));
    }

    // Every button of the bar and every sub-menu entry leads to its screen: none is left without one.
    void todoBotaoEEntradaAbreSuaTela_data() {
        QTest::addColumn<int>("botao");
        QTest::addColumn<int>("entrada");
        QTest::addColumn<QString>("familia");
        QTest::addColumn<QString>("tela");
        // EntradaMenu::Nenhuma marks rows that click a bar button. Botao::Nenhum marks rows that
        // go through a sub-menu entry instead.
        const int nenhuma = EntradaMenu::Nenhuma;
        const QString ip7 = QStringLiteral("IP 7");
        QTest::newRow("Comandos") << int(Botao::Comandos) << nenhuma << ip7 << NomeTela::Master;
        QTest::newRow("VCore") << int(Botao::VCore) << nenhuma << ip7 << NomeTela::VCores;
        QTest::newRow("Buck - Ldo") << int(Botao::BuckLdo) << nenhuma << ip7 << NomeTela::BuckLdo;
        QTest::newRow("RF") << int(Botao::RF) << nenhuma << ip7 << NomeTela::RFs;
        QTest::newRow("Display") << int(Botao::Display) << nenhuma << ip7 << NomeTela::Displays;
        QTest::newRow("Nand") << int(Botao::Nand) << nenhuma << ip7 << NomeTela::Nand;
        QTest::newRow("IC") << int(Botao::IC) << nenhuma << ip7 << NomeTela::IC;
        QTest::newRow("I2C") << int(Botao::I2C) << nenhuma << ip7 << NomeTela::I2C;
        QTest::newRow("Sobre") << int(Botao::Sobre) << nenhuma << ip7 << NomeTela::Sobre;
        QTest::newRow("Bat / RAM") << int(Botao::Adicionais) << nenhuma << ip7 << NomeTela::Outros;
        QTest::newRow("PMU") << int(Botao::PMU) << nenhuma << ip7 << NomeTela::PMU;
        QTest::newRow("menu: Buck Test") << int(Botao::Nenhum) << int(EntradaMenu::BuckTeste) << ip7
                                         << NomeTela::BuckTeste;
        // PMU is reached both by its bar button and by a panel 0 entry, and both lead to the same
        // screen.
        QTest::newRow("menu: PMU") << int(Botao::Nenhum) << int(EntradaMenu::PMU) << ip7 << NomeTela::PMU;
        // The Chestnut/Acorn entry opens a different screen by family, so the "IP X" row expects
        // the Acorn screen.
        QTest::newRow("menu: Chestnut") << int(Botao::Nenhum) << int(EntradaMenu::ChestnutAcorn) << ip7
                                        << NomeTela::Chestnut;
        QTest::newRow("menu: Acorn on IP X")
            << int(Botao::Nenhum) << int(EntradaMenu::ChestnutAcorn) << QStringLiteral("IP X") << NomeTela::Acorn;
        QTest::newRow("menu: RF values") << int(Botao::Nenhum) << int(EntradaMenu::ValoresRF) << ip7
                                         << NomeTela::RFs_Esq;
    }
    void todoBotaoEEntradaAbreSuaTela() {
        QFETCH(int, botao);
        QFETCH(int, entrada);
        QFETCH(QString, familia);
        QFETCH(QString, tela);
        Inicial& w = principal();
        // The family is set first, because the entry's label and the screen it opens depend on it.
        w.ComboAparelhos()->setCurrentText(familia);
        if (botao != Botao::Nenhum) {
            QVERIFY(w.Botoes(botao)->isEnabled());
            w.Botoes(botao)->click();
        } else {
            // The entry as the pointer leaves it: hovering its button sets the label the family asks for.
            paira(w.Botoes(entrada <= EntradaMenu::PMU         ? Botao::BuckLdo
                           : entrada == EntradaMenu::ValoresRF ? Botao::RF
                                                               : Botao::Display));
            QVERIFY(w.menu()->isVisible());
            QVERIFY(w.menu()->btMenu(entrada)->isEnabled());
            w.menu()->btMenu(entrada)->click();
            // Clicking an entry also closes the menu.
            QVERIFY(!w.menu()->isVisible());
        }
        // Waits, because the screen may appear only after events are processed.
        QTRY_VERIFY(w.tela(tela) != nullptr);
        // init closed every screen, so exactly one sub-window shows that the button opened its own
        // screen and nothing else.
        QCOMPARE(w.areaTelas()->subWindowList().size(), 1);
    }

    // The tips show over the port frame while disconnected, except while the about window is open.
    void dicasNaAreaDaPortaQuandoDesconectado_data() {
        QTest::addColumn<QString>("aberta");
        QTest::addColumn<bool>("dicas");
        QTest::newRow("no screen open") << QString() << true;
        QTest::newRow("the about window open") << NomeTela::Sobre << false;
        // An open VCore screen does not hide the tips: only the about window does.
        QTest::newRow("the VCore screen open") << NomeTela::VCores << true;
    }
    void dicasNaAreaDaPortaQuandoDesconectado() {
        QFETCH(QString, aberta);
        QFETCH(bool, dicas);
        Inicial& w = principal();
        // Only the open flag is set, with no screen built. init clears it again before the next
        // test.
        if (!aberta.isEmpty())
            globais().marcaTela(aberta, true);
        paira(w.FramePorta());
        QCOMPARE(w.dicas()->isVisible(), dicas);
        if (dicas)
            QCOMPARE(w.dicas()->pos(), QPoint(0, 0));
        paira(w.FrameMD());
        // Hovering the other frame hides the tips again.
        QVERIFY(!w.dicas()->isVisible());
    }

    void barraCompactaEmJanelaEstreita() {
        Inicial& w = principal();
        // Wide enough for the full bar. The resize is handled through events, so the state is
        // awaited with QTRY.
        w.resize(2400, 700);
        QTRY_VERIFY(!w.barraCompacta());
        // Activates the header layout so the button position read next reflects the wide layout.
        w.findChild<QWidget*>(QStringLiteral("Cabecalho"))->layout()->activate();
        const int y = w.Botoes(Botao::Comandos)->mapTo(&w, QPoint(0, 0)).y();
        // 20650/15 = 1376 in integer division, narrow enough for the compact bar.
        w.resize(20650 / 15, 700);
        QTRY_VERIFY(w.barraCompacta());
        QTRY_VERIFY(w.Botoes(Botao::Comandos)->mapTo(&w, QPoint(0, 0)).y() >
                    y); // the bar moved below the port and model frames
        // The resize also set the flag that asks for the background to be cleared.
        QVERIFY(w.LimparLogo);
        // Restores the size initTestCase gave the window, for the tests that follow.
        w.resize(1400, 900);
    }

    // After a resize the pointer over the background lays the clearing sheet, unless a screen that covers
    // the background is open: then the flag is only cleared.
    void limpezaDoFundoDepoisDeRedimensionar_data() {
        QTest::addColumn<QString>("aberta");
        QTest::addColumn<bool>("limpa");
        // NAND is the only open screen in these rows that still lets the sheet be laid.
        QTest::newRow("no screen open") << QString() << true;
        QTest::newRow("the NAND screen open") << NomeTela::Nand << true;
        QTest::newRow("the VCore screen open") << NomeTela::VCores << false;
        QTest::newRow("the Buck and LDO screen open") << NomeTela::BuckLdo << false;
        QTest::newRow("the I2C screen open") << NomeTela::I2C << false;
        QTest::newRow("the about window open") << NomeTela::Sobre << false;
    }
    void limpezaDoFundoDepoisDeRedimensionar() {
        QFETCH(QString, aberta);
        QFETCH(bool, limpa);
        Inicial& w = principal();
        // The previous row's sheet removes itself later, so this waits for it to be gone before
        // starting.
        QTRY_VERIFY(!w.areaTelas()->viewport()->findChild<QWidget*>(QStringLiteral("zLimpa")));
        // Growing by 50 each row makes every row a real size change, so the flag is set again.
        w.resize(w.width() + 50, 600);
        QTRY_VERIFY(w.LimparLogo);
        if (!aberta.isEmpty())
            globais().marcaTela(aberta, true);
        moveSobre(w.areaTelas()->viewport());
        // The move clears the flag in every row, whether or not the sheet is laid.
        QVERIFY(!w.LimparLogo);
        QCOMPARE(w.areaTelas()->viewport()->findChild<QWidget*>(QStringLiteral("zLimpa")) != nullptr, limpa);
        // The sheet removes itself. Waiting for that keeps it out of the next row and the next
        // test.
        QTRY_VERIFY(!w.areaTelas()->viewport()->findChild<QWidget*>(QStringLiteral("zLimpa")));
    }
};

// Builds the application object and runs each private slot as a test, calling init before each
// one. The moc include is needed because the test class, with its Q_OBJECT, is declared in this
// .cpp file.
QTEST_MAIN(TstInicial)
#include "tst_inicial.moc"
