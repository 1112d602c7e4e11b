// The buck converter checks: the rows of the "buck" and "buckcheck" answers, the percentage of the
// check command, the per-model note and the saved answer of the comparator.

#include "Apoio.h"

#include "base/DialogosRoteiro.h"
#include "base/ErroVB.h"
#include "base/Globais.h"
#include "base/Traducao.h"
#include "rails/BuckTesteParse.h"

#include <QtTest>

using namespace tarsel;

// Registers Veredito with Qt's meta-type system. Without it, teste_data could not declare a
// QList<Veredito> column, and QTEST could not fetch that column to compare it.
Q_DECLARE_METATYPE(tarsel::Veredito)

namespace {

// The fixed prompt text that ends a complete console answer. processavel shows that an answer is
// processable only when it reaches this text, so resposta appends it unless told not to.
const QString Prompt = QStringLiteral("[0A1B2C3D:4E5F6071] :-) ");

// An answer as the console holds it: the first poll's line break, the echo, the lines, the prompt.
QString resposta(const QString& comando, const QStringList& linhas, bool comPrompt = true) {
    // The answer opens with a line break and then the echoed command. For example,
    // resposta("buck", {"buck1: 0.000 mV"}) builds "\r\nbuck\r\nbuck1: 0.000 mV\r\n" followed by
    // the prompt. The parser must skip the echo rather than treat it as a reading.
    QString t = QStringLiteral("\r\n") + comando + QStringLiteral("\r\n");
    for (const QString& l : linhas)
        t += l + QStringLiteral("\r\n");
    // Passing false leaves the prompt off. Rows use this to model an answer cut off mid-transfer,
    // such as a last line missing its unit.
    if (comPrompt)
        t += Prompt;
    return t;
}

// Collects the shown text of each row in parser order, so QTEST checks both the contents and the
// order of the rows.
QStringList textos(const LeituraJulgada& leitura) {
    QStringList r;
    for (const auto& l : leitura.linhas)
        r << l.leitura;
    return r;
}

// Collects each row's verdict in the same order as textos, so the two lists line up index by
// index.
QList<Veredito> vereditos(const LeituraJulgada& leitura) {
    QList<Veredito> r;
    for (const auto& l : leitura.linhas)
        r << l.veredito;
    return r;
}

// Twelve readings, named buck0 to buck11. The values check that millivolts are truncated rather
// than rounded: 1801.600 mV gives 1.801 V and 1250.620 mV gives 1.250 V. 0.000 must still produce
// a row.
QStringList leituraCompleta() {
    const QStringList mv = {"800.000",  "1000.000", "850.290", "1801.600", "1101.410", "1000.900",
                            "1250.620", "900.330",  "0.000",   "2900.000", "1799.490", "1100.000"};
    QStringList l;
    for (int i = 0; i < mv.size(); ++i)
        l << QStringLiteral("buck%1: %2 mV").arg(i).arg(mv.at(i));
    return l;
}

QString linhaTeste(int n, const QString& alvo, const QString& medido, const QString& veredito) {
    // Builds one line of the phone's buckcheck answer, for example "buck0: target 800 mV, measured
    // 801.234 mV : PASS". The multi-argument arg fills %2 to %4 in one pass, so the inserted texts
    // are not scanned again for placeholders.
    return QStringLiteral("buck%1: target %2 mV, measured %3 mV : %4").arg(n).arg(alvo, medido, veredito);
}

QString esperadoTeste(int n, const QString& alvo, const QString& lido, const QString& veredito) {
    // The row the parser should produce for a check line. The target gets its " V" from this
    // format, but the reading is passed with its unit already attached, so an unreadable value
    // like "timeout" can be expected without one. Note the two blanks after "Reading:".
    return QStringLiteral("   buck%1: Reference: %2 V - Reading:  %3 : %4").arg(n).arg(alvo, lido, veredito);
}

} // namespace

// Table-driven tests for BuckTesteParse. Each *_data slot builds rows that the slot of the same
// name replays.
class TstBuckTesteParse : public QObject {
    Q_OBJECT

private slots:
    // Language 2 is the one whose texts ("voltage", "Reference", "Reading") the expected rows are
    // written in. Slots that switch language set it back to 2.
    void initTestCase() { globais().IdiomaAtual = 2; }

