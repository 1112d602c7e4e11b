// The buck test screen against the simulated BOX: the two checks, the lists with their pictures, the
// comparator of the saved answers, the note per model, "Original", a phone that sends nothing back and the
// way back to Buck and LDO. The tests share one main window, program folder and simulator.

#include "Apoio.h"

#include "app/Inicial.h"
#include "app/fmxMenu.h"
#include "base/DialogosRoteiro.h"
#include "base/Globais.h"
#include "link/Enlace.h"
#include "link/Identificacao.h"
#include "rails/BuckTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace tarsel;

namespace {

// The simulator is started on this port number, and the same number is chosen in the port combo
// before connect is clicked, so the link opens the simulator.
constexpr int Porta = 3;
constexpr int Espera = 20000; // ms; the simulator paces its bytes at the line speed

// A main window with every screen, the buck test opened by its sub-menu entry. The saved answers the
// database ships with are kept aside, so that each test starts from them whatever the last one wrote.
struct Bancada : teste::BancadaTela<BuckTeste> {
    // Copies the Dados table into DadosEnviados once, when the fixture is built; restaura copies
    // it back after every test, so DadosEnviados always holds the shipped answers.
    Bancada()
        : BancadaTela(NomeTela::BuckTeste, QStringLiteral("create table DadosEnviados as select * from Dados")) {}

    // Another phone (or the same with other faults): only the simulator restarts, then connect is clicked,
    // without waiting for the phone's answer.
    bool liga(const QString& modelo, const QStringList& falhas = {}) {
        // The current phone is disconnected before the old simulator is replaced; if that fails,
        // no simulator is started and the caller's QVERIFY fails.
        if (!desconecta())
            return false;
        // Assigning the unique_ptr destroys the previous simulator, so at most one simulator is
        // running at a time.
        sim = std::make_unique<teste::Simulador>(pasta.caminho(), Porta, modelo, falhas);
        // A simulator that did not start logs its error and returns false, so the test stops
        // before it clicks anything.
        if (!sim->pronto()) {
            qWarning() << sim->erro();
            return false;
        }
        // The port is chosen by its text, so the combo must already list the number for the click
        // to use it.
        principal->cbPortas()->setCurrentText(QString::number(Porta));
        // The click only starts the connection. Callers wait on the link Status or on lbModelo
        // before they rely on the phone.
        principal->Botoes(Botao::Conectar)->click();
        return true;
    }

    // The screen is reached the same way a user reaches it. A second call on an open screen
    // returns the same widget, as aberturaPeloSubMenuEFechamento checks.
    BuckTeste* tela() {
        principal->menu()->btMenu(EntradaMenu::BuckTeste)->click();
        return BancadaTela::tela();
    }

