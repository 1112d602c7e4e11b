// The IP X display and touch power chip screen against the simulated phone: a healthy board passes every
// line and the overall verdict, and its report reaches the report page; a low vp, a missing and a
// timed-out line fail their icons and the overall one; a new reading keeps the ground, temperature and
// currents until it lands; other families are refused. One main window for the whole class; a test that
// needs another phone restarts only the simulator.

#include "Apoio.h"

#include "app/Inicial.h"
#include "base/Globais.h"
#include "base/Traducao.h"
#include "chips/Acorn.h"
#include "link/Enlace.h"
#include "link/Resposta.h"
#include "online/ClienteHttp.h"
#include "tela/Conversoes.h"

#include <QLabel>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>

using namespace tarsel;

namespace {
// Colour the label paints its background with; the tests compare it against CorBGR of the expected
// colour.
QColor fundo(const QLabel* l) {
    return l->palette().color(QPalette::Window);
}

// Opens the screen and waits for its first reading. It gives nullptr when the screen did not open,
// when no reading started within 5 s, or when the reading did not end within 20 s, so the caller's
// QVERIFY(t) fails at once.
Acorn* abreELe(teste::BancadaTela<Acorn>& b) {
    Acorn* t = b.abre();
    if (!t)
        return nullptr;
    // Either state counts, so a reading that has already started is not missed.
    if (!QTest::qWaitFor([t] { return t->emCurso() || t->aguardando(); }, 5000))
        return nullptr;
    if (!QTest::qWaitFor([t] { return !t->aguardando(); }, 20000))
        return nullptr;
    return t;
}

// The value of `chave` in the address's query, fully decoded, so an entry such as "Bench 2"
// compares as plain text.
QString valor(const QUrl& url, const QString& chave) {
    return QUrlQuery(url).queryItemValue(chave, QUrl::FullyDecoded);
}
} // namespace

// One server and one bench serve every test of the class; each test asks the bench for its phone
// with `usa`.
class TstAcorn : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::ServidorTeste> m_servidor;
    std::unique_ptr<teste::BancadaTela<Acorn>> m_b;

