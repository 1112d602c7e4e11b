// The chip screens' shared rule: one value per line key, and the judged lines of the charger chip.

#include "Apoio.h"

#include "base/Globais.h"
#include "base/LinhaJulgada.h"
#include "base/Traducao.h"
#include "chips/RegrasAcorn.h"
#include "chips/RegrasChestnut.h"
#include "chips/RegrasTigris.h"
#include "chips/RegrasTristar.h"
#include "chips/ValorChip.h"

#include <QtTest>

using namespace tarsel;

namespace {
// QSet iteration order is unspecified, so the values are sorted before being compared with the
// ascending lists the rows give.
QList<int> ordenada(const QSet<int>& s) {
    QList<int> l = s.values();
    std::sort(l.begin(), l.end());
    return l;
}

// A healthy answer of a board with one input, with one line replaced (or removed when `nova` is empty).
QString respostaTigris(const QString& chave = {}, const QString& nova = QStringLiteral("keep"), bool segunda = false) {
    // The six lines every one-input board answers. Values are chosen to sit within their limits,
    // so a healthy reading judges each voltage line within.
    QStringList linhas{
        QStringLiteral("tigris vbus : 5012.06 mV"), QStringLiteral("tigris ibus : 312.09 mA"),
        QStringLiteral("tigris vbat : 3912.88 mV"), QStringLiteral("tigris ibat : 105.52 mA"),
        QStringLiteral("tigris vdd : 3985.43 mV"),  QStringLiteral("tigris die_temp : 33.90 C"),
    };
    // The second-input boards add four lines after the common six. The rows for the second input
    // pass segunda so those keys exist.
    if (segunda)
        linhas << QStringLiteral("tigris vbus1 : 5010.48 mV") << QStringLiteral("tigris vbus2 : 4.21 mV")
               << QStringLiteral("tigris vldo : 1801.05 mV") << QStringLiteral("tigris vntc : 612.35 mV");
    // The loop walks backwards so that removeAt does not shift the next index still to be visited.
    // Every line that matches is handled, which lets a replacement hold two lines, as the "first
    // of two VBUS lines" row needs.
    for (int i = int(linhas.size()) - 1; i >= 0; --i) {
        // The key must be followed by a blank. For example, "tigris vbus" builds "tigris vbus "
        // and does not match "tigris vbus1 : 5010.48 mV", so replacing VBUS leaves the second
        // input alone. An empty key changes nothing.
        if (chave.isEmpty() || !linhas.at(i).startsWith(chave + QLatin1Char(' ')))
            continue;
        // An empty replacement removes the line. The default "keep" leaves it as it is, and any
        // other text takes the line's place.
        if (nova.isEmpty())
            linhas.removeAt(i);
        else if (nova != QLatin1String("keep"))
            linhas[i] = nova;
    }
    // The answer starts with the command echo ending in "\r\r\n", joins the lines with CRLF and
    // ends with the prompt, the same shape as a live link answer.
    return QStringLiteral("pmuadc --sel tigris --read all\r\r\n") + linhas.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n[0000A1B2:00001F00] :-) ");
}
// A converter report with the USB interface chip's lines of a "IP 7" board, one line replaced or removed.
QString respostaTristar(const QString& chave = {}, const QString& nova = QStringLiteral("keep"), bool seis = false) {
    // The seis flag switches both the voltage and the current line from the ldo7 keys to the ldo3
    // keys. The "IP 6s" row and the "IP 7 does not read the ldo3 keys" row rely on this.
    const QString ldo = seis ? QStringLiteral("ldo3") : QStringLiteral("ldo7");
    // Eight lines are built here. The "BIST ldo13: timeout mV" line is a timed-out value that none
    // of the judged rows names.
    QStringList linhas{
        QStringLiteral("BIST buck2: 850.12 mV"),
        QStringLiteral("BIST buck3: 1801.60 mV"),
        QStringLiteral("ibuck3: 120.58 mA"),
        QStringLiteral("BIST ldo6: 1.85 mV"),
        QStringLiteral("BIST %1: 3001.17 mV").arg(ldo),
        QStringLiteral("BIST ldo13: timeout mV"),
        QStringLiteral("BIST ildo6: 0.04 mA"),
        QStringLiteral("BIST i%1: 2.64 mA").arg(ldo),
    };
    // The loop walks backwards for the same index reason as in respostaTigris. There is no "keep"
    // sentinel here: with a key given, any non-empty text replaces the matching line. With no key,
    // nothing changes.
    for (int i = int(linhas.size()) - 1; i >= 0; --i) {
        if (chave.isEmpty() || !linhas.at(i).startsWith(chave + QLatin1Char(' ')))
            continue;
        if (nova.isEmpty())
            linhas.removeAt(i);
        else
            linhas[i] = nova;
    }
    // The report has no echo line and is joined with bare LF, then ends with the prompt. The
    // Tristar rules are therefore exercised on LF-only input.
    return linhas.join(QStringLiteral("\n")) + QStringLiteral("\n[0000A1B2:00001F00] :-) ");
}
} // namespace