    // The shipped answers are put back first, then the base fixture is restored. Only the base
    // result is returned, and cleanup's QVERIFY checks it.
    bool restaura() {
        teste::executaSql(pasta.banco(),
                          QStringLiteral("delete from Dados; insert into Dados select * from DadosEnviados"));
        return BancadaTela::restaura();
    }
};

// Row texts in list order; an empty list gives an empty QStringList, which the comparator checks
// rely on.
QStringList textos(const QListWidget* lista) {
    QStringList r;
    for (int i = 0; i < lista->count(); ++i)
        r << lista->item(i)->text();
    return r;
}

// Casts whatever int is stored under PapelVeredito; a row without that data reads as 0 through
// QVariant::toInt.
Veredito veredito(const QListWidgetItem* item) {
    return Veredito(item->data(BuckTeste::PapelVeredito).toInt());
}

// Verdicts in row order, to compare with a QList<Veredito> of expected values.
QList<Veredito> vereditos(const QListWidget* lista) {
    QList<Veredito> r;
    for (int i = 0; i < lista->count(); ++i)
        r << veredito(lista->item(i));
    return r;
}

// Every row shows the picture of its verdict (the note of a phone that did not answer shows none).
bool mostraAsFiguras(const QListWidget* lista) {
    // QIcon has no equality, so each row's icon is rendered at 16x16 and compared as an image with
    // the icon BuckTeste gives its verdict. Any mismatch returns false, and an empty list returns
    // true.
    for (int i = 0; i < lista->count(); ++i) {
        const QListWidgetItem* item = lista->item(i);
        const Veredito v = veredito(item);
        if (v == Veredito::SemResposta
                ? !item->icon().isNull()
                : item->icon().pixmap(16, 16).toImage() != BuckTeste::ImageList1(v).pixmap(16, 16).toImage())
            return false;
    }
    return true;
}

// The saved answer of a model and command becomes `dados` (replacing the one the database ships with).
void gravaDados(const QString& banco, const QString& aparelho, const QString& comando, const QString& dados) {
    // Every saved row for this model and command is deleted first, so the insert leaves exactly
    // one answer for the comparator to find.
    teste::executaSql(
        banco, QStringLiteral("delete from Dados where Aparelho = '%1' and Comando = '%2'").arg(aparelho, comando));
    teste::executaSql(banco, QStringLiteral("insert into Dados (Aparelho, Comando, Dados) values ('%1', '%2', '%3')")
                                 .arg(aparelho, comando, dados));
}

// Every saved answer in these tests ends with this prompt. The Original row without it shows that
// an answer is only parsed once its prompt has arrived.
const QString Prompt = QStringLiteral("\r\n[00000000:00000000] :-) ");

// A text box keeps its lines with LF only.
QString semCR(QString texto) {
    // Only CR LF pairs are turned into LF; a lone CR is left in place.
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// Every test shares one lazily built fixture. Its database is restored after each test, and it is
// destroyed only at the end of the run.
class TstBuckTeste : public QObject {
    Q_OBJECT

    std::unique_ptr<Bancada> m_bancada;
    // Built on first use, so a test that fails early still gets a fresh window when the next test
    // asks for it.
    Bancada& bancada() {
        if (!m_bancada)
            m_bancada = std::make_unique<Bancada>();
        return *m_bancada;
    }

private slots:
    // Language 2 is reset before every test, so the English texts expected here hold even after
    // the caption test has switched to another language.
    void init() { globais().IdiomaAtual = 2; }
    // Restores only when a fixture exists. A QVERIFY failure here marks the test that has just
    // run.
    void cleanup() {
        if (m_bancada)
            QVERIFY(m_bancada->restaura());
    }
    // Destroying the fixture closes the main window and stops the simulator before the application
    // exits.
    void cleanupTestCase() { m_bancada.reset(); }

    // Each row gives the phone to simulate, its family, the faults, the button, the percentage
    // typed in, the command expected on the link and the number of rows expected in the list.
    void checagemPeloTelefone_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("familia");
        QTest::addColumn<QStringList>("falhas");
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("porcentagem");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<int>("linhas");
        // Rows checked one by one: index, text, picture.
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<QStringList>("esperados");
        QTest::addColumn<QList<Veredito>>("imagens");

        // Short names for the three verdicts: a check row passes or fails, and a reading row has
        // no verdict at all.
        const Veredito passou = Veredito::Dentro;
        const Veredito falhou = Veredito::Fora;
        const Veredito tensao = Veredito::SemJuizo;
        // A reading has no reference to judge against, so every row carries SemJuizo.
        QTest::newRow("the reading of an IP 7 lists its twelve bucks from buck0")
            << "A1778"
            << "IP 7" << QStringList{} << BuckTeste::Leitura << "25"
            << "buck" << 12 << QList<int>{0, 1, 9, 11}
            << QStringList{"   buck0 voltage: 1.050 V", "   buck1 voltage: 0.000 V", "   buck9 voltage: 0.000 V",
                           "   buck11 voltage: 0.800 V"}
            << QList<Veredito>{tensao, tensao, tensao, tensao};
        QTest::newRow("a shorted rail reads 0 V in the reading")
            << "A1778"
            << "IP 7" << QStringList{"curto-rail"} << BuckTeste::Leitura << "5"
            << "buck" << 12 << QList<int>{4, 5, 6}
            << QStringList{"   buck4 voltage: 1.101 V", "   buck5 voltage: 0.000 V", "   buck6 voltage: 1.250 V"}
            << QList<Veredito>{tensao, tensao, tensao};
        // Indices 2 to 5 map to buck2, buck3, buck5 and buck6. buck4 is missing, so the list has
        // 11 rows, and the rows after the gap keep their own names instead of being renumbered.
        QTest::newRow("a faulty board: a rail high, a line missing without renaming the others, a rail shorted")
            << "A1778"
            << "IP 7" << QStringList{"placa-defeituosa"} << BuckTeste::Leitura << "5"
            << "buck" << 11 << QList<int>{2, 3, 4, 5}
            << QStringList{"   buck2 voltage: 0.850 V", "   buck3 voltage: 2.071 V", "   buck5 voltage: 0.000 V",
                           "   buck6 voltage: 1.250 V"}
            << QList<Veredito>{tensao, tensao, tensao, tensao};
        // The leading space in " 5" still produces "buckcheck 5", so the typed percentage is read
        // as a number and not sent as typed.
        QTest::newRow("the check of an IP X at 5 % passes every buck")
            << "A1865"
            << "IP X" << QStringList{} << BuckTeste::Teste << " 5"
            << "buckcheck 5" << 12 << QList<int>{0, 8, 11}
            << QStringList{"   buck0: Reference: 1.050 V - Reading:  1.050 V : PASS",
                           "   buck8: Reference: 0.000 V - Reading:  0.000 V : PASS",
                           "   buck11: Reference: 0.800 V - Reading:  0.800 V : PASS"}
            << QList<Veredito>{passou, passou, passou};
        // An IP 6 lists 8 bucks, fewer than the 12 of the IP 7 and IP X.
        QTest::newRow("the check of an IP 6 at 10 % fails its GPU buck1")
            << "A1586"
            << "IP 6" << QStringList{} << BuckTeste::Teste << "10"
            << "buckcheck 10" << 8 << QList<int>{0, 1, 2}
            << QStringList{"   buck0: Reference: 1.050 V - Reading:  1.050 V : PASS",
                           "   buck1: Reference: 0.900 V - Reading:  0.000 V : FAIL",
                           "   buck2: Reference: 0.850 V - Reading:  0.850 V : PASS"}
            << QList<Veredito>{passou, falhou, passou};
    }

    void checagemPeloTelefone() {
        QFETCH(QString, modelo);
        QFETCH(QString, familia);
        QFETCH(QStringList, falhas);
        QFETCH(int, botao);
        QFETCH(QString, porcentagem);
        QFETCH(QString, comando);
        QFETCH(int, linhas);
        QFETCH(QList<int>, indices);
        QFETCH(QStringList, esperados);
        QFETCH(QList<Veredito>, imagens);

        // The saved answer carries one or two bucks of its own, so the comparator list can be told
        // apart from the phone's 12 rows.
        Bancada& b = bancada();
        // A known-good board's answer for the same model and command, with one buck of its own.
        const QString gravado = botao == BuckTeste::Leitura
                                    ? QStringLiteral("buck0: 1049.500 mV\r\nbuck1: 0.000 mV") + Prompt
                                    : QStringLiteral("buck0: target 1050 mV, measured 1049.500 mV : PASS") + Prompt;
        gravaDados(b.pasta.banco(), familia, comando, gravado);
        // A decoy saved under another command for the same family. The comparator must choose the
        // saved answer by command, not by family alone.
        gravaDados(b.pasta.banco(), familia, QStringLiteral("pmuadc --read all"), QStringLiteral("not this one"));
        QVERIFY(b.liga(modelo, falhas));
        // Status "1" is waited for first, then the model label. The family combo is only compared
        // once the identification has set it.
        QTRY_COMPARE_WITH_TIMEOUT(b.principal->enlace().Status(), QStringLiteral("1"), Espera);
        QTRY_COMPARE_WITH_TIMEOUT(b.principal->lbModelo()->text(), modelo, Espera);
        QCOMPARE(b.principal->ComboAparelhos()->currentText(), familia);

        BuckTeste* t = b.tela();
        QVERIFY(t);
        // The comparator stays empty until a button has been clicked.
        QVERIFY(t->txtComparador()->toPlainText().isEmpty());
        t->Combo1()->setEditText(porcentagem);
        t->btBl(botao)->click();
        // The command is on the link as soon as the click returns, before any answer arrives.
        QCOMPARE(b.principal->enlace().txtComandos(), comando);
        // While the answer is awaited, the wait panel is shown and the list stays empty.
        QVERIFY(t->aguardando());
        QVERIFY(t->FrameVCore()->isVisible());
        QCOMPARE(t->ListView()->count(), 0);

        // The wait ends when the prompt arrives; the panel hides and the list is filled by the
        // parse.
        QTRY_VERIFY_WITH_TIMEOUT(!t->aguardando(), Espera);
        QVERIFY(!t->FrameVCore()->isVisible());
        QCOMPARE(t->ListView()->count(), linhas);
        for (int i = 0; i < indices.size(); ++i) {
            const QListWidgetItem* item = t->ListView()->item(indices.at(i));
            QVERIFY(item);
            QCOMPARE(item->text(), esperados.at(i));
            QCOMPARE(veredito(item), imagens.at(i));
        }
        QVERIFY(mostraAsFiguras(t->ListView()));
        // The raw box is emptied by the parse; the reading resets the percentage.
        QVERIFY(t->txtDados()->toPlainText().isEmpty());
        // After a reading the percentage goes back to "5", even though the first row typed "25".
        if (botao == BuckTeste::Leitura)
            QCOMPARE(t->Combo1()->currentText(), QStringLiteral("5"));

        // The comparator beside it: the saved answer of the same model and command, parsed the same way.
        QCOMPARE(t->txtComparador()->toPlainText(), semCR(gravado));
        const QStringList comparador = textos(t->ListViewComparador());
        if (botao == BuckTeste::Leitura) {
            // The saved 1049.500 mV is listed as "1.049 V" under the same row format the phone's
            // reading uses.
            QCOMPARE(comparador, (QStringList{"   buck0 voltage: 1.049 V", "   buck1 voltage: 0.000 V"}));
            QCOMPARE(vereditos(t->ListViewComparador()), (QList<Veredito>{Veredito::SemJuizo, Veredito::SemJuizo}));
        } else {
            QCOMPARE(comparador, QStringList{"   buck0: Reference: 1.050 V - Reading:  1.049 V : PASS"});
            QCOMPARE(vereditos(t->ListViewComparador()), QList<Veredito>{Veredito::Dentro});
        }
        QVERIFY(mostraAsFiguras(t->ListViewComparador()));
        // A successful run shows no message box.
        QVERIFY(b.dialogos.caixas.isEmpty());
    }

    // The saved answer the database ships with lists the same bucks, numbered from buck0 as the phone does.
    void comparadorDoBancoListaOsMesmosBucks() {
        // Relies on the shipped IP 7 answer, which the previous test's cleanup has put back.
        Bancada& b = bancada();
        QVERIFY(b.liga(QStringLiteral("A1778")));
        QTRY_COMPARE_WITH_TIMEOUT(b.principal->lbModelo()->text(), QStringLiteral("A1778"), Espera);
        BuckTeste* t = b.tela();
        t->btBl(BuckTeste::Leitura)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!t->aguardando(), Espera);
        QCOMPARE(t->ListView()->count(), 12);
        QCOMPARE(textos(t->ListViewComparador()), textos(t->ListView()));
        QCOMPARE(t->ListViewComparador()->item(0)->text(), QStringLiteral("   buck0 voltage: 1.050 V"));
    }

