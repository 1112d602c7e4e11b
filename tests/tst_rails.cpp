// The power-rail rules: line keys, the parse of the converter report per screen, the judged lines a read
// gives, the judgement of a deviation, decimals, recordings and the note, on a temporary Config.tsl where
// rows are involved.

#include "Apoio.h"
#include "NomeVeredito.h"

#include "base/DialogosRoteiro.h"
#include "base/ErroVB.h"
#include "base/Globais.h"
#include "base/Traducao.h"
#include "rails/ChaveBist.h"
#include "rails/ConsultaRail.h"
#include "rails/CorrentesPMU.h"
#include "rails/DecimaisRail.h"
#include "rails/GravacoesRail.h"
#include "rails/JulgamentoRail.h"
#include "rails/LeituraRails.h"
#include "rails/LinhasRail.h"
#include "rails/MarcadoresRail.h"
#include "rails/ParseRails.h"
#include "rails/ProcessaLeituras.h"
#include "store/Banco.h"
#include "store/Configuracao.h"

#include <QSet>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>

using namespace tarsel;

// Registers TelaRail with Qt's metatype system so the data-driven tests can use it as a column
// type in addColumn and QFETCH.
Q_DECLARE_METATYPE(tarsel::TelaRail)

namespace {

// The not-measured marker in language 1, Portuguese, which init sets before every test; the
// marcadorSemMedicaoSegueOIdioma rows pair the other languages with their own markers.
const QString SemMedicao = QStringLiteral("Sem Medição*");

// One Master row to insert. Tests fill it by position in this field order, so {m, 2, "Buck7",
// QString(), "1.000", {}, {}, "velha", "9 %"} sets Leitura to "velha" and Porc to "9 %" and leaves
// Malha, Ci and the three recordings empty.
struct Linha {
    QString Modelo;
    int TIPO;
    QString Orig;
    QString RefT;
    QString RefV;
    // Every field from here on defaults to empty, so the short initialisers in the tests need only
    // name the model, type, line, code and reference.
    QString Malha = {};
    QString Ci = {};
    QString Leitura = {};
    QString Porc = {};
    QString G1 = {};
    QString G2 = {};
    QString G3 = {};
};

// Opens its own Banco for each call and binds the thirteen values in column order. RefV is bound
// twice, to RefV and to Ref, so a row's Ref always matches its RefV.
qint64 insere(const Linha& l) {
    Banco b;
    QSqlQuery q = b.executa(
        QStringLiteral("insert into Master (Modelo, TIPO, Orig, RefT, RefV, Malha, Ci, Ref, Leitura, Porc, G1, G2, G3) "
                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {l.Modelo, l.TIPO, l.Orig, l.RefT, l.RefV, l.Malha, l.Ci, l.RefV, l.Leitura, l.Porc, l.G1, l.G2, l.G3});
    // The rowid of the new row, which the other helpers and the tests use as the row's id.
    return q.lastInsertId().toLongLong();
}

// Joins the column names with commas into one select on the given rowid and returns the values as
// text in the order of the names. An unknown id gives an empty list rather than empty strings, so
// a comparison with {"", ""} still tells a missing row from a cleared one.
QStringList coluna(qint64 id, const QStringList& nomes) {
    Banco b;
    QSqlQuery q =
        b.executa(QStringLiteral("select %1 from Master where rowid = ?").arg(nomes.join(QLatin1Char(','))), {id});
    QStringList r;
    // Only the first row is read; rowid is unique, so there is at most one.
    if (q.next()) {
        for (int i = 0; i < nomes.size(); ++i)
            r << q.value(i).toString();
    }
    return r;
}

// The pair the read writes for a row: the reading text and the deviation text.
QStringList leitura(qint64 id) {
    return coluna(id, {QStringLiteral("Leitura"), QStringLiteral("Porc")});
}

// The three recording columns a row keeps, compared after GravaLeituras and ExcluiGravacoes.
QStringList gravacoes(qint64 id) {
    return coluna(id, {QStringLiteral("G1"), QStringLiteral("G2"), QStringLiteral("G3")});
}

// A judged line as "NAME|reading|deviation|verdict|current".
QString descreve(const LinhaJulgada& l) {
    // The verdict is written by name through teste::NomeVeredito, so the expected strings read
    // "within", "outside", "no reading" or "shown only". The last field is the current shown
    // beside the rail, which is empty on lines that have none.
    return QStringList{l.nome, l.leitura, l.desvio, teste::NomeVeredito(l.veredito), l.complemento}.join(
        QLatin1Char('|'));
}

QStringList descreve(const QList<LinhaJulgada>& linhas) {
    QStringList r;
    for (const LinhaJulgada& l : linhas)
        r << descreve(l);
    return r;
}

// A read through the database with the decimals the tests use (3 and 1; 3 and 3 on the PMU screen).
LeituraRails processa(TelaRail tela, const QString& resposta, const QString& modelo, int tipo,
                      double tolerancia = JulgamentoRail::ToleranciaPadrao) {
    // Decimals are {volt, amp}: three voltage decimals on every screen, and three current decimals
    // on PMU against one on the grid screens. With the default tolerance, the grid rows in these
    // tests are judged against 10 %.
    return ProcessaLeituras(tela, resposta, modelo, tipo, {3, tela == TelaRail::PMU ? 3 : 1}, tolerancia);
}

} // namespace

// Data-driven Qt test: each slot that ends in _data fills a table of rows, and QTest runs the slot
// of the same name once per row.
class TstRails : public QObject {
    Q_OBJECT

private slots:
    // The language is global state that the parse and the note read; initTestCase sets it before
    // anything runs.
    void initTestCase() { globais().IdiomaAtual = 1; }
    // Runs before every test function, so the language that marcadorSemMedicaoSegueOIdioma sets to
    // 2 or 3 never carries over into the tests after it.
    void init() { globais().IdiomaAtual = 1; }

    void chaveBist_data();
    void chaveBist();
    void leLinha_data();
    void leLinha();
    void marcadorSemMedicaoSegueOIdioma_data();
    void marcadorSemMedicaoSegueOIdioma();
    void pmuParaNaReferenciaQueNaoServe_data();
    void pmuParaNaReferenciaQueNaoServe();
    void respostaVaziaPorTela_data();
    void respostaVaziaPorTela();
    void veredito_data();
    void veredito();
    void leRails_data();
    void leRails();

    void processaLeiturasGravaAsLinhasDoModeloETipo();
    void respostaVaziaNaoTocaOBancoNasTelasDeGrade();
    void respostaVaziaNoPMUMarcaTudoComoSemMedicao();
    void falhaNoPMUGravaAsLinhasAnterioresELancaOErro();
    void valorRuimNoPMULeSemMedicaoEOsOutrosSeguem_data();
    void valorRuimNoPMULeSemMedicaoEOsOutrosSeguem();
    void codigoSemChaveDaUmaNotaPorLinha_data();
    void codigoSemChaveDaUmaNotaPorLinha();

    void julgamento_data();
    void julgamento();
    void tolerancia_data();
    void tolerancia();
    void toleranciaDaLeitura_data();
    void toleranciaDaLeitura();
    void correntesDasLinhas_data();
    void correntesDasLinhas();

    void carregaDecimais_data();
    void carregaDecimais();
    void gravaDecimaisIgnoraTextoForaDaLista_data();
    void gravaDecimaisIgnoraTextoForaDaLista();

    void gravaLeiturasCopiaSoAsLinhasMostradas();
    void respostaNaoNaoGravaNemExclui();
    void excluiGravacoesApagaSoAGravacaoEscolhida();
    void gravacaoForaDeUmATresEErro();

    void nota_data();
    void nota();

