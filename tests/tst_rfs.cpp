// The radio tests: commands, markers, verdicts, the GPS refusal and the power-on wait as tables; the
// screen against the simulated BOX for a healthy board, a radio that does not answer, a phone that sends
// nothing back, the "IP 6" family's refusal with the saved answer following the family, the hints without a
// link and the language change.

#include "Apoio.h"

#include "app/Inicial.h"
#include "app/xIdioma.h"
#include "base/Globais.h"
#include "devicetests/RFs.h"
#include "devicetests/RFsParse.h"
#include "devicetests/RFs_Esq.h"
#include "link/Enlace.h"
#include "tela/PainelProgresso.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace tarsel;
using RFsParse::Acao;

// Registering these three types lets the data tables below use Acao, Veredito and Passo as column
// types, which QTest::addColumn and QFETCH need.
Q_DECLARE_METATYPE(RFsParse::Acao)
Q_DECLARE_METATYPE(tarsel::Veredito)
Q_DECLARE_METATYPE(RFsParse::Passo)

namespace {

// The longest any screen test waits for the simulated phone to answer or for a verdict to show.
constexpr int Espera = 20000; // ms

// The advice added after a radio that did not answer. The tables expect it after two CRLF pairs,
// and the screen checks expect it at the end of the text after a blank line.
const QString Repita = QStringLiteral("Repita o processo pelo menos 1 vez para maior eficácia das leituras realizadas");

// Both colours are compared exactly against a pixel read from the drawn row, so any other painted
// shade fails the test.
const QColor Verde(0, 255, 0);     // a radio that answered
const QColor Cinza(128, 128, 128); // one that did not

// The colour a radio's row shows, read from the row as drawn.
QColor corDaLinha(const RFs* t, int radio) {
    // Reads one pixel, halfway across and two pixels down, from the label as it is actually
    // rendered. A wrong stored colour or a wrong paint is caught even when the verdict itself is
    // right.
    QLabel* linha = t->lbFundo(radio);
    return linha->grab().toImage().pixelColor(linha->width() / 2, 2);
}

} // namespace

// Declaration order is run order. The pure table tests come first, then the screen tests that
// share one lazily built bench, which cleanup restores after each test. The language test is
// placed last because it switches the language.
class TesteRFs : public QObject {
    Q_OBJECT
private slots:
    // Language 1 gives the Portuguese texts that the expected strings are written in.
    void initTestCase() { globais().IdiomaAtual = 1; }
    // Set again before every test because julga and the language test change the global language,
    // and later tests expect Portuguese.
    void init() { globais().IdiomaAtual = 1; }

    // Indices 0 to 4 are the radios. Each radio has its own properties flag: -p for most,
    // --properties for wifi, --getinfo for gps. Index 5 and -1 fall outside the range and yield
    // empty strings for the name and for every command.
    void comandos_data() {
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("ligar");
        QTest::addColumn<QString>("desligar");
        QTest::addColumn<QString>("propriedades");
        QTest::newRow("baseband") << 0 << "Baseband"
                                  << "baseband --on"
                                  << "baseband --off"
                                  << "baseband -p";
        QTest::newRow("bluetooth") << 1 << "Bluetooth"
                                   << "bluetooth --on"
                                   << "bluetooth --off"
                                   << "bluetooth -p";
        QTest::newRow("wifi") << 2 << "Wifi"
                              << "wifi --on"
                              << "wifi --off"
                              << "wifi --properties";
        QTest::newRow("gps") << 3 << "Gps"
                             << "gps --on"
                             << "gps --off"
                             << "gps --getinfo";
        QTest::newRow("NFC powers off with its own command") << 4 << "NFC"
                                                             << "stockholm --on"
                                                             << "stockholm --off"
                                                             << "stockholm -p";
        QTest::newRow("not a radio") << 5 << ""
                                     << ""
                                     << ""
                                     << "";
        QTest::newRow("negative index") << -1 << ""
                                        << ""
                                        << ""
                                        << "";
    }
    // One row checks the name and all three commands, so a radio whose on command is right but
    // whose off command is wrong still fails.
    void comandos() {
        QFETCH(int, radio);
        QFETCH(QString, nome);
        QCOMPARE(RFsParse::Nome(radio), nome);
        QFETCH(QString, ligar);
        QFETCH(QString, desligar);
        QFETCH(QString, propriedades);
        QCOMPARE(RFsParse::Comando(radio, Acao::Ligar), ligar);
        QCOMPARE(RFsParse::Comando(radio, Acao::Desligar), desligar);
        QCOMPARE(RFsParse::Comando(radio, Acao::Propriedades), propriedades);
    }

