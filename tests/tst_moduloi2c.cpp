// The I2C bus scan's rules without a window: the device table and its address keys, the judgement of a
// scan answer (malformed answers included), the bus buttons of each family and the buses the automatic
// scan visits, the diagram documents, the device list shipped in Config.tsl held against the simulator's
// healthy and faulty boards, and the failure notes from the stand-in server.

#include "Apoio.h"

#include "base/Familias.h"
#include "devicetests/ModuloI2C.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace tarsel;

using Botoes = QList<int>;

namespace {

// The first model number of each family's simulated board.
QString modeloDaFamilia(const QString& familia) {
    // A family not in the table gives an empty string from value().
    static const QHash<QString, QString> numeros{
        {QStringLiteral("IP 6"), QStringLiteral("A1549")},  {QStringLiteral("IP 6 Plus"), QStringLiteral("A1522")},
        {QStringLiteral("IP 6s"), QStringLiteral("A1633")}, {QStringLiteral("IP 6s Plus"), QStringLiteral("A1634")},
        {QStringLiteral("IP 7"), QStringLiteral("A1660")},  {QStringLiteral("IP 7 Plus"), QStringLiteral("A1661")},
        {QStringLiteral("IP 8"), QStringLiteral("A1863")},  {QStringLiteral("IP 8 Plus"), QStringLiteral("A1864")},
        {QStringLiteral("IP X"), QStringLiteral("A1865")},
    };
    return numeros.value(familia);
}

// What the simulated shell sends for one command line (echo, answer and prompt), as text.
QString respostaSimulada(const QString& modelo, const QString& comando, const QStringList& falhas = {}) {
    // Each fault is passed as its own --falha pair; --responde makes the simulator print its reply
    // to that one command and finish.
    QStringList args{QStringLiteral("--modelo"), modelo, QStringLiteral("--semente"), QStringLiteral("7")};
    for (const QString& f : falhas)
        args << QStringLiteral("--falha") << f;
    args << QStringLiteral("--responde") << comando;
    QProcess p;
    p.start(QStringLiteral(TARSEL_SIM), args);
    // A run longer than 30 s or a nonzero exit logs stderr and gives an empty string, which
    // callers check with isEmpty.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning() << "tarsel-sim" << args << p.readAllStandardError();
        return {};
    }
    // The program's delivery removes the command text from the answer.
    QString texto = QString::fromUtf8(p.readAllStandardOutput());
    // remove() drops every copy of the command text from the reply, not only the first.
    return texto.remove(comando);
}

// Page count of a PDF written by Qt: one "/Type /Page" object per page.
int paginasPdf(const QByteArray& pdf) {
    // The [^s] keeps "/Type /Pages", the page tree object, out of the count; it also needs one
    // more character after "/Page", so a match at the very end of the data would not count.
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page[^s]"));
    // fromLatin1 maps each byte to one character, so binary streams in the PDF cannot break the
    // search.
    return int(QString::fromLatin1(pdf).count(pagina));
}

} // namespace

class TesteModuloI2C : public QObject {
    Q_OBJECT
private slots:
    // Language 1 for the fixed texts; linhaResultado switches to other languages and restores this
    // one.
    void initTestCase() { globais().IdiomaAtual = 1; }