    void filtroDeICsDaGrade_data();
    void filtroDeICsDaGrade();
    void ordemPorDesvioETextoDecrescente();
    void linhasDoPMUSeparamTensoesDeCorrentes();
    void limpezaDeMasterConta();
};

// ---- Line keys ---------------------------------------------------------------------------------

// clang-format off
void TstRails::chaveBist_data() {
    // Each row pairs a line code, given as text, with the key its line has in the converter
    // report, or an empty text when the code has no key.
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("chave");

    QTest::newRow("code 0 is buck 0") << "0" << "BIST buck0:";
    QTest::newRow("code 11 is buck 11") << "11" << "BIST buck11:";
    // Codes 12 to 14 are buck 3's switches 1 to 3, and 15 and 16 are buck 4's switches 1 and 2: a
    // code maps to a switch, not to a buck of its own number.
    QTest::newRow("codes 12 to 14 are the switches of buck 3, first") << "12" << "BIST buck3_sw1:";
    QTest::newRow("codes 12 to 14 are the switches of buck 3, last") << "14" << "BIST buck3_sw3:";
    QTest::newRow("code 15 is the first switch of buck 4") << "15" << "BIST buck4_sw1:";
    QTest::newRow("code 16 is the second switch of buck 4") << "16" << "BIST buck4_sw2:";
    // Codes 20 to 31 are the currents of bucks 0 to 11, the only keys here without the "BIST "
    // prefix; the LDO currents at 60 to 79 keep it.
    QTest::newRow("code 20 is the current of buck 0, without the BIST prefix") << "20" << "ibuck0:";
    QTest::newRow("code 31 is the current of buck 11") << "31" << "ibuck11:";
    QTest::newRow("code 40 is ldo 0") << "40" << "BIST ldo0:";
    QTest::newRow("code 59 is ldo 19") << "59" << "BIST ldo19:";
    QTest::newRow("code 60 is the current of ldo 0") << "60" << "BIST ildo0:";
    QTest::newRow("code 79 is the current of ldo 19") << "79" << "BIST ildo19:";
    QTest::newRow("code 80 is ibuf") << "80" << "BIST ibuf_1v2:";
    QTest::newRow("code 81 is vbuf") << "81" << "BIST vbuf_1v2:";
    QTest::newRow("code 82 is vrtc") << "82" << "BIST vrtc:";
    // Codes 17 to 19, 32 to 39 and 83 fall into gaps between the ranges and give no key.
    QTest::newRow("code 17 has no key") << "17" << "";
    QTest::newRow("code 19 has no key") << "19" << "";
    QTest::newRow("code 32 has no key") << "32" << "";
    QTest::newRow("code 39 has no key") << "39" << "";
    QTest::newRow("code 83 has no key") << "83" << "";
    // The code must be the exact decimal text: "05" and " 1" give no key, even though they would
    // convert to 5 and 1.
    QTest::newRow("a leading zero is another text") << "05" << "";
    QTest::newRow("a blank in front is another text") << " 1" << "";
    QTest::newRow("a word has no key") << "abc" << "";
}
// clang-format on

void TstRails::chaveBist() {
    QFETCH(QString, codigo);
    QFETCH(QString, chave);
    // A key is present exactly when the row expects a non-empty one, so an empty key is never a
    // valid answer.
    QCOMPARE(ChaveLinha(codigo).has_value(), !chave.isEmpty());
    QCOMPARE(ChaveLinha(codigo).value_or(QString()), chave);
    // The note carries the code as it was given, and its form does not depend on whether a key
    // exists.
    QCOMPARE(NotaSemChave(codigo), QStringLiteral("NOT ") + codigo);
}

// ---- One row of the parse ----------------------------------------------------------------------

// clang-format off
void TstRails::leLinha_data() {
    // The LinhaRail is built from orig, malha, ci, refT and refV; decV and decA are the voltage
    // and current decimals; leitura and porc are the texts the row expects.
    QTest::addColumn<TelaRail>("tela");
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<QString>("orig");
    QTest::addColumn<QString>("malha");
    QTest::addColumn<QString>("ci");
    QTest::addColumn<QString>("refT");
    QTest::addColumn<QString>("refV");
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<int>("decV");
    QTest::addColumn<int>("decA");
    QTest::addColumn<QString>("leitura");
    QTest::addColumn<QString>("porc");

    // Most rows use IP 7, which none of the model-specific skip rules below match.
    const QString ip7 = QStringLiteral("IP 7");
    const QString buck0 = QStringLiteral("BIST buck0: 1234.567 mV\r\n");
    const auto pmu = TelaRail::PMU;
    const auto buck = TelaRail::BuckLdo;
    const auto vcore = TelaRail::VCore;

    // 1234.567 mV becomes 1.234 V, cut rather than rounded to 1.235. Against RefV 1.200, the row
    // expects a deviation of 2.8 %.
    QTest::newRow("millivolts become volts with three decimals and a deviation")
        << pmu << ip7 << "Buck0" << "" << "" << "0" << "1.200" << buck0 << 3 << 3 << "1.234 V" << "2.8 %";
    // The deviation does not depend on the shown reading: with one decimal the text is 1.2 V, but
    // the deviation stays 2.8 %.
    QTest::newRow("one voltage decimal cuts the reading but not the deviation")
        << buck << ip7 << "Buck0" << "" << "" << "0" << "1.200" << buck0 << 1 << 1 << "1.2 V" << "2.8 %";
    QTest::newRow("two voltage decimals")
        << vcore << ip7 << "Buck0" << "" << "" << "0" << "1.200" << buck0 << 2 << 1 << "1.23 V" << "2.8 %";
    // Currents keep mA, use a decimal comma, and have no deviation when RefV is empty. With one
    // decimal, 12.345 becomes 12,3.
    QTest::newRow("a current keeps one decimal with a comma and no deviation without RefV")
        << buck << ip7 << "mA Buck0" << "" << "" << "20" << "" << "ibuck0: 12.345 mA\r\n" << 3 << 1 << "12,3 mA" << "";
    QTest::newRow("a current with no decimals")
        << buck << ip7 << "mA Buck0" << "" << "" << "20" << "" << "ibuck0: 12.345 mA\r\n" << 3 << 0 << "12 mA" << "";
    QTest::newRow("a current with two decimals")
        << buck << ip7 << "mA Buck0" << "" << "" << "20" << "" << "ibuck0: 12.345 mA\r\n" << 3 << 2 << "12,34 mA" << "";
    // On the PMU screen three current decimals give 12,34 for 12.345, the same text that two
    // decimals give.
    QTest::newRow("a current with three decimals keeps the two left after its last digit is dropped")
        << pmu << ip7 << "mA Buck0" << "" << "" << "20" << "" << "ibuck0: 12.345 mA\r\n" << 3 << 3 << "12,34 mA" << "";
    QTest::newRow("a negative current keeps its sign")
        << buck << ip7 << "mA Buck2" << "" << "" << "22" << "" << "ibuck2: -12.345 mA\r\n" << 3 << 1 << "-12,3 mA"
        << "";
    QTest::newRow("a current without a decimal comma is kept whole")
        << buck << ip7 << "mA Buck2" << "" << "" << "22" << "" << "ibuck2: 125 mA\r\n" << 3 << 2 << "12 mA" << "";
    QTest::newRow("a current against a reference gets its deviation")
        << buck << ip7 << "mA Ldo3" << "" << "" << "63" << "100,0" << "BIST ildo3: 105.01 mA\r\n" << 3 << 1
        << "105,0 mA" << "5.0 %";
    // A reading of zero or of less than a millivolt is shown as 0 V, with no decimals and no sign,
    // on every screen shown.
    QTest::newRow("zero millivolts read 0 V")
        << buck << ip7 << "Buck3" << "" << "" << "3" << "" << "BIST buck3: 0.000 mV\r\n" << 3 << 1 << "0 V" << "";
    QTest::newRow("less than a millivolt reads 0 V")
        << pmu << ip7 << "Buck3" << "" << "" << "3" << "" << "BIST buck3: 0.4 mV\r\n" << 3 << 3 << "0 V" << "";
    QTest::newRow("negative millivolts keep their sign")
        << buck << ip7 << "Buck3" << "" << "" << "3" << "" << "BIST buck3: -1500.0 mV\r\n" << 3 << 1 << "-1.500 V"
        << "";
    QTest::newRow("negative millivolts with two decimals")
        << buck << ip7 << "Buck3" << "" << "" << "3" << "" << "BIST buck3: -1500.0 mV\r\n" << 2 << 1 << "-1.50 V" << "";
    QTest::newRow("a negative zero reads 0 V")
        << buck << ip7 << "Buck3" << "" << "" << "3" << "" << "BIST buck3: -0.3 mV\r\n" << 3 << 1 << "0 V" << "";
    // From ten volts up one decimal fewer is shown: 12345.6 mV with three decimals gives 12.34 V,
    // not 12.345 V.
    QTest::newRow("ten volts or more keep one decimal fewer")
        << buck << ip7 << "Buck5" << "" << "" << "5" << "" << "BIST buck5: 12345.6 mV\r\n" << 3 << 1 << "12.34 V" << "";
    // A value without a decimal point is taken as whole millivolts: 1050 mV reads 1.050 V, and
    // against RefV 1.050 the deviation is 0 %.
    QTest::newRow("whole millivolts are millivolts on the PMU screen")
        << pmu << ip7 << "Buck0" << "" << "" << "0" << "1.050" << "BIST buck0: 1050 mV\r\n" << 3 << 3 << "1.050 V"
        << "0 %";
    // 1050 mV with two decimals gives 1.05 V, and against RefV 1.200 the deviation is -12.5 %.
    QTest::newRow("whole millivolts on the Buck and LDO screen, cut to two decimals")
        << buck << ip7 << "Buck0" << "" << "" << "0" << "1.200" << "BIST buck0: 1050 mV\r\n" << 2 << 1 << "1.05 V"
        << "-12.5 %";
    QTest::newRow("whole millivolts on the VCore screen")
        << vcore << ip7 << "Buck5" << "" << "" << "5" << "1.000" << "BIST buck5: 985 mV\r\n" << 3 << 1 << "0.985 V"
        << "-1.5 %";
    QTest::newRow("negative whole millivolts keep their sign")
        << buck << ip7 << "Buck3" << "" << "" << "3" << "" << "BIST buck3: -1500 mV\r\n" << 3 << 1 << "-1.500 V" << "";
    QTest::newRow("a few whole millivolts are thousandths of a volt")
        << pmu << ip7 << "Buck3" << "" << "" << "3" << "" << "BIST buck3: 7 mV\r\n" << 3 << 3 << "0.007 V" << "";
    QTest::newRow("zero whole millivolts read 0 V")
        << vcore << ip7 << "Buck3" << "" << "" << "3" << "0" << "BIST buck3: 0 mV\r\n" << 3 << 1 << "0 V" << "0 %";
    QTest::newRow("ten volts of whole millivolts keep one decimal fewer")
        << buck << ip7 << "Buck5" << "" << "" << "5" << "" << "BIST buck5: 12345 mV\r\n" << 3 << 1 << "12.34 V" << "";
    // A RefV of exactly 0 gives the text 0 % whatever is read. This is different from the 0.000
    // reference rows below.
    QTest::newRow("RefV 0 gives 0 % whatever the reading")
        << buck << ip7 << "Buck0" << "" << "" << "0" << "0" << buck0 << 3 << 1 << "1.234 V" << "0 %";
    QTest::newRow("3 millivolts above the reference give 0.3 %")
        << pmu << ip7 << "Buck0" << "" << "" << "0" << "1.200" << "BIST buck0: 1203.0 mV\r\n" << 3 << 3 << "1.203 V"
        << "0.3 %";
    QTest::newRow("3 millivolts below the reference give -0.3 %")
        << pmu << ip7 << "Buck0" << "" << "" << "0" << "1.206" << "BIST buck0: 1203.0 mV\r\n" << 3 << 3 << "1.203 V"
        << "-0.3 %";
    QTest::newRow("the reference itself gives 0 %")
        << pmu << ip7 << "Buck0" << "" << "" << "0" << "1.200" << "BIST buck0: 1200.9 mV\r\n" << 3 << 3 << "1.200 V"
        << "0 %";
    QTest::newRow("five percent above")
        << pmu << ip7 << "Buck0" << "" << "" << "0" << "1.200" << "BIST buck0: 1260.0 mV\r\n" << 3 << 3 << "1.260 V"
        << "5.0 %";
    // Reference -1.500 with reading -1.600: the difference and the reference are both negative, so
    // the row expects a positive 6.6 %.
    QTest::newRow("a negative reference divides a negative difference")
        << buck << ip7 << "Buck9" << "" << "" << "9" << "-1.500" << "BIST buck9: -1600.0 mV\r\n" << 3 << 1 << "-1.600 V"
        << "6.6 %";
    // With reference 0.000, a reading 3 mV away still gets 0.3 %; the next row, 500 mV away, gets
    // no deviation on a grid screen.
    QTest::newRow("a zero reference still gives the fixed texts near it")
        << pmu << ip7 << "Buck9" << "" << "" << "9" << "0.000" << "BIST buck9: 3.0 mV\r\n" << 3 << 3 << "0.003 V"
        << "0.3 %";
    // This is the same case that makes the PMU screen throw error 11 in
    // pmuParaNaReferenciaQueNaoServe; the grid screen writes the reading and leaves the deviation
    // empty.
    QTest::newRow("a zero reference that cannot divide leaves the deviation empty")
        << buck << ip7 << "Buck9" << "" << "" << "9" << "0.000" << "BIST buck9: 500.0 mV\r\n" << 3 << 1 << "0.500 V"
        << "";
    QTest::newRow("a value that is no number keeps its text without a deviation")
        << vcore << ip7 << "Buck0" << "" << "" << "0" << "1.200" << "BIST buck0: abc mV\r\n" << 3 << 1 << "abc V" << "";
    // On the PMU screen, a value that is not a number becomes the not-measured marker with 0 % for
    // its reference, while the grid screens keep the raw text with V appended.
    QTest::newRow("a value that is no number reads not measured on the PMU screen")
        << pmu << ip7 << "Buck0" << "" << "" << "0" << "1.200" << "BIST buck0: abc mV\r\n" << 3 << 3 << SemMedicao
        << "0 %";
    // When a key appears twice, only its first line is read: the 1300.0 mV line is ignored.
    QTest::newRow("the first occurrence of the key counts")
        << buck << ip7 << "Buck0" << "" << "" << "0" << "" << "BIST buck0: 1100.0 mV\r\nBIST buck0: 1300.0 mV\r\n" << 3
        << 1 << "1.100 V" << "";
    // The keys are matched with their exact case, so a lower-case "bist" line is not found and the
    // rail reads not measured.
    QTest::newRow("the key is searched with its exact case")
        << buck << ip7 << "Buck0" << "" << "" << "0" << "1.200" << "bist buck0: 1234.567 mV\r\n" << 3 << 1 << SemMedicao
        << "0 %";
    // The key is matched with its colon, so "BIST buck1:" is not found inside "BIST buck14:". The
    // Buck4 row here finds no buck4 line at all.
    QTest::newRow("buck1 is not found inside buck11")
        << buck << ip7 << "Buck4" << "" << "" << "4" << "" << "BIST buck14: 1234.567 mV\r\n" << 3 << 1 << SemMedicao
        << "";
    QTest::newRow("a missing line reads not measured with 0 % when there is a reference")
        << buck << ip7 << "Buck2" << "" << "" << "2" << "1.800" << buck0 << 3 << 1 << SemMedicao << "0 %";
    QTest::newRow("a missing line reads not measured without deviation when RefV is empty")
        << vcore << ip7 << "Buck2" << "" << "" << "2" << "" << buck0 << 3 << 1 << SemMedicao << "";
    QTest::newRow("a code without a key reads not measured")
        << buck << ip7 << "Buck2" << "" << "" << "17" << "1.800" << buck0 << 3 << 1 << SemMedicao << "0 %";
    QTest::newRow("a line without a unit reads not measured on a grid screen")
        << buck << ip7 << "Buck0" << "" << "" << "0" << "1.200" << "BIST buck0: 1234.567\r\nBIST buck1: 5.0 mV\r\n" << 3
        << 1 << SemMedicao << "0 %";
    QTest::newRow("a key at the very end reads not measured on a grid screen")
        << vcore << ip7 << "Buck0" << "" << "" << "0" << "" << "BIST buck0:" << 3 << 1 << SemMedicao << "";
    QTest::newRow("two blanks after the key leave no value: not measured")
        << buck << ip7 << "Buck0" << "" << "" << "0" << "" << "BIST buck0:  1234.567 mV\r\n" << 3 << 1 << SemMedicao
        << "";

    // Skip rules
    QTest::newRow("IP 8 Plus on the PMU screen skips the current of Buck0")
        << pmu << "IP 8 Plus" << "mA Buck0" << "" << "" << "20" << "" << "ibuck0: 12.345 mA\r\n" << 3 << 3 << "*" << "";
    // A skipped line reads "*". Which lines are skipped depends on the screen, the model, the line
    // name, the net (Malha) and the IC column (Ci), as the following rows show.
    QTest::newRow("IP X on the Buck and LDO screen skips the current of Buck0")
        << buck << "IP X" << "mA Buck0" << "" << "" << "20" << "" << "ibuck0: 12.345 mA\r\n" << 3 << 1 << "*" << "";
    QTest::newRow("IP 7 reads the current of Buck0")
        << buck << "IP 7 Plus" << "mA Buck0" << "" << "" << "20" << "" << "ibuck0: 12.345 mA\r\n" << 3 << 1 << "12,3 mA"
        << "";
    // On VCore the IP 8 skip goes by the net name, so the same line under net PP_CPU on IP X in
    // the next row is read.
    QTest::newRow("IP 8 on the VCore screen skips by the net name mA BUCK0")
        << vcore << "IP 8" << "mA Buck0" << "mA BUCK0" << "" << "20" << "" << "ibuck0: 12.345 mA\r\n" << 3 << 1 << "*"
        << "";
    QTest::newRow("IP X on the VCore screen reads the current of Buck0 under another net name")
        << vcore << "IP X" << "mA Buck0" << "PP_CPU" << "" << "20" << "" << "ibuck0: 12.345 mA\r\n" << 3 << 1
        << "12,3 mA" << "";
    // A skipped rail that has a reference still gets 0 % in Porc, exactly as a rail that was not
    // measured does.
    QTest::newRow("Buck1 is skipped on the PMU screen with 0 % for its reference")
        << pmu << ip7 << "Buck1" << "" << "" << "1" << "0.800" << "BIST buck1: 800.0 mV\r\n" << 3 << 3 << "*" << "0 %";
    QTest::newRow("Buck8 is skipped on the Buck and LDO screen")
        << buck << ip7 << "Buck8" << "" << "" << "8" << "0.800" << "BIST buck8: 800.0 mV\r\n" << 3 << 1 << "*" << "0 %";
    QTest::newRow("Buck1 is skipped on the VCore screen")
        << vcore << ip7 << "Buck1" << "" << "GPU" << "1" << "0.800" << "BIST buck1: 800.0 mV\r\n" << 3 << 1 << "*"
        << "0 %";
    QTest::newRow("the current of Buck8 is skipped on the PMU screen")
        << pmu << ip7 << "mA Buck8" << "" << "" << "28" << "" << "ibuck8: 5.55 mA\r\n" << 3 << 3 << "*" << "";
    QTest::newRow("the current of Buck1 is read on the VCore screen")
        << vcore << ip7 << "mA Buck1" << "" << "" << "21" << "" << "ibuck1: 5.55 mA\r\n" << 3 << 1 << "5,5 mA" << "";
    // The skip rules match names with exact case: "BUCK1" is not skipped on the PMU screen and
    // reads 0.800 V.
    QTest::newRow("the skip rules compare with exact case")
        << pmu << ip7 << "BUCK1" << "" << "" << "1" << "" << "BIST buck1: 800.0 mV\r\n" << 3 << 3 << "0.800 V" << "";
    // A rail whose Ci is CAM is skipped only on the Buck and LDO screen, and only when Ci is upper
    // case.
    QTest::newRow("a camera rail is skipped on the Buck and LDO screen")
        << buck << ip7 << "Ldo7" << "" << "CAM" << "47" << "2.850" << "BIST ldo7: 2850.0 mV\r\n" << 3 << 1 << "*"
        << "0 %";
    QTest::newRow("a camera rail is read on the PMU screen")
        << pmu << ip7 << "Ldo7" << "" << "CAM" << "47" << "2.850" << "BIST ldo7: 2850.0 mV\r\n" << 3 << 3 << "2.850 V"
        << "0 %";
    QTest::newRow("a camera rail is read on the VCore screen")
        << vcore << ip7 << "Ldo7" << "" << "CAM" << "47" << "" << "BIST ldo7: 2850.0 mV\r\n" << 3 << 1 << "2.850 V"
        << "";
    QTest::newRow("the camera rule compares with exact case")
        << buck << ip7 << "Ldo7" << "" << "cam" << "47" << "" << "BIST ldo7: 2850.0 mV\r\n" << 3 << 1 << "2.850 V"
        << "";

    // Timed-out values
    QTest::newRow("a timed-out value on the PMU screen reads ** without deviation")
        << pmu << ip7 << "Buck2" << "" << "" << "2" << "" << "BIST buck2: timeout mV\r\n" << 3 << 3 << "**" << "";
    // A timeout is written as "**" on the PMU screen, even when there is a reference, and no
    // deviation is written.
    QTest::newRow("a timed-out value on the PMU screen with a reference reads ** instead of failing")
        << pmu << ip7 << "Buck2" << "" << "" << "2" << "1.800" << "BIST buck2: timeout mV\r\n" << 3 << 3 << "**" << "";
    QTest::newRow("a timed-out current on the PMU screen reads **")
        << pmu << ip7 << "mA Buck2" << "" << "" << "22" << "" << "ibuck2: timeout mA\r\n" << 3 << 3 << "**" << "";
    // On the grid screens a timeout is simply not measured; it gets 0 % only when RefV is exactly
    // 0.
    QTest::newRow("a timed-out value on the Buck and LDO screen reads not measured")
        << buck << ip7 << "Buck2" << "" << "" << "2" << "1.800" << "BIST buck2: timeout mV\r\n" << 3 << 1 << SemMedicao
        << "";
    QTest::newRow("a timed-out value on the VCore screen with RefV 0 keeps 0 %")
        << vcore << ip7 << "Buck2" << "" << "" << "2" << "0" << "BIST buck2: timeout mV\r\n" << 3 << 1 << SemMedicao
        << "0 %";
    // An empty answer is still parsed on the PMU screen, so every line in it reads not measured.
    QTest::newRow("an empty answer on the PMU screen reads not measured")
        << pmu << ip7 << "Buck2" << "" << "" << "2" << "1.800" << "" << 3 << 3 << SemMedicao << "0 %";
}
// clang-format on

void TstRails::leLinha() {
    // Each field comes from the current row of leLinha_data.
    QFETCH(TelaRail, tela);
    QFETCH(QString, modelo);
    QFETCH(QString, orig);
    QFETCH(QString, malha);
    QFETCH(QString, ci);
    QFETCH(QString, refT);
    QFETCH(QString, refV);
    QFETCH(QString, resposta);
    QFETCH(int, decV);
    QFETCH(int, decA);
    QFETCH(QString, leitura);
    QFETCH(QString, porc);

    // Records every dialog box opened while it is in scope, so the test can check that the parse
    // opened none.
    DialogosRoteiro caixas;
    // The parse is built for one screen, model and set of decimals, and then reads a single line
    // against the whole answer.
    const ParseRails parse(tela, modelo, decV, decA);
    const LeituraRail r = parse.le(LinhaRail{1, orig, malha, ci, refT, refV}, resposta);
    QCOMPARE(r.Leitura, leitura);
    QCOMPARE(r.Porc, porc);
    QVERIFY(caixas.caixas.isEmpty()); // the parse shows nothing: a code without a key is a note of the read
}

// clang-format off
void TstRails::marcadorSemMedicaoSegueOIdioma_data() {
    // Pairs a language number with the not-measured marker expected in that language.
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("marcador");
    QTest::newRow("Portuguese") << 1 << "Sem Medição*";
    QTest::newRow("English") << 2 << "No Reading*";
    QTest::newRow("Spanish") << 3 << "Sin lectura*";
}
// clang-format on

void TstRails::marcadorSemMedicaoSegueOIdioma() {
    QFETCH(int, idioma);
    QFETCH(QString, marcador);
    // Set before the parse is built. init restores language 1 for the next test.
    globais().IdiomaAtual = quint8(idioma);
    const ParseRails parse(TelaRail::BuckLdo, QStringLiteral("IP 7"), 3, 1);
    QCOMPARE(parse.le(LinhaRail{1, QStringLiteral("Buck2"), {}, {}, QStringLiteral("2"), {}}, QString()).Leitura,
             marcador);
    // The parse, MarcadorSemMedicao and SemLeitura must all agree on the same text in each
    // language; otherwise a line marked in one language could be judged as a reading.
    QCOMPARE(MarcadorSemMedicao(), marcador);
    // In every language the marker is no reading, and so no pass.
    QVERIFY(SemLeitura(marcador));
    // With tolerance left out, the default tolerance applies; the marker's 0 % must still never
    // give a pass.
    QCOMPARE(JulgamentoRail::veredito(marcador, QStringLiteral("0 %")), Veredito::SemMedicao);
}

// clang-format off
void TstRails::pmuParaNaReferenciaQueNaoServe_data() {
    QTest::addColumn<QString>("refV");
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("leituraGrade");

    // Error 11 on the PMU screen, whether the value arrives as decimal or as whole millivolts.
    QTest::newRow("a zero reference that must divide is a division by zero")
        << "0.000" << "BIST buck0: 500.0 mV\r\n" << 11 << "0.500 V";
    QTest::newRow("a zero reference against whole millivolts is a division by zero too")
        << "0.000" << "BIST buck0: 500 mV\r\n" << 11 << "0.500 V";
    QTest::newRow("a reference that is no number is a type mismatch")
        << "abc" << "BIST buck0: 1234.567 mV\r\n" << 13 << "1.234 V";
}
// clang-format on

void TstRails::pmuParaNaReferenciaQueNaoServe() {
    QFETCH(QString, refV);
    QFETCH(QString, resposta);
    QFETCH(int, numero);
    QFETCH(QString, leituraGrade);

    // A LinhaRail with only id, Orig, RefT and RefV set; the net and Ci stay empty so that no skip
    // rule applies.
    const LinhaRail linha{1, QStringLiteral("Buck0"), {}, {}, QStringLiteral("0"), refV};
    try {
        // On the PMU screen a reference that cannot be used stops the parse by throwing ErroVB;
        // reaching the next line fails the test.
        ParseRails(TelaRail::PMU, QStringLiteral("IP 7"), 3, 3).le(linha, resposta);
        QFAIL("the PMU parse went on");
    } catch (const ErroVB& e) {
        QCOMPARE(e.numero(), numero);
    }
    // The grid screens write the reading without a deviation.
    const LeituraRail grade = ParseRails(TelaRail::BuckLdo, QStringLiteral("IP 7"), 3, 1).le(linha, resposta);
    // The grid screens still write the reading, shown with their own decimals, but leave the
    // deviation empty.
    QCOMPARE(grade.Leitura, leituraGrade);
    QCOMPARE(grade.Porc, QString());
}

// clang-format off
void TstRails::respostaVaziaPorTela_data() {
    QTest::addColumn<TelaRail>("tela");
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<bool>("parseia");

    // The PMU screen parses every answer, even one that is only a line break, so that its lines
    // can be marked not measured.
    QTest::newRow("the PMU screen parses an empty answer") << TelaRail::PMU << "" << true;
    QTest::newRow("the PMU screen parses a line break only") << TelaRail::PMU << "\r\n" << true;
    QTest::newRow("the Buck and LDO screen parses no empty answer") << TelaRail::BuckLdo << "" << false;
    QTest::newRow("the Buck and LDO screen parses no line break only") << TelaRail::BuckLdo << "\r\n" << false;
    QTest::newRow("the VCore screen parses no empty answer") << TelaRail::VCore << "" << false;
    // The grid screens need some text other than blanks and line breaks; a single ":-)" is enough
    // for them to parse.
    QTest::newRow("the VCore screen parses no blanks only") << TelaRail::VCore << " \r\n \r\n" << false;
    QTest::newRow("the VCore screen parses any text") << TelaRail::VCore << "\r\n:-)" << true;
}
// clang-format on

void TstRails::respostaVaziaPorTela() {
    QFETCH(TelaRail, tela);
    QFETCH(QString, resposta);
    QFETCH(bool, parseia);
    // parseia decides whether a read goes ahead at all. On the grid screens, false leaves Master
    // untouched (see respostaVaziaNaoTocaOBancoNasTelasDeGrade).
    QCOMPARE(ParseRails(tela, QStringLiteral("IP 7"), 3, 1).parseia(resposta), parseia);
}

// ---- Verdicts and the judged lines of a read ---------------------------------------------------

// clang-format off
void TstRails::veredito_data() {
    QTest::addColumn<QString>("leitura");
    QTest::addColumn<QString>("porc");
    QTest::addColumn<double>("tolerancia");
    QTest::addColumn<int>("veredito");

    // Verdicts are compared as ints so that the data table needs no metatype for Veredito.
    const int dentro = int(Veredito::Dentro);
    const int fora = int(Veredito::Fora);
    const int semMedicao = int(Veredito::SemMedicao);
    const int semJuizo = int(Veredito::SemJuizo);
    QTest::newRow("a reading within its tolerance passes") << "1.234 V" << "2.8 %" << 10.0 << dentro;
    // A deviation equal to the tolerance fails: 10.0 % against 10 is outside.
    QTest::newRow("a reading at its tolerance fails") << "1.320 V" << "10.0 %" << 10.0 << fora;
    QTest::newRow("a shorted rail fails") << "0 V" << "-100 %" << 10.0 << fora;
    // A tolerance of zero fails every reading, even one with 0 %.
    QTest::newRow("nothing is within a tolerance of zero") << "1.200 V" << "0 %" << 0.0 << fora;
    // Each no-reading marker ("*", the not-measured text, "**" and the empty text) gives
    // SemMedicao, even when it carries a 0 %.
    QTest::newRow("a skipped rail with its 0 % is no pass") << "*" << "0 %" << 10.0 << semMedicao;
    QTest::newRow("a rail not measured with its 0 % is no pass") << "Sem Medição*" << "0 %" << 10.0 << semMedicao;
    QTest::newRow("a timed-out value with its 0 % is no pass") << "**" << "0 %" << 10.0 << semMedicao;
    QTest::newRow("a timed-out value without a deviation is no pass") << "**" << "" << 10.0 << semMedicao;
    QTest::newRow("an empty reading is no pass") << "" << "0 %" << 10.0 << semMedicao;
    // A reading with no deviation, such as a current, a value whose deviation could not be taken,
    // or raw text, gives SemJuizo and is shown without a verdict.
    QTest::newRow("a current is shown only") << "412,2 mA" << "" << 10.0 << semJuizo;
    QTest::newRow("a reading whose deviation could not be taken is shown only") << "0.500 V" << "" << 10.0
                                                                                   << semJuizo;
    QTest::newRow("a text kept as it came is shown only") << "abc V" << "" << 10.0 << semJuizo;
}
// clang-format on

void TstRails::veredito() {
    QFETCH(QString, leitura);
    QFETCH(QString, porc);
    QFETCH(double, tolerancia);
    QFETCH(int, veredito);
    // The tolerance is passed explicitly here, unlike the two-argument call in
    // marcadorSemMedicaoSegueOIdioma.
    QCOMPARE(int(JulgamentoRail::veredito(leitura, porc, tolerancia)), veredito);
    // The invariant across all rows: a verdict that Aprovada counts as a pass never belongs to a
    // reading that SemLeitura marks as no reading.
    QVERIFY(!Aprovada(JulgamentoRail::veredito(leitura, porc, tolerancia)) || !SemLeitura(leitura));
}

// clang-format off
void TstRails::leRails_data() {
    QTest::addColumn<TelaRail>("tela");
    QTest::addColumn<QStringList>("linhas"); // "Orig|RefT|RefV|Ci", in the read's order (Orig)
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<double>("tolerancia");
    QTest::addColumn<QStringList>("esperadas"); // "NAME|reading|deviation|verdict|current"
    QTest::addColumn<QStringList>("notas");

    const auto pmu = TelaRail::PMU;
    const auto buck = TelaRail::BuckLdo;
    const auto vcore = TelaRail::VCore;
    // One answer with three rails. Against references 1.200, 1.800 and 0.900, the rows expect 4.1
    // %, 11.1 % and 0 %.
    const QString tres = QStringLiteral("BIST buck0: 1250.0 mV\r\nBIST buck2: 2000.0 mV\r\nBIST buck3: 900.0 mV\r\n");
    const QStringList tresLinhas = {"Buck0|0|1.200|", "Buck2|2|1.800|", "Buck3|3|0.900|"};

    // With tolerance 10, Buck0 at 4.1 % passes and Buck2 at 11.1 % fails.
    QTest::newRow("a grid screen judges against the report's 10 %")
        << buck << tresLinhas << tres << 10.0
        << QStringList{"Buck0|1.250 V|4.1 %|within|", "Buck2|2.000 V|11.1 %|outside|", "Buck3|0.900 V|0 %|within|"}
        << QStringList{};
    // The same answer judged with 4 makes Buck0 fail too: the tolerance passed in is used as
    // given.
    QTest::newRow("the PMU screen judges against its own tolerance")
        << pmu << tresLinhas << tres << 4.0
        << QStringList{"Buck0|1.250 V|4.1 %|outside|", "Buck2|2.000 V|11.1 %|outside|", "Buck3|0.900 V|0 %|within|"}
        << QStringList{};
    // Buck1 with Ci GPU and Ldo12 with Ci CAM are skipped ("*"), and Buck4 has no line in the
    // answer; all three keep 0 % and give no reading.
    QTest::newRow("rails without a reading keep their markers and 0 %, and never pass")
        << buck << QStringList{"Buck1|1|1.000|GPU", "Buck4|4|1.200|", "Ldo12|52|2.900|CAM"}
        << "BIST buck1: 1000.0 mV\r\nBIST ldo12: 2900.0 mV\r\n" << 10.0
        << QStringList{"Buck1|*|0 %|no reading|", "Buck4|Sem Medição*|0 %|no reading|", "Ldo12|*|0 %|no reading|"}
        << QStringList{};
    QTest::newRow("a timed-out value on the PMU screen with RefV 0 keeps 0 % and does not pass")
        << pmu << QStringList{"Buck2|2|0|"} << "BIST buck2: timeout mV\r\n" << 10.0
        << QStringList{"Buck2|**|0 %|no reading|"} << QStringList{};
    QTest::newRow("an empty answer on the PMU screen: every line not measured, none passes")
        << pmu << QStringList{"Buck0|0|1.200|", "Buck1|1|0.800|"} << "" << 10.0
        << QStringList{"Buck0|Sem Medição*|0 %|no reading|", "Buck1|*|0 %|no reading|"} << QStringList{};
    QTest::newRow("a grid screen shows a current as it is, unjudged")
        << vcore << QStringList{"Buck0|0|1.050|", "mA Buck0|20||"} << "BIST buck0: 1050.0 mV\r\nibuck0: 412.25 mA\r\n"
        << 10.0 << QStringList{"Buck0|1.050 V|0 %|within|", "mA Buck0|412,2 mA||shown only|"} << QStringList{};
    QTest::newRow("a reading the deviation cannot use stays unjudged on a grid screen")
        << buck << QStringList{"Buck9|9|0.000|"} << "BIST buck9: 500.0 mV\r\n" << 10.0
        << QStringList{"Buck9|0.500 V||shown only|"} << QStringList{};
    // On the PMU screen only rows with a reference become lines. Each current row fills the last
    // field of the rail it fits best, so mA Ldo1 is attached to Ldo1 and not to Ldo10, and Ldo1
    // still shows it even though its voltage was not measured.
    QTest::newRow("the PMU lines are the rows with a reference, each with the current that fits it best")
        << pmu << QStringList{"Ldo0|40|3.000|", "Ldo1|41|1.800|", "Ldo10|50|1.200|", "mA Ldo0|60||", "mA Ldo1|61||",
                              "mA Ldo10|70||"}
        << "BIST ldo0: 3000.0 mV\r\nBIST ldo10: 1200.0 mV\r\nBIST ildo0: 1.15 mA\r\nBIST ildo1: 5.55 mA\r\n"
           "BIST ildo10: 7.77 mA\r\n"
        << 10.0
        << QStringList{"Ldo0|3.000 V|0 %|within|1,1 mA", "Ldo1|Sem Medição*|0 %|no reading|5,5 mA",
                       "Ldo10|1.200 V|0 %|within|7,7 mA"}
        << QStringList{};
    // Codes 35 and 18 have no key, so each gives a note in row order. Buck1, with the keyless code
    // 17, is skipped on this screen and gives no note.
    QTest::newRow("codes without a key give one note each, in row order; a skipped row none")
        << buck << QStringList{"Buck1|17|1.000|", "Ldo1|35|1.800|", "Ldo2|18||", "Ldo3|43|2.800|"}
        << "BIST ldo3: 2800 mV\r\n" << 10.0
        << QStringList{"Buck1|*|0 %|no reading|", "Ldo1|Sem Medição*|0 %|no reading|",
                       "Ldo2|Sem Medição*||no reading|", "Ldo3|2.800 V|0 %|within|"}
        << QStringList{"NOT 35", "NOT 18"};
    QTest::newRow("a grid screen's empty answer reads nothing")
        << buck << tresLinhas << "\r\n" << 10.0 << QStringList{} << QStringList{};
}
// clang-format on

void TstRails::leRails() {
    QFETCH(TelaRail, tela);
    QFETCH(QStringList, linhas);
    QFETCH(QString, resposta);
    QFETCH(double, tolerancia);
    QFETCH(QStringList, esperadas);
    QFETCH(QStringList, notas);

    // Builds each LinhaRail from "Orig|RefT|RefV|Ci". The id is the 1-based position, the net is
    // "PP_" plus Orig, and Ref is RefV followed by " V", so the lines can be traced back to their
    // rows.
    QList<LinhaRail> rails;
    for (const QString& texto : linhas) {
        const QStringList c = texto.split(QLatin1Char('|'));
        rails.append({rails.size() + 1, c.at(0), QStringLiteral("PP_") + c.at(0), c.at(3), c.at(1), c.at(2),
                      c.at(2) + QStringLiteral(" V")});
    }
    DialogosRoteiro caixas;
    // The same decimals processa uses: three for voltage everywhere, and three for current on PMU
    // against one elsewhere.
    const DecimaisRail decimais{3, tela == TelaRail::PMU ? 3 : 1};
    // LeRails works on the given rows without touching the database, and returns the judged lines,
    // the notes, any error and the (id, reading) pairs meant for Master.
    const LeituraRails r = LeRails(tela, resposta, QStringLiteral("IP 7"), rails, decimais, tolerancia);
    QCOMPARE(descreve(r.julgada.linhas), esperadas);
    QCOMPARE(r.julgada.notas, notas);
    QVERIFY(!r.erro);
    QVERIFY(caixas.caixas.isEmpty());
    // semResposta is set only on the grid screens for a blank answer; the PMU screen never sets
    // it.
    QCOMPARE(r.julgada.semResposta, tela != TelaRail::PMU && resposta.trimmed().isEmpty());

    // Master gets every row read, with the texts the lines show; the lines keep the rows' ids, references
    // and nets.
    QCOMPARE(r.mestre.size(), r.julgada.semResposta ? 0 : rails.size());
    // Indexes the Master pairs by id so that each judged line can be matched with what was written
    // for its row.
    QHash<qint64, LeituraRail> mestre;
    for (const auto& [id, leitura] : r.mestre)
        mestre.insert(id, leitura);
    for (const LinhaJulgada& l : r.julgada.linhas) {
        const LinhaRail& linha = rails.at(l.id - 1);
        QCOMPARE(l.nome, linha.Orig);
        // The text a line shows must be exactly the reading and deviation written to Master for
        // the same row.
        QCOMPARE(mestre.value(l.id), (LeituraRail{l.leitura, l.desvio}));
        QCOMPARE(l.referencia, linha.Ref);
        QCOMPARE(l.malha, linha.Malha);
    }
}

// ---- The parse on the database -----------------------------------------------------------------

void TstRails::processaLeiturasGravaAsLinhasDoModeloETipo() {
    // Gives the test its own program folder with a temporary Config.tsl, so the inserts below do
    // not leak into other tests.
    teste::PastaPrograma pasta;
    const QString m = QStringLiteral("IP 7");
    // Only rows of model IP 7 and type 2 take part in the read below; the rows of another type or
    // model, and the row without a code, are there to check that they are cleared.
    const qint64 buck0 = insere({m, 2, QStringLiteral("Buck0"), QStringLiteral("0"), QStringLiteral("1.200")});
    const qint64 corrente0 = insere({m, 2, QStringLiteral("mA Buck0"), QStringLiteral("20"), {}});
    const qint64 buck1 = insere({m, 2, QStringLiteral("Buck1"), QStringLiteral("1"), QStringLiteral("0.800")});
    const qint64 buck2 = insere({m, 2, QStringLiteral("Buck2"), QStringLiteral("2"), QStringLiteral("1.800")});
    const qint64 camera = insere(
        {m, 2, QStringLiteral("Buck6"), QStringLiteral("6"), QStringLiteral("2.900"), {}, QStringLiteral("CAM")});
    // A second row with buck 0's key gets the same reading.
    const qint64 copia = insere({m, 2, QStringLiteral("Buck0b"), QStringLiteral("0"), QStringLiteral("0")});
    // Buck7 has no code, and arrives with an old reading "velha" and an old deviation.
    const qint64 semCodigo = insere({m,
                                     2,
                                     QStringLiteral("Buck7"),
                                     QString(),
                                     QStringLiteral("1.000"),
                                     {},
                                     {},
                                     QStringLiteral("velha"),
                                     QStringLiteral("9 %")});
    // Type 1 is outside the type read here, so this row's old reading is cleared rather than read.
    const qint64 ldo = insere({m,
                               1,
                               QStringLiteral("Ldo0"),
                               QStringLiteral("40"),
                               QStringLiteral("1.800"),
                               {},
                               {},
                               QStringLiteral("velha"),
                               QStringLiteral("1 %")});
    // Same line name and code as buck0, but on another model: it must be cleared, not filled from
    // buck0's line.
    const qint64 outroModelo = insere({QStringLiteral("IP 8"),
                                       2,
                                       QStringLiteral("Buck0"),
                                       QStringLiteral("0"),
                                       QStringLiteral("1.200"),
                                       {},
                                       {},
                                       QStringLiteral("velha"),
                                       QStringLiteral("2 %")});

    // The answer starts with the echoed command and ends with a prompt; only lines that begin with
    // a key matter to the parse.
    const QString resposta = QStringLiteral("pmuadc --read all\r\nBIST buck0: 1234.567 mV\r\nibuck0: 12.345 mA\r\n"
                                            "BIST buck1: 800.0 mV\r\nBIST buck6: 2900.0 mV\r\nBIST ldo0: 1800.0 mV\r\n"
                                            "[0000abcd:0000ef01] :-) ");
    // processa reads Master for IP 7 type 2, parses every row, and writes Leitura and Porc back.
    const LeituraRails r = processa(TelaRail::BuckLdo, resposta, m, 2);
    QVERIFY(!r.julgada.semResposta);

    // 1234.567 mV against 1.200 gives "1.234 V" and "2.8 %", as in the first leLinha row.
    QCOMPARE(leitura(buck0), (QStringList{"1.234 V", "2.8 %"}));
    QCOMPARE(leitura(corrente0), (QStringList{"12,3 mA", ""}));
    // Buck1 is skipped and its camera neighbour Buck6 is skipped by Ci CAM; buck2, missing from
    // the answer, reads not measured. All three keep 0 %.
    QCOMPARE(leitura(buck1), (QStringList{"*", "0 %"}));
    QCOMPARE(leitura(buck2), (QStringList{SemMedicao, "0 %"}));
    QCOMPARE(leitura(camera), (QStringList{"*", "0 %"}));
    // The copy shares buck 0's key and reads the same 1.234 V, but its RefV "0" makes the
    // deviation 0 %.
    QCOMPARE(leitura(copia), (QStringList{"1.234 V", "0 %"}));
    // Rows outside the read are cleared, not read.
    QCOMPARE(leitura(semCodigo), (QStringList{"", ""}));
    // Cleared as well: the read wipes Leitura and Porc from rows it does not read.
    QCOMPARE(leitura(ldo), (QStringList{"", ""}));
    QCOMPARE(leitura(outroModelo), (QStringList{"", ""}));
    // The lines shown are the rows read, with what Master holds now.
    QSet<qint64> ids;
    // Each judged line's id must point to a row whose stored reading is what the line shows.
    for (const LinhaJulgada& l : r.julgada.linhas) {
        ids.insert(l.id);
        QCOMPARE((QStringList{l.leitura, l.desvio}), leitura(l.id));
    }
    // The read's lines cover all six rows of IP 7, type 2 that have a code.
    QVERIFY(ids.contains(QSet<qint64>{buck0, corrente0, buck1, buck2, camera, copia}));
    QVERIFY(!ids.contains(semCodigo) && !ids.contains(ldo) && !ids.contains(outroModelo));
}

void TstRails::respostaVaziaNaoTocaOBancoNasTelasDeGrade() {
    teste::PastaPrograma pasta;
    // Type 0, with a reading and deviation already stored, so the test can see whether a blank
    // answer touches them.
    const qint64 id = insere({QStringLiteral("IP 7"),
                              0,
                              QStringLiteral("Buck0"),
                              QStringLiteral("0"),
                              QStringLiteral("1.200"),
                              {},
                              {},
                              QStringLiteral("1.100 V"),
                              QStringLiteral("-8.3 %")});
    // Both grid screens are checked against the same row.
    for (const TelaRail tela : {TelaRail::BuckLdo, TelaRail::VCore}) {
        const LeituraRails r = processa(tela, QStringLiteral("\r\n"), QStringLiteral("IP 7"), 0);
        QVERIFY(r.julgada.semResposta);
        QVERIFY(r.julgada.linhas.isEmpty());
    }
    // The old texts survive both reads, so a blank answer on a grid screen never clears Master.
    QCOMPARE(leitura(id), (QStringList{"1.100 V", "-8.3 %"}));
}

void TstRails::respostaVaziaNoPMUMarcaTudoComoSemMedicao() {
    teste::PastaPrograma pasta;
    const QString m = QStringLiteral("IP 8 Plus");
    const qint64 buck0 = insere({m, 2, QStringLiteral("Buck0"), QStringLiteral("0"), QStringLiteral("1.200")});
    const qint64 corrente0 = insere({m, 2, QStringLiteral("mA Buck0"), QStringLiteral("20"), {}});
    const qint64 corrente3 = insere({m, 2, QStringLiteral("mA Buck3"), QStringLiteral("23"), {}});
    // An empty answer on PMU still runs the whole read and writes every row.
    const LeituraRails r = processa(TelaRail::PMU, QString(), m, 2);
    QCOMPARE(leitura(buck0), (QStringList{SemMedicao, "0 %"}));
    // The skipped current keeps "*" with no deviation, because a current has no reference.
    QCOMPARE(leitura(corrente0), (QStringList{"*", ""}));
    // mA Buck3 is not skipped, so the empty answer leaves it not measured, with no deviation.
    QCOMPARE(leitura(corrente3), (QStringList{SemMedicao, ""}));
    // Master keeps its "0 %" for the report and the "%" order; the line is no pass for it, nor any other.
    const auto linha = std::find_if(r.julgada.linhas.begin(), r.julgada.linhas.end(),
                                    [buck0](const LinhaJulgada& l) { return l.id == buck0; });
    // Buck0 must be among the lines, since it has a reference on the PMU screen.
    QVERIFY(linha != r.julgada.linhas.end());
    // The last field "*" is the skipped mA Buck0 current attached to Buck0.
    QCOMPARE(descreve(*linha), QStringLiteral("Buck0|Sem Medição*|0 %|no reading|*"));
    QVERIFY(r.julgada.com(Veredito::Dentro).isEmpty());
    QVERIFY(!r.julgada.aprovada());
}

void TstRails::falhaNoPMUGravaAsLinhasAnterioresELancaOErro() {
    teste::PastaPrograma pasta;
    const QString m = QStringLiteral("IP 7");
    // This row comes before the one that fails, so its reading is written before the error.
    const qint64 antes = insere({m, 2, QStringLiteral("Buck0"), QStringLiteral("0"), QStringLiteral("1.200")});
    // A zero reference cannot divide a reading far from it.
    const qint64 falha = insere({m, 2, QStringLiteral("Buck2"), QStringLiteral("2"), QStringLiteral("0.000")});
    // This row comes after the one that fails, so the read never reaches it.
    const qint64 depois = insere({m, 2, QStringLiteral("Buck3"), QStringLiteral("3"), QStringLiteral("0.900")});
    const qint64 velha = insere({m,
                                 1,
                                 QStringLiteral("Ldo0"),
                                 QStringLiteral("40"),
                                 QStringLiteral("1.800"),
                                 {},
                                 {},
                                 QStringLiteral("velha"),
                                 QStringLiteral("1 %")});
    const QString resposta =
        QStringLiteral("BIST buck0: 1234.567 mV\r\nBIST buck2: 500.0 mV\r\nBIST buck3: 900.0 mV\r\n");
    // The PMU read catches the error into r.erro instead of letting it escape.
    const LeituraRails r = processa(TelaRail::PMU, resposta, m, 2);
    QVERIFY(r.erro);
    // 11 is the number leLinha's data names as a division by zero.
    QCOMPARE(r.erro->numero(), 11);
    // No lines are shown after an error, even for rows already written.
    QVERIFY(r.julgada.linhas.isEmpty());
    // The row read before the failure keeps what was written to it.
    QCOMPARE(leitura(antes), (QStringList{"1.234 V", "2.8 %"}));
    // The failing row and everything after it keep the cleared, empty texts; the type-1 row was
    // cleared before the read.
    QCOMPARE(leitura(falha), (QStringList{"", ""}));
    QCOMPARE(leitura(depois), (QStringList{"", ""}));
    QCOMPARE(leitura(velha), (QStringList{"", ""}));

    // The same answer on a grid screen reads every row.
    QVERIFY(!processa(TelaRail::BuckLdo, resposta, m, 2).erro);
    // The grid screen writes the reading without a deviation where the PMU screen threw, and goes
    // on to the rows after it.
    QCOMPARE(leitura(falha), (QStringList{"0.500 V", ""}));
    QCOMPARE(leitura(depois), (QStringList{"0.900 V", "0 %"}));
}

// clang-format off
void TstRails::valorRuimNoPMULeSemMedicaoEOsOutrosSeguem_data() {
    QTest::addColumn<QString>("linhaRuim");
    QTest::addColumn<bool>("corrente");

    // Each row is a line the PMU parse cannot use; the test expects it to give not measured
    // without an error, a note or a dialog box.
    QTest::newRow("a word") << "BIST buck2: abc mV\r\n" << false;
    QTest::newRow("not a number") << "BIST buck2: nan mV\r\n" << false;
    QTest::newRow("infinity") << "BIST buck2: inf mV\r\n" << false;
    QTest::newRow("a number beyond any double") << "BIST buck2: 1e309 mV\r\n" << false;
    // Exponent form is refused even though 1.8e3 would be 1800, the valid value used elsewhere.
    QTest::newRow("a number in exponent form") << "BIST buck2: 1.8e3 mV\r\n" << false;
    QTest::newRow("an empty value") << "BIST buck2:  mV\r\n" << false;
    QTest::newRow("a minus sign alone") << "BIST buck2: - mV\r\n" << false;
    QTest::newRow("two points") << "BIST buck2: 1.800.5 mV\r\n" << false;
    QTest::newRow("a hexadecimal number") << "BIST buck2: 0x708 mV\r\n" << false;
    QTest::newRow("digits run into letters") << "BIST buck2: 1800abc mV\r\n" << false;
    // A million digits checks that a very long value is treated as unreadable rather than breaking
    // the read.
    QTest::newRow("a run of a million digits")
        << QStringLiteral("BIST buck2: ") + QString(1000000, QLatin1Char('9')) + QStringLiteral(" mV\r\n") << false;
    QTest::newRow("a line without a unit") << "BIST buck2: 1800.0\r\n" << false;
    QTest::newRow("the unit stuck to the value") << "BIST buck2: 1800.0mV\r\n" << false;
    // Cut-off answers end at or inside the value, which is why the bad line is placed last in the
    // answer.
    QTest::newRow("an answer cut off after the key") << "BIST buck2:" << false;
    QTest::newRow("an answer cut off in the value") << "BIST buck2: 180" << false;
    QTest::newRow("a current that is a word") << "ibuck2: abc mA\r\n" << true;
    QTest::newRow("a current that is not a number") << "ibuck2: nan mA\r\n" << true;
    QTest::newRow("an empty current") << "ibuck2:  mA\r\n" << true;
    QTest::newRow("a current cut off") << "ibuck2: 12.3" << true;
}
// clang-format on

void TstRails::valorRuimNoPMULeSemMedicaoEOsOutrosSeguem() {
    QFETCH(QString, linhaRuim);
    QFETCH(bool, corrente);

    // Three voltages and their three currents, all IP 7 type 2; only the one matching the bad line
    // should be affected.
    teste::PastaPrograma pasta;
    const QString m = QStringLiteral("IP 7");
    const qint64 buck0 = insere({m, 2, QStringLiteral("Buck0"), QStringLiteral("0"), QStringLiteral("1.200")});
    const qint64 buck2 = insere({m, 2, QStringLiteral("Buck2"), QStringLiteral("2"), QStringLiteral("1.800")});
    const qint64 buck3 = insere({m, 2, QStringLiteral("Buck3"), QStringLiteral("3"), QStringLiteral("0.900")});
    const qint64 corrente0 = insere({m, 2, QStringLiteral("mA Buck0"), QStringLiteral("20"), {}});
    const qint64 corrente2 = insere({m, 2, QStringLiteral("mA Buck2"), QStringLiteral("22"), {}});
    const qint64 corrente3 = insere({m, 2, QStringLiteral("mA Buck3"), QStringLiteral("23"), {}});

    // The unreadable line comes last: a cut-off answer ends there.
    QString resposta = QStringLiteral("pmuadc --read all\r\nBIST buck0: 1234.567 mV\r\n");
    // When the bad line is a current, a valid buck2 line is added, and the reverse when it is a
    // voltage. Either way the bad line is the only line for its own key, and the first-occurrence
    // rule cannot hide it.
    if (corrente)
        resposta += QStringLiteral("BIST buck2: 1800.0 mV\r\n");
    resposta += QStringLiteral("BIST buck3: 900 mV\r\nibuck0: 412.25 mA\r\n");
    if (!corrente)
        resposta += QStringLiteral("ibuck2: 7.55 mA\r\n");
    // ibuck3 times out and reads "**" on PMU; the bad line follows it.
    resposta += QStringLiteral("ibuck3: timeout mA\r\n") + linhaRuim;

    DialogosRoteiro caixas;
    // The PMU screen with three current decimals: 412.25 mA is written as 412,2 and 7.55 as 7,5.
    const LeituraRails r = processa(TelaRail::PMU, resposta, m, 2);
    QVERIFY(!r.erro);
    QVERIFY(r.julgada.notas.isEmpty());
    QVERIFY(caixas.caixas.isEmpty());

    // The bad voltage keeps 0 % for its reference 1.800; a bad current has no reference and so no
    // deviation.
    QCOMPARE(leitura(corrente ? corrente2 : buck2), (QStringList{SemMedicao, corrente ? "" : "0 %"}));
    QCOMPARE(leitura(buck0), (QStringList{"1.234 V", "2.8 %"}));
    QCOMPARE(leitura(buck3), (QStringList{"0.900 V", "0 %"}));
    QCOMPARE(leitura(corrente0), (QStringList{"412,2 mA", ""}));
    // A timeout stays "**" on PMU even when another line of the answer cannot be read.
    QCOMPARE(leitura(corrente3), (QStringList{"**", ""}));
    // The partner line added at 812 is read normally, showing that the bad line did not stop the
    // other rows.
    if (corrente)
        QCOMPARE(leitura(buck2), (QStringList{"1.800 V", "0 %"}));
    else
        QCOMPARE(leitura(corrente2), (QStringList{"7,5 mA", ""}));
}

// clang-format off
void TstRails::codigoSemChaveDaUmaNotaPorLinha_data() {
    QTest::addColumn<TelaRail>("tela");
    QTest::newRow("on the PMU screen") << TelaRail::PMU;
    QTest::newRow("on the Buck and LDO screen") << TelaRail::BuckLdo;
    QTest::newRow("on the VCore screen") << TelaRail::VCore;
}
// clang-format on

void TstRails::codigoSemChaveDaUmaNotaPorLinha() {
    QFETCH(TelaRail, tela);
    teste::PastaPrograma pasta;
    const QString m = QStringLiteral("IP 6s");
    // Codes no line key belongs to (20 + a switch's 15, and a gap in the table), beside a good row.
    const qint64 a = insere({m, 1, QStringLiteral("Ldo1"), QStringLiteral("35"), QStringLiteral("1.800")});
    const qint64 b = insere({m, 1, QStringLiteral("Ldo2"), QStringLiteral("18"), {}});
    const qint64 c = insere({m, 1, QStringLiteral("Ldo3"), QStringLiteral("43"), QStringLiteral("2.800")});
    DialogosRoteiro caixas;
    // Ldo1's line is in the answer, but its code 35 has no key, so the answer is never searched
    // for it.
    const LeituraRails r = processa(tela, QStringLiteral("BIST ldo1: 1800.0 mV\r\nBIST ldo3: 2800 mV\r\n"), m, 1);
    // The screen shows each note in a box; the read itself shows none.
    QCOMPARE(r.julgada.notas, (QStringList{"NOT 35", "NOT 18"}));
    QVERIFY(caixas.caixas.isEmpty());
    // A keyless code with a reference reads not measured with 0 %; b, without a reference, gets no
    // deviation.
    QCOMPARE(leitura(a), (QStringList{SemMedicao, "0 %"}));
    QCOMPARE(leitura(b), (QStringList{SemMedicao, ""}));
    QCOMPARE(leitura(c), (QStringList{"2.800 V", "0 %"}));
}

// ---- Judgement ---------------------------------------------------------------------------------

// clang-format off
void TstRails::julgamento_data() {
    QTest::addColumn<QString>("porc");
    QTest::addColumn<double>("tolerancia");
    QTest::addColumn<int>("juizo");

    // Juizo is JulgamentoRail's own three-way result and is separate from Veredito.
    const int dentro = int(JulgamentoRail::Juizo::Dentro);
    const int fora = int(JulgamentoRail::Juizo::Fora);
    const int sem = int(JulgamentoRail::Juizo::SemDesvio);
    // These rows are consistent with judging by the whole part of the deviation: 9.9 gives 9,
    // which is below 10.
    QTest::newRow("9.9 % is within 10") << "9.9 %" << 10.0 << dentro;
    QTest::newRow("10.0 % is outside 10") << "10.0 %" << 10.0 << fora;
    QTest::newRow("-9.9 % is within 10") << "-9.9 %" << 10.0 << dentro;
    QTest::newRow("-10.0 % is outside 10") << "-10.0 %" << 10.0 << fora;
    // -10.9 has whole part -10, the same size as the tolerance 10, so it is outside, as -10.0 is.
    QTest::newRow("-10.9 % is outside 10, its whole part being -10") << "-10.9 %" << 10.0 << fora;
    QTest::newRow("10 % without decimals is outside 10") << "10 %" << 10.0 << fora;
    QTest::newRow("-0.3 % is within 1") << "-0.3 %" << 1.0 << dentro;
    // Zero is not below zero, so with tolerance 0 even 0 % is outside.
    QTest::newRow("0 % is outside a tolerance of 0") << "0 %" << 0.0 << fora;
    QTest::newRow("25 % is within 30") << "25 %" << 30.0 << dentro;
    QTest::newRow("an empty deviation has none") << "" << 10.0 << sem;
    // Blanks and the percent sign alone, or a word, give SemDesvio, the same as an empty
    // deviation.
    QTest::newRow("a deviation of blanks and percent only has none") << " % " << 10.0 << sem;
    QTest::newRow("a deviation that is no number has none") << "abc %" << 10.0 << sem;
}
// clang-format on

void TstRails::julgamento() {
    QFETCH(QString, porc);
    QFETCH(double, tolerancia);
    QFETCH(int, juizo);
    // Compared as ints, as in veredito.
    QCOMPARE(int(JulgamentoRail::julga(porc, tolerancia)), juizo);
}

// clang-format off
void TstRails::tolerancia_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("normalizado");