class TstChips : public QObject {
    Q_OBJECT

private slots:
    // Language 2 is set once for the class. The expected texts in the rows, such as "No Reading",
    // are compared under it.
    void initTestCase() { globais().IdiomaAtual = 2; }

    // An answer counts as none only when it holds nothing but blanks, tabs and line breaks. Any
    // other character makes it an answer, whether that is a prompt, one letter or a NUL character.
    void semResposta_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("semResposta");
        QTest::newRow("nothing at all") << QString() << true;
        QTest::newRow("the one line break a silent line leaves") << "\r\n" << true;
        QTest::newRow("the echo's line ends without the echo") << "\r\r\n" << true;
        QTest::newRow("blanks and tabs between the breaks") << " \t\r\n  \n" << true;
        QTest::newRow("the prompt alone is an answer") << "\r\n[0000A1B2:00001F00] :-) " << false;
        QTest::newRow("one letter is an answer") << "\r\nx\r\n" << false;
        QTest::newRow("a garbage byte is an answer") << QString(QChar(u'\0')) << false;
    }
    void semResposta() {
        QFETCH(QString, resposta);
        // QTEST fetches the expected column by name and compares it with the function result in
        // one step.
        QTEST(SemResposta(resposta), "semResposta");
    }

    // ValorChip takes the answer, the key text up to its colon, and whether the time-out rule
    // applies. It returns the formatted value, or "-" when no number can be read.
    void valorDaLinha_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<bool>("timeout");
        QTest::addColumn<QString>("valor");

        const QString k = QStringLiteral("tigris vbus :");
        // For example, 5012.34 mV becomes 5.012 V. Digits are cut, not rounded, so the 4 is
        // dropped, and a volt value keeps a point as its separator.
        QTest::newRow("millivolts become volts, cut to three decimals") << "tigris vbus : 5012.34 mV\n"
                                                                        << k << true << "5.012";
        // For example, 123.45 mA becomes "123,4". One decimal is kept by cutting, and the
        // separator becomes a comma.
        QTest::newRow("a current loses its last digit and takes a comma") << "tigris ibus : 123.45 mA\n"
                                                                          << "tigris ibus :" << true << "123,4";
        QTest::newRow("a temperature unit is not V") << "t : 35.51 C\n"
                                                     << "t :" << true << "35,5";
        // Per these rows, a unit such as uV is converted like mV (4370.00 gives 4.370), while C is
        // not.
        QTest::newRow("a unit whose second letter is V but not millivolts still converts") << "x : 4370.00 uV\n"
                                                                                           << "x :" << true << "4.370";
        QTest::newRow("missing key") << "tigris ibus : 1.00 mA\n" << k << true << "-";
        QTest::newRow("a key is case-sensitive") << "TIGRIS VBUS : 5012.00 mV\n" << k << true << "-";
        // The three rows that follow give a dash both for the time-out token and for other tokens
        // that are not numbers. The fourth row shows the dash stays even when the time-out rule is
        // off.
        QTest::newRow("timeout token") << "tigris vbus : timeout mV\n" << k << true << "-";
        QTest::newRow("a long token with tim inside") << "tigris vbus : xtimx mV\n" << k << true << "-";
        QTest::newRow("three letters tim are no time-out but are no number either") << "tigris vbus : tim mV\n"
                                                                                    << k << true << "-";
        QTest::newRow("without the time-out rule a timeout token is no number") << "tigris vbus : timeout mV\n"
                                                                                << k << false << "-";
        // When the key appears twice, only the first line is read: 4360.00 gives 4.360, and the
        // 5000.00 after it is ignored.
        QTest::newRow("first occurrence counts") << "tigris vbus : 4360.00 mV\ntigris vbus : 5000.00 mV\n"
                                                 << k << true << "4.360";
        // Negative values are cut toward zero the same way: -12.50 mV becomes -0.012 V, and -12.50
        // mA becomes "-12,5".
        QTest::newRow("negative millivolts") << "a : -12.50 mV\n"
                                             << "a :" << true << "-0.012";
        QTest::newRow("negative current") << "a : -12.50 mA\n"
                                          << "a :" << true << "-12,5";
        QTest::newRow("a value at the very end, no unit") << "a : 12.50"
                                                          << "a :" << true << "12,5";
        // A value without a unit ends at the line break. So "1.25" is read from "a : 1.25\r\nb :
        // 2.00 mV", and cutting to one decimal gives "1,2".
        QTest::newRow("a value without unit stops at the line end") << "a : 1.25\r\nb : 2.00 mV"
                                                                    << "a :" << true << "1,2";
        QTest::newRow("nothing after the key") << "tigris vbus :" << k << true << "-";
        QTest::newRow("garbage for a value") << "tigris vbus : 5x12.0 mV\n" << k << true << "-";
        // The value is the token right after one blank. Two blanks leave an empty token, and the
        // result is a dash.
        QTest::newRow("a two-blank gap leaves an empty token") << "tigris vbus :  5012.00 mV\n" << k << true << "-";
        QTest::newRow("a one-digit current") << "a : 5 mA\n"
                                             << "a :" << true << "-";
    }
    void valorDaLinha() {
        QFETCH(QString, resposta);
        QFETCH(QString, chave);
        QFETCH(bool, timeout);
        QFETCH(QString, valor);
        QCOMPARE(ValorChip(resposta, chave, timeout), valor);
    }

    // DesvioInteiro gives the percent deviation of the value from the reference, cut toward zero
    // to an integer.
    void desvioInteiro_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("referencia");
        QTest::addColumn<int>("desvio");
        // (4.370 − 4.045) / 4.045 is 8.03 %, which cuts to 8. With 4.360 the deviation is 7.78 %,
        // which cuts to 7. The Tigris VBUS rows use these same two values.
        QTest::newRow("8.03 % is 8") << "4.370"
                                     << "4.045" << 8;
        QTest::newRow("7.78 % is 7") << "4.360"
                                     << "4.045" << 7;
        QTest::newRow("exactly -10 %") << "3.600"
                                       << "4.000" << -10;
        // 3.601 against 4.000 is −9.975 %, which cuts to −9 rather than −10. A deviation of −0.025
        // % becomes 0.
        QTest::newRow("-9.97 % is -9") << "3.601"
                                       << "4.000" << -9;
        QTest::newRow("a small negative deviation is 0") << "3.999"
                                                         << "4.000" << 0;
    }
    void desvioInteiro() {
        QFETCH(QString, valor);
        QFETCH(QString, referencia);
        QFETCH(int, desvio);
        QCOMPARE(DesvioInteiro(valor, referencia), desvio);
    }

    // Each row: model, answer, the lines to check, the low markers shown, the lines the model does not read.
    void tigris_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QList<int>>("baixas");
        QTest::addColumn<QStringList>("ausentes");

        // In the expected strings, the part after "=" holds the reading, a percent field (empty
        // here) and the verdict, separated by bars.
        const QString sem = QStringLiteral("No Reading||SemMedicao");
        // 312.09 mA is cut to "312,0" and 33.90 C is shown as "33.9 º". Currents and the
        // temperature carry no verdict; only voltages are judged.
        QTest::newRow("healthy one-input board: six lines, the judged ones within")
            << "IP 7" << respostaTigris()
            << QStringList{"vbus=5.012 V||Dentro",    "ibus=312,0 mA||SemJuizo", "vbat=3.912 V||Dentro",
                           "ibat=105,5 mA||SemJuizo", "vdd=3.985 V||Dentro",     "die_temp=33.9 º||SemJuizo"}
            << QList<int>{} << QStringList{"vbus1", "vbus2", "vldo", "vntc"};
        QTest::newRow("second input board reads ten lines")
            << "IP X" << respostaTigris({}, QStringLiteral("keep"), true)
            << QStringList{"vbus1=5.010 V||Dentro", "vbus2=0.004 V||Dentro", "vldo=1.801 V||SemJuizo",
                           "vntc=0.612 V||SemJuizo"}
            << QList<int>{} << QStringList{};
        // A model in neither list gets the six-line set even when the answer holds the
        // second-input lines, so vbus1 and vntc are not read.
        QTest::newRow("a model outside the lists reads six lines")
            << "IP 5" << respostaTigris({}, QStringLiteral("keep"), true) << QStringList{"vbus=5.012 V||Dentro"}
            << QList<int>{} << QStringList{"vbus1", "vntc"};
        QTest::newRow("VBUS at 108 % is within")
            << "IP 7" << respostaTigris("tigris vbus", "tigris vbus : 4370.00 mV")
            << QStringList{"vbus=4.370 V||Dentro"} << QList<int>{} << QStringList{};
        // 4.360 V is the value that DesvioInteiro cuts to 7 against 4.045. It is judged low and
        // raises only the BaixaVBus marker.
        QTest::newRow("VBUS just under 108 % is low")
            << "IP 7" << respostaTigris("tigris vbus", "tigris vbus : 4360.00 mV") << QStringList{"vbus=4.360 V||Fora"}
            << QList<int>{RegrasTigris::BaixaVBus} << QStringList{};
        // Exactly −10 % on the battery is low. In that case VDD is left unjudged, while a battery
        // within limits lets VDD be judged within.
        QTest::newRow("battery exactly 10 % under is low, and VDD is left unjudged")
            << "IP 7" << respostaTigris("tigris vbat", "tigris vbat : 3600.00 mV")
            << QStringList{"vbat=3.600 V||Fora", "vdd=3.985 V||SemJuizo"} << QList<int>{RegrasTigris::BaixaBateria}
            << QStringList{};
        QTest::newRow("battery 9.97 % under is within")
            << "IP 7" << respostaTigris("tigris vbat", "tigris vbat : 3601.00 mV")
            << QStringList{"vbat=3.601 V||Dentro", "vdd=3.985 V||Dentro"} << QList<int>{} << QStringList{};
        QTest::newRow("low second input shows its own marker")
            << "IP 8" << respostaTigris({}, QStringLiteral("keep"), true).replace("vbus1 : 5010.48", "vbus1 : 4100.00")
            << QStringList{"vbus1=4.100 V||Fora"} << QList<int>{RegrasTigris::BaixaVBus1} << QStringList{};
        QTest::newRow("a current of 123.45 mA on a second input board")
            << "IP 8" << respostaTigris("tigris ibus", "tigris ibus : 123.45 mA", true)
            << QStringList{"ibus=123,4 mA||SemJuizo"} << QList<int>{} << QStringList{};
        QTest::newRow("a die temperature keeps one decimal")
            << "IP 7" << respostaTigris("tigris die_temp", "tigris die_temp : 35.51 C")
            << QStringList{"die_temp=35.5 º||SemJuizo"} << QList<int>{} << QStringList{};
        QTest::newRow("a timed-out VBUS is not measured and not low")
            << "IP 7" << respostaTigris("tigris vbus", "tigris vbus : timeout mV") << QStringList{"vbus=" + sem}
            << QList<int>{} << QStringList{};
        QTest::newRow("a missing current is not measured")
            << "IP X" << respostaTigris("tigris ibus", QString(), true) << QStringList{"ibus=" + sem} << QList<int>{}
            << QStringList{};
        // A missing battery line is "No Reading" without being low, and VDD is still judged
        // within.
        QTest::newRow("a missing battery line: VDD is judged within")
            << "IP 7" << respostaTigris("tigris vbat", QString()) << QStringList{"vbat=" + sem, "vdd=3.985 V||Dentro"}
            << QList<int>{} << QStringList{};
        QTest::newRow("the first of two VBUS lines counts")
            << "IP 7" << respostaTigris("tigris vbus", "tigris vbus : 4360.00 mV\r\ntigris vbus : 5000.00 mV")
            << QStringList{"vbus=4.360 V||Fora"} << QList<int>{RegrasTigris::BaixaVBus} << QStringList{};
        // The prompt alone is an answer and not "no answer", so every line exists but is not
        // measured. "IP 6" has no second input, so vbus1 is absent.
        QTest::newRow("the prompt alone: every line not measured")
            << "IP 6" << QStringLiteral("\r\n[0000A1B2:00001F00] :-) ") << QStringList{"vbus=" + sem, "die_temp=" + sem}
            << QList<int>{} << QStringList{"vbus1"};
    }
    void tigris() {
        QFETCH(QString, modelo);
        QFETCH(QString, resposta);
        QFETCH(QStringList, linhas);
        QFETCH(QList<int>, baixas);
        QFETCH(QStringList, ausentes);

        // Even the prompt-only row must not be treated as no answer. The empty-answer case is
        // covered in semRespostaNadaJulga.
        const LeituraChip l = RegrasTigris::Le(modelo, resposta);
        QVERIFY(!l.julgada.semResposta);
        teste::ConfereLinhas(l.julgada, linhas);
        // Each name the row lists as absent must have no line at all, which is different from a
        // line that shows "No Reading".
        for (const QString& a : ausentes)
            QVERIFY2(!LinhaPorNome(l.julgada, a), qPrintable(a));
        QCOMPARE(ordenada(l.baixas), baixas);
    }

    // Each row: model, answer, the lines to check, the failed rows, the judged lines that did not pass.
    void tristar_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QList<int>>("falhas");
        QTest::addColumn<QStringList>("reprovadas");

        // The ldo and buck3 lines carry a percent field. Row 1 is the ldo voltage with its
        // current, and row 2 is the memory buck.
        const QString sem = QStringLiteral("No Reading||SemMedicao");
        QTest::newRow("healthy IP 7: both judged rows pass")
            << "IP 7" << respostaTristar()
            << QStringList{"ldo=3.001 V|0.1 %|Dentro",  "ildo=2,6 mA||Dentro",    "buck3=1.801 V|0.1 %|Dentro",
                           "ibuck3=120,5 mA||SemJuizo", "ldo6=0.001 V||SemJuizo", "ildo6=0,0 mA||SemJuizo"}
            << QList<int>{} << QStringList{};
        QTest::newRow("IP 6s reads the ldo3 keys")
            << "IP 6s" << respostaTristar({}, QStringLiteral("keep"), true)
            << QStringList{"ldo=3.001 V|0.1 %|Dentro", "ildo=2,6 mA||Dentro"} << QList<int>{} << QStringList{};
        // When ldo3 keys are read on an "IP 7", the ldo7 lines are missing. The voltage then shows
        // "No Reading", while the current shows a dash with its unit, and row 1 fails on both.
        QTest::newRow("IP 7 does not read the ldo3 keys")
            << "IP 7" << respostaTristar({}, QStringLiteral("keep"), true)
            << QStringList{"ldo=" + sem, "ildo=- mA||SemMedicao"} << QList<int>{1} << QStringList{"ildo", "ldo"};
        // The percents listed are the ones the rows expect. ±10 % fails, 9.6 % passes, and the
        // memory buck at 1980 mV also fails at 10 %.
        QTest::newRow("3300 mV is 10 %: out")
            << "IP 7" << respostaTristar("BIST ldo7:", "BIST ldo7: 3300.00 mV") << QStringList{"ldo=3.300 V|10 %|Fora"}
            << QList<int>{1} << QStringList{"ldo"};
        QTest::newRow("3290 mV is 9.6 %: in")
            << "IP 7" << respostaTristar("BIST ldo7:", "BIST ldo7: 3290.00 mV")
            << QStringList{"ldo=3.290 V|9.6 %|Dentro"} << QList<int>{} << QStringList{};
        QTest::newRow("2700 mV is -10 %: out")
            << "IP 7" << respostaTristar("BIST ldo7:", "BIST ldo7: 2700.00 mV") << QStringList{"ldo=2.700 V|-10 %|Fora"}
            << QList<int>{1} << QStringList{"ldo"};
        QTest::newRow("memory buck 1980 mV is 10 %: out")
            << "IP 7" << respostaTristar("BIST buck3:", "BIST buck3: 1980.00 mV")
            << QStringList{"buck3=1.980 V|10 %|Fora"} << QList<int>{2} << QStringList{"buck3"};
        // A current over 1700 fails the row even while its voltage is within. The row's failure is
        // recorded under the current's name only.
        QTest::newRow("voltage in, current over 1700: the current fails the row")
            << "IP 7" << respostaTristar("BIST ildo7:", "BIST ildo7: 1800.00 mA")
            << QStringList{"ldo=3.001 V|0.1 %|Dentro", "ildo=1800,0 mA||Fora"} << QList<int>{1} << QStringList{"ildo"};
        // (1683 − 1700) / 1700 is −1.0 %, which cuts to −1 and passes. With 1684 the deviation is
        // −0.94 %, which cuts to 0 and fails. The current passes only below 1 % under the limit.
        QTest::newRow("a current 1 % under 1700 passes (cut to -1)")
            << "IP 7" << respostaTristar("BIST ildo7:", "BIST ildo7: 1683.00 mA")
            << QStringList{"ildo=1683,0 mA||Dentro"} << QList<int>{} << QStringList{};
        QTest::newRow("a current just under 1 % below 1700 fails (cut to 0)")
            << "IP 7" << respostaTristar("BIST ildo7:", "BIST ildo7: 1684.00 mA") << QStringList{"ildo=1684,0 mA||Fora"}
            << QList<int>{1} << QStringList{"ildo"};
        // "IP X" compares the current with 3350 directly: 3349 passes and 3350 fails.
        QTest::newRow("IP X allows up to 3350, compared whole")
            << "IP X" << respostaTristar("BIST ildo7:", "BIST ildo7: 3349.00 mA")
            << QStringList{"ildo=3349,0 mA||Dentro"} << QList<int>{} << QStringList{};
        QTest::newRow("IP X at 3350 fails")
            << "IP X" << respostaTristar("BIST ildo7:", "BIST ildo7: 3350.00 mA") << QStringList{"ildo=3350,0 mA||Fora"}
            << QList<int>{1} << QStringList{"ildo"};
        QTest::newRow("missing current line fails its row")
            << "IP 7" << respostaTristar("BIST ildo7:", QString())
            << QStringList{"ildo=- mA||SemMedicao", "ldo=3.001 V|0.1 %|Dentro"} << QList<int>{1} << QStringList{"ildo"};
        // The accessory lines are never judged. When missing, each shows a dash with its unit and
        // marks no row.
        QTest::newRow("missing accessory lines show a dash, unjudged")
            << "IP 7" << respostaTristar("BIST ldo6:", QString()).remove(QStringLiteral("BIST ildo6: 0.04 mA"))
            << QStringList{"ldo6=- V||SemMedicao", "ildo6=- mA||SemMedicao"} << QList<int>{} << QStringList{};
        QTest::newRow("the first of two keys counts")
            << "IP 7" << respostaTristar("BIST ldo7:", "BIST ldo7: 3300.00 mV\nBIST ldo7: 3000.00 mV")
            << QStringList{"ldo=3.300 V|10 %|Fora"} << QList<int>{1} << QStringList{"ldo"};
        // A timed-out memory buck shows "No Reading" and, unlike a Tigris time-out, fails its row.
        QTest::newRow("a timed-out memory buck is not measured and fails")
            << "IP 7" << respostaTristar("BIST buck3:", "BIST buck3: timeout mV") << QStringList{"buck3=" + sem}
            << QList<int>{2} << QStringList{"buck3"};
    }
    void tristar() {
        QFETCH(QString, modelo);
        QFETCH(QString, resposta);
        QFETCH(QStringList, linhas);
        QFETCH(QList<int>, falhas);
        QFETCH(QStringList, reprovadas);

        // The result holds two failure sets: row numbers in t.reprovadas and line names in
        // t.leitura.reprovadas. Both are checked.
        const RegrasTristar::LeituraTristar t = RegrasTristar::Le(modelo, resposta);
        teste::ConfereLinhas(t.leitura.julgada, linhas);
        QCOMPARE(ordenada(t.reprovadas), falhas);
        // The names come from a set, so they are sorted before being compared with the row's
        // ascending list.
        QStringList nomes = t.leitura.reprovadas.values();
        nomes.sort();
        QCOMPARE(nomes, reprovadas);
        // Every judged row is either approved or failed, never both and never neither, for r from
        // 1 to Julgadas.
        for (int r = 1; r <= RegrasTristar::Julgadas; ++r)
            QCOMPARE(t.aprovadas.contains(r), !falhas.contains(r));
        QCOMPARE(t.falhou(), !falhas.isEmpty());
    }

    // An answer with nothing in it is no answer: no line is judged, nothing is marked, on any chip.
    void semRespostaNadaJulga_data() {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("resposta");
        for (const char* chip : {"Tigris", "Tristar", "Chestnut", "Acorn"}) {
            QTest::addRow("%s: nothing at all", chip) << chip << QString();
            QTest::addRow("%s: the line break of a silent line", chip) << chip << "\r\n";
        }
    }
    void semRespostaNadaJulga() {
        QFETCH(QString, chip);
        QFETCH(QString, resposta);
        // The marcas set stays empty for Tigris because it has no approved or failed sets; its low
        // markers are checked through l.baixas.
        LeituraChip l;
        QSet<int> marcas; // every icon, row or marker the screen would show
        if (chip == QLatin1String("Tigris")) {
            l = RegrasTigris::Le(QStringLiteral("IP X"), resposta);
        } else if (chip == QLatin1String("Tristar")) {
            const auto t = RegrasTristar::Le(QStringLiteral("IP 7"), resposta);
            l = t.leitura;
            // The union collects every row number shown as approved or failed. Any entry means the
            // screen would show a mark for a blank answer.
            marcas = t.aprovadas + t.reprovadas;
            QVERIFY(!t.falhou());
        } else if (chip == QLatin1String("Chestnut")) {
            const auto c = RegrasChestnut::Le(resposta);
            l = c.leitura;
            marcas = c.aprovados + c.reprovados;
            QVERIFY(!c.touchForaDaFaixa);
        } else {
            const auto a = RegrasAcorn::Le(resposta);
            l = a.leitura;
            marcas = a.aprovados + a.reprovados;
        }
        // The lines are still listed so the screen has rows to show. Each line carries the
        // no-answer verdict with an empty reading and percent.
        QVERIFY(l.julgada.semResposta);
        QVERIFY(!l.julgada.linhas.isEmpty());
        for (const LinhaJulgada& j : l.julgada.linhas) {
            QCOMPARE(j.veredito, Veredito::SemResposta);
            QVERIFY2(j.leitura.isEmpty() && j.desvio.isEmpty(), qPrintable(j.nome));
        }
        QVERIFY(!l.julgada.aprovada());
        QVERIFY(l.baixas.isEmpty());
        QVERIFY(l.reprovadas.isEmpty());
        QVERIFY(marcas.isEmpty());
    }

    void tristarPorModelo_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("designador");
        QTest::addColumn<QStringList>("malhas");
        QTest::addColumn<QString>("chaveLdo");
        QTest::addColumn<QString>("titulo");
        // An unknown model gets an empty designator but still the "IP X" net names, the ldo7 key
        // and the Tristar title.
        const QString tristar = QStringLiteral("Tristar - Voltrace Tarsel");
        QTest::newRow("IP 6s") << "IP 6s"
                               << "U4500" << QStringList{"PP3V0_TRISTAR", "PP1V8_SDRAM", "PP3V3_ACC"}
                               << "BIST ldo3:" << tristar;
        QTest::newRow("IP 7 Plus") << "IP 7 Plus"
                                   << "U4001" << QStringList{"PP3V0_TRISTAR_ANT_PROX", "PP1V8_SDRAM", "PP_ACC_VAR"}
                                   << "BIST ldo7:" << tristar;
        QTest::newRow("IP X") << "IP X"
                              << "U6300" << QStringList{"PP3V0_S2", "PP1V8_S2", "PP_ACC_VAR"} << "BIST ldo7:"
                              << "Hydra - Voltrace Tarsel";
        QTest::newRow("IP 6 Plus") << "IP 6 Plus"
                                   << "U1700" << QStringList{"PP3V0_TRISTAR", "PP1V8_SDRAM", "PP3V3_ACC"}
                                   << "BIST ldo3:" << tristar;
        QTest::newRow("unknown model") << "IP 5"
                                       << "" << QStringList{"PP3V0_S2", "PP1V8_S2", "PP_ACC_VAR"}
                                       << "BIST ldo7:" << tristar;
    }
    void tristarPorModelo() {
        QFETCH(QString, modelo);
        QFETCH(QString, designador);
        QFETCH(QStringList, malhas);
        QFETCH(QString, chaveLdo);
        QCOMPARE(RegrasTristar::Designador(modelo), designador);
        QCOMPARE(RegrasTristar::NomesMalhas(modelo), malhas);
        // The first line of a model's set is the ldo voltage, so its key shows which ldo the model
        // reads.
        QCOMPARE(RegrasTristar::LinhasDoModelo(modelo).first().chave, chaveLdo);
        QTEST(RegrasTristar::Titulo(modelo), "titulo");
    }

    // Tigris designators by model. Only the models with a second input read ten lines; the others
    // read six.
    void designador_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("designador");
        QTest::addColumn<bool>("segunda");
        QTest::newRow("IP 6") << "IP 6"
                              << "U1401" << false;
        QTest::newRow("IP 6s Plus") << "IP 6s Plus"
                                    << "U2300" << false;
        QTest::newRow("IP 7") << "IP 7"
                              << "U2101" << false;
        QTest::newRow("IP 8 Plus") << "IP 8 Plus"
                                   << "U3300" << true;
        QTest::newRow("IP X") << "IP X"
                              << "U3300" << true;
        QTest::newRow("unknown model") << "IP 5s"
                                       << "" << false;
    }
    void designador() {
        QFETCH(QString, modelo);
        QFETCH(QString, designador);
        QFETCH(bool, segunda);
        QCOMPARE(RegrasTigris::Designador(modelo), designador);
        QCOMPARE(RegrasTigris::TemSegundaEntrada(modelo), segunda);
        // The line count follows TemSegundaEntrada alone: 10 with a second input, 6 without,
        // unknown models included.
        QCOMPARE(RegrasTigris::Linhas(modelo).size(), segunda ? 10 : 6);
    }
};

// These tests only call the rule functions, so a QCoreApplication is enough and no window is
// created.
QTEST_GUILESS_MAIN(TstChips)
#include "tst_chips.moc"
