// The battery figures: the value of each gauge key, the units as shown, the health computation and the
// note when a figure is missing.

#include "base/Globais.h"
#include "devicetests/BateriaParse.h"

#include <QtTest>

using namespace tarsel;

namespace {

// Appended after the last gauge line by medidor and also used on its own as an answer, so the
// parser must not take any part of it as a figure.
const QString Prompt = QStringLiteral("[0A1B2C3D:4E5F6071] :-) ");

// A gauge answer as the console holds it (CR LF line ends, the prompt after the last line).
QString medidor(const QStringList& linhas) {
    // The answer opens with a line break and a header line, so keys are never at the very start of
    // the text and must be found inside it.
    QString t = QStringLiteral("\r\ngas gauge:\r\n");
    // Each key line is indented by two blanks and closed by CR LF; the rows below show that a
    // value is only taken once its line end has arrived.
    for (const QString& l : linhas)
        t += QStringLiteral("  ") + l + QStringLiteral("\r\n");
    return t + Prompt;
}

// The seven keys of a healthy gauge; health is not among them but computed from two of them, 1500
// mAh of 1960 mAh giving 76.5 %, shown as "76 %". The other answers are built from this list by
// dropping or replacing one line.
const QStringList Saudavel = {
    QStringLiteral("cycle-count: \"279\""),         QStringLiteral("charge-percentage: \"88\""),
    QStringLiteral("design-capacity: \"1960mAh\""), QStringLiteral("nominal-capacity: \"1500mAh\""),
    QStringLiteral("voltage: \"3968mV\""),          QStringLiteral("current: \"-210mA\""),
    QStringLiteral("temperature: \"31C\""),
};

// Drops the line starting with the key, so the key is absent from the answer; the colon in each
// key keeps the prefix from catching a longer key.
QStringList sem(const QString& chave) {
    QStringList r;
    for (const QString& l : Saudavel)
        if (!l.startsWith(chave))
            r << l;
    return r;
}

// Replaces the line starting with the key in place, keeping the other lines and their order.
QStringList trocando(const QString& chave, const QString& linha) {
    QStringList r;
    for (const QString& l : Saudavel)
        r << (l.startsWith(chave) ? linha : l);
    return r;
}

} // namespace

class TesteBateriaParse : public QObject {
    Q_OBJECT
private slots:
    // Language 1 gives the Portuguese notes the expected values are written in.
    void initTestCase() { globais().IdiomaAtual = 1; }

