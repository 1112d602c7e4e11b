// The command transaction on a real serial port: a pseudo-terminal whose other end the test plays,
// so that the test decides exactly which bytes are there at each poll.

#include "Apoio.h"
#include "base/Dialogos.h"
#include "base/DialogosRoteiro.h"
#include "base/ErroVB.h"
#include "base/Globais.h"
#include "base/Traducao.h"
#include "link/Enlace.h"
#include "link/ErroSerial.h"
#include "link/MapaPortas.h"
#include "link/Pedido.h"

#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

using namespace tarsel;

// The metatypes let these enums be QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(tarsel::FimResposta)
Q_DECLARE_METATYPE(tarsel::EstadoEnlace)

namespace {

// The device end of a pseudo-terminal, linked as ports/COM<n> of a program folder.
class Aparelho {
public:
    // The helper gives the descriptor of the device end, or a negative value on failure, and fills
    // in the program-side name that valido checks.
    Aparelho(const QString& pasta, int porta) { m_fd = tarsel::teste::AbreTerminalAparelho(pasta, porta, &m_escravo); }
    ~Aparelho() { desliga(); }

    bool valido() const { return m_fd >= 0 && !m_escravo.isEmpty(); }
    // All bytes go in one write, and a short write fails the running test. After a hang-up,
    // nothing is written.
    void envia(const QByteArray& dados) {
        if (m_fd >= 0)
            QCOMPARE(::write(m_fd, dados.constData(), dados.size()), ssize_t(dados.size()));
    }
    // Everything the program has written so far.
    QByteArray recebido() {
        // Reads until read gives zero or an error. The bytes are kept in m_recebido, so every call
        // returns all that was received since construction.
        char buf[4096];
        ssize_t n;
        while (m_fd >= 0 && (n = ::read(m_fd, buf, sizeof buf)) > 0)
            m_recebido.append(buf, n);
        return m_recebido;
    }
    // Hangs up: the program's side of the line goes dead.
    void desliga() {
        if (m_fd >= 0)
            ::close(m_fd);
        // Set to -1 so that a later desliga, envia or recebido, and the destructor, do nothing.
        m_fd = -1;
    }

private:
    int m_fd = -1;
    QString m_escravo;
    QByteArray m_recebido;
};

// The program title that the link must show again once it is free or disconnected.
const QString Titulo = QStringLiteral("Voltrace Tarsel v.2.42");
// The board's prompt line. Rows use it to end answers, or to show that the ordinary rule ignores
// it.
const QByteArray Prompt = "[0A1B2C3D:4E5F6071] :-) ";

// The text of a message in the current language, for comparing with the boxes that DialogosRoteiro
// collects.
QString textoMensagem(const QString& chave) {
    return MontaMensagem(chave, globais().IdiomaAtual, globais().portaAtual())->texto;
}

} // namespace

class TstEnlace : public QObject {
    Q_OBJECT

    QTemporaryDir m_pasta;
    // Starts at 0. init raises it before each test, so the first test uses port 1.
    int m_porta = 0;

    QString pasta() const { return m_pasta.path(); }

private slots:
    void initTestCase() {
        // The ports folder holds the COM<n> links that each Aparelho creates.
        QVERIFY(m_pasta.isValid());
        QDir(pasta()).mkpath(QStringLiteral("ports"));
    }

    void init() {
        auto& g = globais();
        // Each test starts in language 1 with the known title. Status texts such as "Comunicando"
        // are compared in that language.
        g.IdiomaAtual = 1;
        g.TituloPrincipal = Titulo;
        ++m_porta; // every test its own number: a lock left by a previous one cannot interfere
    }

