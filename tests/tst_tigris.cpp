// The charger chip screen against the simulated phone: a healthy board reads green, a weak charger and a
// flat battery show their rows yellow with the low markers; the second input follows the model. One main
// window for the whole class; a test that needs another phone restarts only the simulator. A current
// without a reading leaves the fields that repeat it alone.

#include "Apoio.h"

#include "app/Inicial.h"
#include "base/Globais.h"
#include "chips/Tigris.h"
#include "link/Enlace.h"
#include "tela/Conversoes.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace tarsel;

namespace {
QColor fundo(const QLabel* l) {
    return l->palette().color(QPalette::Window);
}

// Opens the screen on a connected phone and waits for the reading that opening starts.
Tigris* abreELe(teste::BancadaTela<Tigris>& b) {
    Tigris* t = b.abre();
    if (!t)
        return nullptr;
    if (!QTest::qWaitFor([t] { return t->emCurso() || t->aguardando(); }, 5000))
        return nullptr;
    if (!QTest::qWaitFor([t] { return !t->aguardando(); }, 15000))
        return nullptr;
    return t;
}
} // namespace

class TstTigris : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancadaTela<Tigris>> m_b;

private slots:
    void initTestCase() {
        globais().IdiomaAtual = 1;
        m_b = std::make_unique<teste::BancadaTela<Tigris>>(NomeTela::Tigris);
    }
    void cleanupTestCase() { m_b.reset(); }
    // Each test opens its own screen, on the phone it asks for.
    void init() {
        globais().IdiomaAtual = 1;
        QVERIFY(m_b->fecha());
        m_b->dialogos.caixas.clear();
    }

    void placaSaudavel_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("segunda");
        QTest::addColumn<QString>("designador");
        QTest::newRow("IP 7: one input") << "A1778" << false << "U2101";
        QTest::newRow("IP X: the second input frame") << "A1865" << true << "U3300";
    }
    void placaSaudavel() {
        QFETCH(QString, numero);
        QFETCH(bool, segunda);
        QFETCH(QString, designador);
        QVERIFY(m_b->usa(numero));
        Tigris* t = abreELe(*m_b);
        QVERIFY(t);

        QVERIFY(t->btExecutaLeitura()->isEnabled());
        QCOMPARE(t->lbUC()->text(), designador);
        QVERIFY(t->txtDados()->toPlainText().contains(QLatin1String("tigris vbus :")));
        QCOMPARE(t->FrameVbusX()->isVisibleTo(t), segunda);
        QCOMPARE(t->lbVBus1()->text(), segunda ? QStringLiteral("VBUS 1") : QStringLiteral("VBUS"));
        QStringList verdes{"VBus_V", "VBat_V", "VDD_V"};
        if (segunda)
            verdes << "VBus_V1"
                   << "VBus_V2";
        for (const QString& nome : verdes) {
            QVERIFY2(fundo(t->campo(nome)) == CorBGR(Cores::VerdeClaro), qPrintable(nome));
            QVERIFY2(t->campo(nome)->text().endsWith(QLatin1String(" V")), qPrintable(nome));
        }
        QVERIFY(t->campo("Temp")->text().endsWith(QStringLiteral(" º")));
        QVERIFY(t->campo("VBus_A")->text().endsWith(QLatin1String(" mA")));
        QVERIFY(t->campo("VBat_A")->text().endsWith(QLatin1String(" mA")));
        if (segunda) {
            QVERIFY(t->campo("lbVldo")->text().endsWith(QLatin1String(" V")));
            QVERIFY(t->campo("lbvntc")->text().endsWith(QLatin1String(" V")));
        }
        QCOMPARE(t->campo("VBus_A1")->text(), t->campo("VBus_A")->text());
        for (int m = 1; m <= 3; ++m)
            QVERIFY(!t->baixa(m)->isVisibleTo(t));
        // The saved answer of the same model and command sits below the raw one.
        QVERIFY(t->txtComparador()->toPlainText().contains(QLatin1String("tigris vbat :")));
        QCOMPARE(m_b->principal->enlace().Status(), QStringLiteral("1"));
    }

    void carregadorFracoEBateriaDescarregada() {
        QVERIFY(m_b->usa(QStringLiteral("A1865"), {QStringLiteral("vbus-baixa"), QStringLiteral("bateria-baixa")}));
        Tigris* t = abreELe(*m_b);
        QVERIFY(t);

        QCOMPARE(t->campo("VBus_V")->text(), QStringLiteral("4.200 V"));
        QVERIFY(fundo(t->campo("VBus_V")) == CorBGR(Cores::AmareloClaro));
        QVERIFY(fundo(t->campo("VBus_V1")) == CorBGR(Cores::AmareloClaro));
        QCOMPARE(t->campo("VBat_V")->text(), QStringLiteral("3.400 V"));
        QVERIFY(fundo(t->campo("VBat_V")) == CorBGR(Cores::AmareloClaro));
        // A flat battery says nothing about the supply: measured, but left white.
        QVERIFY(t->campo("VDD_V")->text().endsWith(QLatin1String(" V")));
        QVERIFY(fundo(t->campo("VDD_V")) == CorBGR(Cores::Branco));
        QVERIFY(fundo(t->campo("VBus_V2")) == CorBGR(Cores::VerdeClaro));
        for (int m = 1; m <= 3; ++m) {
            QVERIFY(t->baixa(m)->isVisibleTo(t));
            QCOMPARE(t->baixa(m)->text(), QStringLiteral("* Baixa"));
        }

        // A new reading starts from cleared fields, and the log toggle narrows the window.
        const int largo = t->width();
        t->btLog()->click();
        QVERIFY(t->width() < largo);
        QVERIFY(!t->txtDados()->isVisibleTo(t));
        t->btLog()->click();
        QCOMPARE(t->width(), largo);
    }

    // The second frame repeats the input current; a reading without it says so in the current's own field
    // and leaves the repeats as the last reading left them. No phone: the screen reads its raw answer box.
    void correnteSemLeituraDeixaAsCopias() {
        teste::ContextoTeste contexto;
        contexto.familiaAtual = QStringLiteral("IP X");
        Tigris t(contexto);
        const QString vbus = QStringLiteral("tigris vbus : 5012.06 mV\r\ntigris vbus1 : 5010.48 mV\r\n");
        t.txtDados()->setPlainText(vbus + QStringLiteral("tigris ibus : 312.09 mA\r\n[0000A1B2:00001F00] :-) "));
        t.CarregaDados();
        for (const char* campo : {"VBus_A", "VBus_A1", "VBus_A2"})
            QCOMPARE(t.campo(QLatin1String(campo))->text(), QStringLiteral("312,0 mA"));

        t.txtDados()->setPlainText(vbus + QStringLiteral("[0000A1B2:00001F00] :-) "));
        t.CarregaDados();
        QCOMPARE(t.campo("VBus_A")->text(), QStringLiteral("Sem Medição"));
        QCOMPARE(t.campo("VBus_A1")->text(), QStringLiteral("312,0 mA"));
        QCOMPARE(t.campo("VBus_A2")->text(), QStringLiteral("312,0 mA"));
        QVERIFY(fundo(t.campo("VBus_V")) == CorBGR(Cores::VerdeClaro));
    }
};

QTEST_MAIN(TstTigris)
#include "tst_tigris.moc"
