// The display power chips' rules: the Chestnut and Acorn line tables over the shared chip-line mechanism,
// their icons and verdicts, the touch retry condition, and the report entries they send.

#include "Apoio.h"

#include "base/Globais.h"
#include "chips/RegrasAcorn.h"
#include "chips/RegrasChestnut.h"
#include "chips/RelatorioChip.h"

#include <QUrlQuery>
#include <QtTest>

using namespace tarsel;

namespace {
// Expected text for a line with no usable reading: this fixed value, an empty deviation field and
// the SemMedicao state. The rows for missing or timed-out judged lines compare against it.
const QString Sem = QStringLiteral("No Reading||SemMedicao");

// Replaces the line that starts with `chave` by `nova` (removes it when `nova` is empty).
QString troca(QStringList linhas, const QString& chave, const QString& nova) {
    // Walks backwards so that removeAt(i) cannot shift lines not yet visited. Every matching line
    // is handled, so two lines with the same key would both be replaced or removed.
    for (int i = int(linhas.size()) - 1; i >= 0; --i) {
        // An empty key leaves every line untouched, which is how the defaults give the healthy
        // answer. The appended space separates similar keys: "BIST buck4:" plus a space matches
        // "BIST buck4: 1100.00 mV" but not "BIST buck4_sw1: 1300.48 mV".
        if (chave.isEmpty() || !linhas.at(i).startsWith(chave + QLatin1Char(' ')))
            continue;
        if (nova.isEmpty())
            linhas.removeAt(i);
        else
            linhas[i] = nova;
    }
    // A replacement that itself holds "\r\n" becomes two lines once joined, which the two-boost
    // row relies on.
    return linhas.join(QStringLiteral("\r\n"));
}

// A healthy display power chip report (the command removed), one line replaced or removed.
QString respostaChestnut(const QString& chave = {}, const QString& nova = {}) {
    // Healthy values chosen against the references the report expects. For example, vboost 6000 mV
    // against 6.0 V gives 0 %, and vldo2 5712 mV against 5.7 V gives +0.2 %.
    const QStringList linhas{
        QStringLiteral("chestnut vldo1 : 5700.00 mV"),  QStringLiteral("chestnut vldo2 : 5712.00 mV"),
        QStringLiteral("chestnut vldo3 : 5100.00 mV"),  QStringLiteral("chestnut ildo1 : 8.46 mA"),
        QStringLiteral("chestnut ildo2 : 7.92 mA"),     QStringLiteral("chestnut ildo3 : 2.37 mA"),
        QStringLiteral("chestnut vneg : -5700.00 mV"),  QStringLiteral("chestnut ineg : 9.12 mA"),
        QStringLiteral("chestnut vin : 3851.21 mV"),    QStringLiteral("chestnut ground : 1.42 mV"),
        QStringLiteral("chestnut vboost : 6000.00 mV"),
    };
    // The answer opens with stray carriage returns and a line break and ends with the console
    // prompt, so the parser must find the data between them.
    return QStringLiteral("\r\r\n") + troca(linhas, chave, nova) + QStringLiteral("\r\n[0000A1B2:00001F00] :-) ");
}

// The whole console of an IP X converter report, as the Acorn screen reads it, one line replaced or removed.
QString respostaAcorn(const QString& chave = {}, const QString& nova = {}) {
    // Unlike the Chestnut answer, the echoed command line is kept with its stray carriage returns.
    // The BIST lines come first, with buck4_sw1 beside buck4 to test that the two keys are told
    // apart.
    const QStringList linhas{
        QStringLiteral("pmuadc --read all\r\r"),      QStringLiteral("BIST buck3: 1801.60 mV"),
        QStringLiteral("BIST buck3_sw1: 1798.10 mV"), QStringLiteral("BIST buck4_sw1: 1300.48 mV"),
        QStringLiteral("BIST buck4: 1100.00 mV"),     QStringLiteral("BIST buck3_sw2: 1800.00 mV"),
        QStringLiteral("acorn ground : 2.14 mV"),     QStringLiteral("acorn vin : 3842.55 mV"),
        QStringLiteral("acorn vb : 5448.10 mV"),      QStringLiteral("acorn vp : 10000.00 mV"),
        QStringLiteral("acorn vn : -6700.00 mV"),     QStringLiteral("acorn vh : 5250.00 mV"),
        QStringLiteral("acorn vl : 6010.25 mV"),      QStringLiteral("acorn va : 3500.00 mV"),
        QStringLiteral("acorn vc : 1100.00 mV"),      QStringLiteral("acorn die_temp : 34.62 C"),
        QStringLiteral("acorn ia : 12.40 mA"),        QStringLiteral("acorn in : 8.92 mA"),
        QStringLiteral("acorn ip : 9.31 mA"),         QStringLiteral("acorn ih : 3.05 mA"),
    };
    return troca(linhas, chave, nova) + QStringLiteral("\r\n[0000A1B2:00001F00] :-) ");
}

using Legendas = QMap<QString, QString>;

// A QSet has no order, so the icon sets are sorted before being compared with the ascending
// expected lists.
QList<int> ordenada(const QSet<int>& s) {
    QList<int> l = s.values();
    std::sort(l.begin(), l.end());
    return l;
}
} // namespace