    // Any text that does not give a number from 0 to 100 becomes "10".
    QTest::newRow("a word becomes 10") << "abc" << "10";
    QTest::newRow("more than 100 becomes 10") << "150" << "10";
    QTest::newRow("a negative number becomes 10") << "-1" << "10";
    QTest::newRow("an empty text becomes 10") << "" << "10";
    // A number in range keeps only its whole part, whether it uses a decimal point or a decimal
    // comma.
    QTest::newRow("a decimal number becomes its whole part") << "12.7" << "12";
    // "12,7" and "12.7" both give "12".
    QTest::newRow("a decimal comma is read too") << "12,7" << "12";
    QTest::newRow("0 stays") << "0" << "0";
    QTest::newRow("100 stays") << "100" << "100";
}
// clang-format on

void TstRails::tolerancia() {
    QFETCH(QString, texto);
    QFETCH(QString, normalizado);
    // normalizaTolerancia gives the text to keep in the list; the bounds 0 and 100 themselves
    // stay.
    QCOMPARE(JulgamentoRail::normalizaTolerancia(texto), normalizado);
}

// clang-format off
void TstRails::toleranciaDaLeitura_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mostrada");
    QTest::addColumn<double>("usada");

    QTest::newRow("an empty text becomes 10") << "" << "10" << 10.0;
    QTest::newRow("blanks only become 10") << "   " << "10" << 10.0;
    QTest::newRow("a word becomes 10") << "abc" << "10" << 10.0;
    // The text is either accepted whole or replaced whole: "5 %" becomes "10", shown and used as
    // 10, so what is shown never differs from what is judged.
    QTest::newRow("a number with a percent sign becomes 10, not shown as 5 and judged with 10")
        << "5 %" << "10" << 10.0;
    QTest::newRow("a number with letters after its point becomes 10") << "12.abc" << "10" << 10.0;
    QTest::newRow("an exponent becomes 10") << "1e3" << "10" << 10.0;
    QTest::newRow("a fraction without a whole part becomes 10") << ".5" << "10" << 10.0;
    QTest::newRow("infinity becomes 10") << "inf" << "10" << 10.0;
    QTest::newRow("more digits than a whole number holds become 10") << "99999999999999999999" << "10" << 10.0;
    QTest::newRow("a whole number stays") << "7" << "7" << 7.0;
    // 0 stays 0, which by the julgamento rows fails every reading.
    QTest::newRow("zero stays, and nothing is within it") << "0" << "0" << 0.0;
    // Unlike normalizaTolerancia, the tolerance used for a reading keeps its decimals: 12.7 is
    // both shown and used as 12.7.
    QTest::newRow("a decimal number stays and counts in full") << "12.7" << "12.7" << 12.7;
    QTest::newRow("a decimal comma stays") << "12,7" << "12,7" << 12.7;
    QTest::newRow("blanks around a number stay") << " 5 " << " 5 " << 5.0;
    // Values above 100 stay for the reading; only normalizaTolerancia brings them back to 10.
    QTest::newRow("more than 100 stays until the list loses the focus") << "150" << "150" << 150.0;
}
// clang-format on