    // Markers are matched as exact, case-sensitive substrings, so a lower-case marker or one cut
    // short counts as no answer. Each radio has its own marker set, so one radio's marker does not
    // count for another.
    void respondeu_data() {
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("respondeu");
        // An answer made of a line break alone means the phone sent nothing useful.
        const QString fimLinha = QStringLiteral("\r\n");
        QTest::newRow("baseband: the healthy answer")
            << 0 << "\r\r\nbaseband: powering on\r\nBB_HSIC_RDY\r\nbaseband: on success\r\n[0A1B2C3D:00001F00] :-) "
            << true;
        QTest::newRow("baseband: BB_HSIC_RDY alone") << 0 << "BB_HSIC_RDY" << true;
        QTest::newRow("baseband: already on") << 0 << "Baseband is already powered on" << true;
        QTest::newRow("baseband: cut before its markers") << 0 << "\r\r\nbaseband: powering on\r\nBB_HSIC_R" << false;
        QTest::newRow("baseband: the marker in lower case") << 0 << "bb_hsic_rdy" << false;
        QTest::newRow("bluetooth: already on") << 1 << "Already on" << true;
        QTest::newRow("bluetooth: 'already on' is not its marker") << 1 << "bluetooth: already on" << false;
        QTest::newRow("wifi: on success") << 2 << "\r\nwifi: on success\r\n" << true;
        QTest::newRow("wifi: already on") << 2 << "Wifi is already on" << true;
        QTest::newRow("wifi: the chip does not answer")
            << 2 << "\r\nwifi: no response from the radio chip (timed out after 5000 ms)\r\n[00000001:00000002] :-) "
            << false;
        QTest::newRow("wifi: switched off") << 2 << "\r\nwifi: off\r\n" << false;
        QTest::newRow("gps: already on") << 3 << "GPS is already on" << true;
        QTest::newRow("gps: refused by the shell") << 3 << "\r\nUnknown Command: gps\r\n" << false;
        QTest::newRow("NFC: powered on") << 4 << "stockholm: powered on" << true;
        QTest::newRow("NFC: 'on success' is not its marker") << 4 << "stockholm: on success" << false;
        QTest::newRow("NFC: powered off") << 4 << "stockholm: powered off" << false;
        // Three rows per radio, tagged with the radio's name. "OK" anywhere in the text counts as
        // an answer for every radio, even inside a status that reports a broken chip. A bare line
        // break or an empty string never counts.
        for (int r = 0; r < RFsParse::TotalRadios; ++r) {
            QTest::addRow("%s: OK anywhere", qPrintable(RFsParse::Nome(r)))
                << r << "status: BROKEN CHIP (code OK7)" << true;
            QTest::addRow("%s: nothing came back", qPrintable(RFsParse::Nome(r))) << r << fimLinha << false;
            QTest::addRow("%s: empty", qPrintable(RFsParse::Nome(r))) << r << QString() << false;
        }
        // Bytes before the marker do not hide it: the substring search still finds "wifi: on
        // success".
        QTest::newRow("garbage bytes around an intact marker")
            << 2 << QString::fromUtf8("\r\n\xef\xbf\xbd\x01\x7f\xc3\x80wifi: on success\r\n") << true;
        // The explicit length of 8 keeps the bytes after the embedded zero byte, which a plain
        // C-string read would stop at.
        QTest::newRow("garbage alone") << 1 << QString::fromUtf8("\xef\xbf\xbd\x00\x01\x07\xc2\x80", 8) << false;
        // An index outside the radios never counts as an answer, even with "OK" in the text.
        QTest::newRow("not a radio") << 7 << "OK" << false;
    }
    void respondeu() {
        QFETCH(int, radio);
        QFETCH(QString, resposta);
        QFETCH(bool, respondeu);
        QCOMPARE(RFsParse::Respondeu(radio, resposta), respondeu);
    }