// Data-driven tests: each slot ending in _data builds a table, and QtTest runs the matching slot
// once per row, fetching the columns by name.
class TstChipsDisplay : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test. Every row below is checked with this language index already set.
    void initTestCase() { globais().IdiomaAtual = 2; }

    // Each row: the answer, lines to check, the pass and fail icons, whether the touch retry is due.
    void chestnut_data() {
        // Column names must match the QFETCH names in chestnut(), or the fetch fails at run time.
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QList<int>>("aprovados");
        QTest::addColumn<QList<int>>("reprovados");
        QTest::addColumn<bool>("touch");

        const QList<int> todos{0, 1, 2, 3, 4};
        // Unjudged lines carry no deviation and show SemJuizo. Currents and low voltages are cut,
        // not rounded: 8.46 mA shows "8,4 mA", 2.37 mA shows "2,3 mA", and 1.42 mV shows "0.001
        // V".
        QTest::newRow("healthy chip: every judged line within")
            << respostaChestnut()
            << QStringList{"vldo1=5.700 V|0 %|Dentro", "vldo2=5.712 V|0.2 %|Dentro", "vldo3=5.100 V|0 %|Dentro",
                           "ildo1=8,4 mA||SemJuizo",   "ildo3=2,3 mA||SemJuizo",     "vneg=-5.700 V|0 %|Dentro",
                           "ineg=9,1 mA||SemJuizo",    "vin=3.851 V||SemJuizo",      "ground=0.001 V||SemJuizo",
                           "vboost=6.000 V|0 %|Dentro"}
            << todos << QList<int>{} << false;
        // 6600 mV against the 6.0 V boost reference is exactly +10 %, and the row expects the
        // boundary itself to be out. Only icon 0 fails.
        QTest::newRow("boost 6600 mV is 10 %: out")
            << respostaChestnut("chestnut vboost :", "chestnut vboost : 6600.00 mV")
            << QStringList{"vboost=6.600 V|10 %|Fora"} << QList<int>{1, 2, 3, 4} << QList<int>{0} << false;
        // 6590 mV is +9.83 %, shown as 9.8 % and still within, so the limit is strictly below 10
        // %.
        QTest::newRow("boost 6590 mV is 9.8 %: in")
            << respostaChestnut("chestnut vboost :", "chestnut vboost : 6590.00 mV")
            << QStringList{"vboost=6.590 V|9.8 %|Dentro"} << todos << QList<int>{} << false;
        QTest::newRow("negative supply -5712 mV is 0.2 % off -5.700: in")
            << respostaChestnut("chestnut vneg :", "chestnut vneg : -5712.00 mV")
            << QStringList{"vneg=-5.712 V|0.2 %|Dentro"} << todos << QList<int>{} << false;
        // 5130 mV against 5.7 V is exactly -10 %, out on the negative side too; this LDO failing
        // moves icon 2 to the fail set.
        QTest::newRow("LDO 1 at 5130 mV is -10 %: out")
            << respostaChestnut("chestnut vldo1 :", "chestnut vldo1 : 5130.00 mV")
            << QStringList{"vldo1=5.130 V|-10 %|Fora"} << QList<int>{0, 1, 3, 4} << QList<int>{2} << false;
        // 4300 mV against 5.1 V is -15.69 %, shown cut to -15.6 %. Only this case, a real reading
        // out of range, sets the touch retry flag.
        QTest::newRow("touch supply out: the touch retry is due")
            << respostaChestnut("chestnut vldo3 :", "chestnut vldo3 : 4300.00 mV")
            << QStringList{"vldo3=4.300 V|-15.6 %|Fora"} << QList<int>{0, 1, 2, 3} << QList<int>{4} << true;
        // An absent touch line fails icon 4 but leaves the retry flag false: a missing reading is
        // not treated as out of range.
        QTest::newRow("touch supply missing: failed, but no touch retry")
            << respostaChestnut("chestnut vldo3 :") << QStringList{"vldo3=" + Sem} << QList<int>{0, 1, 2, 3}
            << QList<int>{4} << false;
        // A "timeout" word in place of the number is read exactly like an absent line.
        QTest::newRow("touch supply timed out: failed, no touch retry")
            << respostaChestnut("chestnut vldo3 :", "chestnut vldo3 : timeout mV") << QStringList{"vldo3=" + Sem}
            << QList<int>{0, 1, 2, 3} << QList<int>{4} << false;
        // remove() deletes the whole vin line, so two unjudged lines are absent. Each shows a dash
        // with its unit, and no icon fails.
        QTest::newRow("an unjudged line missing shows a dash and its unit")
            << respostaChestnut("chestnut ineg :").remove(QStringLiteral("chestnut vin : 3851.21 mV"))
            << QStringList{"ineg=- mA||SemMedicao", "vin=- V||SemMedicao"} << todos << QList<int>{} << false;
        QTest::newRow("a timed-out current shows a dash too")
            << respostaChestnut("chestnut ildo2 :", "chestnut ildo2 : timeout mA")
            << QStringList{"ildo2=- mA||SemMedicao"} << todos << QList<int>{} << false;
        // The replacement holds a line break, so the answer carries two vboost lines. The first,
        // 6600 mV, decides the verdict.
        QTest::newRow("the first of two boost lines counts")
            << respostaChestnut("chestnut vboost :", "chestnut vboost : 6600.00 mV\r\nchestnut vboost : 6000.00 mV")
            << QStringList{"vboost=6.600 V|10 %|Fora"} << QList<int>{1, 2, 3, 4} << QList<int>{0} << false;
        // With only the prompt, every icon fails, yet the retry flag stays false, consistent with
        // the missing-line rows.
        QTest::newRow("the prompt alone: every judged line failed, no touch retry")
            << QStringLiteral("\r\n[0000A1B2:00001F00] :-) ") << QStringList{"vboost=" + Sem, "ground=- V||SemMedicao"}
            << QList<int>{} << todos << false;
    }
    void chestnut() {
        QFETCH(QString, resposta);
        QFETCH(QStringList, linhas);
        QFETCH(QList<int>, aprovados);
        QFETCH(QList<int>, reprovados);
        QFETCH(bool, touch);
        // Le parses the whole answer in one call; the checks below read its judged lines, both
        // icon sets and the retry flag.
        const RegrasChestnut::LeituraChestnut c = RegrasChestnut::Le(resposta);
        teste::ConfereLinhas(c.leitura.julgada, linhas);
        QCOMPARE(ordenada(c.aprovados), aprovados);
        QCOMPARE(ordenada(c.reprovados), reprovados);
        QCOMPARE(c.touchForaDaFaixa, touch);
    }

    // Each model name maps to one board designator. The IP X row expects an empty string.
    void chestnutDesignador_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("designador");
        QTest::newRow("IP 6") << "IP 6"
                              << "U1501";
        QTest::newRow("IP 6s Plus") << "IP 6s Plus"
                                    << "U4000";
        QTest::newRow("IP 7") << "IP 7"
                              << "U3703";
        QTest::newRow("IP 8 Plus") << "IP 8 Plus"
                                   << "U5600";
        QTest::newRow("IP X has none: the screen refuses it") << "IP X"
                                                              << "";
    }
    void chestnutDesignador() {
        QFETCH(QString, modelo);
        // QTEST fetches the "designador" column itself and compares it with the result.
        QTEST(RegrasChestnut::Designador(modelo), "designador");
    }

    // Each row: the answer, lines to check, the pass and fail icons (11: the overall verdict).
    void acorn_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QList<int>>("aprovados");
        QTest::addColumn<QList<int>>("reprovados");

        // Twelve icons; a healthy answer passes all of them.
        const QList<int> todos{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        auto sem = [&](QList<int> l, std::initializer_list<int> tira) {
            for (int i : tira)
                l.removeAll(i);
            return l;
        };
        // The temperature keeps one cut decimal with a degree sign (34.62 gives "34.6 º"), and
        // 3.05 mA shows "3,0 mA".
        QTest::newRow("healthy chip: every icon passes, the overall one too")
            << respostaAcorn()
            << QStringList{"ground=0.002 V||SemJuizo",     "vin=3.842 V||SemJuizo",     "vb=5.448 V||SemJuizo",
                           "vp=10.000 V|0 %|Dentro",       "vn=-6.700 V|0 %|Dentro",    "buck4=1.100 V|0 %|Dentro",
                           "buck3_sw2=1.800 V|0 %|Dentro", "die_temp=34.6 º||SemJuizo", "ia=12,4 mA||SemJuizo",
                           "ih=3,0 mA||SemJuizo"}
            << todos << QList<int>{};
        // 9050 mV against the 10.0 V reference is -9.5 %. The row expects it within, as its name
        // notes for the whole part -9.
        QTest::newRow("vp 9050 mV is -9.5 %, whole -9: in")
            << respostaAcorn("acorn vp :", "acorn vp : 9050.00 mV") << QStringList{"vp=9.050 V|-9.5 %|Dentro"} << todos
            << QList<int>{};
        // 9000 mV is exactly -10 % and out. A judged line failing drops both its own icon 3 and
        // the overall icon 11 from the pass set.
        QTest::newRow("vp 9000 mV is -10 %: out, and the overall verdict fails")
            << respostaAcorn("acorn vp :", "acorn vp : 9000.00 mV") << QStringList{"vp=9.000 V|-10 %|Fora"}
            << sem(todos, {3, 11}) << QList<int>{3, 11};
        // vb is unjudged, so its absence fails only icon 2 and the overall verdict still passes.
        QTest::newRow("a missing unjudged line: its fail icon, the overall verdict stands")
            << respostaAcorn("acorn vb :") << QStringList{"vb=" + Sem} << sem(todos, {2}) << QList<int>{2};
        // Without vin, icon 1 leaves the pass set but joins no fail set; that icon has no failing
        // state.
        QTest::newRow("the input has no fail icon")
            << respostaAcorn("acorn vin :") << QStringList{"vin=" + Sem} << sem(todos, {1}) << QList<int>{};
        // A judged line's absence counts against the overall verdict, just as an out-of-range
        // reading does.
        QTest::newRow("a missing judged line fails it and the overall verdict")
            << respostaAcorn("acorn vh :") << QStringList{"vh=" + Sem} << sem(todos, {5, 11}) << QList<int>{5, 11};
        QTest::newRow("a timed-out judged line likewise")
            << respostaAcorn("acorn va :", "acorn va : timeout mV") << QStringList{"va=" + Sem} << sem(todos, {7, 11})
            << QList<int>{7, 11};
        // Only the buck4 line changes, to 1300 mV: 1.3 / 1.1 is +18.18 %, shown as 18.1 %.
        // buck4_sw1 keeps its own 1300.48 mV, and icons 9 and 11 fail.
        QTest::newRow("the memory buck is read by its own key, not the switch's")
            << respostaAcorn("BIST buck4:", "BIST buck4: 1300.00 mV") << QStringList{"buck4=1.300 V|18.1 %|Fora"}
            << sem(todos, {9, 11}) << QList<int>{9, 11};
        // The remove() call deletes the ih line while the helper deletes die_temp. Both show the
        // no-reading text, but every icon still passes.
        QTest::newRow("missing temperature and current read not measured")
            << respostaAcorn("acorn die_temp :").remove(QStringLiteral("acorn ih : 3.05 mA"))
            << QStringList{"die_temp=" + Sem, "ih=" + Sem} << todos << QList<int>{};
    }
    void acorn() {
        QFETCH(QString, resposta);
        QFETCH(QStringList, linhas);
        QFETCH(QList<int>, aprovados);
        QFETCH(QList<int>, reprovados);
        // Same single-call parse as Chestnut; the Acorn reading has no touch retry flag to check.
        const RegrasAcorn::LeituraAcorn a = RegrasAcorn::Le(resposta);
        teste::ConfereLinhas(a.leitura.julgada, linhas);
        QCOMPARE(ordenada(a.aprovados), aprovados);
        QCOMPARE(ordenada(a.reprovados), reprovados);
    }

    // The report keys in the page's order, as the screens write them.
    void relatorio_data() {
        QTest::addColumn<QVector<EntradaRelatorioChip>>("entradas");
        QTest::addColumn<Legendas>("leituras");
        QTest::addColumn<Legendas>("desvios");
        QTest::addColumn<QList<int>>("aprovados");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("esperado");

        // Readings are keyed by line name. The map's own order does not matter, because the entry
        // list decides the report order.
        Legendas chestnut{{"vboost", "6.000 V"}, {"vneg", "-5.712 V"}, {"ineg", "9,1 mA"},  {"vldo1", "5.700 V"},
                          {"ildo1", "8,4 mA"},   {"vldo2", "5.712 V"}, {"ildo2", "7,9 mA"}, {"vldo3", "4.300 V"},
                          {"ildo3", "2,3 mA"},   {"vin", "3.851 V"}};
        // Only judged lines have a deviation. The expected P fields show "-" for the entries
        // without one.
        Legendas desviosChestnut{
            {"vboost", "0 %"}, {"vneg", "0.2 %"}, {"vldo1", "0 %"}, {"vldo2", "0.2 %"}, {"vldo3", "-15.6 %"}};
        // Icon 4 is absent from the pass set, so the fifth entry, the touch supply, gets I5=0
        // while the others get 1. Entries with a current show it after the voltage, in parentheses
        // after three spaces, as "-5.712 V   (9,1 mA)".
        QTest::newRow("Chestnut: six entries, the touch supply failed")
            << RegrasChestnut::EntradasRelatorio() << chestnut << desviosChestnut << QList<int>{0, 1, 2, 3}
            << "Bancada 3"
            << QStringList{"M1=PP6V0_DISPLAY_BOOST",
                           "L1=6.000 V",
                           "R1=6.0 V",
                           "P1=0 %",
                           "I1=1",
                           "M2=PN -5V7_DISPLAY_MESON_AVDDN",
                           "L2=-5.712 V   (9,1 mA)",
                           "R2=-5.7 V",
                           "P2=0.2 %",
                           "I2=1",
                           "M3=PP5V7_MESON_AVDDH",
                           "L3=5.700 V   (8,4 mA)",
                           "R3=5.7 V",
                           "P3=0 %",
                           "I3=1",
                           "M4=PP5V7_LCM_AVDDH",
                           "L4=5.712 V   (7,9 mA)",
                           "R4=5.7 V",
                           "P4=0.2 %",
                           "I4=1",
                           "M5=PP5V1_TOUCH_VDDH",
                           "L5=4.300 V   (2,3 mA)",
                           "R5=5.1 V",
                           "P5=-15.6 %",
                           "I5=0",
                           "M6=PP_VDD_MAIN",
                           "L6=3.851 V",
                           "R6=-",
                           "P6=-",
                           "I6=1",
                           "DATA=10/12/2026",
                           "IDIOMA=2",
                           "MODELO=IP 7",
                           "EMP=Bancada 3"};
        // vp reads 9.000 V with -10 %, and its icon 3 is left out of the pass set, so the fifth
        // Acorn entry gets I5=0.
        Legendas acorn{{"vc", "1.100 V"}, {"va", "3.500 V"},        {"vh", "5.250 V"},    {"vn", "-6.700 V"},
                       {"vp", "9.000 V"}, {"buck3_sw2", "1.800 V"}, {"buck4", "1.100 V"}, {"vl", "6.010 V"},
                       {"vb", "5.448 V"}, {"ground", "0.002 V"},    {"vin", "3.842 V"}};
        Legendas desviosAcorn{{"vc", "0 %"},   {"va", "0 %"},        {"vh", "0 %"},   {"vn", "0 %"},
                              {"vp", "-10 %"}, {"buck3_sw2", "0 %"}, {"buck4", "0 %"}};
        // The last four entries get I=3 even though icons 8 to 10 are in the pass set, and their R
        // and P fields are "-". The vn reference prints as "6.7 V" without a sign, unlike
        // Chestnut's "-5.7 V".
        QTest::newRow("Acorn: eleven entries in report order, the last four without judgement")
            << RegrasAcorn::EntradasRelatorio() << acorn << desviosAcorn << QList<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10}
            << "True Reparos"
            << QStringList{"M1=PP1V1_RACER", "L1=1.100 V", "R1=1.1 V", "P1=0 %", "I1=1", "M2=PP3V5_RACER", "L2=3.500 V",
                           "R2=3.5 V", "P2=0 %", "I2=1", "M3=PP5V25_TOUCH_VDDH", "L3=5.250 V", "R3=5.25 V", "P3=0 %",
                           "I3=1", "M4=PN6V7_RACER", "L4=-6.700 V", "R4=6.7 V", "P4=0 %", "I4=1", "M5=PP10V0_RACER",
                           "L5=9.000 V", "R5=10.0 V", "P5=-10 %", "I5=0", "M6=PP1V8_TOUCH_RACER_S2", "L6=1.800 V",
                           "R6=1.8 V", "P6=0 %", "I6=1", "M7=PP1V1_S2", "L7=1.100 V", "R7=1.1 V", "P7=0 %", "I7=1",
                           "M8=PP_CP1_OUT_ACORN", "L8=6.010 V", "R8=-", "P8=-", "I8=3", "M9=PP_BOOST1_ACORN",
                           "L9=5.448 V", "R9=-", "P9=-", "I9=3", "M10=GND", "L10=0.002 V", "R10=-", "P10=-", "I10=3",
                           "M11=PP_VDD_MAIN", "L11=3.842 V", "R11=-", "P11=-", "I11=3",
                           // The verdicts are digits already; a "True" in the name is the user's own word.
                           "DATA=10/12/2026", "IDIOMA=2", "MODELO=IP 7", "EMP=True Reparos"};
    }
    void relatorio() {
        QFETCH(QVector<EntradaRelatorioChip>, entradas);
        QFETCH(Legendas, leituras);
        QFETCH(Legendas, desvios);
        QFETCH(QList<int>, aprovados);
        QFETCH(QString, nome);
        QFETCH(QStringList, esperado);
        // The view bundles the two caption maps with the pass set. The set is built from the list,
        // so duplicate icons would collapse.
        const VistaChip vista{leituras, desvios, QSet<int>(aprovados.cbegin(), aprovados.cend())};
        // pares returns ordered key/value pairs: five per entry, numbered from 1, then DATA,
        // IDIOMA, MODELO and EMP, which carry the arguments passed here.
        const auto pares =
            RelatorioChip::pares(entradas, vista, QStringLiteral("10/12/2026"), 2, QStringLiteral("IP 7"), nome);
        QStringList texto;
        for (const auto& [chave, valor] : pares)
            texto << chave + QLatin1Char('=') + valor;
        // Comparing whole lists checks the order of the pairs as well as their values.
        QCOMPARE(texto, esperado);
    }

    // Fills every Chestnut entry with the same "5.1 V" reading and passes its icon, so every field
    // in the address is known.
    void enderecoCodificaCadaValor() {
        VistaChip vista;
        for (const EntradaRelatorioChip& e : RegrasChestnut::EntradasRelatorio()) {
            vista.leituras.insert(e.linha, QStringLiteral("5.1 V"));
            vista.aprovados.insert(e.icone);
        }
        const auto pares =
            RelatorioChip::pares(RegrasChestnut::EntradasRelatorio(), vista, QStringLiteral("10/12/2026"), 1,
                                 QStringLiteral("IP 7 Plus"), QStringLiteral("A&B=1 #2"));
        // endereco joins the chosen page with the pairs into one query address.
        const QString url = RelatorioChip::endereco(RelatorioChip::PaginaChestnut, pares);
        // Spaces in values are encoded as %20, not "+", and the pairs keep their order, with L1
        // right after M1.
        QVERIFY2(url.contains(QLatin1String("relatorio/chest.php?M1=PP6V0_DISPLAY_BOOST&L1=5.1%20V&")),
                 qPrintable(url));
        // The reference field is encoded the same way as a reading.
        QVERIFY(url.contains(QLatin1String("&R1=6.0%20V&")));
        QVERIFY(url.contains(QLatin1String("&MODELO=IP%207%20Plus&")));
        QVERIFY(!url.contains(u' '));
        // A name cannot end its own value or add keys.
        QVERIFY(url.endsWith(QLatin1String("&EMP=A%26B%3D1%20%232")));
        // Decoding the query recovers the name exactly, so its & and = did not create extra keys.
        QCOMPARE(QUrlQuery(QUrl(url)).queryItemValue(QStringLiteral("EMP"), QUrl::FullyDecoded),
                 QStringLiteral("A&B=1 #2"));
    }
};

// Runs the tests without a GUI application object. The moc include that follows is needed because
// this Q_OBJECT class is declared inside the .cpp file.
QTEST_GUILESS_MAIN(TstChipsDisplay)
#include "tst_chipsdisplay.moc"