void TstRails::toleranciaDaLeitura() {
    QFETCH(QString, texto);
    QFETCH(QString, mostrada);
    QFETCH(double, usada);
    // Returns the text to show in the list and the value to judge with.
    const JulgamentoRail::Tolerancia t = JulgamentoRail::toleranciaDaLeitura(texto);
    QCOMPARE(t.texto, mostrada);
    QCOMPARE(t.valor, usada);
    // The next reading finds the text this one left in the list, and keeps it.
    QCOMPARE(JulgamentoRail::toleranciaDaLeitura(t.texto).texto, mostrada);
}

// ---- Currents beside their rails on the PMU screen ---------------------------------------------

namespace {
// Stands in the expected lists for a line that gets no current, because the result holds an empty
// optional there.
const QString SemCorrente = QStringLiteral("(no current)");
}

// clang-format off
void TstRails::correntesDasLinhas_data() {
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QStringList>("origens");
    QTest::addColumn<QStringList>("leituras");
    QTest::addColumn<QStringList>("esperadas");

    // Three rails whose names share the prefix BUCK1, to test which current wins.
    const QStringList bucks1 = {"BUCK1", "BUCK10", "BUCK11"};
    QTest::newRow("a current goes beside the rail it names, the other lines get none")
        << QStringList{"BUCK0", "BUCK2"} << QStringList{"mA Buck0"} << QStringList{"412,2 mA"}
        << QStringList{"412,2 mA", SemCorrente};
    QTest::newRow("names compare without regard to case")
        << QStringList{"Buck0", "BUCK2"} << QStringList{"MA BUCK0", "ma buck2"} << QStringList{"1 mA", "2 mA"}
        << QStringList{"1 mA", "2 mA"};
    // A current's name without its "mA " prefix is compared with the start of each rail name,
    // ignoring case, so "mA Buck1" fits BUCK1, BUCK10 and BUCK11.
    QTest::newRow("a current fits every rail whose name starts with its own")
        << bucks1 << QStringList{"mA Buck1"} << QStringList{"1 mA"} << QStringList{"1 mA", "1 mA", "1 mA"};
    // BUCK10 first takes 1 mA from mA Buck1, then 10 mA from the longer mA Buck10, which also fits
    // it.
    QTest::newRow("a longer name that also fits replaces a shorter one's current")
        << bucks1 << QStringList{"mA Buck1", "mA Buck10", "mA Buck11"} << QStringList{"1 mA", "10 mA", "11 mA"}
        << QStringList{"1 mA", "10 mA", "11 mA"};
    // In reverse order, mA Buck1 still does not overwrite the 11 mA and 10 mA already given to the
    // longer matches.
    QTest::newRow("the longer name wins in whatever order the rows come")
        << bucks1 << QStringList{"mA Buck11", "mA Buck10", "mA Buck1"} << QStringList{"11 mA", "10 mA", "1 mA"}
        << QStringList{"1 mA", "10 mA", "11 mA"};
    // BUCK3_SW1 also starts with BUCK3, but the longer mA Buck3_sw1 wins for it, giving 0,5 mA.
    QTest::newRow("a switch shows its own current, not its buck's")
        << QStringList{"BUCK3", "BUCK3_SW1"} << QStringList{"mA Buck3", "mA Buck3_sw1"}
        << QStringList{"3 mA", "0,5 mA"} << QStringList{"3 mA", "0,5 mA"};
    QTest::newRow("a name longer than the rail's fits no rail")
        << QStringList{"BUCK1"} << QStringList{"mA Buck10"} << QStringList{"10 mA"} << QStringList{SemCorrente};
    // "mA ", "mA" and "" are three characters or fewer, so none of them fits any rail, whatever
    // its reading.
    QTest::newRow("identifiers of three characters or fewer name no rail")
        << QStringList{"BUCK0", "LDO1"} << QStringList{"mA ", "mA", ""} << QStringList{"x", "y", "z"}
        << QStringList{SemCorrente, SemCorrente};
    // An empty reading is still attached: the line gets an empty text, not the no-current marker.
    QTest::newRow("an empty reading is still a current of the line")
        << QStringList{"LDO1"} << QStringList{"mA Ldo1"} << QStringList{""} << QStringList{""};
    // Two names equal apart from case have the same length, so the later row takes its place.
    QTest::newRow("of two equal identifiers the later row wins")
        << QStringList{"BUCK0"} << QStringList{"mA Buck0", "mA BUCK0"} << QStringList{"a", "b"} << QStringList{"b"};
    QTest::newRow("no lines, nothing to fill")
        << QStringList{} << QStringList{"mA Buck0"} << QStringList{"1 mA"} << QStringList{};
}
// clang-format on

