// The connect button and the check that a phone answers, against the simulated BOX.

#include "Apoio.h"

#include "base/Dialogos.h"
#include "base/DialogosRoteiro.h"
#include "base/Globais.h"
#include "base/Traducao.h"
#include "link/Conexao.h"
#include "link/Enlace.h"
#include "link/ErroSerial.h"
#include "link/Identificacao.h"
#include "link/MapaPortas.h"
#include "link/PainelConexao.h"

#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QtTest>

using namespace tarsel;

namespace {

using teste::PainelGravado;

// The main window's title; the constructor puts it into the globals, and the tests compare
// enlace.titulo() with it once a check ends, whether the link connected or failed.
const QString Titulo = QStringLiteral("Voltrace Tarsel v.2.42");

// The main window's part of the link, as the program wires it.
struct Bancada {
    teste::PastaPrograma pasta{false};
    DialogosRoteiro caixas;
    PainelGravado painel;
    Enlace enlace;
    // Members are built in declaration order, so enlace and painel exist before identificacao and
    // conexao take references to them; declaring these two above enlace or painel would hand them
    // objects not yet constructed.
    Identificacao identificacao{enlace, painel};
    Conexao conexao{enlace, identificacao, painel};

    // Sets what every test relies on: language 1, the main title, and a port-text hook that reads
    // painel.porta at each call, so a test that writes painel.porta after construction changes the
    // port the program sees.
    explicit Bancada(int porta) {
        auto& g = globais();
        g.IdiomaAtual = 1;
        g.TituloPrincipal = Titulo;
        g.textoPorta = [this] { return painel.porta; };
        painel.porta = QString::number(porta);
        enlace.defineModeloBox(QStringLiteral("1"));
    }
    // The hook captures this, so it is cleared here; left in place it would point into a destroyed
    // Bancada when a later test reads the port.
    ~Bancada() { globais().textoPorta = nullptr; }

    QString caminho() const { return pasta.caminho(); }
    // The check and any re-reading are over.
    bool parado() const {
        // The tests read status "0" as Desconectado and "1" as Conectado; "2" (connecting) and "3"
        // (a running command) make this false. Example: right after a click the status is "2" and
        // TimerValidaPorta runs, so this stays false until the check settles.
        const QString& s = enlace.Status();
        return (s == QLatin1String("0") || s == QLatin1String("1")) && !conexao.TimerValidaPorta().isActive() &&
               !identificacao.TimerVerificaVersao().isActive();
    }
};

// Builds the expected box texts from message keys with the current language and port, so a
// comparison follows whatever IdiomaAtual and port the test has set; an empty key list gives an
// empty list, matching a run with no box.
QStringList textos(const QStringList& chaves) {
    QStringList t;
    for (const QString& c : chaves)
        t << MontaMensagem(c, globais().IdiomaAtual, globais().portaAtual())->texto;
    return t;
}

// The two boxes, in this order, of a connection that succeeds but cannot name the model; used by
// the conexao rows for an unknown number, a missing driver and Not Found.
const QStringList Avisos{QStringLiteral("MSG_ERRO_NAND"), QStringLiteral("MSG_SELECIONE_MODELO")};
// The one box of a port where no phone answers: what went wrong, then the steps that put it right.
QStringList semResposta() {
    const quint8 idioma = globais().IdiomaAtual;
    const QString porta = globais().portaAtual();
    const auto falha = MontaMensagem(QStringLiteral("MSG_PORTA_NAO_RESPONDE"), idioma, porta);
    const auto passos = MontaMensagem(QStringLiteral("MSG_PORTA"), idioma, porta);
    // One string, not two: the failure text, a blank line, the steps' title with its edge blanks
    // trimmed, another blank line, then the steps' text. The list holds one entry because the
    // program shows a single box.
    return {falha->texto + QStringLiteral("\r\n\r\n") + passos->titulo.trimmed() + QStringLiteral("\r\n\r\n") +
            passos->texto};
}

} // namespace