    void modeloBoxDefineIntervaloELimite_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<int>("intervalo");
        QTest::addColumn<int>("limite");
        QTest::newRow("BOX model 1 polls every 100 ms, 200 times at most") << QStringLiteral("1") << 100 << 200;
        QTest::newRow("BOX model 2 polls every 500 ms, 100 times at most") << QStringLiteral("2") << 500 << 100;
        QTest::newRow("an unknown BOX model polls every 100 ms up to the counter's end")
            << QStringLiteral("G7") << 100 << 255;
        QTest::newRow("an empty BOX model is unknown too") << QString() << 100 << 255;
    }
    void modeloBoxDefineIntervaloELimite() {
        QFETCH(QString, modelo);
        QFETCH(int, intervalo);
        QFETCH(int, limite);
        Enlace e;
        // Model 2 is set first, so the row's model must replace both intervals and the limit
        // rather than keep what was there.
        e.defineModeloBox(QStringLiteral("2"));
        e.defineModeloBox(modelo);
        // Both timers get the model's interval.
        QCOMPARE(e.Timer1().interval(), intervalo);
        QCOMPARE(e.Timer2().interval(), intervalo);
        QCOMPARE(e.limiteLeituras(), limite);
    }

    void aberturaMapeiaOsErros_data() {
        QTest::addColumn<QString>("alvo");
        QTest::addColumn<int>("porta");
        QTest::addColumn<int>("numero");
        // 8002 is expected when there is no usable link for the number, including port 0.
        QTest::newRow("a port without a link is an invalid number") << QString() << 1 << 8002;
        QTest::newRow("a dangling link is an invalid number") << QStringLiteral("/nao/existe") << 1 << 8002;
        QTest::newRow("port 0 is an invalid number") << QString() << 0 << 8002;
        QTest::newRow("a regular file is not a usable device") << QStringLiteral("@arquivo") << 1 << 8012;
        QTest::newRow("a character device that is not a tty is not usable") << QStringLiteral("/dev/null") << 1 << 8012;
    }
    void aberturaMapeiaOsErros() {
        QFETCH(QString, alvo);
        QFETCH(int, porta);
        QFETCH(int, numero);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("ports"));
        // "@arquivo" is a token that is replaced by a real empty regular file in the temporary
        // folder.
        if (alvo == QLatin1String("@arquivo")) {
            alvo = dir.filePath(QStringLiteral("comum"));
            QFile f(alvo);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // An empty target leaves the port with no link at all.
        if (!alvo.isEmpty())
            QVERIFY(QFile::link(alvo, MapaPortas::CaminhoPorta(porta, dir.path())));
        Enlace e;
        try {
            e.abre(porta, dir.path());
            QFAIL("the port opened");
        } catch (const ErroVB& erro) {
            // Every row's failure is an ErroVB with its number and a nonempty description.
            QCOMPARE(erro.numero(), numero);
            QVERIFY(!erro.descricao().isEmpty());
        }
        // A failed open leaves the link without a port.
        QVERIFY(!e.portaAberta());
    }

    void portaPresaPorOutroProgramaEstaEmUso() {
        Aparelho a(pasta(), m_porta);
        QVERIFY(a.valido());
        // Another serial port object holds the same pseudo-terminal open.
        QSerialPort outro(MapaPortas::CaminhoPorta(m_porta, pasta()));
        QVERIFY(outro.open(QIODevice::ReadWrite));
        Enlace e;
        // The first call checks only that an exception is thrown. The call after it checks its
        // number.
        QVERIFY_THROWS_EXCEPTION(ErroVB, e.abre(m_porta, pasta()));
        try {
            e.abre(m_porta, pasta());
        } catch (const ErroVB& erro) {
            QCOMPARE(erro.numero(), ErroSerial::PortaEmUso);
        }
        outro.close();
        // Once the other holder closes, the same Enlace opens the port.
        e.abre(m_porta, pasta());
        QVERIFY(e.portaAberta());
    }

    void envioEscreveOComandoEIndicaComunicacao() {
        Aparelho a(pasta(), m_porta);
        // Bytes waiting before the open belong to nobody.
        a.envia("lixo de antes\n");
        Enlace e;
        e.defineModeloBox(QStringLiteral("1"));
        e.abre(m_porta, pasta());
        QSignalSpy titulo(&e, &Enlace::tituloMudou);
        // Before any request, the request in course names no screen.
        QCOMPARE(e.pedidoEmCurso().TelaAtiva, CodigosTela::Nenhuma);
        // Whatever the state: the connection's model query goes out before the link is idle.
        QVERIFY(e.EnviaComando({QStringLiteral("pmuadc --read all"), CodigosTela::PMU}));
        QCOMPARE(e.pedidoEmCurso().TelaAtiva, CodigosTela::PMU);
        // Status "3" is the communicating state, and textoStatus gives its name in language 1.
        QCOMPARE(e.Status(), QStringLiteral("3"));
        QCOMPARE(e.textoStatus(), QStringLiteral("Comunicando"));
        QCOMPARE(e.titulo(), Traduz(QStringLiteral("Comunicando")) + QStringLiteral("..."));
        // The title changes once, when the command goes out.
        QCOMPARE(titulo.size(), 1);
        QVERIFY(e.Timer1().isActive());
        // The command is written with a lone CR after it. The stale bytes were sent the other way
        // and play no part here.
        QTRY_COMPARE(a.recebido(), QByteArray("pmuadc --read all\r"));
        QSignalSpy entregue(&e, &Enlace::entregue);
        QVERIFY(entregue.wait());
        // The device sends no answer, so the delivered console holds only the CR LF of the first
        // poll, with no trace of the bytes from before the open.
        QCOMPARE(e.txtConsole(), QStringLiteral("\r\n"));
        QCOMPARE(e.txtComandos(), QStringLiteral("pmuadc --read all"));
    }

    void comandoVazioNaoEnviaNada() {
        Aparelho a(pasta(), m_porta);
        Enlace e;
        e.abre(m_porta, pasta());
        e.defineEstado(EstadoEnlace::Ocioso);
        // The empty command is refused before anything goes out: the status stays at idle, "1",
        // and no poll starts.
        QVERIFY(!e.envia({QString(), CodigosTela::IC}));
        QCOMPARE(e.Status(), QStringLiteral("1"));
        QVERIFY(!e.Timer1().isActive());
    }

    // The screens' road: a request goes out only while the link is idle; otherwise nothing changes.
    void envioSoComOEnlaceOcioso_data() {
        QTest::addColumn<EstadoEnlace>("estado");
        QTest::addColumn<bool>("sai");
        QTest::newRow("idle: it goes out") << EstadoEnlace::Ocioso << true;
        QTest::newRow("another command under way: refused") << EstadoEnlace::Comunicando << false;
        QTest::newRow("connecting: refused") << EstadoEnlace::Conectando << false;
        QTest::newRow("disconnected: refused") << EstadoEnlace::Desconectado << false;
    }
    // A previous command is set, so that a refusal can be seen leaving it in place.
    void envioSoComOEnlaceOcioso() {
        QFETCH(EstadoEnlace, estado);
        QFETCH(bool, sai);
        Aparelho a(pasta(), m_porta);
        Enlace e;
        e.abre(m_porta, pasta());
        e.defineEstado(estado);
        e.defineComando(QStringLiteral("anterior"));
        // The fourth field turns on the live copy, which EspelhoAtivo then shows.
        QCOMPARE(e.envia({QStringLiteral("nanduid"), CodigosTela::Nand, FimResposta::Comum, true}), sai);
        QCOMPARE(e.Timer1().isActive(), sai);
        if (!sai) {
            QCOMPARE(e.txtComandos(), QStringLiteral("anterior"));
            QCOMPARE(e.pedidoEmCurso().TelaAtiva, CodigosTela::Nenhuma);
            // The status text is the state's number, so a refusal leaves the state unchanged.
            QCOMPARE(e.Status(), QString::number(int(estado)));
            QCOMPARE(a.recebido(), QByteArray());
            return;
        }
        QCOMPARE(e.txtComandos(), QStringLiteral("nanduid"));
        QCOMPARE(e.pedidoEmCurso().TelaAtiva, CodigosTela::Nand);
        QVERIFY(e.pedidoEmCurso().EspelhoAtivo);
        QTRY_COMPARE(a.recebido(), QByteArray("nanduid\r"));
    }

    void envioComPortaFechada() {
        // The boxes the code shows are collected here so that they can be checked.
        DialogosRoteiro caixas;
        Enlace e;
        e.defineEstado(EstadoEnlace::Ocioso);
        QSignalSpy perdida(&e, &Enlace::portaPerdida);
        // No port was ever opened, so even an idle link cannot send.
        QVERIFY(!e.envia({QStringLiteral("pmuadc --read all"), CodigosTela::PMU}));
        QCOMPARE(caixas.textos(), QStringList{textoMensagem(QStringLiteral("MSG_PORTA"))});
        QVERIFY(!e.Timer1().isActive());
        QCOMPARE(e.Status(), QStringLiteral("0"));
        QCOMPARE(e.textoStatus(), QStringLiteral("Desconectado"));
        QCOMPARE(e.titulo(), Titulo);
        // portaPerdida fires once, and the status goes back to "0", disconnected.
        QCOMPARE(perdida.size(), 1);
        QCOMPARE(e.pedidoEmCurso().TelaAtiva, CodigosTela::Nenhuma);
    }

    // Which poll ends the answer. `antes` is on the line before the first poll; `fluxo` puts a line
    // there for every following poll; `promptApos` sends the prompt after that following poll;
    // `trocaApos` switches to BOX model 2 (limit 100) after that following poll.
    void regraDeFim_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<FimResposta>("fim");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QByteArray>("antes");
        QTest::addColumn<bool>("fluxo");
        QTest::addColumn<int>("promptApos");
        QTest::addColumn<int>("trocaApos");
        // Polls counted by this test's own timeout handler.
        QTest::addColumn<int>("seguintes"); // polls of Timer2 until delivery

        const auto comum = FimResposta::Comum;
        const auto prompt = FimResposta::Prompt;
        const int medidor = CodigosTela::MedidorBateria;
        const QByteArray resposta = "nanduid\nSN 0x1234\n" + Prompt;
        // Model 1 delivers at the first poll when the whole answer, prompt included, is already
        // there.
        QTest::newRow("a whole answer before the first poll ends there with BOX model 1")
            << QStringLiteral("1") << 5 << comum << QStringLiteral("nanduid") << resposta << false << 0 << 0 << 0;
        // The same bytes with model 2 are delivered only after 6 more polls.
        QTest::newRow("with BOX model 2 the prompt is ignored and the first empty poll after the sixth ends")
            << QStringLiteral("2") << 5 << comum << QStringLiteral("nanduid") << resposta << false << 0 << 0 << 6;
        // The model query, code 0, gets a complete answer at once and still takes 6 more polls.
        QTest::newRow("the model query never ends on the first chunk")
            << QStringLiteral("1") << 0 << comum << ConsultaModelo << QByteArray("syscfg print RMd#\nA1778\n" + Prompt)
            << false << 0 << 0 << 6;
        QTest::newRow("nothing before the first poll ends at once")
            << QStringLiteral("1") << 5 << comum << QStringLiteral("nanduid") << QByteArray() << false << 0 << 0 << 0;
        // The prompt arrives with poll 2, yet delivery comes at poll 6, as it would with no
        // prompt.
        QTest::newRow("by the ordinary rule a prompt after the first chunk is not looked for")
            << QStringLiteral("1") << 6 << comum << QStringLiteral("i2c -s 0") << QByteArray("i2c -s 0\n0x10\n")
            << false << 2 << 0 << 6;
        // The prompt is sent after poll 10 and read at poll 11, which ends the answer. The prompt
        // inside the first chunk did not.
        QTest::newRow("the prompt rule ignores the prompt of the first chunk and ends on a later one")
            << QStringLiteral("1") << medidor << prompt << QStringLiteral("battery --properties")
            << QByteArray("battery --properties\n" + Prompt) << false << 10 << 0 << 11;
        // No prompt ever comes, so the answer ends at poll 101.
        QTest::newRow("the prompt rule waits through a pause until more than 100 polls")
            << QStringLiteral("1") << medidor << prompt << QStringLiteral("battery --properties")
            << QByteArray("battery --properties\ncycle-count: 12\n") << false << 0 << 0 << 101;
        QTest::newRow("an answer that keeps streaming ends at the limit of BOX model 1")
            << QStringLiteral("1") << 4 << comum << QStringLiteral("nand --getinfo") << QByteArray("linha 0\n") << true
            << 0 << 0 << 200;
        QTest::newRow("with an unknown BOX model a stream ends when the poll counter is full")
            << QStringLiteral("9") << 4 << comum << QStringLiteral("nand --getinfo") << QByteArray("linha 0\n") << true
            << 0 << 0 << 255;
        // The stream is past 100 when model 2 is chosen after poll 105, so poll 106 ends it.
        QTest::newRow("a stream already past the limit of a BOX model chosen mid-answer ends at the next poll")
            << QStringLiteral("1") << 4 << comum << QStringLiteral("nand --getinfo") << QByteArray("linha 0\n") << true
            << 0 << 105 << 106;
        QTest::newRow("a prompt-rule stream already past a lowered limit ends at the next poll too")
            << QStringLiteral("1") << medidor << prompt << QStringLiteral("battery --properties")
            << QByteArray("linha 0\n") << true << 0 << 105 << 106;
    }
    void regraDeFim() {
        QFETCH(QString, modelo);
        QFETCH(int, codigo);
        QFETCH(FimResposta, fim);
        QFETCH(QString, comando);
        QFETCH(QByteArray, antes);
        QFETCH(bool, fluxo);
        QFETCH(int, promptApos);
        QFETCH(int, trocaApos);
        QFETCH(int, seguintes);

        DialogosRoteiro caixas;
        Aparelho a(pasta(), m_porta);
        Enlace e;
        e.defineModeloBox(modelo);
        e.abre(m_porta, pasta());
        e.defineEstado(EstadoEnlace::Ocioso);
        QString statusNaCaixa;
        qsizetype entreguesNaCaixa = -1;

        int polls = 0;
        QString ultimoTrecho;
        // A line written at poll n is read at the next poll. A stream that ends at poll k
        // therefore delivers up to the line of poll k minus one.
        connect(&e.Timer2(), &QTimer::timeout, &e, [&] {
            ++polls;
            if (fluxo)
                a.envia("linha " + QByteArray::number(polls) + '\n');
            if (polls == promptApos)
                a.envia(Prompt);
            if (polls == trocaApos)
                e.defineModeloBox(QStringLiteral("2"));
        });
        // Keeps the last nonempty chunk added to the console, so it can be checked that the final
        // chunk ends what was delivered.
        connect(&e, &Enlace::consoleMudou, &e, [&](const QString& acrescimo, bool) {
            if (!acrescimo.isEmpty())
                ultimoTrecho = acrescimo;
        });
        QList<Resposta> recebidas;
        QString statusNaEntrega;
        // The receiver records each delivery and the status at that moment.
        e.roteador().registra(codigo, [&](const Resposta& r) {
            recebidas << r;
            statusNaEntrega = e.Status();
        });

        // Records what was true when a box appeared. entreguesNaCaixa stays -1 when no box
        // appears.
        caixas.aoMostrar = [&](const DialogosRoteiro::Caixa&) {
            statusNaCaixa = e.Status();
            entreguesNaCaixa = recebidas.size();
        };

        QVERIFY(e.envia({comando, codigo, fim}));
        // Written after the send and before the first poll, whose interval has not yet run out.
        a.envia(antes);
        // A few polls more than expected are enough to tell an answer that does not end.
        QTRY_VERIFY_WITH_TIMEOUT(e.Status() == QLatin1String("1") || polls > seguintes + 3, 60000);

        // Exactly the expected count. With the margin in the wait above, one poll too many or too
        // few fails here.
        QCOMPARE(polls, seguintes);
        QCOMPARE(recebidas.size(), 1);
        const Resposta& r = recebidas.first();
        QCOMPARE(r.codigo, codigo);
        QCOMPARE(r.comando, comando);
        QCOMPARE(r.console, e.txtConsole());
        QVERIFY(r.console.startsWith(QLatin1String("\r\n")));
        // R is the console with every occurrence of the command removed.
        QCOMPARE(r.R, QString(r.console).remove(comando));
        // The receiver runs while the status is still "3", before the link goes back to idle.
        QCOMPARE(statusNaEntrega, QStringLiteral("3"));
        if (antes.isEmpty())
            QCOMPARE(r.console, QStringLiteral("\r\n"));
        if (fluxo) {
            // The chunk of the final poll is part of what was delivered.
            QVERIFY(r.console.endsWith(QStringLiteral("linha %1\r\n").arg(seguintes - 1)));
            QCOMPARE(r.console.right(ultimoTrecho.size()), ultimoTrecho);
        }
        if (promptApos > 0)
            QVERIFY(r.console.contains(QString::fromLatin1(Prompt)));
        // After delivery the request is cleared, the status text reads "Conectado", the main title
        // is back and both timers are stopped.
        QCOMPARE(e.pedidoEmCurso().TelaAtiva, CodigosTela::Nenhuma);
        QCOMPARE(e.textoStatus(), QStringLiteral("Conectado"));
        QCOMPARE(e.titulo(), Titulo);
        QVERIFY(!e.Timer1().isActive());
        QVERIFY(!e.Timer2().isActive());
        // An answer still arriving at the limit was cut short: one box says so, once the receiver has
        // had what came and the link is free again.
        QCOMPARE(caixas.textos(),
                 fluxo ? QStringList{textoMensagem(QStringLiteral("MSG_RESPOSTA_SEM_FIM"))} : QStringList());
        if (fluxo) {
            // The box is a warning. It appears after the one delivery, with the link already idle.
            QCOMPARE(caixas.caixas.first().icone, Dialogos::Icone::Exclamacao);
            QCOMPARE(statusNaCaixa, QStringLiteral("1"));
            QCOMPARE(entreguesNaCaixa, 1);
        }
    }

    // Bytes that come while no command is in flight, as the tail of an answer that outlived its poll
    // limit does, are no part of the next answer.
    void bytesSemComandoNaoEntramNaResposta_data() {
        QTest::addColumn<QByteArray>("velho");
        QTest::newRow("lines of a stream that went on after its answer ended")
            << QByteArray("BIST buck0: 1050.07 mV\nBIST buck1: 812.");
        QTest::newRow("a stale prompt that would end the next answer at its first poll")
            << QByteArray("BIST buck0: 1050.07 mV\n" + Prompt);
        // The length is given explicitly because the bytes include a NUL.
        QTest::newRow("garbage bytes") << QByteArray("\x00\xff\xfe\x1b[2J\r\n\x80", 10);
    }
    void bytesSemComandoNaoEntramNaResposta() {
        QFETCH(QByteArray, velho);
        Aparelho a(pasta(), m_porta);
        Enlace e;
        e.defineModeloBox(QStringLiteral("1"));
        e.abre(m_porta, pasta());
        e.defineEstado(EstadoEnlace::Ocioso);
        QSignalSpy entregue(&e, &Enlace::entregue);

        // Sent while the link is idle with no command in flight.
        a.envia(velho);
        // All of them are counted as discarded before the next command is sent.
        QTRY_COMPARE(e.bytesDescartados(), qint64(velho.size()));
        QVERIFY(e.envia({QStringLiteral("nanduid"), CodigosTela::IC}));
        a.envia("nanduid\nSN 0x1234\n" + Prompt);
        QVERIFY(entregue.wait());
        // The device sent bare line feeds, so the echo becomes "nanduid\r\n" with no extra CR.
        QCOMPARE(e.txtConsole(), QStringLiteral("\r\nnanduid\r\nSN 0x1234\r\n") + QString::fromLatin1(Prompt));
        // Traced: "\r\nnanduid\r\nSN 0x1234\r\n" without "nanduid" is "\r\n\r\nSN 0x1234\r\n",
        // followed by the prompt.
        QCOMPARE(entregue.first().first().value<Resposta>().R,
                 QStringLiteral("\r\n\r\nSN 0x1234\r\n") + QString::fromLatin1(Prompt));
    }

    // This checks the state the receiver sees: still communicating, with its request in place, but
    // with the title restored and the live copy already off.
    void entregaAntesDeVoltarAoEstadoLivre() {
        Aparelho a(pasta(), m_porta);
        Enlace e;
        e.defineModeloBox(QStringLiteral("1"));
        e.abre(m_porta, pasta());
        struct Visto {
            QString status;
            int telaAtiva;
            QString titulo;
            bool espelho;
        } visto{};
        e.roteador().registra(CodigosTela::Tigris, [&](const Resposta&) {
            visto = {e.Status(), e.pedidoEmCurso().TelaAtiva, e.titulo(), e.pedidoEmCurso().EspelhoAtivo};
        });
        QStringList estados;
        connect(&e, &Enlace::statusMudou, &e, [&](const QString& s) { estados << s; });
        // EnviaComando is used without setting the link to idle first.
        QVERIFY(e.EnviaComando(
            {QStringLiteral("pmuadc --sel tigris --read all"), CodigosTela::Tigris, FimResposta::Comum, true}));
        a.envia("pmuadc --sel tigris --read all\ntigris vbus : 5000 mV\n" + Prompt);
        QTRY_COMPARE(e.Status(), QStringLiteral("1"));
        QCOMPARE(visto.status, QStringLiteral("3"));
        QCOMPARE(visto.telaAtiva, CodigosTela::Tigris);
        QCOMPARE(visto.titulo, Titulo);
        QCOMPARE(visto.espelho, false);
        // statusMudou fires exactly twice, "3" and then "1", with no other state in between.
        QCOMPARE(estados, (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    }

    void codigoSemReceptorNaoRecebeNada() {
        Aparelho a(pasta(), m_porta);
        Enlace e;
        e.defineModeloBox(QStringLiteral("1"));
        e.abre(m_porta, pasta());
        int chamadas = 0;
        // A receiver is registered only for code 5, and the request uses code 11.
        e.roteador().registra(5, [&](const Resposta&) { ++chamadas; });
        QSignalSpy entregue(&e, &Enlace::entregue);
        QVERIFY(e.EnviaComando({QStringLiteral("tristar -p"), 11}));
        a.envia("tristar -p\nok\n" + Prompt);
        QVERIFY(entregue.wait());
        QCOMPARE(chamadas, 0);
        // With no receiver for its code, the answer still arrives through the entregue signal with
        // its own code, and the link becomes idle.
        QCOMPARE(entregue.first().first().value<Resposta>().codigo, 11);
        QCOMPARE(e.Status(), QStringLiteral("1"));
    }

    void copiaAoVivo_data() {
        QTest::addColumn<bool>("espelho");
        QTest::newRow("a request with the live copy: its receiver sees the answer grow") << true;
        QTest::newRow("a request without it: no copy") << false;
    }
    void copiaAoVivo() {
        QFETCH(bool, espelho);
        Aparelho a(pasta(), m_porta);
        Enlace e;
        e.defineModeloBox(QStringLiteral("1"));
        e.abre(m_porta, pasta());
        // Leaves earlier text in the console, so that the new request has to empty it.
        e.AdicionaDadosConsole(QStringLiteral("answer of the previous command"));

        // The receiver rebuilds the text from the changes alone, as a live widget would.
        QString montado;
        QString ultimoR;
        int copias = 0;
        e.roteador().registra(
            CodigosTela::Nand, [](const Resposta&) {},
            [&](const Resposta& atual, const QString& acrescimo, bool substituido) {
                ++copias;
                montado = substituido ? atual.console : montado + acrescimo;
                QCOMPARE(montado, atual.console);
                ultimoR = atual.R;
            });
        // Another screen that takes live copies gets none of this request's.
        int alheias = 0;
        e.roteador().registra(
            CodigosTela::Adicionais, [](const Resposta&) {}, [&](const Resposta&, const QString&, bool) { ++alheias; });
        QVERIFY(e.EnviaComando({QStringLiteral("testmemory"), CodigosTela::Nand, FimResposta::Comum, espelho}));
        a.envia("testmemory\nPassed\n");
        // There is no prompt, so the answer ends by the empty-poll rule. The timeout leaves room
        // for that.
        QTRY_COMPARE_WITH_TIMEOUT(e.Status(), QStringLiteral("1"), 5000);
        QCOMPARE(alheias, 0);
        if (!espelho) {
            QCOMPARE(copias, 0);
            return;
        }
        // Emptied, set to CR LF, then the chunk.
        QCOMPARE(copias, 3);
        QCOMPARE(montado, e.txtConsole());
        // Traced: "\r\n", then the echo "testmemory\r\n" with the command removed, giving "\r\n",
        // then "Passed\r\n".
        QCOMPARE(ultimoR, QStringLiteral("\r\n\r\nPassed\r\n"));
        QVERIFY(!e.pedidoEmCurso().EspelhoAtivo);

        // Once delivered the copy is off: later changes are not copied.
        e.AdicionaDadosConsole(QStringLiteral("more"));
        QCOMPARE(copias, 3);
    }

    void bytesQuaisquerViramUmCaractereCada() {
        Aparelho a(pasta(), m_porta);
        Enlace e;
        e.defineModeloBox(QStringLiteral("1"));
        e.abre(m_porta, pasta());
        QByteArray lixo;
        // Every byte value from 0 to 255, once each.
        for (int b = 0; b < 256; ++b)
            lixo.append(char(b));
        QSignalSpy entregue(&e, &Enlace::entregue);
        QVERIFY(e.EnviaComando({QStringLiteral("audio --resetblock codec"), CodigosTela::Codec}));
        a.envia(lixo);
        // There is no prompt, so delivery comes from the empty polls.
        QVERIFY(entregue.wait(5000));
        const QString c = e.txtConsole();
        // CR LF of the first poll, 256 characters, one more for the converted line feed.
        QCOMPARE(c.size(), 2 + 256 + 1);
        // The first byte sent, NUL, is kept as a character right after the leading CR LF.
        QCOMPARE(c.at(2), QChar(0));
        QCOMPARE(c.back(), QChar(0xFF));
        // The line feed byte becomes CR LF between the tab and 0x0B, and the CR byte later on
        // stays a single character.
        QVERIFY(c.contains(QStringLiteral("\x09\r\n\x0b")));
    }

    void falhaNaEntregaEhErroDeLeitura() {
        DialogosRoteiro caixas;
        Aparelho a(pasta(), m_porta);
        Enlace e;
        e.defineModeloBox(QStringLiteral("1"));
        e.abre(m_porta, pasta());
        // The receiver throws, just as screen code might when it reads a bad value.
        e.roteador().registra(CodigosTela::Bateria, [](const Resposta&) { throw ErroVB::tiposIncompativeis(); });
        QVERIFY(e.EnviaComando({QStringLiteral("battery --properties"), CodigosTela::Bateria}));
        a.envia("battery --properties\ncharge-percentage: x\n" + Prompt);
        QTRY_COMPARE(caixas.caixas.size(), 1);
        // The failure becomes a critical box titled with error 13.
        QCOMPARE(caixas.caixas.first().titulo, QStringLiteral("Nº 13"));
        QCOMPARE(caixas.caixas.first().icone, Dialogos::Icone::Critico);
        QCOMPARE(e.Status(), QStringLiteral("1"));
        QCOMPARE(e.textoStatus(), QStringLiteral("Conectado"));
        QCOMPARE(e.titulo(), Titulo);
        // No delivery took place: the request stays until the next one.
        QCOMPARE(e.pedidoEmCurso().TelaAtiva, CodigosTela::Bateria);
        QVERIFY(!e.Timer1().isActive());
        QVERIFY(!e.Timer2().isActive());
        // The failure does not close the port.
        QVERIFY(e.portaAberta());
    }

    void aparelhoQueSomeNoMeioDaResposta() {
        DialogosRoteiro caixas;
        // Held by pointer so that the first device is gone before a new one is made on the same
        // number.
        auto a = std::make_unique<Aparelho>(pasta(), m_porta);
        Enlace e;
        e.defineModeloBox(QStringLiteral("1"));
        e.abre(m_porta, pasta());
        QSignalSpy perdida(&e, &Enlace::portaPerdida);
        QSignalSpy entregue(&e, &Enlace::entregue);
        QVERIFY(e.EnviaComando({QStringLiteral("nand --getinfo"), CodigosTela::Nand, FimResposta::Comum, true}));
        a->envia("nand --getinfo\nVendor: ");
        // Waits until the first chunk has been read and the follow-up polling has started, so that
        // the hang-up falls in the middle of an answer.
        QTRY_VERIFY(e.Timer2().isActive());
        a->desliga();

        // The hang-up takes the link to "0", disconnected, and closes its port.
        QTRY_COMPARE(e.Status(), QStringLiteral("0"));
        QVERIFY(!e.portaAberta());
        QVERIFY(!e.Timer1().isActive());
        QVERIFY(!e.Timer2().isActive());
        QCOMPARE(e.textoStatus(), QStringLiteral("Desconectado"));
        QCOMPARE(e.titulo(), Titulo);
        QCOMPARE(perdida.size(), 1);
        // The request is cleared and its live copy is off, unlike a failed delivery, which keeps
        // them.
        QCOMPARE(e.pedidoEmCurso().TelaAtiva, CodigosTela::Nenhuma);
        QVERIFY(!e.pedidoEmCurso().EspelhoAtivo);
        QTRY_COMPARE(caixas.caixas.size(), 1);
        QCOMPARE(caixas.caixas.first().titulo, QStringLiteral("Nº 8020"));
        // The box shows the read error's description followed by its number, 8020.
        QCOMPARE(caixas.caixas.first().texto,
                 ErroSerial::descricao(ErroSerial::ErroLeitura) + QStringLiteral(" Nº: 8020"));

        // A new device on the same number works, and the old one left nothing behind.
        Aparelho novo(pasta(), m_porta);
        // The same Enlace reopens the same port number after the loss.
        e.abre(m_porta, pasta());
        QVERIFY(e.EnviaComando({QStringLiteral("nanduid")}));
        novo.envia("nanduid\n0xABCD\n" + Prompt);
        QVERIFY(entregue.wait());
        QVERIFY(e.txtConsole().contains(QLatin1String("0xABCD")));
        // Still one box and one loss: the new device raised neither.
        QCOMPARE(caixas.caixas.size(), 1);
        QCOMPARE(perdida.size(), 1);
    }
};

// This main needs only a core application, with no widgets.
QTEST_GUILESS_MAIN(TstEnlace)
#include "tst_enlace.moc"