void TstRails::correntesDasLinhas() {
    QFETCH(QStringList, linhas);
    QFETCH(QStringList, origens);
    QFETCH(QStringList, leituras);
    QFETCH(QStringList, esperadas);

    // Pairs each name with its reading by index; the two lists of every row have the same length.
    QList<CorrenteRail> correntes;
    for (int i = 0; i < origens.size(); ++i)
        correntes.append({origens.at(i), leituras.at(i)});
    QStringList obtidas;
    // The result has one optional per line, in the same order as the lines.
    for (const std::optional<QString>& c : CorrentesDasLinhas(linhas, correntes))
        obtidas << c.value_or(SemCorrente);
    QCOMPARE(obtidas, esperadas);
}

// ---- Decimals ----------------------------------------------------------------------------------

// clang-format off
void TstRails::carregaDecimais_data() {
    QTest::addColumn<TelaRail>("tela");
    QTest::addColumn<QString>("volt");
    QTest::addColumn<QString>("amp");
    QTest::addColumn<int>("esperadoVolt");
    QTest::addColumn<int>("esperadoAmp");

    // The PMU, Buck and LDO, and VCore screens keep their decimals in combo columns 5 and 6, 3 and
    // 4, and 1 and 2.
    QTest::newRow("the PMU screen restores Combo5 and Combo6") << TelaRail::PMU << "2" << "0" << 2 << 0;
    QTest::newRow("the Buck and LDO screen restores Combo3 and Combo4") << TelaRail::BuckLdo << "1" << "3" << 1 << 3;
    QTest::newRow("the VCore screen restores Combo1 and Combo2") << TelaRail::VCore << "3" << "2" << 3 << 2;
    // "0" is not in the voltage list and "4" is not in the current list, so the Buck and LDO
    // screen keeps its initial 3 and 1.
    QTest::newRow("values outside the lists leave the numbers as they were")
        << TelaRail::BuckLdo << "0" << "4" << 3 << 1;
    QTest::newRow("empty values leave the numbers as they were") << TelaRail::PMU << "" << "" << 3 << 3;
    // The text must equal an item exactly, so " 2" and "1 " are both refused and VCore keeps its
    // initial 3 and 1.
    QTest::newRow("a value with a blank is not an item") << TelaRail::VCore << " 2" << "1 " << 3 << 1;
}
// clang-format on

