// The NAND tests: the hexadecimal size reading, the capacity classes, the marker words and the
// 7001-character rule as tables; the screen against the simulated BOX for a healthy flash (size class,
// identification, information, the long configuration read copied live, the NAND rails handed to the
// VCore screen), a flash that answers ERROR and a missing configuration driver, the refusals and the
// server page.

#include "Apoio.h"

#include "app/Inicial.h"
#include "base/Globais.h"
#include "base/Traducao.h"
#include "devicetests/Nand.h"
#include "devicetests/NandParse.h"
#include "link/Enlace.h"
#include "rails/ModeloGradeRail.h"
#include "rails/VCores.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>
#include <cmath>

using namespace tarsel;

// Registers the verdict enum with Qt's meta-type system, which QTest::addColumn<Veredito> and
// QFETCH need in order to store it in a data column and read it back.
Q_DECLARE_METATYPE(tarsel::Veredito)

namespace {

// Upper bound in milliseconds for each QTRY wait on the simulated phone; the short notice check in
// semConexao uses its own 5000.
constexpr int Espera = 30000; // ms

// A size answer as the screen gets it: the echo's line ends, the shell's lines and its prompt.
QString respostaTamanho(const QString& hex) {
    // Built around the given hexadecimal text so the capacity rows differ only in the number; the
    // rows below expect no capacity when the closing bracketed prompt is missing.
    return QStringLiteral("\r\n\r\r\nNAND self check Passed\r\nNAND capacity in KiB: ") + hex +
           QStringLiteral("\r\n[913D1090:0000397F] :-) ");
}

// A test answer of exactly `tamanho` characters holding `texto`.
QString resposta(const QString& texto, int tamanho) {
    // Pads with dots so a row varies only in length: resposta("Passed", 60) is "Passed" followed
    // by 54 dots, exactly 60 characters.
    return texto + QString(tamanho - int(texto.size()), u'.');
}

} // namespace

// Tests the NAND screen in two layers: table-driven checks of the parsing functions, which need no
// phone, then whole-screen runs against a simulated bench whose board model and fault flags each
// test chooses.
class TesteNand : public QObject {
    Q_OBJECT
private slots:
    // Language 1 gives the Portuguese captions and titles that the comparisons below are written
    // in; cleanup sets it back after tests that change it.
    void initTestCase() { globais().IdiomaAtual = 1; }