    // Each row gives a code, its NomeDispositivoI2C text, the ChaveEndereco key taken from that
    // text, and the Descricao taken from it.
    void dispositivo_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("descricao");
        // In every row the key is the three characters after the bus digit, and the description is
        // whatever follows the first dash: "0x1A-TRISTAR - U1700" gives "x1A" and "TRISTAR -
        // U1700".
        QTest::newRow("a bus 0 chip") << "001"
                                      << "0x1A-TRISTAR - U1700"
                                      << "x1A"
                                      << "TRISTAR - U1700";
        QTest::newRow("a bus 1 chip: the description keeps its inner dashes") << "105"
                                                                              << "1x75-TIGRIS - U2101"
                                                                              << "x75"
                                                                              << "TIGRIS - U2101";
        // The key keeps the blank that pads a one-digit address, so "0x8 -SAKONNET" gives "x8 ",
        // still three characters.
        QTest::newRow("a one-digit address keeps its blank in the key") << "017"
                                                                        << "0x8 -SAKONNET"
                                                                        << "x8 "
                                                                        << "SAKONNET";
        QTest::newRow("the same on bus 3") << "306"
                                           << "3x8 -SAKONNET"
                                           << "x8 "
                                           << "SAKONNET";
        QTest::newRow("a capital X stays in the key") << "207"
                                                      << "2X62-BACKLIGHT 2"
                                                      << "X62"
                                                      << "BACKLIGHT 2";
        // In "2x29ALS (LIGHT SENSING INTERFACE) - J1110" the first dash comes before J1110, so the
        // description is " J1110" with its leading blank.
        QTest::newRow("no dash after the address: the description starts at the first dash")
            << "205"
            << "2x29ALS (LIGHT SENSING INTERFACE) - J1110"
            << "x29"
            << " J1110";
        QTest::newRow("a name without a part number") << "201"
                                                      << "2x21-CONVOY"
                                                      << "x21"
                                                      << "CONVOY";
        QTest::newRow("a part number without a dash before it") << "304"
                                                                << "3x51-TOUCH / DISPLAY J5800"
                                                                << "x51"
                                                                << "TOUCH / DISPLAY J5800";
        QTest::newRow("the last code of the table") << "702"
                                                    << "7x1A-HYDRA - U6300"
                                                    << "x1A"
                                                    << "HYDRA - U6300";
        // A code with no table entry gives an empty text, and the key and description of an empty
        // text are empty too.
        QTest::newRow("a code of a bus without chips") << "501"
                                                       << ""
                                                       << ""
                                                       << "";
        // The lookup is exact: "105 " with a trailing blank does not match "105".
        QTest::newRow("a code with a blank after it is another code") << "105 "
                                                                      << ""
                                                                      << ""
                                                                      << "";
        QTest::newRow("four digits") << "1050"
                                     << ""
                                     << ""
                                     << "";
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "";
    }
    void dispositivo() {
        QFETCH(QString, codigo);
        QFETCH(QString, texto);
        QFETCH(QString, chave);
        QFETCH(QString, descricao);
        QCOMPARE(ModuloI2C::NomeDispositivoI2C(codigo), texto);
        QCOMPARE(ModuloI2C::ChaveEndereco(texto), chave);
        QCOMPARE(ModuloI2C::Descricao(texto), descricao);
    }

    void tabelaInteira() {
        // Every code: three digits, its bus first; its text starts with that bus and the address key.
        const QStringList codigos = ModuloI2C::CodigosConhecidos();
        // The table holds 46 codes, so adding or removing an entry changes this count.
        QCOMPARE(codigos.size(), 46);
        // Bus digit 0 to 7, x or X, then two upper-case hex digits or "8 ", then an optional dash,
        // which is the same three-character key the dispositivo rows show.
        static const QRegularExpression forma(QStringLiteral("^[0-7][xX]([0-9A-F]{2}|8 )-?"));
        for (const QString& c : codigos) {
            const QString t = ModuloI2C::NomeDispositivoI2C(c);
            // The first character of each text is the code's first digit, its bus.
            QVERIFY2(c.size() == 3 && t.startsWith(c.at(0)), qPrintable(c));
            QVERIFY2(forma.match(t).hasMatch(), qPrintable(t));
        }
    }

    void analisa_data() {
        QTest::addColumn<QStringList>("codigos");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QStringList>("presentes"); // the codes judged, "+" answering or "-" silent
        const QStringList bus1{"104", "105"};
        // 104's key is x74 and 105's is x75, so one line for each marks both as answering.
        QTest::newRow("every chip answers") << bus1 << "Scanning I2C bus 1...\n0x74 : ACK\n0x75 : ACK\n"
                                            << QStringList{"+104", "+105"};
        // There is no 0x75 line, so 105 is judged silent.
        QTest::newRow("one chip missing") << bus1 << "Scanning I2C bus 1...\n0x74 : ACK\nScan complete.\n"
                                          << QStringList{"+104", "-105"};
        QTest::newRow("addresses nobody listed change nothing") << bus1 << "0x10 : ACK\n0x48 : ACK\n0x75 : ACK\n"
                                                                << QStringList{"-104", "+105"};
        // "0x74 : A" still counts 104: the key text is enough, and the ACK after it is not needed.
        QTest::newRow("an answer cut before the second chip")
            << bus1 << "Scanning I2C bus 1...\n0x74 : A" << QStringList{"+104", "-105"};
        // A trailing "0x7" does not hold x75, so 105 is silent.
        QTest::newRow("an answer cut inside an address") << bus1 << "0x74 : ACK\n0x7" << QStringList{"+104", "-105"};
        // Unreadable bytes and a NUL character between the lines do not stop either key from being
        // found.
        QTest::newRow("garbage bytes before the lines") << bus1
                                                        << QString::fromUtf8("\xef\xbf\xbd\x01\x7f"
                                                                             "0x74 : ACK\n\xef\xbf\xbd") +
                                                               QChar(0) + "0x75 : ACK\n"
                                                        << QStringList{"+104", "+105"};
        QTest::newRow("garbage only") << bus1 << QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd\x01\x02")
                                      << QStringList{"-104", "-105"};
        // A refusal is still text, so both chips are judged, and both are silent.
        QTest::newRow("a refusal") << bus1 << "Unknown Command: i2c\n" << QStringList{"-104", "-105"};
        // Keys are matched with their case: "0x1a" does not hold x1A.
        QTest::newRow("lower-case hex is another text") << QStringList{"001"} << "0x1a : ACK\n" << QStringList{"-001"};
        QTest::newRow("a one-digit address needs its blank") << QStringList{"017"} << "0x8\n" << QStringList{"-017"};
        QTest::newRow("a one-digit address with its blank") << QStringList{"017"} << "0x8 : ACK\n"
                                                            << QStringList{"+017"};
        // "0x80: ACK" holds "x8" but not "x8 " with its blank, so 017 stays silent.
        QTest::newRow("0x80 is not 0x8") << QStringList{"017"} << "0x80: ACK\n" << QStringList{"-017"};
        QTest::newRow("X62 needs the capital X") << QStringList{"207"} << "0x62 : ACK\n" << QStringList{"-207"};
        QTest::newRow("X62 with the capital X") << QStringList{"207"} << "0X62 : ACK\n" << QStringList{"+207"};
        // "999" and the empty code have no table text, so they get no line; only 105 is judged.
        QTest::newRow("codes not in the table are left out, not taken as answering")
            << QStringList{"999", "105", ""} << "0x75 : ACK\n"
            << QStringList{"+105"};
        // Stored codes are trimmed before the lookup, unlike NomeDispositivoI2C, which rejects
        // "105 ".
        QTest::newRow("blanks around a stored code") << QStringList{" 105 "} << "0x75 : ACK\n" << QStringList{"+105"};
        QTest::newRow("six chips: all judged, in stored order")
            << QStringList{"002", "006", "011", "015", "007", "017"} << "0x8 : ACK\n0x1A : ACK\n0x50 : ACK\n"
            << QStringList{"+002", "-006", "-011", "-015", "+007", "+017"};
        // No codes means no lines, even though the answer holds an ACK.
        QTest::newRow("no chip listed") << QStringList{} << "0x48 : ACK\n" << QStringList{};
    }
    void analisa() {
        QFETCH(QStringList, codigos);
        QFETCH(QString, resposta);
        QFETCH(QStringList, presentes);
        // "+105": device 105 answered, "-105": it did not.
        QStringList esperado;
        // Each expected entry is the sign followed by the device's full table text, the form in
        // which LinhaJulgada::nome is compared.
        for (const QString& p : presentes)
            esperado << p.left(1) + ModuloI2C::NomeDispositivoI2C(p.mid(1));
        QStringList obtido;
        const LeituraJulgada leitura = ModuloI2C::Julga(codigos, resposta);
        for (const LinhaJulgada& d : leitura.linhas) {
            // Only the two verdicts Dentro and Fora may appear for these answers.
            QVERIFY(d.veredito == Veredito::Dentro || d.veredito == Veredito::Fora);
            obtido << (d.veredito == Veredito::Dentro ? QStringLiteral("+") : QStringLiteral("-")) + d.nome;
        }
        QCOMPARE(obtido, esperado);
        // None of these answers is blank, so none counts as no answer.
        QVERIFY(!leitura.semResposta);
        // com(Fora) must be empty exactly when no expected entry carries a "-".
        QCOMPARE(leitura.com(Veredito::Fora).isEmpty(), !presentes.join(QString()).contains(u'-'));
    }

    void semResposta_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("sem");
        // An empty answer, or one of only line ends or blanks, counts as no answer; a prompt or
        // garbage counts as an answer.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("line ends only") << "\r\n\r\n" << true;
        QTest::newRow("blanks") << "   \n" << true;
        QTest::newRow("a prompt alone is an answer") << "[0A1B2C3D:4E5F6071] :-) " << false;
        QTest::newRow("garbage is an answer") << QString::fromUtf8("\xef\xbf\xbd") << false;
    }
    void semResposta() {
        // Nothing from the phone judges no device, with the bus scan's own note; anything else judges them all.
        QFETCH(QString, resposta);
        QFETCH(bool, sem);
        const LeituraJulgada leitura = ModuloI2C::Julga({QStringLiteral("104"), QStringLiteral("105")}, resposta);
        QCOMPARE(leitura.semResposta, sem);
        // With no answer, neither of the two codes gets a line.
        QCOMPARE(leitura.linhas.size(), sem ? 0 : 2);
        QCOMPARE(leitura.notas, sem ? QStringList{QStringLiteral("O aparelho não respondeu à leitura do barramento.")}
                                    : QStringList{});
    }

    void linhaResultado_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("responde");
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("linha");
        // The line is two blanks, "0" with the key, " - ", the description, " - " and the status;
        // so "x8 " gives "0x8  -" with two blanks, and " J1110" gives "-  J1110".
        QTest::newRow("answering") << "105" << true << 1 << "  0x75 - TIGRIS - U2101 - Comunicação OK";
        QTest::newRow("silent") << "105" << false << 1 << "  0x75 - TIGRIS - U2101 - Sem Comunicação";
        QTest::newRow("the blank after the missing dash stays")
            << "205" << true << 1 << "  0x29 -  J1110 - Comunicação OK";
        QTest::newRow("a one-digit address keeps its blank")
            << "017" << true << 1 << "  0x8  - SAKONNET - Comunicação OK";
        QTest::newRow("in English") << "602" << false << 2
                                    << "  0x55 - SN45546 (CONECTOR BATERIA) - J3200 - No communication";
        QTest::newRow("in Spanish") << "702" << true << 3 << "  0x1A - HYDRA - U6300 - Comunicación OK";
    }
    void linhaResultado() {
        QFETCH(QString, codigo);
        QFETCH(bool, responde);
        QFETCH(int, idioma);
        QFETCH(QString, linha);
        globais().IdiomaAtual = quint8(idioma);
        const QString chave = ModuloI2C::ChaveEndereco(ModuloI2C::NomeDispositivoI2C(codigo));
        // An answer holding only the key text is enough to count as answering; "none" holds no
        // key, so the chip is silent.
        const LeituraJulgada leitura = ModuloI2C::Julga({codigo}, responde ? chave : QStringLiteral("none"));
        QCOMPARE(leitura.linhas.size(), 1);
        const QString obtido = ModuloI2C::LinhaResultado(leitura.linhas.first());
        // Restored before QCOMPARE, because a failing QCOMPARE returns from the test at once and
        // would leave the language changed for the tests after it.
        globais().IdiomaAtual = 1;
        QCOMPARE(obtido, linha);
    }

    void tituloBarramento_data() {
        QTest::addColumn<QString>("familia");
        QTest::addColumn<int>("barramento");
        QTest::addColumn<QString>("titulo");
        // Among these rows, only the IP 6, IP 6s and IP 7 families put a blank line before a bus
        // title.
        QTest::addColumn<bool>("linhaEmBranco");
        QTest::newRow("IP 6 bus 0") << "IP 6" << 0 << "  I2C 0" << true;
        QTest::newRow("IP 7 bus 3") << "IP 7" << 3 << "  I2C 3" << true;
        // Bus 4 of the IP 7 boards is titled "i2c AOP" in lower case, unlike the numbered "I2C n"
        // titles.
        QTest::newRow("IP 7 bus 4 is the AOP bus") << "IP 7" << 4 << "  i2c AOP" << true;
        QTest::newRow("IP 7 Plus bus 4 too") << "IP 7 Plus" << 4 << "  i2c AOP" << true;
        QTest::newRow("IP 8 bus 3") << "IP 8" << 3 << "  I2C 3" << false;
        QTest::newRow("IP 8 bus 4") << "IP 8" << 4 << "  i2c 0 AOP" << false;
        QTest::newRow("IP 8 Plus bus 5") << "IP 8 Plus" << 5 << "  i2c 1 AOP" << false;
        QTest::newRow("IP X bus 6") << "IP X" << 6 << "  i2c 0 SMC" << false;
        QTest::newRow("IP X bus 7") << "IP X" << 7 << "  i2c 1 SMC" << false;
        QTest::newRow("IP 6s bus 4 has no name of its own") << "IP 6s" << 4 << "  I2C 4" << true;
    }
    void tituloBarramento() {
        QFETCH(QString, familia);
        QFETCH(int, barramento);
        QFETCH(QString, titulo);
        QFETCH(bool, linhaEmBranco);
        QCOMPARE(ModuloI2C::TituloBarramento(familia, barramento), titulo);
        QCOMPARE(ModuloI2C::LinhaEmBrancoAntesDoTitulo(familia), linhaEmBranco);
    }

    void botoes_data() {
        QTest::addColumn<QString>("familia");
        // The reply that server page 53 gives when the family asks for it.
        QTest::addColumn<QString>("pagina53");
        QTest::addColumn<Botoes>("visiveis");
        QTest::addColumn<Botoes>("habilitados");
        QTest::addColumn<QStringList>("legendas");
        QTest::addColumn<bool>("perguntaServidor");
        QTest::addColumn<Botoes>("percurso");
        QTest::addColumn<bool>("mensagem");
        const QStringList numeros{"i2c 0", "i2c 1", "i2c 2", "i2c 3", "i2c 4", "i2c 5", "i2c 6", "i2c 7"};
        const QStringList aop7{"i2c 0", "i2c 1", "i2c 2", "i2c 3", "i2c AOP", "i2c 5", "i2c 6", "i2c 7"};
        const QStringList smc{"i2c 0", "i2c 1", "i2c 2", "i2c 3", "i2c 0 AOP", "i2c 1 AOP", "i2c 0 SMC", "i2c 1 SMC"};
        // In every row the scan visits exactly the buttons that are both visible and enabled: for
        // the IP 6 group that is visible {0,1,2} and enabled {0,1,2,4,5,6,7}, which gives {0,1,2}.
        for (const char* f : {"IP 6", "IP 6 Plus", "IP 6s", "IP 6s Plus"})
            QTest::addRow("%s: buses 0 to 2, ends with the message", f)
                << f << "S" << Botoes{0, 1, 2} << Botoes{0, 1, 2, 4, 5, 6, 7} << numeros << false << Botoes{0, 1, 2}
                << true;
        QTest::newRow("IP 7: bus 4 is AOP, 5 to 7 hidden")
            << "IP 7"
            << "N" << Botoes{0, 1, 2, 3, 4} << Botoes{0, 1, 2, 3, 4, 6, 7} << aop7 << false << Botoes{0, 1, 2, 3, 4}
            << true;
        // Only IP 7 Plus asks the server, and only for page 53; "S" enables bus 3.
        QTest::newRow("IP 7 Plus with page 53 on: bus 3 too")
            << "IP 7 Plus"
            << "S" << Botoes{0, 1, 2, 3, 4} << Botoes{0, 1, 2, 3, 4, 6, 7} << aop7 << true << Botoes{0, 1, 2, 3, 4}
            << true;
        QTest::newRow("IP 7 Plus with page 53 off: bus 3 skipped")
            << "IP 7 Plus"
            << "N" << Botoes{0, 1, 2, 3, 4} << Botoes{0, 1, 2, 4, 6, 7} << aop7 << true << Botoes{0, 1, 2, 4} << true;
        // An empty reply and a lower-case "s" both leave bus 3 disabled: only "S" enables it, so
        // the scan visits {0,1,2,4}.
        QTest::newRow("IP 7 Plus with the server unreachable (an empty page)")
            << "IP 7 Plus"
            << "" << Botoes{0, 1, 2, 3, 4} << Botoes{0, 1, 2, 4, 6, 7} << aop7 << true << Botoes{0, 1, 2, 4} << true;
        QTest::newRow("IP 7 Plus with a lower-case s")
            << "IP 7 Plus"
            << "s" << Botoes{0, 1, 2, 3, 4} << Botoes{0, 1, 2, 4, 6, 7} << aop7 << true << Botoes{0, 1, 2, 4} << true;
        // The IP 8 and IP X boards end the scan without the message.
        for (const char* f : {"IP 8", "IP 8 Plus"})
            QTest::addRow("%s: 1 and 5 off, ends at step 8 without the message", f)
                << f << "S" << Botoes{0, 1, 2, 3, 4, 5, 6, 7} << Botoes{0, 2, 3, 4, 6, 7} << smc << false
                << Botoes{0, 2, 3, 4, 6, 7} << false;
        QTest::newRow("IP X: 1 and 2 off") << "IP X"
                                           << "S" << Botoes{0, 1, 2, 3, 4, 5, 6, 7} << Botoes{0, 3, 4, 5, 6, 7} << smc
                                           << false << Botoes{0, 3, 4, 5, 6, 7} << false;
        // An unknown family shows and scans every bus, with numbered captions and no message.
        QTest::newRow("a family outside the list: every bus")
            << "IP 5"
            << "S" << Botoes{0, 1, 2, 3, 4, 5, 6, 7} << Botoes{0, 1, 2, 3, 4, 5, 6, 7} << numeros << false
            << Botoes{0, 1, 2, 3, 4, 5, 6, 7} << false;
    }
    void botoes() {
        QFETCH(QString, familia);
        QFETCH(QString, pagina53);
        QFETCH(Botoes, visiveis);
        QFETCH(Botoes, habilitados);
        QFETCH(QStringList, legendas);
        QFETCH(bool, perguntaServidor);
        QFETCH(Botoes, percurso);
        QFETCH(bool, mensagem);
        QList<int> perguntas;
        // The callback records each page number asked for and returns the row's reply.
        const ModuloI2C::BotoesI2C b = ModuloI2C::OcultaBotoes(familia, [&](int n) {
            perguntas << n;
            return pagina53;
        });
        Botoes v, h;
        QStringList l;
        for (int n = 0; n < ModuloI2C::Barramentos; ++n) {
            if (b[n].visivel)
                v << n;
            if (b[n].habilitado)
                h << n;
            l << b[n].legenda;
        }
        QCOMPARE(v, visiveis);
        QCOMPARE(h, habilitados);
        QCOMPARE(l, legendas);
        // The server is asked only for families whose rows expect it.
        QCOMPARE(perguntas, perguntaServidor ? QList<int>{53} : QList<int>{});
        const ModuloI2C::PercursoAuto p = ModuloI2C::PercorreAuto(b);
        QCOMPARE(p.barramentos, percurso);
        QCOMPARE(p.mensagemSemFalha, mensagem);
    }

    void passoAuto() {
        // The scan tick by tick on an "IP 6" board: three tests, then the skip that ends with the message.
        const ModuloI2C::BotoesI2C b = ModuloI2C::OcultaBotoes(QStringLiteral("IP 6"), {});
        int passo = 0;
        for (int n = 0; n < 3; ++n) {
            // ProximoPassoAuto moves passo past the bus it returns, so after three tests passo is
            // 3.
            const ModuloI2C::PassoAuto p = ModuloI2C::ProximoPassoAuto(b, passo);
            QCOMPARE(p.acao, ModuloI2C::PassoAuto::Acao::Testa);
            QCOMPARE(p.barramento, n);
            QCOMPARE(passo, n + 1);
        }
        // Bus 3 is hidden on an IP 6 board, so step 3 ends the scan, and it ends with the message,
        // as the PercorreAuto row does.
        const ModuloI2C::PassoAuto fim = ModuloI2C::ProximoPassoAuto(b, passo);
        QCOMPARE(fim.acao, ModuloI2C::PassoAuto::Acao::Termina);
        QVERIFY(fim.mensagemSemFalha);
        // A step out of range ends without the message instead of reading past the buttons.
        int fora = 9;
        QCOMPARE(ModuloI2C::ProximoPassoAuto(b, fora).acao, ModuloI2C::PassoAuto::Acao::Termina);
        int negativo = -1;
        QVERIFY(!ModuloI2C::ProximoPassoAuto(b, negativo).mensagemSemFalha);
    }

    void documento_data() {
        QTest::addColumn<QString>("familia");
        QTest::addColumn<QString>("documento");
        QTest::newRow("IP 6") << "IP 6"
                              << "xA8.pdf";
        QTest::newRow("IP 6 Plus") << "IP 6 Plus"
                                   << "xA8.pdf";
        QTest::newRow("IP 6s: five characters first") << "IP 6s"
                                                      << "xA9.pdf";
        QTest::newRow("IP 6s Plus") << "IP 6s Plus"
                                    << "xA9.pdf";
        QTest::newRow("IP 7 Plus") << "IP 7 Plus"
                                   << "xA10.pdf";
        QTest::newRow("IP 8") << "IP 8"
                              << "xA11.pdf";
        QTest::newRow("IP X shares the IP 8 document") << "IP X"
                                                       << "xA11.pdf";
        // A family with no document gives an empty name, and the reverse check below is skipped.
        QTest::newRow("another family has none") << "IP 5"
                                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void documento() {
        QFETCH(QString, familia);
        QFETCH(QString, documento);
        QCOMPARE(ModuloI2C::DocumentoDiagrama(familia), documento);
        // A document's family list must include every family that maps to it; IP X, for example,
        // must appear in the list for xA11.pdf.
        if (!documento.isEmpty())
            QVERIFY(ModuloI2C::FamiliasDoDocumento(documento).contains(familia));
    }

    void documentosConstruidos() {
        // The build draws one page per family of each document into the program folder.
        QCOMPARE(ModuloI2C::Documentos(), QStringList({"xA8.pdf", "xA9.pdf", "xA10.pdf", "xA11.pdf"}));
        for (const QString& d : ModuloI2C::Documentos()) {
            // TARSEL_PASTA_BIN names the program folder where the build writes the documents.
            QFile f(QStringLiteral(TARSEL_PASTA_BIN "/") + d);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
            const QByteArray pdf = f.readAll();
            QVERIFY2(pdf.startsWith("%PDF-"), qPrintable(d));
            // The page count must equal the number of families the document lists.
            QCOMPARE(paginasPdf(pdf), int(ModuloI2C::FamiliasDoDocumento(d).size()));
        }
    }

    void listaDeCadaFamilia_data() {
        QTest::addColumn<QString>("familia");
        // One row for each family FamiliasModelo returns.
        for (const QString& f : FamiliasModelo())
            QTest::newRow(qPrintable(f)) << f;
    }
    void listaDeCadaFamilia() {
        // Every listed chip of the shipped data is a known code on a bus the board's scan visits, and the
        // simulator's healthy board answers for all of them; with the missing-device fault exactly one
        // chip of the family goes silent.
        QFETCH(QString, familia);
        teste::PastaPrograma pasta;
        // Every page question answers "S", so bus 3 of IP 7 Plus is enabled and visited.
        const ModuloI2C::BotoesI2C b = ModuloI2C::OcultaBotoes(familia, [](int) { return QStringLiteral("S"); });
        const QList<int> visitados = ModuloI2C::PercorreAuto(b).barramentos;
        // MapaFamilia gives each bus that has chips for the family, with its codes.
        const QMap<int, QStringList> mapa = ModuloI2C::MapaFamilia(familia);
        QVERIFY(!mapa.isEmpty());
        int silenciosos = 0;
        for (auto it = mapa.cbegin(); it != mapa.cend(); ++it) {
            QVERIFY2(visitados.contains(it.key()), qPrintable(QString::number(it.key())));
            QVERIFY2(it.value().size() <= ModuloI2C::VagasIcone || (familia.startsWith(QLatin1String("IP 7"))),
                     "only the IP 7 boards carry more chips on one bus than there are marks");
            for (const QString& c : it.value()) {
                QVERIFY2(!ModuloI2C::NomeDispositivoI2C(c).isEmpty(), qPrintable(c));
                // Each code's first digit is the bus it is listed under.
                QCOMPARE(c.left(1).toInt(), it.key());
            }
            // The same bus command is sent to the simulator for the healthy run and for the faulty
            // run.
            const QString comando = ModuloI2C::Comando(it.key());
            const QString saudavel = respostaSimulada(modeloDaFamilia(familia), comando);
            QVERIFY(!saudavel.isEmpty());
            const LeituraJulgada bons = ModuloI2C::Julga(it.value(), saudavel);
            // On the healthy board every listed chip gets a line, and aprovada() holds.
            QCOMPARE(bons.linhas.size(), it.value().size());
            QVERIFY2(bons.aprovada(), qPrintable(saudavel));
            // With the i2c-ausente fault, the silent chips are summed over all the family's buses.
            const QString falha = respostaSimulada(modeloDaFamilia(familia), comando, {QStringLiteral("i2c-ausente")});
            silenciosos += int(ModuloI2C::Julga(it.value(), falha).com(Veredito::Fora).size());
        }
        QCOMPARE(silenciosos, 1);
    }

    void dispositivosNaOrdemGravada() {
        teste::PastaPrograma pasta;
        // Codes come back in stored order, not in numeric order.
        QCOMPARE(ModuloI2C::Dispositivos(QStringLiteral("IP 7"), 0),
                 QStringList({"002", "006", "011", "015", "007", "017"}));
        // The family is matched without regard to case, as every text column is; a quote is only a value.
        QCOMPARE(ModuloI2C::Dispositivos(QStringLiteral("ip 8"), 7), QStringList({"702"}));
        QCOMPARE(ModuloI2C::Dispositivos(QStringLiteral("IP 7' or '1'='1"), 0), QStringList());
        // IP X has no chips listed on bus 5.
        QCOMPARE(ModuloI2C::Dispositivos(QStringLiteral("IP X"), 5), QStringList());
        // "1" as a pattern is the first digit only: bus 1 never picks up a code such as "010".
        teste::executaSql(pasta.banco(), QStringLiteral("insert into i (Aparelho, ID) values ('IP 6', '010')"));
        QVERIFY(!ModuloI2C::Dispositivos(QStringLiteral("IP 6"), 1).contains(QStringLiteral("010")));
    }

    void quebraLinhas_data() {
        QTest::addColumn<QString>("notas");
        QTest::addColumn<QString>("texto");
        // Only the lower-case "<br>" becomes CRLF.
        QTest::newRow("two lines") << "a<br>b"
                                   << "a\r\nb";
        QTest::newRow("a break at the end") << "a<br>"
                                            << "a\r\n";
        QTest::newRow("capitals are not a break") << "a<BR>b"
                                                  << "a<BR>b";
        QTest::newRow("empty") << ""
                               << "";
    }
    void quebraLinhas() {
        QFETCH(QString, notas);
        QFETCH(QString, texto);
        QCOMPARE(ModuloI2C::QuebraLinhas(notas), texto);
    }

    void notasDoServidor() {
        teste::ServidorTeste servidor;
        QVERIFY2(servidor.pronto(), qPrintable(servidor.erro()));
        teste::PastaPrograma pasta;
        // Points the temporary database's server at the test server, where NotasFalha fetches its
        // notes.
        teste::executaSql(pasta.banco(), QStringLiteral("update Tools set Servidor = '%1'").arg(servidor.base()));
        // The third argument picks the language, as these results show: 1 gives the Portuguese
        // text for bus 1 and 2 gives English.
        const QString pt = ModuloI2C::NotasFalha(QStringLiteral("IP 7 Plus"), 1, 1);
        QVERIFY2(pt.startsWith(QStringLiteral("Meça SDA e SCL do barramento 1")), qPrintable(pt));
        // The server's <br> breaks arrive turned into CRLF, as QuebraLinhas does.
        QVERIFY(pt.contains(QStringLiteral("\r\n")));
        QVERIFY(!pt.contains(QStringLiteral("<br>")));
        QVERIFY(ModuloI2C::NotasFalha(QStringLiteral("IP 8"), 6, 2).contains(QStringLiteral("Battery connector")));
        // IP 6 bus 4 has no notes, and the result is an empty string rather than an error.
        QVERIFY(ModuloI2C::NotasFalha(QStringLiteral("IP 6"), 4, 1).isEmpty());

        // The server down: no notes, no wait beyond the refused connection.
        teste::executaSql(pasta.banco(),
                          QStringLiteral("update Tools set Servidor = '%1'").arg(teste::ServidorFechado()));
        // With a refused connection, the notes are empty.
        QVERIFY(ModuloI2C::NotasFalha(QStringLiteral("IP 7"), 1, 1).isEmpty());
    }
};

QTEST_MAIN(TesteModuloI2C)
#include "tst_moduloi2c.moc"