void TstRails::carregaDecimais() {
    QFETCH(TelaRail, tela);
    QFETCH(QString, volt);
    QFETCH(QString, amp);
    QFETCH(int, esperadoVolt);
    QFETCH(int, esperadoAmp);

    // A fresh Config.tsl for each data row.
    teste::PastaPrograma pasta;
    // Other screens' columns hold values that must not be picked up.
    for (int n = 1; n <= 6; ++n)
        GravaCombo(n, QStringLiteral("9"));
    // Written after the loop so that only this screen's two columns differ from 9; picking up a
    // neighbour column would give 9.
    GravaCombo(ColunaDecimaisVolt(tela), volt);
    GravaCombo(ColunaDecimaisAmp(tela), amp);
    // DecimaisIniciais is the fallback, and each stored text that is not in its list leaves the
    // matching fallback number as it was.
    const DecimaisRail d = CarregaDecimais(tela, DecimaisIniciais(tela));
    QCOMPARE(d.volt, esperadoVolt);
    QCOMPARE(d.amp, esperadoAmp);
}

// clang-format off
void TstRails::gravaDecimaisIgnoraTextoForaDaLista_data() {
    QTest::addColumn<bool>("corrente");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("aceito");

    // Voltage decimals accept 1 to 3, while current decimals also accept 0.
    QTest::newRow("voltage 1 is stored") << false << "1" << true;
    QTest::newRow("voltage 3 is stored") << false << "3" << true;
    QTest::newRow("voltage 0 is not an item") << false << "0" << false;
    QTest::newRow("voltage 4 is not an item") << false << "4" << false;
    QTest::newRow("current 0 is stored") << true << "0" << true;
    QTest::newRow("current 3 is stored") << true << "3" << true;
    QTest::newRow("current 4 is not an item") << true << "4" << false;
    QTest::newRow("a typed word is not an item") << true << "x" << false;
}
// clang-format on

