// What the link hands its receivers: the console text as it grows, the answer without its command, and
// the router that picks the one receiver of a code. No line is needed for any of it.

#include "link/Enlace.h"
#include "link/Resposta.h"
#include "link/Roteador.h"
#include "link/TextoConsole.h"

#include <QRegularExpression>
#include <QtTest>

using namespace tarsel;

// Each case drives Enlace, Resposta, TextoConsole or Roteador directly, with no device attached.
class TstRoteador : public QObject {
    Q_OBJECT

private slots:
    // Only LF becomes CR LF, so a CR that already stood before an LF stays and gives CR CR LF
    // ("a\r\n" turns into "a\r\r\n"), and a lone CR is left alone.
    void consoleTrocaLFPorCRLF_data() {
        QTest::addColumn<QStringList>("trechos");
        QTest::addColumn<QString>("console");
        QTest::newRow("line feeds become CR LF")
            << QStringList{QStringLiteral("a\nb\n")} << QStringLiteral("a\r\nb\r\n");
        QTest::newRow("a device that sends CR LF gets CR CR LF")
            << QStringList{QStringLiteral("a\r\n")} << QStringLiteral("a\r\r\n");
        QTest::newRow("chunks are appended in order")
            << QStringList{QStringLiteral("ab"), QStringLiteral("\n"), QStringLiteral("c")}
            << QStringLiteral("ab\r\nc");
        QTest::newRow("a lone CR stays") << QStringList{QStringLiteral("x\ry")} << QStringLiteral("x\ry");
    }
    void consoleTrocaLFPorCRLF() {
        QFETCH(QStringList, trechos);
        QFETCH(QString, console);
        Enlace e;
        QSignalSpy mudou(&e, &Enlace::consoleMudou);
        for (const QString& t : trechos)
            e.AdicionaDadosConsole(t);
        QCOMPARE(e.txtConsole(), console);
        QCOMPARE(mudou.size(), trechos.size());
        QString junto;
        // Each emission carries only its own chunk after conversion, so joined in order they
        // rebuild the whole console. The second argument is false on every plain append.
        for (const auto& args : mudou) {
            QCOMPARE(args.at(1).toBool(), false);
            junto += args.at(0).toString();
        }
        QCOMPARE(junto, console);
    }

    // Every occurrence of the command is removed, letter case included. "bl 10\r\nset bl 10
    // ok\r\n" without "bl 10" leaves "\r\nset  ok\r\n", where the two blanks that flanked the
    // second occurrence now meet.
    void respostaSemOComando_data() {
        QTest::addColumn<QString>("console");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("R");
        QTest::newRow("the echo is removed") << QStringLiteral("\r\nnanduid\r\r\nABC\r\n") << QStringLiteral("nanduid")
                                             << QStringLiteral("\r\n\r\r\nABC\r\n");
        QTest::newRow("the command elsewhere in the answer goes too")
            << QStringLiteral("bl 10\r\nset bl 10 ok\r\n") << QStringLiteral("bl 10")
            << QStringLiteral("\r\nset  ok\r\n");
        QTest::newRow("removal is case-sensitive")
            << QStringLiteral("help\r\nHELP text") << QStringLiteral("help") << QStringLiteral("\r\nHELP text");
        QTest::newRow("an empty command removes nothing")
            << QStringLiteral("abc") << QString() << QStringLiteral("abc");
    }
    void respostaSemOComando() {
        QFETCH(QString, console);
        QFETCH(QString, comando);
        QFETCH(QString, R);
        // The code and the console come back as given; only R is derived from them.
        const Resposta r = Resposta::de(6, comando, console);
        QCOMPARE(r.R, R);
        QCOMPARE(r.console, console);
        QCOMPARE(r.codigo, 6);
    }