    void valor_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<bool>("existe");
        QTest::addColumn<QString>("esperado");
        // The healthy answer, shared by the rows that only change the key looked for.
        const QString a = medidor(Saudavel);
        QTest::newRow("between quotes") << a << "cycle-count:" << true << "279";
        QTest::newRow("key with unit") << a << "design-capacity:" << true << "1960mAh";
        QTest::newRow("absent key") << medidor(sem("cycle-count:")) << "cycle-count:" << false << "";
        // Key matching is exact, so a capitalised key finds nothing.
        QTest::newRow("key case matters") << a << "Cycle-Count:" << false << "";
        // "27 has neither its closing quote nor its line end: the value is absent rather than cut
        // to a partial figure.
        QTest::newRow("line cut short, no line end")
            << QStringLiteral("\r\n  cycle-count: \"27") << "cycle-count:" << false << "";
        // Empty quotes and a bare key count as absent, not as an empty value.
        QTest::newRow("empty quotes") << medidor({QStringLiteral("cycle-count: \"\"")}) << "cycle-count:" << false
                                      << "";
        QTest::newRow("nothing after the key")
            << medidor({QStringLiteral("cycle-count:")}) << "cycle-count:" << false << "";
        QTest::newRow("value without quotes kept whole")
            << medidor({QStringLiteral("cycle-count: 279")}) << "cycle-count:" << true << "279";
        // An LF alone also ends the line, so the next key's text does not run into the value.
        QTest::newRow("LF-only line ends stop at the line")
            << QStringLiteral("cycle-count: \"279\"\ncharge-percentage: \"88\"\r\n") << "cycle-count:" << true << "279";
        // Bytes before and after the line do not stop the key from being found.
        QTest::newRow("garbage bytes around the line")
            << QStringLiteral("\x01\xff  voltage: \"3968mV\"\r\n\x7f") << "voltage:" << true << "3968mV";
    }
    void valor() {
        QFETCH(QString, resposta);
        QFETCH(QString, chave);
        QFETCH(bool, existe);
        QFETCH(QString, esperado);
        // Valor gives an empty optional for an absent key, so the value is only compared when one
        // was expected.
        const auto v = BateriaParse::Valor(resposta, chave);
        QCOMPARE(v.has_value(), existe);
        if (existe)
            QCOMPARE(*v, esperado);
    }

    void saude_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("existe");
        QTest::addColumn<QString>("esperado");
        // 1500 × 100 / 1960 = 76.53, and the fraction is dropped rather than rounded.
        QTest::newRow("1500 of 1960 is 76 %, fraction dropped") << medidor(Saudavel) << true << "76 %";
        // 1998 of 2000 is 99.9 %, still shown as 99 % because the fraction is dropped.
        QTest::newRow("worn to 99.9 % stays 99") << medidor({QStringLiteral("design-capacity: \"2000mAh\""),
                                                             QStringLiteral("nominal-capacity: \"1998mAh\"")})
                                                 << true << "99 %";
        // Health above design is kept: 2100 / 1960 gives 107.1 %, shown as 107 %.
        QTest::newRow("above design") << medidor(trocando("nominal-capacity:", "nominal-capacity: \"2100mAh\"")) << true
                                      << "107 %";
        // Either capacity absent makes the health absent as well.
        QTest::newRow("no design capacity") << medidor(sem("design-capacity:")) << false << "";
        QTest::newRow("no present capacity") << medidor(sem("nominal-capacity:")) << false << "";
        // Here both keys are present, so the health exists but is empty: zero design capacity, a
        // value that is not a number, one too large for an integer, or a unit other than mAh all
        // give an empty text rather than no value.
        QTest::newRow("design capacity zero")
            << medidor(trocando("design-capacity:", "design-capacity: \"0mAh\"")) << true << "";
        QTest::newRow("design capacity not a number")
            << medidor(trocando("design-capacity:", "design-capacity: \"n/amAh\"")) << true << "";
        QTest::newRow("present capacity beyond any integer")
            << medidor(trocando("nominal-capacity:", "nominal-capacity: \"1651111111111111111112mAh\"")) << true << "";
        QTest::newRow("present capacity in another unit")
            << medidor(trocando("nominal-capacity:", "nominal-capacity: \"1.5Ah\"")) << true << "";
    }
    void saude() {
        QFETCH(QString, resposta);
        QFETCH(bool, existe);
        QFETCH(QString, esperado);
        const auto s = BateriaParse::CalculaSaude(resposta);
        QCOMPARE(s.has_value(), existe);
        if (existe)
            QCOMPARE(*s, esperado);
    }

    void organiza_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<bool>("faltou");
        // Each figure gets a leading blank and its unit after a blank; the current keeps its own
        // "mA" glued to the number, and the temperature ends in "C" and the degree sign. Health
        // comes first, then cycles, so the output order is not the keys' order.
        QTest::newRow("healthy") << medidor(Saudavel) << QStringList{" 76 %",     " 279",     " 88",     " 1960 mAh",
                                                                     " 1500 mAh", " 3968 mV", " -210mA", " 31 C\u00ba"}
                                 << false;
        QTest::newRow("no cycle count") << medidor(sem("cycle-count:"))
                                        << QStringList{" 76 %",     "*",        " 88",     " 1960 mAh",
                                                       " 1500 mAh", " 3968 mV", " -210mA", " 31 C\u00ba"}
                                        << true;
        // Without a design capacity both its own row and the health derived from it show "*".
        QTest::newRow("no design capacity: health and its row")
            << medidor(sem("design-capacity:"))
            << QStringList{"*", " 279", " 88", "*", " 1500 mAh", " 3968 mV", " -210mA", " 31 C\u00ba"} << true;
        // Zero design capacity leaves health empty rather than "*", so nothing counts as missing
        // and no note is added.
        QTest::newRow("zero design capacity: health empty, no note")
            << medidor(trocando("design-capacity:", "design-capacity: \"0mAh\""))
            << QStringList{"", " 279", " 88", " 0 mAh", " 1500 mAh", " 3968 mV", " -210mA", " 31 C\u00ba"} << false;
        // An answer that holds none of the keys marks all eight figures missing.
        QTest::newRow("nothing usable") << QStringLiteral("\r\nERROR\r\n") + Prompt
                                        << QStringList{"*", "*", "*", "*", "*", "*", "*", "*"} << true;
        QTest::newRow("the prompt alone: every figure missing")
            << Prompt << QStringList{"*", "*", "*", "*", "*", "*", "*", "*"} << true;
    }
    void organiza() {
        QFETCH(QString, resposta);
        QFETCH(QStringList, valores);
        QFETCH(bool, faltou);
        // The family chooses the missing-figure note; "IP 8" gives the "no reading" wording, as
        // the note rows confirm.
        const LeituraJulgada l = BateriaParse::Organiza(resposta, QStringLiteral("IP 8"));
        QStringList obtidos;
        for (const LinhaJulgada& linha : l.linhas) {
            obtidos << linha.leitura;
            // A missing figure has no measurement; every other is shown, never judged.
            QCOMPARE(linha.veredito, linha.leitura == QLatin1String("*") ? Veredito::SemMedicao : Veredito::SemJuizo);
        }
        QCOMPARE(obtidos, valores);
        // Ciclos indexes the cycle-count row among the eight.
        QCOMPARE(l.linhas.at(BateriaParse::Ciclos).nome, QStringLiteral("CICLOS DE CARGA"));
        QVERIFY(!l.semResposta);
        // A missing figure brings the family's note.
        QCOMPARE(l.notas, faltou ? QStringList{QStringLiteral("* SEM MEDIÇÃO")} : QStringList{});
    }

    // Only blanks and line breaks count as no answer at all, unlike the "ERROR" answer, which is
    // read and has every figure missing.
    void semResposta_data() {
        QTest::addColumn<QString>("resposta");
        QTest::newRow("empty") << QString();
        QTest::newRow("a line break") << QStringLiteral("\r\n");
        QTest::newRow("line breaks and blanks") << QStringLiteral("\r\n  \r\n");
    }
    void semResposta() {
        // The phone sent nothing: no figure is missing, none was read; the note says the phone did not answer.
        QFETCH(QString, resposta);
        // "IP 6" would bring the not-available note for a missing figure, yet the note here is the
        // no-answer one.
        const LeituraJulgada l = BateriaParse::Organiza(resposta, QStringLiteral("IP 6"));
        QVERIFY(l.semResposta);
        QCOMPARE(l.linhas.size(), BateriaParse::TotalLinhas);
        for (const LinhaJulgada& linha : l.linhas) {
            QCOMPARE(linha.leitura, QString());
            QCOMPARE(linha.veredito, Veredito::SemResposta);
        }
        QCOMPARE(l.notas, QStringList{QStringLiteral("O aparelho não respondeu.")});
    }

    void nota_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("familia");
        QTest::addColumn<QString>("esperado");
        // The IP 6 families get the "function not available" note and later ones the "no reading"
        // note; languages 1, 2 and 3 give Portuguese, English and Spanish.
        QTest::newRow("IP 6, Portuguese") << 1 << "IP 6" << QStringLiteral("* FUNÇÃO NÃO DISPOÍVEL PARA ESSE MODELO");
        QTest::newRow("IP 6 Plus, English") << 2 << "IP 6 Plus"
                                            << "* FUNCTION NOT AVAILABLE FOR THIS MODEL";
        QTest::newRow("IP 8, Portuguese") << 1 << "IP 8" << QStringLiteral("* SEM MEDIÇÃO");
        QTest::newRow("IP X, Spanish") << 3 << "IP X"
                                       << "* SIN LECTURA";
    }
    void nota() {
        QFETCH(int, idioma);
        QFETCH(QString, familia);
        QFETCH(QString, esperado);
        // The language is global, so it is put back to Portuguese after the comparison for the
        // other tests.
        globais().IdiomaAtual = quint8(idioma);
        QCOMPARE(BateriaParse::Nota(familia), esperado);
        globais().IdiomaAtual = 1;
    }
};

// Only parsing is tested, so no widgets are needed.
QTEST_GUILESS_MAIN(TesteBateriaParse)
#include "tst_bateriaparse.moc"