// Each test builds its own Bancada and, where needed, its own simulated phone on m_porta, so no
// link state passes from one test to the next.
class TstConexao : public QObject {
    Q_OBJECT

    int m_porta = 0;

private slots:
    // Each test has its own program folder; the numbers only have to stay usable (16 at most).
    void init() { m_porta = m_porta % Conexao::MaiorPortaUsavel + 1; }

    // Port texts with no usable whole number: empty, blanks only, letters, a number followed by
    // letters, and a named port.
    void textoDePortaSemNumero_data() {
        QTest::addColumn<QString>("texto");
        QTest::newRow("an empty port list") << QString();
        QTest::newRow("blanks only") << QStringLiteral("   ");
        QTest::newRow("letters") << QStringLiteral("abc");
        QTest::newRow("a number with letters after it") << QStringLiteral("3a");
        QTest::newRow("the port's name instead of its number") << QStringLiteral("COM3");
    }
    void textoDePortaSemNumero() {
        QFETCH(QString, texto);
        Bancada b(m_porta);
        b.painel.porta = texto;
        // With no number the click ends at once: exactly one SEM_PORTA box, status "0", no port
        // opened and recargas left at 0, unlike the failed opens below where it becomes 1.
        b.conexao.clique();
        QCOMPARE(b.caixas.textos(), textos({QStringLiteral("SEM_PORTA")}));
        QCOMPARE(b.enlace.Status(), QStringLiteral("0"));
        QVERIFY(!b.enlace.portaAberta());
        QCOMPARE(b.painel.recargas, 0);
        QCOMPARE(b.painel.legenda, QStringLiteral("Conectar"));
    }

