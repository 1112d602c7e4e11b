// The USB interface chip screen against the simulated phone: a healthy board passes both judged rows, a
// memory buck reading high fails its row while the status caption stays "NORMAL". One main window for the
// whole class; a test that needs another phone restarts only the simulator.

#include "Apoio.h"

#include "app/Inicial.h"
#include "base/Globais.h"
#include "chips/Tristar.h"
#include "link/Enlace.h"
#include "tela/Conversoes.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace tarsel;

namespace {
// Reads the Window role of the label's palette, which is the background a judged field is painted
// with; the expected side always goes through CorBGR, so both sides of each comparison use the
// same colour conversion.
QColor fundo(const QLabel* l) {
    return l->palette().color(QPalette::Window);
}

// Opens the screen, then waits in two phases: up to 5 s for a reading to start (emCurso or
// aguardando), and then up to 15 s for aguardando to drop. Any failure returns nullptr, so the
// caller's QVERIFY(t) fails instead of dereferencing a null pointer.
Tristar* abreELe(teste::BancadaTela<Tristar>& b) {
    Tristar* t = b.abre();
    if (!t)
        return nullptr;
    // Without this first wait, !aguardando would already hold before the read begins, and the
    // second wait would return on a screen that has not read yet.
    if (!QTest::qWaitFor([t] { return t->emCurso() || t->aguardando(); }, 5000))
        return nullptr;
    if (!QTest::qWaitFor([t] { return !t->aguardando(); }, 15000))
        return nullptr;
    return t;
}
} // namespace

// Both tests share one bench, m_b, which is built once and released once. Before each test, init
// closes the screen and clears the recorded dialog boxes.
class TstTristar : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancadaTela<Tristar>> m_b;

private slots:
    void initTestCase() {
        // The language is set before the bench is built and again before every test, because the
        // tests compare captions such as "NORMAL" and the titles.
        globais().IdiomaAtual = 1;
        m_b = std::make_unique<teste::BancadaTela<Tristar>>(NomeTela::Tristar);
    }
    void cleanupTestCase() { m_b.reset(); }
    // Each test opens its own screen, on the phone it asks for.
    void init() {
        globais().IdiomaAtual = 1;
        // The previous test's screen must close cleanly; the dialog boxes are emptied so that a
        // test sees only the boxes it caused itself.
        QVERIFY(m_b->fecha());
        m_b->dialogos.caixas.clear();
    }

    // Each row gives a phone number, the expected window title, the chip designator and the name
    // of the first net. There is one row for each board.
    void placaSaudavel_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("designador");
        QTest::addColumn<QString>("malha1");
        QTest::newRow("IP 7: Tristar") << "A1778"
                                       << "Tristar - Voltrace Tarsel"
                                       << "U4001"
                                       << "PP3V0_TRISTAR_ANT_PROX";
        QTest::newRow("IP X: Hydra") << "A1865"
                                     << "Hydra - Voltrace Tarsel"
                                     << "U6300"
                                     << "PP3V0_S2";
    }
    void placaSaudavel() {
        QFETCH(QString, numero);
        QFETCH(QString, titulo);
        QFETCH(QString, designador);
        QFETCH(QString, malha1);
        // usa selects the simulated phone with that number; the screen is then opened on it.
        QVERIFY(m_b->usa(numero));
        Tristar* t = abreELe(*m_b);
        QVERIFY(t);

        QCOMPARE(t->windowTitle(), titulo);
        QCOMPARE(t->lbUC()->text(), designador);
        QCOMPARE(t->campo("lbNomeMalha1")->text(), malha1);
        // Rows 1 and 2 are the judged ones: each gets the VerdeClaro background, OK shown and NO
        // hidden, and a voltage in " V" and a current in " mA".
        for (int r = 1; r <= 2; ++r) {
            const QString porc = QStringLiteral("Porc%1").arg(r);
            QVERIFY2(fundo(t->campo(porc)) == CorBGR(Cores::VerdeClaro), qPrintable(porc));
            QVERIFY(t->OK(r)->isVisibleTo(t));
            QVERIFY(!t->NO(r)->isVisibleTo(t));
            QVERIFY(t->campo(QStringLiteral("Malha%1_V").arg(r))->text().endsWith(QLatin1String(" V")));
            QVERIFY(t->campo(QStringLiteral("Malha%1_A").arg(r))->text().endsWith(QLatin1String(" mA")));
        }
        QVERIFY(t->campo("Malha3_V")->text().endsWith(QLatin1String(" V")));
        QVERIFY(t->campo("Malha3_A")->text().endsWith(QLatin1String(" mA")));
        // Row 3 is not judged: its percentage field holds "ACC" instead of a deviation.
        QCOMPARE(t->campo("Porc3")->text(), QStringLiteral("ACC"));
        QCOMPARE(t->lbStatus()->text(), QStringLiteral("NORMAL"));
        QCOMPARE(t->lbStatus()->palette().color(QPalette::WindowText), CorBGR(QStringLiteral("&H0000C000")));
        QVERIFY(t->OK(0)->isVisibleTo(t));
        QVERIFY(t->OK(3)->isVisibleTo(t) && t->lbStatus2()->isVisibleTo(t));
        QVERIFY(t->btExecutaLeitura()->isEnabled());
        // The link's Status reads "1" once the screen has read.
        QCOMPARE(m_b->principal->enlace().Status(), QStringLiteral("1"));
    }

    void bobinaDaMemoriaAlta() {
        // The "alto-rail" option is given to the simulator on top of the same A1778 phone.
        QVERIFY(m_b->usa(QStringLiteral("A1778"), {QStringLiteral("alto-rail")}));
        Tristar* t = abreELe(*m_b);
        QVERIFY(t);

        QVERIFY(fundo(t->campo("Malha2_V")) == CorBGR(Cores::AmareloClaro));
        QVERIFY(fundo(t->campo("Porc2")) == CorBGR(Cores::AmareloClaro));
        // Only the start, "15", is checked, so the decimals of the deviation stay free.
        QVERIFY(t->campo("Porc2")->text().startsWith(QLatin1String("15")));
        QVERIFY(t->NO(2)->isVisibleTo(t));
        QVERIFY(!t->OK(2)->isVisibleTo(t));
        QVERIFY(t->OK(1)->isVisibleTo(t));
        // The caption text stays "NORMAL", but its colour string differs from the healthy board's.
        QCOMPARE(t->lbStatus()->text(), QStringLiteral("NORMAL"));
        QCOMPARE(t->lbStatus()->palette().color(QPalette::WindowText), CorBGR(QStringLiteral("&H00000000")));

        // Reading again clears first: while the answer comes, no verdict is left from the last one.
        t->btExecutaLeitura()->click();
        // These checks run right after the click, with no event processing, so the button is
        // disabled and row 2 is cleared inside the click itself.
        QVERIFY(!t->btExecutaLeitura()->isEnabled());
        QVERIFY(!t->NO(2)->isVisibleTo(t));
        QCOMPARE(t->campo("Porc2")->text(), QStringLiteral("0 %"));
        // Only once the answer has been handled does the NO verdict of row 2 come back.
        QVERIFY(QTest::qWaitFor([t] { return !t->aguardando(); }, 15000));
        QVERIFY(t->NO(2)->isVisibleTo(t));
    }
};

QTEST_MAIN(TstTristar)
#include "tst_tristar.moc"