void TstRails::gravaDecimaisIgnoraTextoForaDaLista() {
    QFETCH(bool, corrente);
    QFETCH(QString, texto);
    QFETCH(bool, aceito);

    teste::PastaPrograma pasta;
    // The same check runs on all three screens, each with its own column.
    for (const TelaRail tela : {TelaRail::PMU, TelaRail::BuckLdo, TelaRail::VCore}) {
        const int coluna = corrente ? ColunaDecimaisAmp(tela) : ColunaDecimaisVolt(tela);
        // Seeds the column with a marker so that a refused text can be seen to change nothing.
        GravaCombo(coluna, QStringLiteral("antes"));
        const auto v = corrente ? GravaDecimaisAmp(tela, texto) : GravaDecimaisVolt(tela, texto);
        QCOMPARE(v.has_value(), aceito);
        if (aceito)
            QCOMPARE(*v, texto.toInt());
        // An accepted text is stored exactly as given.
        QCOMPARE(LeCombo(coluna), aceito ? texto : QStringLiteral("antes"));
    }
}

// ---- Recordings --------------------------------------------------------------------------------

void TstRails::gravaLeiturasCopiaSoAsLinhasMostradas() {
    // Three type-0 rows. Only a and b are passed to GravaLeituras, and fora checks that the others
    // are left alone.
    teste::PastaPrograma pasta;
    const QString m = QStringLiteral("IP 7");
    const qint64 a = insere({m,
                             0,
                             QStringLiteral("Buck0"),
                             QStringLiteral("0"),
                             {},
                             QStringLiteral("PP_CPU"),
                             QStringLiteral("CPU"),
                             QStringLiteral("1.234 V"),
                             {},
                             QStringLiteral("g1"),
                             QStringLiteral("g2"),
                             QStringLiteral("g3")});
    // b's reading is "*", a skipped marker, which is still copied into its recording.
    const qint64 b = insere({m,
                             0,
                             QStringLiteral("Buck2"),
                             QStringLiteral("2"),
                             {},
                             QStringLiteral("PP_GPU"),
                             QStringLiteral("GPU"),
                             QStringLiteral("*"),
                             {},
                             {},
                             QStringLiteral("g2"),
                             {}});
    // Outside the list passed in, so its G2 must keep "g2" rather than take "0.900 V".
    const qint64 fora = insere({m,
                                0,
                                QStringLiteral("Buck3"),
                                QStringLiteral("3"),
                                {},
                                QStringLiteral("PP_NAND"),
                                QStringLiteral("NAND"),
                                QStringLiteral("0.900 V"),
                                {},
                                {},
                                QStringLiteral("g2"),
                                {}});

    DialogosRoteiro caixas;
    // Queues a Sim answer for the confirmation that GravaLeituras asks.
    caixas.respostas.enqueue(Dialogos::Resposta::Sim);
    // Recording 2 copies each listed row's Leitura into G2 and returns true only after Sim.
    QVERIFY(GravaLeituras(2, {a, b}));
    QCOMPARE(caixas.textos(), QStringList{QStringLiteral("Deseja salvar?")});
    QCOMPARE(caixas.titulos(), QStringList{QStringLiteral("Gravar")});
    QCOMPARE(caixas.caixas.first().botoes, Dialogos::Botoes::SimNao);

    QCOMPARE(gravacoes(a), (QStringList{"g1", "1.234 V", "g3"}));
    // G1 and G3 of b stay as they were (empty); only G2 changes.
    QCOMPARE(gravacoes(b), (QStringList{"", "*", ""}));
    // fora keeps its G2, because only the listed ids are written.
    QCOMPARE(gravacoes(fora), (QStringList{"", "g2", ""}));
}