    // Languages 1, 2 and 3 give the Portuguese, English and Spanish texts. On Fora, dados is the
    // answer plus two CRLF pairs plus the advice: "x" becomes "x\r\n\r\n" followed by Repita. On
    // Dentro and SemResposta, dados is the answer exactly as it came.
    void julga_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<Veredito>("veredito");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("dados");
        QTest::newRow("baseband answered") << 1 << 0 << "\r\nBB_HSIC_RDY\r\n"
                                           << Veredito::Dentro << "Baseband\nComunicação OK"
                                           << "\r\nBB_HSIC_RDY\r\n";
        QTest::newRow("wifi without a marker: not answered, and the advice after a blank line")
            << 1 << 2 << "\r\nwifi: off\r\n"
            << Veredito::Fora << "Wifi\nSem Comunicação" << QStringLiteral("\r\nwifi: off\r\n\r\n\r\n") + Repita;
        QTest::newRow("NFC without a marker")
            << 1 << 4 << "x" << Veredito::Fora << "NFC\nSem Comunicação" << QStringLiteral("x\r\n\r\n") + Repita;
        QTest::newRow("in English") << 2 << 1 << "bluetooth: on success" << Veredito::Dentro
                                    << "Bluetooth\nCommunication OK"
                                    << "bluetooth: on success";
        QTest::newRow("in Spanish, not answered")
            << 3 << 3 << "Unknown Command: gps" << Veredito::Fora << "Gps\nSin comunicacion"
            << "Unknown Command: gps\r\n\r\nRepita el proceso al menos 1 vez para obtener lecturas más efectivas.";
        QTest::newRow("nothing from the phone: no radio judged, the note under the name, the answer as it came")
            << 1 << 2 << "\r\n"
            << Veredito::SemResposta << "Wifi\nO aparelho não respondeu."
            << "\r\n";
        QTest::newRow("nothing at all, in English")
            << 2 << 0 << "" << Veredito::SemResposta << "Baseband\nThe phone did not answer."
            << "";
    }
    // The language is set before Julga because the status text and the advice are built from the
    // current global language.
    void julga() {
        QFETCH(int, idioma);
        QFETCH(int, radio);
        QFETCH(QString, resposta);
        QFETCH(Veredito, veredito);
        QFETCH(QString, status);
        QFETCH(QString, dados);
        globais().IdiomaAtual = quint8(idioma);
        const RFsParse::Julgamento j = RFsParse::Julga(radio, resposta);
        QCOMPARE(j.veredito(), veredito);
        // A SemResposta verdict must also set the reading's flag and carry no line at all. Every
        // other verdict carries exactly one line, named after the radio.
        QCOMPARE(j.leitura.semResposta, veredito == Veredito::SemResposta);
        QCOMPARE(j.leitura.linhas.size(), veredito == Veredito::SemResposta ? 0 : 1);
        if (!j.leitura.linhas.isEmpty())
            QCOMPARE(j.leitura.linhas.first().nome, RFsParse::Nome(radio));
        QCOMPARE(j.status, status);
        QCOMPARE(j.dados, dados);
    }

    // Only radio 3 (GPS) is refused, and only on the four "IP 6" families. Later families, and
    // other radios on "IP 6", are let through.
    void recusaGps_data() {
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("familia");
        QTest::addColumn<bool>("recusa");
        for (const char* f : {"IP 6", "IP 6 Plus", "IP 6s", "IP 6s Plus"})
            QTest::addRow("GPS on %s", f) << 3 << f << true;
        for (const char* f : {"IP 7", "IP 8 Plus", "IP X"})
            QTest::addRow("GPS on %s", f) << 3 << f << false;
        QTest::newRow("another radio on IP 6") << 2 << "IP 6" << false;
    }
    void recusaGps() {
        QFETCH(int, radio);
        QFETCH(QString, familia);
        QFETCH(bool, recusa);
        QCOMPARE(RFsParse::RecusaGps(radio, familia), recusa);
    }

    // The counter is only advanced while the link is idle. An answer is judged even on the 30th
    // look. Only a 30th look with nothing in the box gives up: 29 becomes 30, and the step is
    // Desiste.
    void passoEspera_data() {
        QTest::addColumn<int>("tiques");
        QTest::addColumn<bool>("ocioso");
        QTest::addColumn<bool>("temResposta");
        QTest::addColumn<RFsParse::Passo>("passo");
        QTest::addColumn<int>("tiquesDepois");
        QTest::newRow("a command runs: not counted") << 29 << false << false << RFsParse::Passo::Espera << 29;
        QTest::newRow("idle, nothing yet") << 1 << true << false << RFsParse::Passo::Espera << 2;
        QTest::newRow("idle, answer in the box") << 2 << true << true << RFsParse::Passo::Julga << 3;
        QTest::newRow("the 30th look without an answer") << 29 << true << false << RFsParse::Passo::Desiste << 30;
        QTest::newRow("the 30th look with an answer still judges")
            << 29 << true << true << RFsParse::Passo::Julga << 30;
    }
    void passoEspera() {
        QFETCH(int, tiques);
        QFETCH(bool, ocioso);
        QFETCH(bool, temResposta);
        QFETCH(RFsParse::Passo, passo);
        QFETCH(int, tiquesDepois);
        QCOMPARE(RFsParse::PassoEspera(tiques, ocioso, temResposta), passo);
        // Checking the counter after the call shows that PassoEspera updates it through the
        // reference it is given.
        QCOMPARE(tiques, tiquesDepois);
    }

    // The first column is true in the "busy" rows, which get the wait message for any action. When
    // disconnected, only power-on adds the exclamation mark.
    void avisoSemEnvio_data() {
        QTest::addColumn<bool>("conectado");
        QTest::addColumn<Acao>("acao");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("busy, power on") << true << Acao::Ligar << "Processando outro comando, aguarde...";
        QTest::newRow("busy, properties") << true << Acao::Propriedades << "Processando outro comando, aguarde...";
        QTest::newRow("disconnected, power on") << false << Acao::Ligar << "Desconectado!";
        QTest::newRow("disconnected, power off") << false << Acao::Desligar << "Desconectado";
        QTest::newRow("disconnected, properties") << false << Acao::Propriedades << "Desconectado";
    }
    void avisoSemEnvio() {
        QFETCH(bool, conectado);
        QFETCH(Acao, acao);
        QFETCH(QString, aviso);
        QCOMPARE(RFsParse::AvisoSemEnvio(conectado, acao), aviso);
    }

    // The screen tests below share one main window, program folder and simulated phone.
    void semConexaoSoAviso() {
        // The first call builds the shared bench on the RF screen. Later tests reuse it.
        Bancada& b = bancada();
        // The screen is reached through the main window's RF button, the way a user opens it.
        b.principal->Botoes(Botao::RF)->click();
        RFs* t = b.tela();
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QStringLiteral("Testes de Comunicação \\ Processador com CI RF - Voltrace Tarsel"));
        QCOMPARE(t->btOn(4)->toolTip(), QStringLiteral("Power ON"));
        QCOMPARE(t->btPropriedades(0)->text(), QStringLiteral("Propriedades"));
        // Each radio's row, named as the program always named it, starts white: nothing judged.
        const QStringList fundos{"lbFundoBase", "lbFundoBlue", "lbFundoWifi", "lbFundoGps", "lbFundoNFC"};
        // Checks each of the TotalRadios rows: its object name, its label text and its starting
        // colour.
        for (int r = 0; r < RFsParse::TotalRadios; ++r) {
            QCOMPARE(t->lbFundo(r)->objectName(), fundos.at(r));
            QCOMPARE(t->lbFundo(r)->text(), RFsParse::Nome(r));
            QCOMPARE(corDaLinha(t, r), QColor(Qt::white));
        }
        // With no link, power-on sends nothing. It shows the disconnected notice, and no timer
        // starts, so no verdict will follow.
        t->btOn(0)->click();
        QVERIFY(t->lbAguarde()->isVisible());
        QCOMPARE(t->lbAguarde()->text(), QStringLiteral("Desconectado!"));
        QVERIFY(!t->Timer1().isActive());
        // Power-off without a link gives the notice without the exclamation mark.
        t->btOff(0)->click();
        QCOMPARE(t->lbAguarde()->text(), QStringLiteral("Desconectado"));
        // The notice is expected to hide on its own within five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!t->lbAguarde()->isVisible(), 5000);

        // The comparator widens the window and narrows it back.
        QWidget* janela = t->parentWidget();
        const int largura = janela->width();
        t->btComparador()->click();
        QVERIFY(t->FrameComparador()->isVisible());
        // (18540 - 13170) / 15 = 5370 / 15 = 358, the number of pixels the window must grow when
        // the comparator opens.
        QCOMPARE(janela->width() - largura, (18540 - 13170) / 15);
        t->btComparador()->click();
        QVERIFY(!t->FrameComparador()->isVisible());
        QCOMPARE(janela->width(), largura);

        // The RF values button opens the reference window.
        t->btTensoesRF()->click();
        // The RF values window is looked up in the main window, so it must now exist there.
        QVERIFY(b.principal->tela(NomeTela::RFs_Esq));
    }

    void placaSaudavel() {
        Bancada& b = bancada();
        // Reconnects the simulated phone as model A1778, which answers every radio normally.
        QVERIFY(b.religa(QStringLiteral("A1778")));
        RFs* t = b.abre();
        QVERIFY(t);

        // Power on: the buttons wait for the verdict, then the row turns green.
        t->btOn(0)->click();
        // The click starts the waiting timer and disables the button frame until a verdict
        // arrives.
        QVERIFY(t->Timer1().isActive());
        QVERIFY(!t->FrameBotoes()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(t->OK()->isVisible(), Espera);
        QCOMPARE(t->lbStatius()->text(), QStringLiteral("Baseband\nComunicação OK"));
        QCOMPARE(t->vereditoLinha(0), Veredito::Dentro);
        QCOMPARE(corDaLinha(t, 0), Verde);
        QVERIFY(t->lbStatus2()->isVisible());
        QVERIFY(!t->NO()->isVisible());
        QVERIFY(t->FrameBotoes()->isEnabled());
        QVERIFY(t->txtDados()->toPlainText().contains(QStringLiteral("BB_HSIC_RDY")));
        QVERIFY(!t->txtDados()->toPlainText().contains(Repita));

        // Powered on again, the radio says it is on already: still an answer.
        QTRY_VERIFY(b.principal->enlace().ocioso());
        // Each click waits first for an idle link, because a busy link only shows the wait message
        // and sends nothing.
        t->btOn(0)->click();
        // The OK mark is cleared as soon as the command goes out, so the next wait sees a new
        // verdict and not the old one.
        QVERIFY(!t->OK()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(t->OK()->isVisible(), Espera);
        QVERIFY(t->txtDados()->toPlainText().contains(QStringLiteral("Baseband is already powered on")));
        QCOMPARE(t->vereditoLinha(0), Veredito::Dentro);

        // NFC power-off sends its own command (the answer says so) and clears nothing else's row.
        QTRY_VERIFY(b.principal->enlace().ocioso());
        // Power-off for NFC goes out as a stockholm command. The answer shown proves which command
        // was sent.
        t->btOff(4)->click();
        QVERIFY(!t->OK()->isVisible());
        // Power-off clears the status text and judges nothing.
        QCOMPARE(t->lbStatius()->text(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(t->txtDados()->toPlainText().contains(QStringLiteral("stockholm: powered off")),
                                 Espera);
        // The baseband row's verdict survives an action on another radio.
        QCOMPARE(t->vereditoLinha(0), Veredito::Dentro);

        // Power-off on the green row turns it white.
        QTRY_VERIFY(b.principal->enlace().ocioso());
        t->btOff(0)->click();
        // The verdict resets to SemJuizo and the row turns white at the click, before any answer
        // comes back.
        QCOMPARE(t->vereditoLinha(0), Veredito::SemJuizo);
        QCOMPARE(corDaLinha(t, 0), QColor(Qt::white));
        QTRY_VERIFY_WITH_TIMEOUT(t->txtDados()->toPlainText().contains(QStringLiteral("baseband: powered off")),
                                 Espera);

        // Properties: the answer beside the known-good board's; nothing is judged.
        QTRY_VERIFY(b.principal->enlace().ocioso());
        // The comparator is opened first so that the saved reference answer shows beside the live
        // one.
        t->btComparador()->click();
        t->btPropriedades(1)->click();
        QTRY_VERIFY_WITH_TIMEOUT(t->txtDados()->toPlainText().contains(QStringLiteral("bluetooth properties:")),
                                 Espera);
        QVERIFY(t->txtComparador()->toPlainText().contains(QStringLiteral("bluetooth properties:")));
        // A properties request starts no waiting timer and produces no status, because nothing is
        // judged.
        QVERIFY(!t->Timer1().isActive());
        QCOMPARE(t->lbStatius()->text(), QString());
    }

    void radioQueNaoResponde() {
        Bancada& b = bancada();
        // The simulator option "radio-mudo" makes the radio chip time out while the phone itself
        // still answers.
        QVERIFY(b.religa(QStringLiteral("A1778"), {QStringLiteral("radio-mudo")}));
        RFs* t = b.abre();
        QVERIFY(t);
        t->btOn(2)->click();
        QTRY_VERIFY_WITH_TIMEOUT(t->NO()->isVisible(), Espera);
        QCOMPARE(t->lbStatius()->text(), QStringLiteral("Wifi\nSem Comunicação"));
        QCOMPARE(t->vereditoLinha(2), Veredito::Fora);
        // Grey marks a radio that failed, unlike white, which the silent-phone test expects.
        QCOMPARE(corDaLinha(t, 2), Cinza);
        QVERIFY(!t->OK()->isVisible());
        const QString dados = t->txtDados()->toPlainText();
        QVERIFY2(dados.contains(QStringLiteral("no response from the radio chip")), qPrintable(dados));
        // The advice closes the text after a blank line, as in the tables.
        QVERIFY2(dados.endsWith(QStringLiteral("\n\n") + Repita), qPrintable(dados));
        QVERIFY(t->FrameBotoes()->isEnabled());
    }

    void gpsRecusadoNoIP6EComparadorSegueAFamilia() {
        Bancada& b = bancada();
        // The saved IP 7 answer for gps --getinfo is replaced with a known text, so the comparator
        // shows exactly which family's row it read.
        teste::executaSql(b.pasta.banco(), QStringLiteral("update Dados set Dados = 'placa IP 7' where Aparelho = "
                                                          "'IP 7' and Comando = 'gps --getinfo'"));
        // Model A1549 makes the main window pick the "IP 6" family.
        QVERIFY(b.religa(QStringLiteral("A1549")));
        QCOMPARE(b.principal->ComboAparelhos()->currentText(), QStringLiteral("IP 6"));
        RFs* t = b.abre();
        QVERIFY(t);
        // Each of the three GPS buttons must show exactly the refusal dialog and send nothing: the
        // link stays idle, no timer starts, and the buttons stay enabled.
        for (QPushButton* botao : {t->btOn(3), t->btOff(3), t->btPropriedades(3)}) {
            // The dialog list is cleared before each button, so each check sees only that button's
            // box.
            b.dialogos.caixas.clear();
            botao->click();
            QCOMPARE(b.dialogos.textos(),
                     QStringList{QStringLiteral("Esse comando não funciona para IP6/6 Plus/6s/6s Plus")});
            QVERIFY(b.principal->enlace().ocioso());
            QVERIFY(!t->Timer1().isActive());
            QVERIFY(t->FrameBotoes()->isEnabled());
        }

        // Chosen by hand as "IP 7", the command goes out (the board, still an "IP 6", refuses it), and the saved
        // answer beside it follows the family.
        b.principal->ComboAparelhos()->setCurrentText(QStringLiteral("IP 7"));
        // With "IP 7" chosen the refusal no longer applies, so the command reaches the board. The
        // board, still an "IP 6", rejects it.
        t->btPropriedades(3)->click();
        QTRY_VERIFY_WITH_TIMEOUT(t->txtDados()->toPlainText().contains(QStringLiteral("Unknown Command: gps")), Espera);
        QCOMPARE(t->txtComparador()->toPlainText(), QStringLiteral("placa IP 7"));
        QTRY_VERIFY(b.principal->enlace().ocioso());
        // A family change alone refreshes the comparator from that family's saved answer, without
        // sending anything.
        b.principal->ComboAparelhos()->setCurrentText(QStringLiteral("IP 8"));
        QVERIFY(t->txtComparador()->toPlainText().contains(QStringLiteral("gps info:")));
    }

    // A phone that sends nothing back is no radio that failed: the row stays white, no mark shows, the
    // status says the phone did not answer, and the answer box keeps what came, without the advice to repeat.
    void telefoneMudo() {
        Bancada& b = bancada();
        // Puts the simulated phone into a state where it sends nothing back.
        QVERIFY(b.silencia());
        RFs* t = b.abre();
        QVERIFY(t);
        t->btOn(2)->click();
        QVERIFY(t->Timer1().isActive());
        // The timer stops by itself once the wait gives up, as in passoEspera.
        QTRY_VERIFY_WITH_TIMEOUT(!t->Timer1().isActive(), Espera);
        QCOMPARE(t->lbStatius()->text(), QStringLiteral("Wifi\nO aparelho não respondeu."));
        QCOMPARE(t->vereditoLinha(2), Veredito::SemResposta);
        QCOMPARE(corDaLinha(t, 2), QColor(Qt::white));
        QVERIFY(!t->OK()->isVisible());
        QVERIFY(!t->NO()->isVisible());
        QVERIFY(!t->lbStatus2()->isVisible());
        QVERIFY(!t->txtDados()->toPlainText().contains(Repita));
        QVERIFY(t->FrameBotoes()->isEnabled());
    }

    // Last: a language change closes the screen and the RF values beside it.
    void idiomaFechaAsDuasJanelas() {
        Bancada& b = bancada();
        // Disconnects first, so the language change acts on idle screens.
        QVERIFY(b.desconecta());
        QVERIFY(b.abre());
        QVERIFY(b.principal->abreTela(NomeTela::RFs_Esq));
        xIdioma janela(b.principal.get());
        // Button 2 picks English, as the titles checked below show.
        janela.btIdioma(2)->click();
        // Both the RF screen and the RF values window must close after the language change.
        QTRY_VERIFY(!b.tela());
        QTRY_VERIFY(!b.principal->tela(NomeTela::RFs_Esq));
        // The screen is opened again to check that its texts were rebuilt in English.
        RFs* t = b.abre();
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QStringLiteral("Communication Tests \\ Processor with IC RF - Voltrace Tarsel"));
        QCOMPARE(t->btTensoesRF()->text(), QStringLiteral("RF Voltage"));
        QCOMPARE(t->FrameComparador()->title(), QStringLiteral("Comparator: (Reference Device)"));
        // Reopening the values window through the main window also proves the old one is gone.
        auto* valores = qobject_cast<RFs_Esq*>(b.principal->abreTela(NomeTela::RFs_Esq));
        QVERIFY(valores);
        QCOMPARE(valores->windowTitle(), QStringLiteral("RF Voltage - Voltrace Tarsel"));
    }
    // Restores the shared bench after each test, so the screen tests start alike. During the table
    // tests no bench exists yet, so nothing runs.
    void cleanup() {
        if (m_bancada)
            QVERIFY(m_bancada->restaura());
    }
    // Destroys the shared bench once every test has run.
    void cleanupTestCase() { m_bancada.reset(); }

private:
    using Bancada = teste::BancadaTela<RFs>;
    // Null until the first screen test asks for it, so the table tests never build a main window.
    std::unique_ptr<Bancada> m_bancada;
    Bancada& bancada() {
        if (!m_bancada)
            m_bancada = std::make_unique<Bancada>(NomeTela::RFs);
        return *m_bancada;
    }
};

// QTEST_MAIN, not the GUI-less variant, because the screen tests create, click and grab widgets.
QTEST_MAIN(TesteRFs)
#include "tst_rfs.moc"