    // Ports 17, 20 and 30 in languages 1, 2 and 3; only the Sim answer adds page 3 to
    // painel.paginas, while Nao and Cancelar add none.
    void portaAcimaDe16_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("idioma");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QList<int>>("paginas");
        QTest::newRow("the first port above 16, in Portuguese: yes opens the help video page")
            << QStringLiteral("17") << 1 << int(Dialogos::Resposta::Sim) << QList<int>{3};
        QTest::newRow("a port the refresh icon picked, in English: no opens nothing")
            << QStringLiteral("20") << 2 << int(Dialogos::Resposta::Nao) << QList<int>();
        QTest::newRow("the last port of the list, in Spanish: cancel opens nothing")
            << QStringLiteral("30") << 3 << int(Dialogos::Resposta::Cancelar) << QList<int>();
    }
    void portaAcimaDe16() {
        QFETCH(QString, texto);
        QFETCH(int, idioma);
        QFETCH(int, resposta);
        QFETCH(QList<int>, paginas);
        Bancada b(m_porta);
        // Set after the Bancada is built, because its constructor sets IdiomaAtual to 1 and would
        // undo an earlier assignment.
        globais().IdiomaAtual = quint8(idioma);
        // A real port there: it must stay closed all the same.
        teste::Simulador sim(b.caminho(), texto.toInt());
        QVERIFY2(sim.pronto(), qPrintable(sim.erro()));
        b.painel.porta = texto;
        // The answer is queued before the click, since the box shown inside clique takes its
        // answer from this queue.
        b.caixas.respostas.enqueue(Dialogos::Resposta(resposta));
        b.conexao.clique();
        QCOMPARE(b.caixas.caixas.size(), 1);
        const auto& c = b.caixas.caixas.first();
        QCOMPARE(c.icone, Dialogos::Icone::Informacao);
        QCOMPARE(c.titulo, Traduz(QStringLiteral("Porta Serial COM")));
        // Both sides come from Traduz; the next check keeps an empty translation on both sides
        // from passing as equal.
        QCOMPARE(c.texto, Traduz(QStringLiteral("Porta 16")));
        QVERIFY(!c.texto.isEmpty());
        QCOMPARE(c.botoes, Dialogos::Botoes::SimNaoCancelar);
        // Only the Sim row expects a page; in every row the port stays closed and the status "0",
        // even though a simulator serves that port number.
        QCOMPARE(b.painel.paginas, paginas);
        QVERIFY(!b.enlace.portaAberta());
        QCOMPARE(b.enlace.Status(), QStringLiteral("0"));
    }

    // Whatever the port list shows by then, a click while connected closes the link.
    void desconectaComOutraPortaNaLista_data() {
        QTest::addColumn<QString>("texto");
        QTest::newRow("the refresh icon picked a port above 16") << QStringLiteral("20");
        QTest::newRow("the port list is empty") << QString();
        QTest::newRow("the port list holds no number") << QStringLiteral("COM3");
    }
    // Connects first and waits for status "1", then puts the row's text in the port list; the
    // click while connected disconnects without any box, turns the lamp white, clears the model
    // and opens no page.
    void desconectaComOutraPortaNaLista() {
        QFETCH(QString, texto);
        Bancada b(m_porta);
        teste::Simulador sim(b.caminho(), m_porta);
        QVERIFY2(sim.pronto(), qPrintable(sim.erro()));
        b.conexao.clique();
        QTRY_VERIFY_WITH_TIMEOUT(b.parado(), 15000);
        QCOMPARE(b.enlace.Status(), QStringLiteral("1"));

        b.painel.porta = texto;
        b.conexao.clique();
        QCOMPARE(b.caixas.textos(), QStringList());
        QCOMPARE(b.enlace.Status(), QStringLiteral("0"));
        QVERIFY(!b.enlace.portaAberta());
        QCOMPARE(b.painel.legenda, QStringLiteral("Conectar"));
        QCOMPARE(b.painel.lampada, QStringLiteral("Branco"));
        QCOMPARE(b.painel.modelo, QString());
        QCOMPARE(b.painel.paginas, QList<int>());
    }

    void cliqueIgnoradoEnquantoOcupado_data() {
        QTest::addColumn<QString>("status");
        QTest::newRow("while connecting") << QStringLiteral("2");
        QTest::newRow("while a command runs") << QStringLiteral("3");
    }
    // The status is forced to "2" or "3" with no phone behind it; the click must show nothing and
    // leave the status as it was set.
    void cliqueIgnoradoEnquantoOcupado() {
        QFETCH(QString, status);
        Bancada b(m_porta);
        b.painel.porta.clear(); // would otherwise ask for a port
        b.enlace.defineEstado(EstadoEnlace(status.toInt()));
        b.conexao.clique();
        QVERIFY(b.caixas.caixas.isEmpty());
        QCOMPARE(b.enlace.Status(), status);
        QCOMPARE(b.painel.legenda, QStringLiteral("Conectar"));
    }

    // Port 5 with different things behind its link name, plus port 0; the last column is the
    // message key the single box must carry.
    void portaQueNaoAbre_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("alvo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("no device under that number")
            << QStringLiteral("5") << QString() << QStringLiteral("MSG_PORTA_INVALIDA");
        QTest::newRow("an unplugged adapter's dangling link")
            << QStringLiteral("5") << QStringLiteral("/nao/existe") << QStringLiteral("MSG_PORTA_INVALIDA");
        QTest::newRow("a link to a file that is no serial device")
            << QStringLiteral("5") << QStringLiteral("@arquivo") << QStringLiteral("MSG_PORTA_INVALIDA");
        QTest::newRow("port 0") << QStringLiteral("0") << QString() << QStringLiteral("MSG_PORTA_INVALIDA");
        QTest::newRow("a port held by another program")
            << QStringLiteral("5") << QStringLiteral("@ocupada") << QStringLiteral("MSG_PORTA_EM_USO");
        // The line reports both as a permission error; only this one is fixed by the dialout group.
        QTest::newRow("a device node the user may not open")
            << QStringLiteral("5") << QStringLiteral("@semacesso") << QStringLiteral("MSG_PORTA_SEM_ACESSO");
    }
    // Each row builds what sits behind the link name CaminhoPorta gives: "@ocupada" a simulator
    // whose port another QSerialPort holds open, "@semacesso" a simulator whose resolved device
    // has every permission removed, "@arquivo" a link to a plain file, any other non-empty target
    // a link to that path, and an empty one nothing.
    void portaQueNaoAbre() {
        QFETCH(QString, texto);
        QFETCH(QString, alvo);
        QFETCH(QString, mensagem);
        Bancada b(m_porta);
        b.painel.porta = texto;
        std::unique_ptr<teste::Simulador> sim;
        QSerialPort outro;
        const QString link = MapaPortas::CaminhoPorta(texto.toInt(), b.caminho());
        if (alvo == QLatin1String("@ocupada")) {
            sim = std::make_unique<teste::Simulador>(b.caminho(), texto.toInt());
            QVERIFY2(sim->pronto(), qPrintable(sim->erro()));
            outro.setPortName(link);
            QVERIFY(outro.open(QIODevice::ReadWrite));
        } else if (alvo == QLatin1String("@semacesso")) {
            sim = std::make_unique<teste::Simulador>(b.caminho(), texto.toInt());
            QVERIFY2(sim->pronto(), qPrintable(sim->erro()));
            // Permissions are cleared on the canonical path, the device the link resolves to, not
            // on the link itself.
            QVERIFY(QFile::setPermissions(QFileInfo(link).canonicalFilePath(), QFileDevice::Permissions()));
        } else if (alvo == QLatin1String("@arquivo")) {
            QFile f(b.pasta.arquivo(QStringLiteral("comum")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(QFile::link(f.fileName(), link));
        } else if (!alvo.isEmpty()) {
            QVERIFY(QFile::link(alvo, link));
        }
        {
            // The click runs while semPasse lives; it is destroyed at the closing brace, before
            // any result is checked.
            teste::SemPassePermissoes semPasse;
            QVERIFY(semPasse.valido());
            b.conexao.clique();
        }
        const QStringList esperado = textos({mensagem});
        QCOMPARE(b.caixas.textos(), esperado);
        QVERIFY(esperado.first().contains(texto)); // the message names the port
        // Every failed open raises recargas to exactly 1 and neither moves the status off "0" nor
        // leaves the check timer running.
        QCOMPARE(b.painel.recargas, 1);
        QCOMPARE(b.enlace.Status(), QStringLiteral("0"));
        QVERIFY(!b.enlace.portaAberta());
        QVERIFY(!b.conexao.TimerValidaPorta().isActive());
        QCOMPARE(b.painel.legenda, QStringLiteral("Conectar"));
        QCOMPARE(b.painel.lampada, QStringLiteral("Branco"));
    }

    // A connection to the simulated phone until the check and the identification are over.
    void conexao_data() {
        // Columns: the simulated model number, the simulator's failure options, the model label
        // the panel must show, the family it must show, and the message keys of the boxes
        // expected.
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QStringList>("falhas");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("aparelho");
        QTest::addColumn<QStringList>("caixas");

        QTest::newRow("a known phone connects with its model and family")
            << QStringLiteral("A1778") << QStringList() << "A1778"
            << "IP 7" << QStringList();
        QTest::newRow("an IP X phone") << QStringLiteral("A1865") << QStringList() << "A1865"
                                       << "IP X" << QStringList();
        // An unknown number still connects: the label comes wrapped in asterisks, "*A2111*", the
        // family is IP 6, and both Avisos boxes appear.
        QTest::newRow("a number outside the table connects and asks for the model")
            << QStringLiteral("A2111") << QStringList() << "*A2111*"
            << "IP 6" << Avisos;
        QTest::newRow("a refused first query is read again")
            << QStringLiteral("A1688") << QStringList{QStringLiteral("recusa-modelo-uma-vez")} << "A1688"
            << "IP 6s" << QStringList();
        // A shell that always refuses leaves the label "..." and family IP 6 with no box, while a
        // single refusal, in the row above, still yields the real model.
        QTest::newRow("a query the shell always refuses is tried once more, then left")
            << QStringLiteral("A1778") << QStringList{QStringLiteral("recusa-modelo")} << "..."
            << "IP 6" << QStringList();
        QTest::newRow("a missing driver connects and asks for the model")
            << QStringLiteral("A1778") << QStringList{QStringLiteral("driver-ausente")} << ""
            << "IP 6" << Avisos;
        QTest::newRow("Not Found connects and asks for the model after the re-reading")
            << QStringLiteral("A1778") << QStringList{QStringLiteral("nao-encontrado")} << "..."
            << "IP 6" << Avisos;
    }
    // The checks up to the second click run before any event is processed, so they see what the
    // click set at once: status "2", a yellow lamp and the check timer running.
    void conexao() {
        QFETCH(QString, modelo);
        QFETCH(QStringList, falhas);
        QFETCH(QString, rotulo);
        QFETCH(QString, aparelho);
        QFETCH(QStringList, caixas);

        Bancada b(m_porta);
        teste::Simulador sim(b.caminho(), m_porta, modelo, falhas);
        QVERIFY2(sim.pronto(), qPrintable(sim.erro()));
        b.conexao.clique();
        QCOMPARE(b.caixas.titulos(), QStringList());
        QCOMPARE(b.enlace.Status(), QStringLiteral("2"));
        QCOMPARE(b.enlace.textoStatus(), QStringLiteral("Conectando"));
        QCOMPARE(b.painel.legenda, QStringLiteral("Conectando"));
        QCOMPARE(b.painel.lampada, QStringLiteral("Amarelo"));
        QVERIFY(b.conexao.TimerValidaPorta().isActive());
        // Clicking again while connecting changes nothing.
        b.conexao.clique();
        QCOMPARE(b.enlace.Status(), QStringLiteral("2"));

        // The result settles only after the check and any re-reading stop: status "1", a green
        // lamp and one recorded connection.
        QTRY_VERIFY_WITH_TIMEOUT(b.parado(), 15000);
        QCOMPARE(b.enlace.Status(), QStringLiteral("1"));
        QCOMPARE(b.enlace.textoStatus(), QStringLiteral("Conectado"));
        QCOMPARE(b.painel.legenda, QStringLiteral("Desconectar"));
        QCOMPARE(b.painel.lampada, QStringLiteral("Verde"));
        QCOMPARE(b.painel.conexoes, 1);
        QCOMPARE(b.painel.modelo, rotulo);
        QCOMPARE(b.painel.aparelho, aparelho);
        QCOMPARE(b.caixas.textos(), textos(caixas));
        // The focus count follows the boxes: 1 when the model was asked for, 0 when the phone
        // named itself.
        QCOMPARE(b.painel.focos, caixas.isEmpty() ? 0 : 1);
        QCOMPARE(b.enlace.titulo(), Titulo);
        QVERIFY(b.enlace.portaAberta());
    }

    // A silent phone: the check runs to its end and gives up with one box, leaving the link as it
    // was before the click.
    void aparelhoQueNaoResponde() {
        Bancada b(m_porta);
        teste::Simulador sim(b.caminho(), m_porta, QStringLiteral("A1778"), {QStringLiteral("silencioso")});
        QVERIFY2(sim.pronto(), qPrintable(sim.erro()));
        int ticksLivres = 0;
        // Runs after the check's own tick: a tick in state "1" leaves it "1", or ends the check.
        connect(&b.conexao.TimerValidaPorta(), &QTimer::timeout, &b.conexao, [&] {
            if (b.enlace.Status() == QLatin1String("1") || !b.conexao.TimerValidaPorta().isActive())
                ++ticksLivres;
        });
        b.conexao.clique();
        QTRY_COMPARE_WITH_TIMEOUT(b.caixas.caixas.size(), 1, 10000);
        QCOMPARE(b.caixas.textos(), semResposta());
        // The title begins with two blanks and the comparison is exact.
        QCOMPARE(b.caixas.caixas.first().titulo, QStringLiteral("  Erro ao conectar"));
        // The silent phone gets exactly eleven counted ticks before the box is shown; a check that
        // gave up earlier or later fails here.
        QCOMPARE(ticksLivres, 11);
        QCOMPARE(b.enlace.Status(), QStringLiteral("0"));
        QCOMPARE(b.enlace.textoStatus(), QStringLiteral("Desconectado"));
        QVERIFY(!b.enlace.portaAberta());
        QVERIFY(!b.conexao.TimerValidaPorta().isActive());
        QCOMPARE(b.painel.legenda, QStringLiteral("Conectar"));
        QCOMPARE(b.painel.lampada, QStringLiteral("Branco"));
        QCOMPARE(b.painel.recargas, 1);
        QCOMPARE(b.enlace.txtComandos(), QString());
        QCOMPARE(b.enlace.titulo(), Titulo);
        // The validation counter is back at 0 and no connection is recorded, so the next connect
        // starts its count afresh.
        QCOMPARE(b.conexao.contadorValidacao(), 0);
        QCOMPARE(b.painel.conexoes, 0);
    }

    // Disconnects once the counter reaches 5, then connects again; if those five ticks carried
    // over, the new check would count fewer than the eleven a full check gets.
    void desconexaoNoMeioDaVerificacaoNaoEncurtaAProxima() {
        Bancada b(m_porta);
        teste::Simulador sim(b.caminho(), m_porta, QStringLiteral("A1778"), {QStringLiteral("silencioso")});
        QVERIFY2(sim.pronto(), qPrintable(sim.erro()));
        b.conexao.clique();
        QTRY_VERIFY_WITH_TIMEOUT(b.conexao.contadorValidacao() >= 5, 10000);
        b.conexao.clique(); // disconnect in state "1"
        QCOMPARE(b.enlace.Status(), QStringLiteral("0"));

        // Connected only after the disconnect, so ticks of the interrupted first check are not
        // counted.
        int ticksLivres = 0;
        // Runs after the check's own tick: a tick in state "1" leaves it "1", or ends the check.
        connect(&b.conexao.TimerValidaPorta(), &QTimer::timeout, &b.conexao, [&] {
            if (b.enlace.Status() == QLatin1String("1") || !b.conexao.TimerValidaPorta().isActive())
                ++ticksLivres;
        });
        b.conexao.clique();
        QTRY_COMPARE_WITH_TIMEOUT(b.caixas.caixas.size(), 1, 10000);
        QCOMPARE(ticksLivres, 11);
    }

    // No phone answering on the port, whether the line stays silent or brings noise instead of the
    // model number (asked twice): one box, the port closed, and the next connect works as usual.
    void semTelefoneQueResponda_data() {
        QTest::addColumn<QStringList>("falhas");
        QTest::addColumn<int>("consultas"); // model queries sent before giving up
        QTest::newRow("a silent BOX") << QStringList{QStringLiteral("silencioso")} << 1;
        QTest::newRow("garbage instead of the model number") << QStringList{QStringLiteral("lixo")} << 2;
    }
    void semTelefoneQueResponda() {
        QFETCH(QStringList, falhas);
        QFETCH(int, consultas);
        Bancada b(m_porta);
        auto sim = std::make_unique<teste::Simulador>(b.caminho(), m_porta, QStringLiteral("A1778"), falhas);
        QVERIFY2(sim->pronto(), qPrintable(sim->erro()));
        // Counts every command the link sends during the check, to match against the row's
        // consultas.
        QSignalSpy enviados(&b.enlace, &Enlace::enviado);
        b.conexao.clique();
        QTRY_VERIFY_WITH_TIMEOUT(b.parado() && b.enlace.Status() == QLatin1String("0"), 15000);
        QCOMPARE(b.caixas.textos(), semResposta());
        QCOMPARE(b.caixas.caixas.first().icone, Dialogos::Icone::Informacao);
        QCOMPARE(enviados.size(), consultas);
        QVERIFY(!b.enlace.portaAberta());
        QCOMPARE(b.enlace.textoStatus(), QStringLiteral("Desconectado"));
        QCOMPARE(b.enlace.titulo(), Titulo);
        QCOMPARE(b.painel.legenda, QStringLiteral("Conectar"));
        QCOMPARE(b.painel.lampada, QStringLiteral("Branco"));
        QCOMPARE(b.painel.modelo, QString());
        QCOMPARE(b.painel.recargas, 1);
        QCOMPARE(b.conexao.contadorValidacao(), 0);

        // A phone that answers, on the same number: connects at the first click, with no new box.
        sim = std::make_unique<teste::Simulador>(b.caminho(), m_porta, QStringLiteral("A1660"));
        QVERIFY2(sim->pronto(), qPrintable(sim->erro()));
        b.conexao.clique();
        QTRY_VERIFY_WITH_TIMEOUT(b.parado() && b.painel.lampada == QLatin1String("Verde"), 15000);
        QCOMPARE(b.painel.modelo, QStringLiteral("A1660"));
        QCOMPARE(b.enlace.Status(), QStringLiteral("1"));
        // Still one box: the successful connection adds none to the one the failure left.
        QCOMPARE(b.caixas.caixas.size(), 1);
    }

    void respostaDe40Ou41Caracteres_data() {
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<bool>("conecta");
        QTest::newRow("40 characters are not an answer") << 40 << false;
        QTest::newRow("41 characters are") << 41 << true;
    }
    // The silent phone never answers, so the test writes the console text itself once the status
    // is "1"; 41 characters end the check connected, 40 end it with the no-answer box, so an
    // answer must be longer than 40 characters.
    void respostaDe40Ou41Caracteres() {
        QFETCH(int, tamanho);
        QFETCH(bool, conecta);
        Bancada b(m_porta);
        teste::Simulador sim(b.caminho(), m_porta, QStringLiteral("A1778"), {QStringLiteral("silencioso")});
        QVERIFY2(sim.pronto(), qPrintable(sim.erro()));
        b.conexao.clique();
        QTRY_COMPARE(b.enlace.Status(), QStringLiteral("1"));
        b.enlace.defineConsole(QString(tamanho, QLatin1Char('x')));
        QTRY_VERIFY_WITH_TIMEOUT(!b.conexao.TimerValidaPorta().isActive(), 10000);
        if (conecta) {
            QCOMPARE(b.painel.lampada, QStringLiteral("Verde"));
            QCOMPARE(b.painel.legenda, QStringLiteral("Desconectar"));
            QCOMPARE(b.enlace.Status(), QStringLiteral("1"));
            QVERIFY(b.caixas.caixas.isEmpty());
        } else {
            QCOMPARE(b.caixas.textos(), semResposta());
            QCOMPARE(b.enlace.Status(), QStringLiteral("0"));
        }
    }

    // A1905 connects as family IP 8; a disconnect clears the model but keeps the family, and
    // reconnecting restores the model with no box.
    void desconectarEReconectar() {
        Bancada b(m_porta);
        teste::Simulador sim(b.caminho(), m_porta, QStringLiteral("A1905"));
        QVERIFY2(sim.pronto(), qPrintable(sim.erro()));
        b.conexao.clique();
        QTRY_VERIFY_WITH_TIMEOUT(b.parado(), 15000);
        QCOMPARE(b.painel.modelo, QStringLiteral("A1905"));

        b.conexao.clique();
        QVERIFY(!b.enlace.portaAberta());
        QCOMPARE(b.enlace.Status(), QStringLiteral("0"));
        QCOMPARE(b.enlace.textoStatus(), QStringLiteral("Desconectado"));
        QCOMPARE(b.painel.legenda, QStringLiteral("Conectar"));
        QCOMPARE(b.painel.lampada, QStringLiteral("Branco"));
        QCOMPARE(b.painel.modelo, QString());
        QCOMPARE(b.painel.aparelho, QStringLiteral("IP 8")); // the chosen family stays
        QVERIFY(!b.conexao.TimerValidaPorta().isActive());

        b.conexao.clique();
        QTRY_VERIFY_WITH_TIMEOUT(b.parado(), 15000);
        QCOMPARE(b.painel.lampada, QStringLiteral("Verde"));
        QCOMPARE(b.painel.modelo, QStringLiteral("A1905"));
        QVERIFY(b.caixas.caixas.isEmpty());
    }

    // The "desliga" simulator drops the line while answering a command; the link must report the
    // loss once, show one critical box titled "Nº 8020", deliver nothing to the screen that asked,
    // and still allow a fresh connection afterwards.
    void aparelhoQueDesligaNoMeioDaResposta() {
        Bancada b(m_porta);
        auto sim = std::make_unique<teste::Simulador>(b.caminho(), m_porta, QStringLiteral("A1778"),
                                                      QStringList{QStringLiteral("desliga")});
        QVERIFY2(sim->pronto(), qPrintable(sim->erro()));
        b.conexao.clique();
        QTRY_VERIFY_WITH_TIMEOUT(b.parado(), 15000);
        QCOMPARE(b.painel.lampada, QStringLiteral("Verde"));

        QSignalSpy perdida(&b.enlace, &Enlace::portaPerdida);
        int entregas = 0;
        // Counts replies routed to the PMU code; it must stay 0, both for the lost command and
        // after the next connection.
        b.enlace.roteador().registra(CodigosTela::PMU, [&](const Resposta&) { ++entregas; });
        QVERIFY(b.enlace.envia({QStringLiteral("pmuadc --read all"), CodigosTela::PMU}));
        QTRY_COMPARE_WITH_TIMEOUT(b.enlace.Status(), QStringLiteral("0"), 10000);
        QTRY_COMPARE(b.caixas.caixas.size(), 1);
        QCOMPARE(b.caixas.caixas.first().titulo, QStringLiteral("Nº 8020"));
        QCOMPARE(b.caixas.caixas.first().icone, Dialogos::Icone::Critico);
        QCOMPARE(perdida.size(), 1);
        QCOMPARE(entregas, 0);
        QVERIFY(!b.enlace.portaAberta());
        QCOMPARE(b.painel.lampada, QStringLiteral("Branco"));
        QCOMPARE(b.painel.legenda, QStringLiteral("Conectar"));
        QCOMPARE(b.painel.modelo, QString());
        // The pending request no longer names a screen, so no later reply is routed to PMU.
        QCOMPARE(b.enlace.pedidoEmCurso().TelaAtiva, CodigosTela::Nenhuma);
        // Waited for before a new simulator takes the same port number.
        QTRY_COMPARE(sim->processo().state(), QProcess::NotRunning);

        // A new phone on the same number connects as usual; the lost one left nothing behind.
        sim = std::make_unique<teste::Simulador>(b.caminho(), m_porta, QStringLiteral("A1660"));
        QVERIFY2(sim->pronto(), qPrintable(sim->erro()));
        b.conexao.clique();
        QTRY_VERIFY_WITH_TIMEOUT(b.parado(), 15000);
        QCOMPARE(b.painel.lampada, QStringLiteral("Verde"));
        QCOMPARE(b.painel.modelo, QStringLiteral("A1660"));
        QCOMPARE(entregas, 0); // the connection's query went to nobody
        QCOMPARE(b.caixas.caixas.size(), 1);
        QCOMPARE(perdida.size(), 1);
    }
};

// Needs no widgets: the Bancada drives the link without a window, and the QTRY waits still run the
// event loop that fires the timers and the link's reads.
QTEST_GUILESS_MAIN(TstConexao)
#include "tst_conexao.moc"