private slots:
    // The server starts before the bench because its base address goes into ServidorRelatorio in
    // Tools, which the bench's SQL writes before the main window loads. Exported reports then
    // reach this server.
    void initTestCase() {
        globais().IdiomaAtual = 2;
        m_servidor = std::make_unique<teste::ServidorTeste>();
        QVERIFY2(m_servidor->pronto(), qPrintable(m_servidor->erro()));
        m_b = std::make_unique<teste::BancadaTela<Acorn>>(
            NomeTela::Acorn, QStringLiteral("update Tools set ServidorRelatorio = '%1'").arg(m_servidor->base()));
    }
    // The bench goes first, the reverse of the order the two were made in.
    void cleanupTestCase() {
        m_b.reset();
        m_servidor.reset();
    }
    // Each test opens its own screen, on the phone it asks for.
    void init() {
        // Each test starts in language 2 with no screen open and no dialog recorded, so `abreELe`
        // opens a fresh screen that runs its first reading.
        globais().IdiomaAtual = 2;
        QVERIFY(m_b->fecha());
        m_b->dialogos.caixas.clear();
    }

    void placaSaudavelERelatorio() {
        teste::BancadaTela<Acorn>& b = *m_b;
        QVERIFY(b.usa(QStringLiteral("A1865")));
        Acorn* t = abreELe(b);
        QVERIFY(t);

        QVERIFY(t->btExecutaLeitura()->isEnabled());
        QCOMPARE(t->lbUC()->text(), QStringLiteral(" ACORN U5600"));
        QCOMPARE(t->campo("M3")->text(), QStringLiteral("10.012 V"));
        // Icons 0 to 11 all show OK. A NO icon is checked only where it exists, and index 1 has
        // none.
        for (int i = 0; i <= 11; ++i) {
            QVERIFY2(t->OK(i)->isVisibleTo(t), qPrintable(QString::number(i)));
            if (t->NO(i))
                QVERIFY(!t->NO(i)->isVisibleTo(t));
        }
        QVERIFY(!t->NO(1));
        // The judged rails show a light green percent. P2 and P6 stay at "0 %" on white.
        for (int n : {3, 4, 5, 7, 8, 9, 10})
            QVERIFY(fundo(t->campo(QStringLiteral("P%1").arg(n))) == CorBGR(Cores::VerdeClaro));
        for (int n : {2, 6}) {
            QCOMPARE(t->campo(QStringLiteral("P%1").arg(n))->text(), QStringLiteral("0 %"));
            QVERIFY(fundo(t->campo(QStringLiteral("P%1").arg(n))) == CorBGR(Cores::Branco));
        }
        for (int n = 0; n <= 10; ++n)
            QVERIFY2(t->campo(QStringLiteral("M%1").arg(n))->text().endsWith(QLatin1String(" V")),
                     qPrintable(QString::number(n)));
        for (int n = 1; n <= 4; ++n)
            QVERIFY(t->campo(QStringLiteral("AMP%1").arg(n))->text().endsWith(QLatin1String(" mA")));
        QCOMPARE(t->campo("Temp")->text(), QStringLiteral("34.6 º"));
        QCOMPARE(t->campo("AMP1")->text(), QStringLiteral("12,4 mA"));
        QVERIFY(t->lbStatus2()->isVisibleTo(t));
        QCOMPARE(t->lbStatus2()->text(), Traduz(QStringLiteral("ANALISE COMPLETA")));

        // The export asks for a name through a scripted input box. "Bench 2" answers it and comes
        // back as EMP, and the address opened is caught instead of going to a browser.
        teste::CapturaLinks links;
        b.dialogos.entradas.enqueue(QStringLiteral("Bench 2"));
        t->btExportar()->click();
        QTRY_COMPARE(links.urls.size(), 1);
        const QUrl url = links.urls.first();
        QVERIFY2(
            url.toString().startsWith(m_servidor->base() + QStringLiteral("relatorio/acorn.php?M1=PP1V1_RACER&L1=")),
            qPrintable(url.toString()));
        // Eleven entries in the report's order: the seven judged rails, then the four without judgement.
        const QStringList malhas{"PP1V1_RACER", "PP3V5_RACER",      "PP5V25_TOUCH_VDDH",
                                 "PN6V7_RACER", "PP10V0_RACER",     "PP1V8_TOUCH_RACER_S2",
                                 "PP1V1_S2",    "PP_CP1_OUT_ACORN", "PP_BOOST1_ACORN",
                                 "GND",         "PP_VDD_MAIN"};
        const int linhas[] = {8, 7, 5, 4, 3, 10, 9, 6, 2, 0, 1};
        for (int k = 1; k <= 11; ++k) {
            const QString n = QString::number(k);
            QCOMPARE(valor(url, "M" + n), malhas.at(k - 1));
            QCOMPARE(valor(url, "L" + n), t->campo(QStringLiteral("M%1").arg(linhas[k - 1]))->text());
            QCOMPARE(valor(url, "I" + n), k <= 7 ? QStringLiteral("1") : QStringLiteral("3"));
        }
        // Entry 5 is PP10V0_RACER, read in M3, so its nominal is 10.0 V and its percent is the
        // screen's P3. The unjudged entry 8 has "-". No M12 means exactly eleven entries.
        QCOMPARE(valor(url, "R5"), QStringLiteral("10.0 V"));
        QCOMPARE(valor(url, "P5"), t->campo("P3")->text());
        QCOMPARE(valor(url, "P8"), QStringLiteral("-"));
        QVERIFY(!QUrlQuery(url).hasQueryItem(QStringLiteral("M12")));
        QCOMPARE(valor(url, "IDIOMA"), QStringLiteral("2"));
        QCOMPARE(valor(url, "MODELO"), QStringLiteral("IP X"));
        QCOMPARE(valor(url, "EMP"), QStringLiteral("Bench 2"));

        // The page fetched from the test server has one approved row for each entry with I=1 and
        // one no-deviation row for each entry with I=3.
        const QString pagina = BuscaPagina(url);
        QVERIFY2(pagina.contains(QLatin1String("Report Acorn")), qPrintable(pagina));
        QVERIFY(pagina.contains(QLatin1String("PP1V8_TOUCH_RACER_S2")));
        QVERIFY(pagina.contains(QLatin1String("Bench 2")));
        QCOMPARE(pagina.count(QLatin1String("<tr class=\"aprovado\">")), 7);
        QCOMPARE(pagina.count(QLatin1String("<tr class=\"semdesvio\">")), 4);
    }

    void vpBaixaLinhaAusenteETimeout() {
        teste::BancadaTela<Acorn>& b = *m_b;
        QVERIFY(b.usa(QStringLiteral("A1865"), {QStringLiteral("acorn-vp-baixa"), QStringLiteral("chip-sem-linha"),
                                                QStringLiteral("chip-timeout")}));
        Acorn* t = abreELe(b);
        QVERIFY(t);

        // A reading of 9.000 V against 10 V gives 9/10 - 1 = -10 %, outside the limits, so the
        // percent turns light yellow.
        QCOMPARE(t->campo("M3")->text(), QStringLiteral("9.000 V"));
        QCOMPARE(t->campo("P3")->text(), QStringLiteral("-10 %"));
        QVERIFY(fundo(t->campo("P3")) == CorBGR(Cores::AmareloClaro));
        // The reading keeps its colour; the percent carries the verdict.
        QVERIFY(fundo(t->campo("M3")) == CorBGR(Cores::Branco));
        // The two missing lines show "No Reading". Their icons, the low rail's icon and the
        // overall icon 11 show NO, and every other icon stays OK.
        for (const char* campo : {"M5", "M7"})
            QCOMPARE(t->campo(QLatin1String(campo))->text(), QStringLiteral("No Reading"));
        for (int n : {3, 5, 7, 11}) {
            QVERIFY2(t->NO(n)->isVisibleTo(t), qPrintable(QString::number(n)));
            QVERIFY(!t->OK(n)->isVisibleTo(t));
        }
        for (int n : {0, 1, 2, 4, 6, 8, 9, 10})
            QVERIFY2(t->OK(n)->isVisibleTo(t), qPrintable(QString::number(n)));

        // A new reading clears the rails but keeps ground, temperature and currents until it lands.
        const QString terra = t->campo("M0")->text();
        const QString temperatura = t->campo("Temp")->text();
        t->btExecutaLeitura()->click();
        // The click starts the wait at once and disables the button. M3 is emptied, P3 goes back
        // to "0 %" on white, and the overall verdict and status are hidden until the reading ends.
        QVERIFY(t->aguardando());
        QVERIFY(!t->btExecutaLeitura()->isEnabled());
        QCOMPARE(t->campo("M0")->text(), terra);
        QVERIFY(t->OK(0)->isVisibleTo(t));
        QCOMPARE(t->campo("Temp")->text(), temperatura);
        QVERIFY(!t->campo("AMP3")->text().isEmpty());
        QVERIFY(t->campo("M3")->text().isEmpty());
        QCOMPARE(t->campo("P3")->text(), QStringLiteral("0 %"));
        QVERIFY(fundo(t->campo("P3")) == CorBGR(Cores::Branco));
        QVERIFY(!t->NO(11)->isVisibleTo(t));
        QVERIFY(!t->lbStatus2()->isVisibleTo(t));
        // The 20 s limit leaves room for the timed-out line. Once the reading ends, the overall NO
        // icon returns.
        QTRY_VERIFY_WITH_TIMEOUT(!t->aguardando(), 20000);
        QVERIFY(t->NO(11)->isVisibleTo(t));
    }

    void outraFamiliaRecusada() {
        teste::BancadaTela<Acorn>& b = *m_b;
        QVERIFY(b.usa(QStringLiteral("A1778")));
        QStringList comandos;
        // `vida` is the connection's context: the connection ends with the test, before the local
        // `comandos` goes away.
        QObject vida; // the link outlives this test: the record ends with it
        connect(&b.principal->enlace(), &Enlace::entregue, &vida, [&](const Resposta& r) { comandos << r.comando; });
        Acorn* t = b.abre();
        QVERIFY(t);
        // Exactly one box is shown, with the SOMENTE_X message in language 2. No command is
        // delivered and the link stays idle ("1").
        QTRY_COMPARE(b.dialogos.caixas.size(), 1);
        QCOMPARE(b.dialogos.textos(), QStringList{MontaMensagem(QStringLiteral("SOMENTE_X"), 2, {})->texto});
        QVERIFY(!t->aguardando());
        QVERIFY(comandos.isEmpty());
        QCOMPARE(b.principal->enlace().Status(), QStringLiteral("1"));
    }
};

QTEST_MAIN(TstAcorn)
#include "tst_acorn.moc"