    void semComparadorGravadoAListaFicaVazia() {
        Bancada& b = bancada();
        // Without a saved IP 7 reading, the phone list still fills while the comparator box and
        // its list stay empty.
        teste::executaSql(b.pasta.banco(),
                          QStringLiteral("delete from Dados where Aparelho = 'IP 7' and Comando = 'buck'"));
        QVERIFY(b.liga(QStringLiteral("A1778")));
        QTRY_COMPARE_WITH_TIMEOUT(b.principal->lbModelo()->text(), QStringLiteral("A1778"), Espera);
        BuckTeste* t = b.tela();
        t->btBl(BuckTeste::Leitura)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!t->aguardando(), Espera);
        QCOMPARE(t->ListView()->count(), 12);
        QVERIFY(t->txtComparador()->toPlainText().isEmpty());
        QCOMPARE(t->ListViewComparador()->count(), 0);
    }

    void porcentagemForaDaFaixaNaoEnvia_data() {
        QTest::addColumn<QString>("porcentagem");
        // Zero and a hundred are refused just like text that is not a number and an empty field.
        QTest::newRow("zero") << "0";
        QTest::newRow("a hundred") << "100";
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
    }

    void porcentagemForaDaFaixaNaoEnvia() {
        QFETCH(QString, porcentagem);
        Bancada& b = bancada();
        QVERIFY(b.liga(QStringLiteral("A1778")));
        QTRY_COMPARE_WITH_TIMEOUT(b.principal->lbModelo()->text(), QStringLiteral("A1778"), Espera);
        // The link must be up before clicking, so a command that is missing afterwards can only
        // come from the refused percentage.
        QTRY_COMPARE_WITH_TIMEOUT(b.principal->enlace().Status(), QStringLiteral("1"), Espera);
        BuckTeste* t = b.tela();
        // The last command before the click; it must be unchanged afterwards.
        const QString antes = b.principal->enlace().txtComandos();
        t->Combo1()->setEditText(porcentagem);
        t->btBl(BuckTeste::Teste)->click();
        // A refused percentage leaves the link status as it was and shows no wait panel.
        QCOMPARE(b.principal->enlace().Status(), QStringLiteral("1"));
        QCOMPARE(b.principal->enlace().txtComandos(), antes);
        QVERIFY(!t->aguardando());
        QVERIFY(!t->FrameVCore()->isVisible());
    }

    void desconectadoOsBotoesNaoFazemNada() {
        Bancada& b = bancada();
        QVERIFY(b.desconecta());
        BuckTeste* t = b.tela();
        QVERIFY(t);
        const QString antes = b.principal->enlace().txtComandos();
        // Counts every send attempt, so a command blocked before it reaches txtComandos is caught
        // too.
        QSignalSpy envios(&b.principal->enlace(), &Enlace::enviado);
        t->btBl(BuckTeste::Leitura)->click();
        t->btBl(BuckTeste::Teste)->click();
        // After clicking both buttons no button is left selected and nothing is awaited.
        QCOMPARE(t->selecionado(), 0);
        QVERIFY(!t->aguardando());
        QCOMPARE(b.principal->enlace().txtComandos(), antes);
        QCOMPARE(envios.size(), 0);
    }

    void respostaCortadaNaoDeixaATelaEsperando() {
        // The phone hangs up halfway through the answer: no prompt, nothing parsed, the panel stops.
        Bancada& b = bancada();
        // The "desliga" fault makes the simulator drop the line partway through its answer.
        QVERIFY(b.liga(QStringLiteral("A1778"), {QStringLiteral("desliga")}));
        QTRY_COMPARE_WITH_TIMEOUT(b.principal->lbModelo()->text(), QStringLiteral("A1778"), Espera);
        QTRY_COMPARE_WITH_TIMEOUT(b.principal->enlace().Status(), QStringLiteral("1"), Espera);
        BuckTeste* t = b.tela();
        t->btBl(BuckTeste::Leitura)->click();
        QVERIFY(t->aguardando());
        QTRY_VERIFY_WITH_TIMEOUT(!t->aguardando(), Espera);
        QVERIFY(!t->FrameVCore()->isVisible());
        QVERIFY(!t->FrameVCore()->TimerBarra().isActive());
        QCOMPARE(t->ListView()->count(), 0);
        // The main window's status drops to "0" once the line is lost.
        QCOMPARE(b.principal->Status(), QStringLiteral("0"));
        // The link's message is the only one: once it is shown no poll is left to bring another, and
        // nothing waits in the event queue.
        QTRY_COMPARE(b.dialogos.caixas.size(), 1);
        QVERIFY(!b.principal->enlace().Timer1().isActive());
        QVERIFY(!b.principal->enlace().Timer2().isActive());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(b.dialogos.caixas.size(), 1);
        QCOMPARE(b.dialogos.caixas.first().icone, Dialogos::Icone::Critico);
    }

    void trocaDeModeloSegueOComparadorEANota() {
        Bancada& b = bancada();
        // One-buck IP 7 answer and two-buck IP X answer, so the comparator shows which family it
        // was loaded from.
        gravaDados(b.pasta.banco(), QStringLiteral("IP 7"), QStringLiteral("buck"),
                   QStringLiteral("buck0: 1050.000 mV") + Prompt);
        gravaDados(b.pasta.banco(), QStringLiteral("IP X"), QStringLiteral("buck"),
                   QStringLiteral("buck0: 1040.000 mV\r\nbuck1: 0.000 mV") + Prompt);
        // A decoy saved under the identification command. If the comparator followed the last
        // command sent, it would show this text.
        gravaDados(b.pasta.banco(), QStringLiteral("IP X"), QStringLiteral("syscfg print RMd#"),
                   QStringLiteral("not this one"));
        QVERIFY(b.liga(QStringLiteral("A1778")));
        QTRY_COMPARE_WITH_TIMEOUT(b.principal->lbModelo()->text(), QStringLiteral("A1778"), Espera);
        BuckTeste* t = b.tela();
        // The IP 7 note names buck9 as CAMERA at 0.000 V. The IP X note checked below must not
        // contain that line.
        QVERIFY(t->lbInfoBucks()->text().contains(QStringLiteral("buck9 = CAMERA = 0.000 V")));
        t->btBl(BuckTeste::Leitura)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!t->aguardando(), Espera);
        QCOMPARE(textos(t->ListViewComparador()), QStringList{"   buck0 voltage: 1.050 V"});

        // The identification's own query is the last command now; the comparator stays on the buck reading.
        b.principal->imgAtualizar()->click();
        QCOMPARE(b.principal->enlace().txtComandos(), QStringLiteral("syscfg print RMd#"));
        // Waits until the version timer has stopped and the link is back at "1", so the
        // identification has finished before the family is changed.
        QTRY_VERIFY_WITH_TIMEOUT(!b.principal->identificacao().TimerVerificaVersao().isActive() &&
                                     b.principal->enlace().Status() == QLatin1String("1"),
                                 Espera);
        QCOMPARE(b.principal->lbModelo()->text(), QStringLiteral("A1778"));
        // Changing the family alone reloads the comparator and the note from the database, without
        // a new reading.
        b.principal->ComboAparelhos()->setCurrentText(QStringLiteral("IP X"));
        QCOMPARE(t->txtComparador()->toPlainText(),
                 semCR(QStringLiteral("buck0: 1040.000 mV\r\nbuck1: 0.000 mV") + Prompt));
        QCOMPARE(textos(t->ListViewComparador()),
                 (QStringList{"   buck0 voltage: 1.040 V", "   buck1 voltage: 0.000 V"}));
        QCOMPARE(t->lbInfoBucks()->text(), BuckTesteParse::NotaBucks(QStringLiteral("IP X")));
        QVERIFY(!t->lbInfoBucks()->text().contains(QStringLiteral("buck9 = CAMERA")));
        // The phone's own list is not touched by a change of family.
        QCOMPARE(t->ListView()->count(), 12);
    }

    // A phone that sends nothing back: no row is judged, the list says once that the phone did not answer
    // (without a picture), and the box keeps what came; as for any answer that cannot be parsed, the
    // comparator is left empty.
    void telefoneMudo() {
        Bancada& b = bancada();
        // The simulator stays connected but never answers.
        QVERIFY(b.silencia());
        BuckTeste* t = b.tela();
        QVERIFY(t);
        t->Combo1()->setEditText(QStringLiteral("10"));
        t->btBl(BuckTeste::Teste)->click();
        // "10" is within range, so the check command is sent.
        QCOMPARE(b.principal->enlace().txtComandos(), QStringLiteral("buckcheck 10"));
        QTRY_VERIFY_WITH_TIMEOUT(!t->aguardando(), Espera);
        QVERIFY(!t->FrameVCore()->isVisible());
        // A single row, with no picture, says that the phone did not answer.
        QCOMPARE(textos(t->ListView()), QStringList{"   The phone did not answer."});
        QCOMPARE(vereditos(t->ListView()), QList<Veredito>{Veredito::SemResposta});
        QVERIFY(mostraAsFiguras(t->ListView()));
        // The box keeps what came, which is only whitespace, so it is neither emptied nor parsed.
        QVERIFY(!t->txtDados()->toPlainText().isEmpty());
        QVERIFY(t->txtDados()->toPlainText().trimmed().isEmpty());
        QCOMPARE(t->ListViewComparador()->count(), 0);
        QVERIFY(b.dialogos.caixas.isEmpty());
    }

    void originalAnalisaOQueEstaNaCaixa_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<bool>("caixaVazia");
        // Parsed into two rows and the box emptied; 900.500 mV is listed as 0.900 V.
        QTest::newRow("an answer with its prompt is parsed and the box emptied")
            << QStringLiteral("buck\r\nbuck0: 800.000 mV\r\nbuck1: 900.500 mV") + Prompt
            << QStringList{"   buck0 voltage: 0.800 V", "   buck1 voltage: 0.900 V"} << true;
        // With no prompt there is nothing to parse: no rows, and the text stays in the box.
        QTest::newRow("an answer without a prompt is left in the box")
            << QStringLiteral("buck\r\nbuck0: 800.000 mV\r\n") << QStringList{} << false;
        QTest::newRow("line breaks alone: the phone did not answer, the box keeps them")
            << QStringLiteral("\r\n\r\n") << QStringList{"   The phone did not answer."} << false;
        // An empty box yields no rows, and the box stays empty.
        QTest::newRow("an empty box: nothing to say") << QString() << QStringList{} << true;
    }

    void originalAnalisaOQueEstaNaCaixa() {
        QFETCH(QString, texto);
        Bancada& b = bancada();
        // Original parses the box locally, so no link is needed.
        QVERIFY(b.desconecta());
        BuckTeste* t = b.tela();
        t->txtDados()->setPlainText(texto);
        t->btOriginal()->click();
        // QTEST compares against the row's "linhas" and "caixaVazia" columns.
        QTEST(textos(t->ListView()), "linhas");
        QTEST(t->txtDados()->toPlainText().isEmpty(), "caixaVazia");
        QVERIFY(mostraAsFiguras(t->ListView()));
    }

    void legendasNoIdiomaDoUsuario_data() {
        // Language numbers 1, 2 and 3 are Portuguese, English and Spanish, as the rows list them.
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("leitura");
        QTest::addColumn<QString>("teste");
        QTest::addColumn<QString>("dispositivo");
        QTest::newRow("Portuguese") << 1 << "Buck Leitura"
                                    << "Buck Teste"
                                    << "Leitura do dispositivo conectado:";
        QTest::newRow("English") << 2 << "Buck Reading"
                                 << "Buck Test"
                                 << "Reading from the connected device:";
        QTest::newRow("Spanish") << 3 << "Buck Lectura"
                                 << "Buck Prueba"
                                 << "Lectura del dispositivo conectado:";
    }

    void legendasNoIdiomaDoUsuario() {
        QFETCH(int, idioma);
        Bancada& b = bancada();
        QVERIFY(b.desconecta());
        b.principal->ComboAparelhos()->setCurrentText(QStringLiteral("IP 7"));
        // The language is set before the screen is brought up, so the captions read below come
        // from this language.
        globais().IdiomaAtual = quint8(idioma);
        BuckTeste* t = b.tela();
        // The window title is the same in every language.
        QCOMPARE(t->windowTitle(), QStringLiteral("Buck & Ldo - Voltrace Tarsel"));
        QTEST(t->btBl(BuckTeste::Leitura)->text(), "leitura");
        QTEST(t->btBl(BuckTeste::Teste)->text(), "teste");
        QTEST(t->lblLabel(0)->text(), "dispositivo");
        // The note depends on the family chosen in the combo, not on the language.
        QCOMPARE(t->lbInfoBucks()->text(), BuckTesteParse::NotaBucks(QStringLiteral("IP 7")));
        QVERIFY(b.dialogos.caixas.isEmpty()); // every caption key is in the table
    }

    void aberturaPeloSubMenuEFechamento() {
        Bancada& b = bancada();
        QVERIFY(b.desconecta());
        BuckTeste* t = b.tela();
        QVERIFY(t);
        QVERIFY(globais().telaAberta(NomeTela::BuckTeste));
        // While the screen is open, the link's router holds a receiver under the screen's code.
        // Closing the screen must remove it.
        QVERIFY(b.principal->enlace().roteador().temReceptor(BuckTeste::Codigo));
        QCOMPARE(b.tela(), t); // an open screen is only brought to the front
        // The screen is closed through its parent window, as a user would close it.
        t->parentWidget()->close();
        // QTRY because closing the screen and clearing its open flag do not happen within the same
        // event.
        QTRY_VERIFY(!globais().telaAberta(NomeTela::BuckTeste));
        QVERIFY(!b.principal->enlace().roteador().temReceptor(BuckTeste::Codigo));
    }

    void buckELdoVoltamParaATelaBuckLdo_data() {
        QTest::addColumn<QString>("botao");
        // The buttons are found by object name: Botao1 for BUCK, Botao2 for LDO.
        QTest::newRow("BUCK") << "Botao1";
        QTest::newRow("LDO") << "Botao2";
    }

    void buckELdoVoltamParaATelaBuckLdo() {
        QFETCH(QString, botao);
        Bancada& b = bancada();
        QVERIFY(b.desconecta());
        BuckTeste* t = b.tela();
        t->findChild<QPushButton*>(botao)->click();
        // The buck test closes, and the Buck and LDO screen is open in its place.
        QTRY_VERIFY(!globais().telaAberta(NomeTela::BuckTeste));
        QVERIFY(globais().telaAberta(NomeTela::BuckLdo));
    }

    void semTelaBuckLdoFicaAberta() {
        // Without a Buck and LDO screen to go back to, the buck test stays where it is.
        bancada(); // its program folder
        // The context records each screen that is requested, in pedidas, without opening it.
        teste::ContextoTeste contexto;
        auto* t = new BuckTeste(contexto);
        QPointer<BuckTeste> vivo(t);
        t->show();
        t->Botao1()->click();
        // Runs any pending deleteLater. A QPointer that is still set then proves the screen was
        // not deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vivo);
        QVERIFY(t->isVisible());
        // Exactly one request was made, and it was for the Buck and LDO screen.
        QCOMPARE(contexto.pedidas, QStringList{NomeTela::BuckLdo});
        // The screen has no parent, so the test deletes it itself.
        delete t;
    }
};

// Creates the QApplication that the widgets need and runs every private slot as a test.
QTEST_MAIN(TstBuckTeste)
#include "tst_buckteste.moc"