    // R is kept as the console grows; whatever the chunking, it is the whole text without the command.
    void rAcompanhaOConsole_data() {
        // R is compared after every chunk, not only at the end, so a boundary inside the command
        // is exercised.
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QStringList>("trechos");
        QTest::newRow("the echo arrives whole in the first chunk")
            << QStringLiteral("nanduid") << QStringList{QStringLiteral("\r\nnanduid\r\r\nABC"), QStringLiteral("\r\n")};
        QTest::newRow("the echo is split across two chunks")
            << QStringLiteral("pmuadc --read all")
            << QStringList{QStringLiteral("\r\npmuadc --re"), QStringLiteral("ad all\r\r\nBIST buck0: 1 mV\r\n")};
        QTest::newRow("the command comes one character a chunk")
            << QStringLiteral("bl 10")
            << QStringList{QStringLiteral("x"), QStringLiteral("b"), QStringLiteral("l"), QStringLiteral(" "),
                           QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("y")};
        // The chunks make "aabb". Removing the "ab" at index 1 leaves "ab", and that leftover is
        // not removed again.
        QTest::newRow("a removal does not join the text around it into a new occurrence")
            << QStringLiteral("ab") << QStringList{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("b")};
        // The chunks make "aaa". The occurrence at index 0 goes and the last "a" stays.
        QTest::newRow("overlapping occurrences are taken from the left")
            << QStringLiteral("aa") << QStringList{QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a")};
        // The text ends in "xnand", only a start of "nanduid", so R keeps those letters even
        // though a later chunk could complete the command.
        QTest::newRow("the start of the command at the end of the text stays")
            << QStringLiteral("nanduid") << QStringList{QStringLiteral("x"), QStringLiteral("nand")};
        QTest::newRow("one chunk holds several occurrences")
            << QStringLiteral("ok")
            << QStringList{QStringLiteral("ok ok\r\nokok"), QStringLiteral("o"), QStringLiteral("k")};
        QTest::newRow("another case is no occurrence")
            << QStringLiteral("help") << QStringList{QStringLiteral("HELP help")};
        QTest::newRow("an empty command removes nothing")
            << QString() << QStringList{QStringLiteral("abc"), QStringLiteral("d")};
    }
    // After each acrescenta, R must equal Resposta::semComando applied to the whole text so far,
    // however the text was chunked.
    void rAcompanhaOConsole() {
        QFETCH(QString, comando);
        QFETCH(QStringList, trechos);
        TextoConsole t;
        // An earlier answer and then an empty replacement: the check of texto against the joined
        // chunks proves substitui discards the old text rather than appending.
        t.substitui(QStringLiteral("answer of the previous command"));
        t.substitui(QString());
        t.defineComando(comando);
        for (const QString& trecho : trechos) {
            t.acrescenta(trecho);
            QCOMPARE(t.R(), Resposta::semComando(t.texto(), comando));
        }
        QCOMPARE(t.texto(), trechos.join(QString()));
        // The text stays; a new command or a replaced text gives R afresh.
        t.defineComando(QStringLiteral("a"));
        // defineComando recomputes R over the text already held.
        QCOMPARE(t.R(), Resposta::semComando(t.texto(), QStringLiteral("a")));
        t.acrescenta(QStringLiteral("bab"));
        QCOMPARE(t.R(), Resposta::semComando(t.texto(), QStringLiteral("a")));
        // substitui drops the old text. "\r\n" has no "a", so R is the new text whole.
        t.substitui(QStringLiteral("\r\n"));
        QCOMPARE(t.R(), QStringLiteral("\r\n"));
    }

    // A code has one receiver: a second screen on it would take the first one's answers.
    void segundoReceptorDoMesmoCodigoEhRecusado() {
        // registra returns false for a code that already has a receiver and keeps the first one;
        // entrega returns true when a receiver takes the answer.
        Roteador r;
        QStringList recebidas;
        QVERIFY(r.registra(CodigosTela::PMU, [&](const Resposta&) { recebidas << QStringLiteral("first"); }));
        // The critical log naming code 18 and PMU is expected, and QTest fails the case if it
        // never appears.
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("code 18 \\(PMU\\) already has a receiver")));
        QVERIFY(!r.registra(CodigosTela::PMU, [&](const Resposta&) { recebidas << QStringLiteral("second"); }));
        QVERIFY(r.entrega(Resposta::de(CodigosTela::PMU, QStringLiteral("pmuadc --read all"), QString())));
        QCOMPARE(recebidas, QStringList{QStringLiteral("first")});

        // Once the first has gone the code is free again.
        r.remove(CodigosTela::PMU);
        // After remove, the same code accepts a new receiver, and that receiver gets the next
        // answer.
        QVERIFY(r.registra(CodigosTela::PMU, [&](const Resposta&) { recebidas << QStringLiteral("second"); }));
        QVERIFY(r.entrega(Resposta::de(CodigosTela::PMU, QStringLiteral("pmuadc --read all"), QString())));
        QCOMPARE(recebidas, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    }
};

// Runs on a core application, since no case here shows a widget.
QTEST_GUILESS_MAIN(TstRoteador)
#include "tst_roteador.moc"