    // Each row pairs a raw console answer with the exact row texts expected in reading mode, in
    // order.
    void leitura_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QStringList>("esperado");

        QTest::newRow("a full answer is numbered from buck0")
            << resposta("buck", leituraCompleta())
            << QStringList{"   buck0 voltage: 0.800 V", "   buck1 voltage: 1.000 V",  "   buck2 voltage: 0.850 V",
                           "   buck3 voltage: 1.801 V", "   buck4 voltage: 1.101 V",  "   buck5 voltage: 1.000 V",
                           "   buck6 voltage: 1.250 V", "   buck7 voltage: 0.900 V",  "   buck8 voltage: 0.000 V",
                           "   buck9 voltage: 2.900 V", "   buck10 voltage: 1.799 V", "   buck11 voltage: 1.100 V"};
        // With no buck0 line, the rows keep the names written on the lines, starting at buck1.
        QTest::newRow("an answer without buck0 is numbered from 1")
            << resposta("buck", {"buck1: 0.000 mV", "buck2: 1050.070 mV", "buck3: 1800.000 mV"})
            << QStringList{"   buck1 voltage: 0.000 V", "   buck2 voltage: 1.050 V", "   buck3 voltage: 1.800 V"};
        // Lines with no "bucknn" name are numbered by position, starting at 1 because no buck0 is
        // present.
        QTest::newRow("unnamed lines are counted from 1 when no buck0 is present")
            << resposta("buck", {"out: 700.000 mV", "out: 725.500 mV"})
            << QStringList{"   buck1 voltage: 0.700 V", "   buck2 voltage: 0.725 V"};
        QTest::newRow("lines that only end in LF are read the same")
            << QStringLiteral("\nbuck\nbuck0: 800.000 mV\nbuck1: 1000.000 mV\n") + Prompt
            << QStringList{"   buck0 voltage: 0.800 V", "   buck1 voltage: 1.000 V"};
        // An integer millivolt value is scaled the same way: 45 mV becomes 0.045 V.
        QTest::newRow("a whole number of millivolts is converted too")
            << resposta("buck", {"buck0: 1800 mV", "buck1: 45 mV"})
            << QStringList{"   buck0 voltage: 1.800 V", "   buck1 voltage: 0.045 V"};
        // Truncation is toward zero and keeps the sign: -12.500 mV becomes -0.012 V, not -0.013.
        QTest::newRow("a negative value keeps its sign")
            << resposta("buck", {"buck0: -12.500 mV"}) << QStringList{"   buck0 voltage: -0.012 V"};
        // Names come from the lines, not from a counter, so the missing buck2 leaves a gap instead
        // of renaming buck3.
        QTest::newRow("a missing line does not rename the bucks after it")
            << resposta("buck", {"buck0: 800.000 mV", "buck1: 1000.000 mV", "buck3: 1801.600 mV"})
            << QStringList{"   buck0 voltage: 0.800 V", "   buck1 voltage: 1.000 V", "   buck3 voltage: 1.801 V"};
        QTest::newRow("a heading ending in a colon is not a reading")
            << resposta("buck", {"Buck output voltages:", "buck0: 800.000 mV", "buck1: 1000.000 mV"})
            << QStringList{"   buck0 voltage: 0.800 V", "   buck1 voltage: 1.000 V"};
        QTest::newRow("a value the phone could not read is shown as it came, without a unit")
            << resposta("buck", {"buck0: 800.000 mV", "buck1: timeout mV"})
            << QStringList{"   buck0 voltage: 0.800 V", "   buck1 voltage: timeout"};
        // An empty value drops only its own line; parsing goes on with buck1.
        QTest::newRow("a line without a value gives no row")
            << resposta("buck", {"buck0:  mV", "buck1: 1000.000 mV"}) << QStringList{"   buck1 voltage: 1.000 V"};
        // Sent without a prompt. The truncated "buck2: 85" stops parsing, and the two complete
        // lines before it still count.
        QTest::newRow("a line cut before its unit ends the list")
            << resposta("buck", {"buck0: 800.000 mV", "buck1: 1000.000 mV", "buck2: 85"}, false)
            << QStringList{"   buck0 voltage: 0.800 V", "   buck1 voltage: 1.000 V"};
        QTest::newRow("garbage bytes between lines are left out")
            << resposta("buck", {"buck0: 800.000 mV", QStringLiteral("\x01\x7f#:%&\x1b[0m"), "buck1: 1000.000 mV"})
            << QStringList{"   buck0 voltage: 0.800 V", "   buck1 voltage: 1.000 V"};
        // Reading mode must ignore check lines, so the modes cannot be swapped by mistake.
        QTest::newRow("a check answer gives no reading rows")
            << resposta("buckcheck 5", {linhaTeste(0, "800", "801.234", "PASS")}) << QStringList{};
        QTest::newRow("a refused command gives no rows")
            << resposta("buck", {"Command not found: buck"}) << QStringList{};
        QTest::newRow("the prompt alone gives no rows") << resposta("buck", {}) << QStringList{};
        // Only the first line break, with no echo, so there is nothing to parse.
        QTest::newRow("an empty answer gives no rows") << QStringLiteral("\r\n") << QStringList{};
        QTest::newRow("an empty text gives no rows") << QString() << QStringList{};
    }

    void leitura() {
        QFETCH(QString, resposta);
        // Each reading row must carry the SemJuizo verdict, and its text must start with its own
        // name followed by " voltage: ".
        const LeituraJulgada leitura = BuckTesteParse::Analisa(BuckTesteParse::Modo::Leitura, resposta);
        QTEST(textos(leitura), "esperado");
        // A reading is shown, not judged; each row is named by its buck.
        for (const auto& l : leitura.linhas) {
            // Reading mode never assigns Dentro or Fora, whatever the value.
            QCOMPARE(l.veredito, Veredito::SemJuizo);
            // Ties the name field to the shown text, so a row cannot be named one buck and
            // displayed as another.
            QVERIFY2(l.leitura.startsWith(QStringLiteral("   ") + l.nome + QStringLiteral(" voltage: ")),
                     qPrintable(l.leitura));
        }
    }

    void teste_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QList<Veredito>>("imagens");
        // Short aliases so the expected verdict lists read as pass and fail.
        const Veredito passou = Veredito::Dentro;
        const Veredito falhou = Veredito::Fora;

        // Targets go through TensaoAlvo: 800 becomes 0.800 and 1800 becomes 1.800. Measured values
        // are truncated: 1799.490 becomes 1.799 V.
        QTest::newRow("a healthy board passes every buck")
            << resposta("buckcheck 5",
                        {linhaTeste(0, "800", "801.234", "PASS"), linhaTeste(1, "1000", "998.100", "PASS"),
                         linhaTeste(10, "1800", "1799.490", "PASS")})
            << QStringList{esperadoTeste(0, "0.800", "0.801 V", "PASS"), esperadoTeste(1, "1.000", "0.998 V", "PASS"),
                           esperadoTeste(10, "1.800", "1.799 V", "PASS")}
            << QList<Veredito>{passou, passou, passou};
        QTest::newRow("a failing buck gets the fail picture")
            << resposta("buckcheck 10",
                        {linhaTeste(1, "1000", "998.100", "PASS"), linhaTeste(2, "850", "12.040", "FAIL")})
            << QStringList{esperadoTeste(1, "1.000", "0.998 V", "PASS"), esperadoTeste(2, "0.850", "0.012 V", "FAIL")}
            << QList<Veredito>{passou, falhou};
        // Check lines with no "bucknn:" name are numbered from 1, as in reading mode.
        QTest::newRow("an answer without buck0 is numbered from 1")
            << resposta("buckcheck 5",
                        {"target 1000 mV, measured 1001.000 mV : PASS", "target 850 mV, measured 850.290 mV : PASS"})
            << QStringList{esperadoTeste(1, "1.000", "1.001 V", "PASS"), esperadoTeste(2, "0.850", "0.850 V", "PASS")}
            << QList<Veredito>{passou, passou};
        // A line holding only the target is dropped whole. Its target must not be joined with the
        // next line's measurement.
        QTest::newRow("a line without its measured value is left out, not paired with the next one")
            << resposta("buckcheck 5", {"buck1: target 1000 mV", linhaTeste(2, "850", "851.000", "PASS")})
            << QStringList{esperadoTeste(2, "0.850", "0.851 V", "PASS")} << QList<Veredito>{passou};
        // The cut verdict "PA" is shown as it came but judged Fora. Only a full PASS counts as a
        // pass.
        QTest::newRow("a verdict cut by the end of the line is no pass")
            << resposta("buckcheck 5", {"buck0: target 800 mV, measured 801.000 mV : PA"})
            << QStringList{esperadoTeste(0, "0.800", "0.801 V", "PA")} << QList<Veredito>{falhou};
        // The verdict compare is case-sensitive: lowercase "pass" and any other word such as
        // "SKIP" both give Fora.
        QTest::newRow("a verdict other than PASS is no pass")
            << resposta("buckcheck 5",
                        {linhaTeste(0, "800", "801.000", "pass"), linhaTeste(1, "1000", "0.000", "SKIP")})
            << QStringList{esperadoTeste(0, "0.800", "0.801 V", "pass"), esperadoTeste(1, "1.000", "0.000 V", "SKIP")}
            << QList<Veredito>{falhou, falhou};
        // An unparsable measurement is shown as it came, without a unit. Its FAIL verdict still
        // maps to Fora.
        QTest::newRow("a measured value the phone could not read is shown as it came")
            << resposta("buckcheck 5", {linhaTeste(9, "2900", "timeout", "FAIL")})
            << QStringList{esperadoTeste(9, "2.900", "timeout", "FAIL")} << QList<Veredito>{falhou};
        // Without a prompt, the cut second line ends the list. The first complete line keeps its
        // pass.
        QTest::newRow("a line cut before the measured unit ends the list")
            << resposta("buckcheck 5", {linhaTeste(0, "800", "801.000", "PASS"), "buck1: target 1000 mV, measured 99"},
                        false)
            << QStringList{esperadoTeste(0, "0.800", "0.801 V", "PASS")} << QList<Veredito>{passou};
        QTest::newRow("garbage bytes between lines are left out")
            << resposta("buckcheck 5",
                        {linhaTeste(0, "800", "801.000", "PASS"), QStringLiteral("\x02target\x7f mV\x1b"),
                         linhaTeste(1, "1000", "1000.500", "PASS")})
            << QStringList{esperadoTeste(0, "0.800", "0.801 V", "PASS"), esperadoTeste(1, "1.000", "1.000 V", "PASS")}
            << QList<Veredito>{passou, passou};
        // Check mode ignores the plain "bucknn: value mV" lines of a reading answer.
        QTest::newRow("a reading answer gives no check rows")
            << resposta("buck", leituraCompleta()) << QStringList{} << QList<Veredito>{};
        QTest::newRow("the prompt alone gives no rows")
            << resposta("buckcheck 5", {}) << QStringList{} << QList<Veredito>{};
        // A null QString must give no rows and no crash.
        QTest::newRow("an empty text gives no rows") << QString() << QStringList{} << QList<Veredito>{};
    }

    void teste() {
        QFETCH(QString, resposta);
        // Runs the parser in check mode. Texts and verdicts are compared as two parallel lists.
        const LeituraJulgada leitura = BuckTesteParse::Analisa(BuckTesteParse::Modo::Teste, resposta);
        QTEST(textos(leitura), "esperado");
        QTEST(vereditos(leitura), "imagens");
    }

    void semResposta_data() {
        // The mode is stored as an int because Modo is not registered as a test column type.
        // semResposta casts it back.
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("sem");
        // Both modes get the same three cases. A line break alone, or breaks and blanks, counts as
        // no answer. An echo followed by the prompt is an answer with no rows.
        for (const auto modo : {BuckTesteParse::Modo::Leitura, BuckTesteParse::Modo::Teste}) {
            const char* nome = modo == BuckTesteParse::Modo::Leitura ? "reading" : "check";
            QTest::addRow("%s: a line break alone", nome) << int(modo) << QStringLiteral("\r\n") << true;
            QTest::addRow("%s: line breaks and blanks", nome) << int(modo) << QStringLiteral("\r\n \r\n") << true;
            // semResposta is false here, and no note is expected even though there are no rows.
            QTest::addRow("%s: the echo and the prompt are an answer", nome)
                << int(modo) << resposta(modo == BuckTesteParse::Modo::Leitura ? "buck" : "buckcheck 5", {}) << false;
        }
    }
    void semResposta() {
        // Nothing from the phone is no reading at all: no rows, and the one note that says so.
        QFETCH(int, modo);
        QFETCH(QString, resposta);
        QFETCH(bool, sem);
        // Casts the int column back to the enum value it came from.
        const LeituraJulgada l = BuckTesteParse::Analisa(BuckTesteParse::Modo(modo), resposta);
        QCOMPARE(l.semResposta, sem);
        QVERIFY(l.linhas.isEmpty());
        // Exactly one note, in the current language (2), when the phone is silent; otherwise no
        // notes.
        QCOMPARE(l.notas, sem ? QStringList{QStringLiteral("The phone did not answer.")} : QStringList{});
    }

    void linhaDeTesteNoIdiomaDoUsuario_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("Portuguese") << 1 << "   buck3: Referência: 1.800 V - Leitura:  1.801 V : PASS";
        QTest::newRow("English") << 2 << "   buck3: Reference: 1.800 V - Reading:  1.801 V : PASS";
        QTest::newRow("Spanish") << 3 << "   buck3: Referencia: 1.800 V - Lectura:  1.801 V : PASS";
    }

    void linhaDeTesteNoIdiomaDoUsuario() {
        QFETCH(int, idioma);
        // Switches language only for the call itself. It is set back before any check, because a
        // failing QTEST returns at once and would leave the wrong language for later slots.
        globais().IdiomaAtual = quint8(idioma);
        const auto linhas =
            BuckTesteParse::AnalisaTeste(resposta("buckcheck 5", {linhaTeste(3, "1800", "1801.600", "PASS")}));
        globais().IdiomaAtual = 2;
        QCOMPARE(linhas.size(), 1);
        QTEST(linhas.first().leitura, "esperado");
        QCOMPARE(linhas.first().nome, QStringLiteral("buck3"));
        // The reference field keeps the converted target with its unit, separate from the shown
        // row.
        QCOMPARE(linhas.first().referencia, QStringLiteral("1.800 V"));
    }

    // TensaoAlvo turns a millivolt text into a volt text five characters wide.
    void tensaoAlvo_data() {
        QTest::addColumn<QString>("milivolts");
        QTest::addColumn<QString>("volts");
        QTest::newRow("one digit") << "5"
                                   << "0.005";
        QTest::newRow("two digits") << "45"
                                    << "0.045";
        QTest::newRow("three digits") << "800"
                                      << "0.800";
        QTest::newRow("four digits") << "1100"
                                     << "1.100";
        // "12000" gives 12.000, cut to five characters as "12.00". A six-digit target comes back
        // as its own first five characters, not converted.
        QTest::newRow("five digits are cut to five characters") << "12000"
                                                                << "12.00";
        QTest::newRow("a longer text stays as it is, cut") << "123456"
                                                           << "12345";
        // Decimals in the target are truncated after conversion: 1800.50 becomes 1.800.
        QTest::newRow("a target with decimals is converted") << "1800.50"
                                                             << "1.800";
        // An empty target is padded to five blanks, keeping the width of the row.
        QTest::newRow("an empty target is padded") << ""
                                                   << "     ";
    }

    void tensaoAlvo() {
        QFETCH(QString, milivolts);
        QTEST(BuckTesteParse::TensaoAlvo(milivolts), "volts");
    }

    // ComandoTeste accepts only a whole number from 1 to 99, ignores blanks anywhere and leading
    // zeros, and prefixes "buckcheck ". Any other input gives no command.
    void comandoTeste_data() {
        QTest::addColumn<QString>("porcentagem");
        QTest::addColumn<QString>("comando"); // empty: nothing is sent
        QTest::newRow("the first item with its blank") << " 5"
                                                       << "buckcheck 5";
        QTest::newRow("a two-digit item") << "30"
                                          << "buckcheck 30";
        QTest::newRow("the lowest percentage") << "1"
                                               << "buckcheck 1";
        QTest::newRow("the highest percentage") << "99"
                                                << "buckcheck 99";
        QTest::newRow("blanks inside are removed") << " 1 5 "
                                                   << "buckcheck 15";
        QTest::newRow("leading zeros are dropped") << "07"
                                                   << "buckcheck 7";
        QTest::newRow("zero is refused") << "0"
                                         << "";
        QTest::newRow("a hundred is refused") << "100"
                                              << "";
        QTest::newRow("a negative percentage is refused") << "-5"
                                                          << "";
        QTest::newRow("a fraction is refused") << "5.5"
                                               << "";
        QTest::newRow("a fraction with a comma is refused") << "5,5"
                                                            << "";
        QTest::newRow("letters are refused") << "abc"
                                             << "";
        QTest::newRow("an empty text is refused") << ""
                                                  << "";
        // Too large for an integer; it must be refused, not wrapped into the 1 to 99 range.
        QTest::newRow("a huge number is refused") << "99999999999999999999"
                                                  << "";
    }

    void comandoTeste() {
        QFETCH(QString, porcentagem);
        QFETCH(QString, comando);
        const auto c = BuckTesteParse::ComandoTeste(porcentagem);
        // An empty expected command stands for nullopt. Otherwise the produced text must match
        // exactly.
        QCOMPARE(c.has_value(), !comando.isEmpty());
        if (c)
            QCOMPARE(*c, comando);
    }

    void processavel_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("processa");
        // Processavel is true only when the answer reaches the prompt. A cut answer, a bare line
        // break and a null text are all false.
        QTest::newRow("an answer that reaches the prompt") << resposta("buck", leituraCompleta()) << true;
        QTest::newRow("an answer cut before the prompt") << resposta("buck", leituraCompleta(), false) << false;
        QTest::newRow("an empty answer") << QStringLiteral("\r\n") << false;
        QTest::newRow("an empty text") << QString() << false;
    }

    void processavel() {
        QFETCH(QString, resposta);
        QTEST(BuckTesteParse::Processavel(resposta), "processa");
    }

    // NotaBucks builds a note per model: an optional list of bucks that read 0.000 V, then a blank
    // line and a remark in the current language. Remark VAR3 or VAR4 is chosen by model.
    void notaBucks_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("nota");
        const QString var3 = "* GPU ( BUCK 1 / 8 ) e * CÂMERA NÃO APRESENTAM VALORES EM MODO PURPLE";
        const QString var4 =
            "* GPU ( BUCK 1 / 8 ), * CÂMERA e * CPU 8/X (BUCK 0 CORRENTE) NÃO APRESENTAM VALORES EM MODO PURPLE";
        // The "IP 6" note adds, between its list and the remark, a warning that buck1 always
        // reports FAIL.
        QTest::newRow("IP 6 lists buck1 and buck6 and warns about the buck1 verdict")
            << 1 << "IP 6"
            << "\r\n   buck1 = GPU = 0.000 V\r\n   buck6 = NC = 0.000 V\r\n\r\n   * Atenção: IP 6 / IP 6 Plus sempre "
               "apresenta resultado como 'FAIL' no buck1, mesmo estando OK, se tratar de malha de GPU.\r\n\r\n   " +
                   var3;
        QTest::newRow("IP 6s Plus lists buck1, buck8 and the camera buck6")
            << 1 << "IP 6s Plus"
            << "\r\n   buck1 = GPU = 0.000 V\r\n   buck8 = GPU = 0.000 V\r\n   buck6 = CAMERA = 0.000 V\r\n\r\n   " +
                   var3;
        QTest::newRow("IP 7 Plus lists buck1, buck8 and buck9 and ends with VAR3")
            << 1 << "IP 7 Plus"
            << "\r\n   buck1 = GPU = 0.000 V\r\n   buck8 = GPU = 0.000 V\r\n   buck9 = CAMERA = 0.000 V\r\n\r\n   " +
                   var3;
        QTest::newRow("IP 8 Plus lists the GPU bucks and ends with VAR4")
            << 1 << "IP 8 Plus"
            << "\r\n   buck1 = GPU = 0.000 V\r\n   buck8 = GPU = 0.000 V\r\n\r\n   " + var4;
        QTest::newRow("IP X ends with VAR4")
            << 1 << "IP X"
            << "\r\n   buck1 = GPU = 0.000 V\r\n   buck8 = GPU = 0.000 V\r\n\r\n   " + var4;
        // A model with no list gets only the leading break, the blank line and the VAR3 remark.
        QTest::newRow("an unknown model has only the remark") << 1 << "IP 5"
                                                              << "\r\n\r\n   " + var3;
        // Model matching is exact and case-sensitive: "ip 7" does not get the "IP 7" list.
        QTest::newRow("the model is matched exactly") << 1 << "ip 7"
                                                      << "\r\n\r\n   " + var3;
        QTest::newRow("English remark") << 2 << "IP 8"
                                        << "\r\n   buck1 = GPU = 0.000 V\r\n   buck8 = GPU = 0.000 V\r\n\r\n   " +
                                               TextoTraducao("VAR4", 2).value_or("?");
    }

    void notaBucks() {
        QFETCH(int, idioma);
        QFETCH(QString, modelo);
        globais().IdiomaAtual = quint8(idioma);
        // Language 1 or 2 is active only for this call, and is reset before QTEST can return
        // early.
        const QString nota = BuckTesteParse::NotaBucks(modelo);
        globais().IdiomaAtual = 2;
        QTEST(nota, "nota");
    }

    // DadosGravados looks up a saved answer by model and command, ignoring case. It returns an
    // empty text when nothing matches.
    void dadosGravados_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("dados");
        QTest::newRow("the saved answer of the model and command") << "IP 7"
                                                                   << "buck"
                                                                   << "gravado buck IP 7";
        QTest::newRow("the other command of the same model") << "IP 7"
                                                             << "buckcheck 5"
                                                             << "gravado check IP 7";
        QTest::newRow("the same command of another model") << "IP X"
                                                           << "buck"
                                                           << "gravado buck IP X";
        QTest::newRow("model and command compare without case") << "ip 7"
                                                                << "BUCK"
                                                                << "gravado buck IP 7";
        // "IP 8" has two rows for "buck" and the first one inserted is expected.
        QTest::newRow("the first of two rows") << "IP 8"
                                               << "buck"
                                               << "primeiro";
        QTest::newRow("a percentage nobody saved") << "IP 7"
                                                   << "buckcheck 10"
                                                   << "";
        QTest::newRow("a model without saved answers") << "IP 6"
                                                       << "buck"
                                                       << "";
        QTest::newRow("the placeholder model selects nothing") << "xx"
                                                               << "buck"
                                                               << "";
        // The quote and the "or" clause must be taken as part of the command text, so no row
        // matches.
        QTest::newRow("a quote in the command is only a character") << "IP 7"
                                                                    << "buck' or '1'='1"
                                                                    << "";
    }

    void dadosGravados() {
        QFETCH(QString, modelo);
        QFETCH(QString, comando);
        // Each run sets up its own program folder with a database for the queries below.
        teste::PastaPrograma pasta;
        // Only these saved answers, not the ones the database ships with.
        teste::executaSql(pasta.banco(), QStringLiteral("delete from Dados"));
        // Five rows: two commands for "IP 7", one row for "IP X", and two "buck" rows for "IP 8"
        // to check which one comes back. "IP 6" and "xx" get none.
        teste::executaSql(pasta.banco(), QStringLiteral("insert into Dados (Aparelho, Comando, Dados) values "
                                                        "('IP 7', 'buck', 'gravado buck IP 7'), "
                                                        "('IP 7', 'buckcheck 5', 'gravado check IP 7'), "
                                                        "('IP X', 'buck', 'gravado buck IP X'), "
                                                        "('IP 8', 'buck', 'primeiro'), ('IP 8', 'buck', 'segundo')"));
        QTEST(BuckTesteParse::DadosGravados(modelo, comando), "dados");
    }

    void dadosGravadosSemBancoFalha() {
        // Built with false, the setup under which this test expects DadosGravados to throw ErroVB
        // instead of returning an empty text.
        teste::PastaPrograma pasta(false);
        QVERIFY_THROWS_EXCEPTION(ErroVB, BuckTesteParse::DadosGravados(QStringLiteral("IP 7"), QStringLiteral("buck")));
    }
};

// Runs the tests with a core application only, since no widgets are needed.
QTEST_GUILESS_MAIN(TstBuckTesteParse)
#include "tst_bucktesteparse.moc"