void TstRails::respostaNaoNaoGravaNemExclui() {
    teste::PastaPrograma pasta;
    const qint64 a = insere({QStringLiteral("IP 7"),
                             0,
                             QStringLiteral("Buck0"),
                             QStringLiteral("0"),
                             {},
                             {},
                             {},
                             QStringLiteral("1.234 V"),
                             {},
                             QStringLiteral("g1"),
                             QStringLiteral("g2"),
                             QStringLiteral("g3")});
    DialogosRoteiro caixas;
    // Two Nao answers, one for each confirmation below.
    caixas.respostas << Dialogos::Resposta::Nao << Dialogos::Resposta::Nao;
    QVERIFY(!GravaLeituras(1, {a}));
    QVERIFY(!ExcluiGravacoes(1, {a}));
    // Each call asks once and stops at Nao, so the two calls show exactly two boxes.
    QCOMPARE(caixas.caixas.size(), 2);
    // After Nao neither the copy nor the erase happened, and all three recordings are unchanged.
    QCOMPARE(gravacoes(a), (QStringList{"g1", "g2", "g3"}));
}

void TstRails::excluiGravacoesApagaSoAGravacaoEscolhida() {
    teste::PastaPrograma pasta;
    const QString m = QStringLiteral("IP 7");
    const qint64 a = insere({m,
                             2,
                             QStringLiteral("Buck0"),
                             QStringLiteral("0"),
                             {},
                             {},
                             {},
                             {},
                             {},
                             QStringLiteral("g1"),
                             QStringLiteral("g2"),
                             QStringLiteral("g3")});
    const qint64 fora = insere({m,
                                2,
                                QStringLiteral("Buck3"),
                                QStringLiteral("3"),
                                {},
                                {},
                                {},
                                {},
                                {},
                                QStringLiteral("g1"),
                                QStringLiteral("g2"),
                                QStringLiteral("g3")});
    DialogosRoteiro caixas;
    // No answer is queued here, and the test expects the erase to go ahead and return true.
    QVERIFY(ExcluiGravacoes(3, {a}));
    QCOMPARE(caixas.textos(), QStringList{QStringLiteral("Deseja excluir os dados gravados?")});
    QCOMPARE(caixas.titulos(), QStringList{QStringLiteral("Excluir")});
    // Recording 3 clears G3 only, and only on the listed row.
    QCOMPARE(gravacoes(a), (QStringList{"g1", "g2", ""}));
    QCOMPARE(gravacoes(fora), (QStringList{"g1", "g2", "g3"}));
}

void TstRails::gravacaoForaDeUmATresEErro() {
    teste::PastaPrograma pasta;
    DialogosRoteiro caixas;
    // 0 and 4 lie on either side of the allowed recordings 1 to 3.
    for (const int n : {0, 4}) {
        try {
            GravaLeituras(n, {});
            QFAIL("recording out of range accepted");
        } catch (const ErroVB& e) {
            QCOMPARE(e.numero(), 9);
        }
    }
    QVERIFY(caixas.caixas.isEmpty());
}

// ---- Note --------------------------------------------------------------------------------------

// clang-format off
void TstRails::nota_data() {
    QTest::addColumn<TelaRail>("tela");
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<QString>("chave");

    // IP 6s and IP 7 models, Plus or not, map to VAR3; IP 8, 8 Plus and X map to VAR4.
    QTest::newRow("IP 7 on the Buck and LDO screen") << TelaRail::BuckLdo << "IP 7" << "VAR3";
    QTest::newRow("IP 6s Plus on the VCore screen") << TelaRail::VCore << "IP 6s Plus" << "VAR3";
    QTest::newRow("IP 8 Plus counts as IP 8") << TelaRail::VCore << "IP 8 Plus" << "VAR4";
    QTest::newRow("IP X") << TelaRail::BuckLdo << "IP X" << "VAR4";
    QTest::newRow("IP 8 on the PMU screen") << TelaRail::PMU << "IP 8" << "VAR4";
    QTest::newRow("IP 7 Plus on the PMU screen") << TelaRail::PMU << "IP 7 Plus" << "VAR3";
}
// clang-format on

void TstRails::nota() {
    QFETCH(TelaRail, tela);
    QFETCH(QString, modelo);
    QFETCH(QString, chave);
    // The expected note is the translated text of that key in the current language, 1.
    QString esperado = Traduz(chave);
    QVERIFY(esperado.startsWith(QLatin1String("* GPU")));
    // Only the PMU screen appends the not-measured part, which explains its markers.
    if (tela == TelaRail::PMU)
        esperado += QStringLiteral(" ** SEM MEDIÇÃO");
    // The screen and the model are the only inputs to NotaRail.
    QCOMPARE(NotaRail(tela, modelo), esperado);
}

// ---- Grid queries ------------------------------------------------------------------------------

// clang-format off
void TstRails::filtroDeICsDaGrade_data() {
    QTest::addColumn<QString>("filtro");
    QTest::addColumn<QStringList>("malhas");

    // Ci "gpu sram" matches GPU too, so the filter ignores case. The type-2 and IP 7 Plus GPU rows
    // fall outside the model and type asked for.
    QTest::newRow("GPU keeps the rows whose Ci contains GPU, in net order")
        << "GPU" << QStringList{"PP_GPU", "PP_GPU_SRAM"};
    QTest::newRow("NAND keeps the NAND row") << "NAND" << QStringList{"PP_NAND"};
    // "IC's" and "CPU/NAND" do not filter, so every row of the model and type is kept, in net
    // order.
    QTest::newRow("IC's keeps every row") << "IC's" << QStringList{"PP_CPU", "PP_GPU", "PP_GPU_SRAM", "PP_NAND"};
    QTest::newRow("CPU/NAND keeps every row")
        << "CPU/NAND" << QStringList{"PP_CPU", "PP_GPU", "PP_GPU_SRAM", "PP_NAND"};
    // A "%" filter matches no row, so the filter text is not taken as a pattern.
    QTest::newRow("a percent sign is no wildcard") << "%" << QStringList{};
}
// clang-format on

void TstRails::filtroDeICsDaGrade() {
    QFETCH(QString, filtro);
    QFETCH(QStringList, malhas);

    teste::PastaPrograma pasta;
    // Empties Master first, so the order and contents compared are those of the rows inserted
    // here.
    teste::executaSql(pasta.banco(), QStringLiteral("delete from Master")); // only the rows below
    const QString m = QStringLiteral("IP 7");
    insere({m, 0, QStringLiteral("Buck2"), QStringLiteral("2"), {}, QStringLiteral("PP_NAND"), QStringLiteral("NAND")});
    // Inserted out of net order, so ModeloMalha must sort them.
    insere({m,
            0,
            QStringLiteral("Buck1"),
            QStringLiteral("1"),
            {},
            QStringLiteral("PP_GPU_SRAM"),
            QStringLiteral("gpu sram")});
    insere({m, 0, QStringLiteral("Buck0"), QStringLiteral("0"), {}, QStringLiteral("PP_CPU"), QStringLiteral("CPU")});
    insere({m, 0, QStringLiteral("Buck8"), QStringLiteral("8"), {}, QStringLiteral("PP_GPU"), QStringLiteral("GPU")});
    // Type 2 with Ci GPU; it must stay out of the type-0 grid.
    insere({m,
            2,
            QStringLiteral("Buck8"),
            QStringLiteral("8"),
            {},
            QStringLiteral("PP_GPU_OUTRO"),
            QStringLiteral("GPU")});
    // Same type and Ci, but on the model IP 7 Plus, which the grid for IP 7 must not include.
    insere({QStringLiteral("IP 7 Plus"),
            0,
            QStringLiteral("Buck8"),
            QStringLiteral("8"),
            {},
            QStringLiteral("PP_GPU_PLUS"),
            QStringLiteral("GPU")});

    Banco b;
    // grade builds the query for a model, a type, an order and a filter, and runs it on the given
    // Banco.
    QSqlQuery q = ConsultaRail::grade(m, 0, OrdemRail::ModeloMalha, filtro).executa(b);
    QStringList obtidas;
    while (q.next())
        obtidas << q.value(QStringLiteral("Malha")).toString();
    QCOMPARE(obtidas, malhas);
}

void TstRails::ordemPorDesvioETextoDecrescente() {
    teste::PastaPrograma pasta;
    teste::executaSql(pasta.banco(), QStringLiteral("delete from Master")); // only the rows below
    const QString m = QStringLiteral("IP 7");
    // Porc "10.2 %", stored as text.
    const qint64 dez =
        insere({m, 2, QStringLiteral("Buck0"), QStringLiteral("0"), {}, {}, {}, {}, QStringLiteral("10.2 %")});
    const qint64 nove =
        insere({m, 2, QStringLiteral("Buck2"), QStringLiteral("2"), {}, {}, {}, {}, QStringLiteral("9.5 %")});
    const qint64 vazio = insere({m, 2, QStringLiteral("Buck3"), QStringLiteral("3"), {}});
    // The order is by text, descending: "9.5 %" sorts before "10.2 %" because '9' is above '1',
    // and the empty Porc comes last.
    QCOMPARE(ConsultaRail::grade(m, 2, OrdemRail::PorcDesc).ids(), (QList<qint64>{nove, dez, vazio}));
    // Orig order follows the line names: Buck0, Buck2, Buck3.
    QCOMPARE(ConsultaRail::grade(m, 2, OrdemRail::Orig).ids(), (QList<qint64>{dez, nove, vazio}));
}

void TstRails::linhasDoPMUSeparamTensoesDeCorrentes() {
    teste::PastaPrograma pasta;
    teste::executaSql(pasta.banco(), QStringLiteral("delete from Master")); // only the rows below
    const QString m = QStringLiteral("IP 7");
    const qint64 buck0 = insere({m, 2, QStringLiteral("Buck0"), QStringLiteral("0"), QStringLiteral("1.200")});
    const qint64 corrente0 = insere({m, 2, QStringLiteral("mA Buck0"), QStringLiteral("20"), {}});
    const qint64 buck1 = insere({m, 2, QStringLiteral("Buck1"), QStringLiteral("1"), QStringLiteral("0.800")});
    // A row with a reference but no code is not read, and so is not among the lines.
    insere({m, 2, QStringLiteral("Buck9"), QString(), QStringLiteral("1.000")});
    const LeituraRails r =
        processa(TelaRail::PMU, QStringLiteral("BIST buck0: 1200.0 mV\r\nibuck0: 55.55 mA\r\n"), m, 2);
    // The lines: the rows read that have a reference value; the current stands beside its rail.
    QCOMPARE(descreve(r.julgada.linhas), (QStringList{"Buck0|1.200 V|0 %|within|55,5 mA", "Buck1|*|0 %|no reading|"}));
    // Lines follow the rows' order and keep their Master ids.
    QCOMPARE(r.julgada.linhas.at(0).id, buck0);
    QCOMPARE(r.julgada.linhas.at(1).id, buck1);
    QCOMPARE(r.julgada.linhas.at(0).referencia, QStringLiteral("1.200")); // the Ref column, as shown
    // The current row gets its own Leitura even though it is shown only beside Buck0: 55.55 mA
    // gives 55,5.
    QCOMPARE(leitura(corrente0), (QStringList{"55,5 mA", ""}));
}

void TstRails::limpezaDeMasterConta() {
    teste::PastaPrograma pasta;
    // geracao counts the clears of Master; the test compares against the starting value, so
    // earlier clears in this process do not matter.
    const quint64 antes = LinhasRail::geracao();
    // Each call to LimpaLeituras raises the count by exactly one.
    LinhasRail::LimpaLeituras();
    QCOMPARE(LinhasRail::geracao(), antes + 1);
    // A read clears Master before it writes; an empty answer on a grid screen leaves it alone.
    processa(TelaRail::PMU, QString(), QStringLiteral("IP 7"), 2);
    QCOMPARE(LinhasRail::geracao(), antes + 2);
    // A blank answer on the VCore screen returns before clearing, so the count stays where the PMU
    // read left it.
    processa(TelaRail::VCore, QString(), QStringLiteral("IP 7"), 0);
    QCOMPARE(LinhasRail::geracao(), antes + 2);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TstRails)
#include "tst_rails.moc"