    void leituraHexadecimal_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("n");
        // 0x3B9ACA0 is 62,500,000; dividing by a million and dropping the fraction gives 62.
        QTest::newRow("3B9ACA0 is 62") << "3B9ACA0" << 62.0;
        QTest::newRow("blanks and x count 0") << " 0x3B9ACA0" << 62.0;
        // Lower-case letters count as 0, so the digits read 3,0,9,0,0,0,0, that is 0x3090000 =
        // 50,921,472, which floors to 50.
        QTest::newRow("small letters count 0: 3b9aca0 reads less") << "3b9aca0" << 50.0;
        // With its letters as 0, ee6b28 reads as 0x006028 = 24,616, which is below a million and
        // so gives 0, while the upper-case form gives 15.
        QTest::newRow("small letters can drop a class: ee6b28") << "ee6b28" << 0.0;
        // 0x1000000 is 16,777,216, so the reading is 16.
        QTest::newRow("digits only") << "1000000" << 16.0;
        // 0xF423F is 999,999, one short of a million, hence 0.
        QTest::newRow("under a million") << "F423F" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        // Only the last 51 characters weigh: the 52nd from the end is dropped.
        QTest::newRow("51 characters count") << "1" + QString(50, u'0') << std::floor(std::pow(16.0, 50) / 1e6);
        // After 51 zeros the 1 sits 52nd from the end and is dropped, leaving only zeros.
        QTest::newRow("the 52nd from the end does not") << "1" + QString(51, u'0') << 0.0;
    }
    void leituraHexadecimal() {
        QFETCH(QString, texto);
        QFETCH(double, n);
        QCOMPARE(NandParse::LeHexadecimal(texto), n);
    }

    void classes_data() {
        QTest::addColumn<double>("n");
        QTest::addColumn<QString>("texto");
        // Each entry holds a class's lowest and highest whole number of millions and its label;
        // both ends must map to the label, and the number just below the lowest must fall outside
        // every class.
        const QList<std::tuple<int, int, const char*>> classes = {
            {7, 12, "8 GB"},     {14, 20, "16 GB"},    {22, 39, "32 GB"},    {46, 79, "64 GB"},
            {81, 139, "128 GB"}, {191, 349, "256 GB"}, {351, 699, "512 GB"}, {701, 1299, "1024 GB"},
        };
        for (const auto& [de, ate, texto] : classes) {
            QTest::addRow("%d is %s", de, texto) << double(de) << QString::fromLatin1(texto);
            QTest::addRow("%d is %s", ate, texto) << double(ate) << QString::fromLatin1(texto);
            // For the first entry this row is 6, shown as "6 GB APROX.": a value in no class is
            // printed as its own number followed by APROX.
            QTest::addRow("%d is a gap", de - 1) << double(de - 1) << QStringLiteral("%1 GB APROX.").arg(de - 1);
        }
        // 1300 is one past the last class's upper end.
        QTest::newRow("1300 is past the table") << 1300.0 << "1300 GB APROX.";
        // 140 lies between the 128 GB class, which ends at 139, and the 256 GB class, which starts
        // at 191.
        QTest::newRow("140 falls in a gap") << 140.0 << "140 GB APROX.";
        QTest::newRow("0") << 0.0 << "0 GB APROX.";
    }
    void classes() {
        QFETCH(double, n);
        QFETCH(QString, texto);
        QCOMPARE(NandParse::ClasseCapacidade(n), texto);
    }

    void capacidade_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("capacidade"); // empty: nothing shown
        // 0x3B9ACA0 reads as 62, which lies inside 46 to 79, hence 64 GB.
        QTest::newRow("64 GB from 0x3B9ACA0") << respostaTamanho("0x3B9ACA0") << "64 GB";
        // 0xEE6B28 is 15,625,000, which reads as 15 and lies in 14 to 20.
        QTest::newRow("16 GB board") << respostaTamanho("0xEE6B28") << "16 GB";
        // 0x7735940 is 125,000,000, which reads as 125 and lies in 81 to 139.
        QTest::newRow("128 GB board") << respostaTamanho("0x7735940") << "128 GB";
        // 0xEE6B280 is 250,000,000, which reads as 250 and lies in 191 to 349.
        QTest::newRow("256 GB board") << respostaTamanho("0xEE6B280") << "256 GB";
        // With its lower-case letters as 0 the number is 0x0060280 = 393,856, which reads as 0 and
        // shows as "0 GB APROX." instead of 256 GB.
        QTest::newRow("small letters read smaller") << respostaTamanho("0xee6b280") << "0 GB APROX.";
        // The capacity is taken after a colon that comes before the prompt; here the only colon is
        // inside the prompt, so nothing is read.
        QTest::newRow("only the prompt has a colon: nothing")
            << QStringLiteral("\r\nNAND capacity 3B9ACA0\r\n[913D1090:0000397F] :-) ") << "";
        QTest::newRow("40 characters: not read") << QStringLiteral("size: 3B9ACA0\r\n[913D1090:00003] :-) ") << "";
        QTest::newRow("no prompt (cut short)")
            << QStringLiteral("\r\n\r\r\nNAND capacity in KiB: 0x3B9ACA0\r\nNAND capacity in KiB: 0x3B9") << "";
        // The prompt comes first, so the text after it is not taken as the size.
        QTest::newRow("prompt before the colon")
            << QStringLiteral("[913D1090:0000397F] :-) \r\nNAND capacity in KiB 0x3B9ACA0 and more") << "";
        // A line carrying ERROR yields no capacity, even though it holds hexadecimal digits such
        // as 0x0B.
        QTest::newRow("ERROR is not a capacity")
            << QStringLiteral(
                   "\r\n\r\r\nnand: ERROR controller did not answer (status 0x0B)\r\n[913D1090:0000397F] :-) ")
            << "";
        QTest::newRow("not found is not a capacity")
            << QStringLiteral("\r\n\r\r\nnand: option not found\r\n[913D1090:0000397F] :-) ") << "";
        QTest::newRow("no hexadecimal digit at all")
            << QStringLiteral("\r\n\r\r\nnand size: unknown, try later\r\n[913D1090:0000397F] :-) ") << "";
        // Stray bytes before the text do not stop the reading, and the same 64 GB comes out.
        QTest::newRow("garbage bytes before the line")
            << QStringLiteral("\r\n\r\r\n\uFFFD\u0001NAND capacity in KiB: 0x3B9ACA0\r\n[913D1090:0000397F] :-) ")
            << "64 GB";
    }
    void capacidade() {
        QFETCH(QString, resposta);
        QFETCH(QString, capacidade);
        // value_or turns an absent capacity into an empty string, which is what the empty column
        // expects.
        QCOMPARE(NandParse::Capacidade(resposta).value_or(QString()), capacidade);
    }

    void julgamento_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<int>("tiques");
        QTest::addColumn<bool>("aguarda");
        QTest::addColumn<Veredito>("veredito");
        QTest::addColumn<bool>("mensagem");
        QTest::addColumn<bool>("completo");
        const int uid = NandParse::TesteUid, tam = NandParse::TesteTamanho, info = NandParse::TesteInfo,
                  sys = NandParse::TesteSyscfg;
        const Veredito dentro = Veredito::Dentro, fora = Veredito::Fora, nenhum = Veredito::SemJuizo;
        // A short answer that holds its marker word and is padded past 60 characters is judged at
        // the first look: Pass for the identification, Passed for the size and a lower-case
        // "name:" for the information.
        QTest::newRow("nanduid with Pass")
            << uid << resposta("NAND UID: 6B92AA5B\r\nuid: Pass", 80) << 1 << false << dentro << false << true;
        QTest::newRow("nandsize with Passed")
            << tam << resposta("NAND self check Passed", 61) << 1 << false << dentro << false << true;
        QTest::newRow("getinfo with name:")
            << info << resposta("nand info:\r\n  vendor name: KESTREL", 90) << 1 << false << dentro << false << true;
        // 60 characters are too few to judge, so the parse asks to wait even though the marker is
        // present; compare the 61-character row above.
        QTest::newRow("60 characters: wait") << uid << resposta("Passed", 60) << 1 << true << nenhum << false << true;
        QTest::newRow("empty: wait") << uid << QString() << 1 << true << nenhum << false << true;
        // Here 45 is the last look: the same 60-character text is no longer waited on, yet it gets
        // no verdict.
        QTest::newRow("60 characters at the last look: given up without a verdict")
            << uid << resposta("Passed", 60) << 45 << false << nenhum << false << true;
        // An answer that is only a line break by the last look counts as no answer from the phone.
        QTest::newRow("a line break at the last look: the phone did not answer")
            << uid << QStringLiteral("\r\n") << 45 << false << Veredito::SemResposta << false << true;
        // Marker matching is case-sensitive, so "passed" here and "Name:" below do not match and
        // fail.
        QTest::newRow("lower case pass fails")
            << uid << resposta("uid check passed", 70) << 1 << false << fora << false << true;
        QTest::newRow("Name: in capitals fails")
            << info << resposta("Vendor Name: KESTREL", 70) << 1 << false << fora << false << true;
        // ERROR fails the test and also sets the flag that asks for an error message.
        QTest::newRow("ERROR fails with the message")
            << uid << resposta("nand: ERROR controller did not answer", 81) << 1 << false << fora << true << true;
        QTest::newRow("not found: not available") << info << resposta("nand: option --getinfo not found", 70) << 1
                                                  << false << Veredito::SemMedicao << false << true;
        // "not found" is checked ahead of the marker, so an answer holding both reads as not
        // measured.
        QTest::newRow("not found wins over Pass")
            << uid << resposta("Pass ... not found", 70) << 1 << false << Veredito::SemMedicao << false << true;
        // The configuration read is judged by length alone: 7000 characters give no verdict and
        // 7001 pass.
        QTest::newRow("syscfg 7000 characters: no verdict")
            << sys << resposta("SrNm: F17ABCDE", 7000) << 1 << false << nenhum << false << true;
        QTest::newRow("syscfg 7001 characters: passed")
            << sys << resposta("SrNm: F17ABCDE", 7001) << 1 << false << dentro << false << true;
        // Marker words carry no weight for the configuration read, so 300 characters stay
        // unjudged.
        QTest::newRow("syscfg markers do not count")
            << sys << resposta("Passed name:", 300) << 1 << false << nenhum << false << true;
        // A missing-driver note in a short answer fails with a message, and completo comes back
        // false.
        QTest::newRow("syscfg driver missing: failed, status only")
            << sys << resposta("syscfg: opening\r\nSystemConfig Driver is missing!", 93) << 1 << false << fora << true
            << false;
        // Length is checked before the driver note, so 7001 characters pass even with the note
        // present.
        QTest::newRow("syscfg long enough wins over the driver note")
            << sys << resposta("SystemConfig Driver is missing!", 7001) << 1 << false << dentro << false << true;
        QTest::newRow("syscfg not found")
            << sys << resposta("syscfg: list not found", 100) << 1 << false << Veredito::SemMedicao << false << true;
        // The 60-character wait applies to the configuration read too, ahead of the driver note.
        QTest::newRow("syscfg 60 characters: wait")
            << sys << resposta("Driver is missing!", 60) << 1 << true << nenhum << false << true;
    }
    void julgamento() {
        QFETCH(int, tipo);
        QFETCH(QString, resposta);
        QFETCH(int, tiques);
        QFETCH(bool, aguarda);
        QFETCH(Veredito, veredito);
        QFETCH(bool, mensagem);
        QFETCH(bool, completo);
        // The third argument is the look count; the rows use 1 for a first look and 45 for the
        // last.
        const NandParse::Julgamento j = NandParse::Julga(tipo, resposta, tiques);
        QCOMPARE(j.teste.aguarda, aguarda);
        QCOMPARE(j.teste.veredito(), veredito);
        QCOMPARE(j.mensagemErro, mensagem);
        QCOMPARE(j.completo, completo);
        // A line is named by its test's caption; one the phone lacks reads as not available.
        if (!j.teste.leitura.linhas.isEmpty()) {
            QCOMPARE(j.teste.linha().nome, NandParse::Legenda(tipo));
            if (veredito == Veredito::SemMedicao)
                QCOMPARE(j.teste.linha().leitura, Traduz(QStringLiteral("Não disponível para 6/6P")));
        }
    }

    void comandos_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<bool>("aoVivo");
        QTest::newRow("0") << 0 << "nanduid"
                           << "Identificação Única NAND" << false;
        QTest::newRow("1") << 1 << "nandsize"
                           << "Tamanho da Nand" << false;
        QTest::newRow("2") << 2 << "nand --getinfo"
                           << "Informações da NAND" << false;
        QTest::newRow("3") << 3 << "syscfg list"
                           << "Test Nand / Leitura Syscfg" << true;
        // Type 4 sends no command; placaSaudavel shows its button opening the VCore screen
        // instead.
        QTest::newRow("4: the rails, no command") << 4 << ""
                                                  << "Tensões NAND" << false;
        // A number past the last test gives an empty command and caption instead of failing.
        QTest::newRow("not a test") << 5 << ""
                                    << "" << false;
    }
    void comandos() {
        QFETCH(int, tipo);
        QFETCH(QString, comando);
        QFETCH(QString, legenda);
        QFETCH(bool, aoVivo);
        QCOMPARE(NandParse::Comando(tipo), comando);
        QCOMPARE(NandParse::Legenda(tipo), legenda);
        QCOMPARE(NandParse::CopiaAoVivo(tipo), aoVivo);
    }

    void recusaNaFamilia_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("familia");
        QTest::addColumn<bool>("recusado");
        // The information query is refused on all four IP 6 and 6s models; other families and the
        // other tests on these models are let through.
        for (const char* f : {"IP 6", "IP 6 Plus", "IP 6s", "IP 6s Plus"})
            QTest::addRow("information on %s", f) << 2 << f << true;
        QTest::newRow("information on IP 7") << 2 << "IP 7" << false;
        QTest::newRow("information on IP X") << 2 << "IP X" << false;
        QTest::newRow("identification on IP 6") << 0 << "IP 6" << false;
        QTest::newRow("configuration on IP 6s") << 3 << "IP 6s" << false;
    }
    void recusaNaFamilia() {
        QFETCH(int, tipo);
        QFETCH(QString, familia);
        QFETCH(bool, recusado);
        QCOMPARE(NandParse::RecusadoNaFamilia(tipo, familia), recusado);
    }

    // Disconnected: nothing is asked on opening, a test gives the notice and sends nothing.
    void semConexao() {
        Bancada& b = bancada();
        // Opened from the main window's NAND button with no phone connected, the screen starts no
        // size timer.
        b.principal->Botoes(Botao::Nand)->click();
        Nand* t = b.tela();
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QStringLiteral("Testes de Memória NAND - Voltrace Tarsel"));
        QVERIFY(!t->TimerTamanho().isActive());
        // Button 0 shows the Desconectado notice at once and starts no status timer, and the
        // notice hides itself within five seconds.
        t->btBl(0)->click();
        QVERIFY(t->lbAguarde()->isVisible());
        QCOMPARE(t->lbAguarde()->text(), QStringLiteral("Desconectado!"));
        QVERIFY(!t->TimerStatus().isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!t->lbAguarde()->isVisible(), 5000);
    }

    // A healthy 128 GB board: the size class on opening, the identification and information tests, the
    // long configuration read (asked first, copied live, judged by its length) and the NAND rails.
    void placaSaudavel() {
        Bancada& b = bancada();
        // A1778 brings up a healthy board whose size classes as 128 GB; every later click first
        // waits for the link to report idle, so only one command runs at a time.
        QVERIFY(b.religa(QStringLiteral("A1778")));
        Nand* t = b.abre();
        QVERIFY(t);
        QTRY_COMPARE_WITH_TIMEOUT(t->lbNand()->text(), QStringLiteral("NAND 128 GB"), Espera);
        QTRY_VERIFY(b.principal->enlace().ocioso());

        t->btBl(NandParse::TesteUid)->click();
        // The status timer starts at the click and runs while the answer is awaited.
        QVERIFY(t->TimerStatus().isActive());
        QTRY_VERIFY_WITH_TIMEOUT(t->OK()->isVisible(), Espera);
        QCOMPARE(t->veredito(), Veredito::Dentro);
        QCOMPARE(t->lbStatus()->text(), QStringLiteral("Comunicação OK"));
        // On success lbStatus2 stays visible alongside the OK mark.
        QVERIFY(t->lbStatus2()->isVisible());
        QVERIFY(!t->NO()->isVisible());
        QVERIFY(t->txtDados()->toPlainText().contains(QStringLiteral("NAND UID:")));

        // The size test is judged by its marker word and keeps the class shown.
        QTRY_VERIFY(b.principal->enlace().ocioso());
        t->btBl(NandParse::TesteTamanho)->click();
        // The click clears the previous OK mark, while the size label keeps its class during the
        // test and after it.
        QVERIFY(!t->OK()->isVisible());
        QCOMPARE(t->lbNand()->text(), QStringLiteral("NAND 128 GB"));
        QTRY_VERIFY_WITH_TIMEOUT(t->OK()->isVisible(), Espera);
        QCOMPARE(t->lbNand()->text(), QStringLiteral("NAND 128 GB"));

        QTRY_VERIFY(b.principal->enlace().ocioso());
        t->btBl(NandParse::TesteInfo)->click();
        QVERIFY(!t->OK()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(t->OK()->isVisible(), Espera);
        QVERIFY(t->txtDados()->toPlainText().contains(QStringLiteral("vendor name:")));

        // The long read: a question first (titled with the button's caption); No sends nothing.
        QTRY_VERIFY(b.principal->enlace().ocioso());
        // Answers are queued before the click; No closes the question and sends nothing, which
        // leaves the earlier OK mark and an idle link.
        b.dialogos.respostas.enqueue(Dialogos::Resposta::Nao);
        t->btBl(NandParse::TesteSyscfg)->click();
        QCOMPARE(b.dialogos.caixas.size(), 1);
        QCOMPARE(b.dialogos.caixas.at(0).titulo, QStringLiteral("Test Nand / Leitura Syscfg"));
        QCOMPARE(b.dialogos.caixas.at(0).texto, Traduz(QStringLiteral("Processo syscfg")));
        QVERIFY(t->OK()->isVisible());
        QVERIFY(b.principal->enlace().ocioso());

        // While it runs the box grows behind the note: some state of the box holds both.
        bool aoVivo = false;
        // Watches every text change while the read runs: aoVivo turns true once the box starts
        // with the wait note and already holds a SrNm line, which shows that the answer is copied
        // before it ends.
        const auto conexao = connect(t->txtDados(), &QPlainTextEdit::textChanged, this, [&] {
            const QString texto = t->txtDados()->toPlainText();
            aoVivo = aoVivo || (texto.startsWith(NandParse::TextoEspera()) && texto.contains(QStringLiteral("SrNm:")));
        });
        b.dialogos.respostas.enqueue(Dialogos::Resposta::Sim);
        t->btBl(NandParse::TesteSyscfg)->click();
        QVERIFY(!t->OK()->isVisible());
        QVERIFY(t->txtDados()->toPlainText().startsWith(NandParse::TextoEspera()));
        QTRY_VERIFY_WITH_TIMEOUT(t->OK()->isVisible(), Espera);
        disconnect(conexao);
        QVERIFY(aoVivo);
        const QString lista = t->txtDados()->toPlainText();
        // At the end the note is gone and more than 7000 characters remain, in line with the
        // length rule in the parse table.
        QVERIFY2(!lista.contains(NandParse::TextoEspera()), qPrintable(lista.left(200)));
        QVERIFY(lista.size() > 7000);
        QVERIFY(lista.contains(QStringLiteral("syscfg: end of list")));
        // Two boxes: the question answered No and the one answered Yes.
        QCOMPARE(b.dialogos.caixas.size(), 2);

        // The rails: the VCore screen opens on the NAND group and reads.
        QTRY_VERIFY(b.principal->enlace().ocioso());
        // This button opens the VCore screen set to the NAND group instead of sending a command.
        t->btBl(NandParse::TesteTensoes)->click();
        auto* v = qobject_cast<VCores*>(b.principal->tela(NomeTela::VCores));
        QVERIFY(v);
        QCOMPARE(v->cbICs()->currentText(), QStringLiteral("NAND"));
        // Waits for the read to finish, the link to go idle and the read button to be enabled
        // again before the grid is inspected.
        QTRY_VERIFY_WITH_TIMEOUT(
            v->leituraFeita() && b.principal->enlace().ocioso() && v->btExecutaLeitura()->isEnabled(), Espera);
        const QAbstractItemModel* grade = v->DBGrid1()->model();
        QCOMPARE(grade->rowCount(), 2); // Buck7 and Ldo2 of the IP 7 core rails
        // The Ci column of every grid row must name the NAND group.
        const int ci = v->Data1()->coluna(QStringLiteral("Ci"));
        for (int i = 0; i < grade->rowCount(); ++i)
            QCOMPARE(grade->index(i, ci).data().toString(), QStringLiteral("NAND"));
    }

    // A flash that answers ERROR and a configuration store without its driver.
    void falhasNand() {
        Bancada& b = bancada();
        // The two flags make the simulated flash answer ERROR and leave the configuration driver
        // out.
        QVERIFY(b.religa(QStringLiteral("A1778"), {QStringLiteral("nand-erro"), QStringLiteral("nand-sem-driver")}));
        Nand* t = b.abre();
        QVERIFY(t);
        // The size answer is an error: no capacity is made up from it.
        QTRY_VERIFY_WITH_TIMEOUT(!t->TimerTamanho().isActive(), Espera);
        QVERIFY(t->txtDados()->toPlainText().contains(QStringLiteral("ERROR")));
        QCOMPARE(t->lbNand()->text(), QString());

        QTRY_VERIFY(b.principal->enlace().ocioso());
        t->btBl(NandParse::TesteUid)->click();
        // The failure shows the cross, the Sem Comunicação status and one error box, and the size
        // label falls back to plain NAND.
        QTRY_VERIFY_WITH_TIMEOUT(t->NO()->isVisible(), Espera);
        QCOMPARE(t->veredito(), Veredito::Fora);
        QCOMPARE(t->lbStatus()->text(), QStringLiteral("Sem Comunicação"));
        QVERIFY(t->lbStatus2()->isVisible());
        QCOMPARE(t->lbNand()->text(), QStringLiteral("NAND"));
        QCOMPARE(b.dialogos.caixas.size(), 1);
        // The title is compared together with its two leading blanks.
        QCOMPARE(b.dialogos.caixas.at(0).titulo, QStringLiteral("  Erro Leitura NAND"));

        // A missing driver: the message, the status and the cross, no note.
        QTRY_VERIFY(b.principal->enlace().ocioso());
        t->btBl(NandParse::TesteSyscfg)->click(); // the question is answered Yes
        // Until the answer arrives neither the cross nor lbStatus2 is shown.
        QVERIFY(!t->NO()->isVisible());
        QVERIFY(!t->lbStatus2()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(t->NO()->isVisible(), Espera);
        QCOMPARE(t->lbStatus()->text(), QStringLiteral("Sem Comunicação"));
        QVERIFY(!t->lbStatus2()->isVisible());
        // Three boxes: the earlier error, the configuration question and the driver error.
        QCOMPARE(b.dialogos.caixas.size(), 3);
        QCOMPARE(b.dialogos.caixas.at(2).titulo, QStringLiteral("  Erro Leitura NAND"));
    }

    // An IP 6 board: the information query is refused before anything is sent; picked by hand as an
    // IP 7, the board's "not found" answer shows as not available.
    void familiaIP6() {
        Bancada& b = bancada();
        // A1549 is a board of the IP 6 family, with size class 16 GB.
        QVERIFY(b.religa(QStringLiteral("A1549")));
        Nand* t = b.abre();
        QVERIFY(t);
        QTRY_COMPARE_WITH_TIMEOUT(t->lbNand()->text(), QStringLiteral("NAND 16 GB"), Espera);
        QTRY_VERIFY(b.principal->enlace().ocioso());
        // The query is refused by family before anything is sent: one box, no status timer and a
        // link that stays idle.
        t->btBl(NandParse::TesteInfo)->click();
        QCOMPARE(b.dialogos.caixas.size(), 1);
        QCOMPARE(b.dialogos.caixas.at(0).texto, QStringLiteral("Esse comando não funciona para IP6/6 Plus/6s/6s Plus"));
        QVERIFY(!t->TimerStatus().isActive());
        QVERIFY(b.principal->enlace().ocioso());

        // Choosing IP 7 by hand lifts the refusal, so the command is sent and the board answers
        // not found.
        b.principal->ComboAparelhos()->setCurrentText(QStringLiteral("IP 7"));
        QTRY_VERIFY(b.principal->enlace().ocioso());
        t->btBl(NandParse::TesteInfo)->click();
        QVERIFY(t->TimerStatus().isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!t->TimerStatus().isActive(), Espera);
        // The box holds only the translated not-available text, and the screen gives no verdict,
        // no mark and a blank status.
        QCOMPARE(t->txtDados()->toPlainText(), Traduz(QStringLiteral("Não disponível para 6/6P")));
        QCOMPARE(t->veredito(), Veredito::SemJuizo);
        QVERIFY(!t->OK()->isVisible());
        QVERIFY(!t->NO()->isVisible());
        QCOMPARE(t->lbStatus()->text(), QString());
    }

    // A phone that sends nothing back: the size stays unknown, and when a test's wait runs out nothing is
    // judged, no mark shows and the status says the phone did not answer.
    void telefoneMudo() {
        Bancada& b = bancada();
        // The simulator is set to send nothing back.
        QVERIFY(b.silencia());
        Nand* t = b.abre();
        QVERIFY(t);
        // Waits until the size request made on opening has run out before clicking, so the click
        // does not land while the screen is still waiting.
        QTRY_VERIFY_WITH_TIMEOUT(b.principal->enlace().ocioso() && !t->aguardando(), Espera);
        t->btBl(NandParse::TesteUid)->click();
        QVERIFY(t->TimerStatus().isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!t->TimerStatus().isActive(), Espera);
        // When the wait ends the verdict is no answer, with no marks, no lbStatus2 and no dialog
        // box, and the size label stays empty.
        QCOMPARE(t->veredito(), Veredito::SemResposta);
        QCOMPARE(t->lbStatus()->text(), QStringLiteral("O aparelho não respondeu."));
        QVERIFY(!t->OK()->isVisible());
        QVERIFY(!t->NO()->isVisible());
        QVERIFY(!t->lbStatus2()->isVisible());
        QCOMPARE(t->lbNand()->text(), QString());
        QVERIFY(b.dialogos.caixas.isEmpty());
    }

    // The restore errors button opens server page 11; the screen speaks the language it opened in, and a
    // language change closes it.
    void paginaServidorEIdioma() {
        teste::ServidorTeste servidor;
        // On failure the message is the server's own error text.
        QVERIFY2(servidor.pronto(), qPrintable(servidor.erro()));
        Bancada& b = bancada();
        QVERIFY(b.desconecta());
        // Points the Tools row at the local server so that it serves the button's page; the bench
        // is disconnected before the change.
        teste::executaSql(b.pasta.banco(), QStringLiteral("update Tools set Servidor = '%1'").arg(servidor.base()));
        // The language is taken when the screen opens, so it is set only around abre and put back
        // to 1 at once; the captions keep the language the screen opened in.
        globais().IdiomaAtual = 2;
        Nand* t = b.abre();
        globais().IdiomaAtual = 1;
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QStringLiteral("NAND Memory Tests - Voltrace Tarsel"));
        QCOMPARE(t->btBl(NandParse::TesteSyscfg)->text(), QStringLiteral("Test Nand / Reading Syscfg"));
        QCOMPARE(t->btPdf()->text(), QStringLiteral("Online Restore Errors"));
        teste::CapturaLinks captura;
        // The capture records URLs instead of opening them; exactly one must come, for the restore
        // errors page.
        t->btPdf()->click();
        QCOMPARE(captura.urls.size(), 1);
        QVERIFY2(captura.urls.at(0).toString().endsWith(QStringLiteral("nand/erros-restauracao")),
                 qPrintable(captura.urls.at(0).toString()));

        // A language change closes the screen; opened again, it speaks the new language.
        QPointer<Nand> aberta(t);
        globais().IdiomaAtual = 3;
        // Closing for a language change removes the screen, and the one opened next uses language
        // 3.
        b.principal->fechaTelasParaIdioma();
        QTRY_VERIFY(aberta.isNull());
        Nand* outra = b.abre();
        globais().IdiomaAtual = 1;
        QVERIFY(outra);
        QCOMPARE(outra->windowTitle(), QStringLiteral("Pruebas de Memoria NAND - Voltrace Tarsel"));
        QCOMPARE(outra->btBl(NandParse::TesteTensoes)->text(), QStringLiteral("Tensiones NAND"));
    }

    void cleanup() {
        // After every test the bench is asked to restore itself, and the test fails if it cannot;
        // the language is reset so the next test starts from Portuguese.
        if (m_bancada)
            QVERIFY(m_bancada->restaura());
        globais().IdiomaAtual = 1;
    }
    // Destroys the bench once, after the last test.
    void cleanupTestCase() { m_bancada.reset(); }

private:
    using Bancada = teste::BancadaTela<Nand>;
    std::unique_ptr<Bancada> m_bancada;
    // Created on first use for the NAND screen and reused by every later test.
    Bancada& bancada() {
        if (!m_bancada)
            m_bancada = std::make_unique<Bancada>(NomeTela::Nand);
        return *m_bancada;
    }
};

QTEST_MAIN(TesteNand)
#include "tst_nand.moc"
