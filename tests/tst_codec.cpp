// The audio codec check: the verdict rule as a table, and the screen against the simulated BOX for a
// codec that acknowledges its reset, one that does not, and a phone that sends nothing back.

#include "Apoio.h"

#include "app/Inicial.h"
#include "base/Globais.h"
#include "devicetests/Codec.h"
#include "devicetests/CodecParse.h"
#include "link/Enlace.h"
#include "tela/PainelProgresso.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace tarsel;

Q_DECLARE_METATYPE(tarsel::Veredito)

namespace {

constexpr int Espera = 30000; // ms: two resets two seconds apart, the verdict tick every six

} // namespace

class TesteCodec : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { globais().IdiomaAtual = 1; }

    void passou_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("passou");
        QTest::newRow("OK on its own line")
            << "\r\naudio --resetblock codec\r\ncodec: OK\r\n[0A1B2C3D:4E5F6071] :-) " << true;
        QTest::newRow("OK inside a longer word") << "codec: BOOKED" << true;
        QTest::newRow("lower case only") << "codec: ok" << false;
        QTest::newRow("mixed case") << "codec: Ok" << false;
        QTest::newRow("no acknowledge") << "codec: no acknowledge after reset" << false;
        QTest::newRow("empty") << "" << false;
    }
    void passou() {
        QFETCH(QString, resposta);
        QFETCH(bool, passou);
        QCOMPARE(CodecParse::Passou(resposta), passou);
    }

    void julga_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<Veredito>("veredito");
        QTest::addColumn<QString>("texto");
        QTest::newRow("acknowledged") << "\r\naudio --resetblock codec\r\ncodec: OK\r\n"
                                      << Veredito::Dentro << "Não foi encontrado problemas no Codec!";
        QTest::newRow("not acknowledged") << "\r\naudio --resetblock codec\r\ncodec: no acknowledge\r\n"
                                          << Veredito::Fora << "Codec de Áudio Provavelmente com Problema!";
        QTest::newRow("the echo alone is an answer without OK")
            << "\r\naudio --resetblock codec\r\n"
            << Veredito::Fora << "Codec de Áudio Provavelmente com Problema!";
        QTest::newRow("a line break alone: the phone did not answer, nothing judged")
            << "\r\n"
            << Veredito::SemResposta << "O aparelho não respondeu.";
        QTest::newRow("empty: the phone did not answer") << "" << Veredito::SemResposta << "O aparelho não respondeu.";
    }
    void julga() {
        QFETCH(QString, resposta);
        QFETCH(Veredito, veredito);
        QFETCH(QString, texto);
        const JulgamentoTeste j = CodecParse::Julga(resposta);
        QVERIFY(!j.aguarda);
        QCOMPARE(j.veredito(), veredito);
        // What the result shows: the line's reading, or the no-answer note.
        QCOMPARE(j.leitura.semResposta ? j.leitura.notas.value(0) : j.linha().leitura, texto);
        QCOMPARE(j.leitura.linhas.size(), j.leitura.semResposta ? 0 : 1);
    }

    // The screen tests below share one main window, program folder and simulated phone.
    void codecSaudavel() {
        Bancada& b = bancada();
        QVERIFY(b.religa(QStringLiteral("A1778")));
        Codec* t = b.abre();
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QStringLiteral("CodecAudio - Voltrace Tarsel"));
        QVERIFY(!t->lbResultado()->isVisible());
        t->btLer()->click();
        QVERIFY(t->FrameVCore()->isVisible());
        // The first answer arms the second reset; the verdict comes after it.
        QTRY_VERIFY_WITH_TIMEOUT(!t->TimerAdicional().isActive(), Espera);
        QTRY_VERIFY_WITH_TIMEOUT(t->lbResultado()->isVisible(), Espera);
        QCOMPARE(t->veredito(), Veredito::Dentro);
        QCOMPARE(t->lbResultado()->text(), QStringLiteral("Não foi encontrado problemas no Codec!"));
        QVERIFY(t->OK()->isVisible());
        QVERIFY(!t->NO()->isVisible());
        QVERIFY(!t->FrameVCore()->isVisible());
        QVERIFY(!t->TimerLer().isActive());
    }

    void codecSemOk() {
        Bancada& b = bancada();
        QVERIFY(b.religa(QStringLiteral("A1778"), {QStringLiteral("codec-sem-ok")}));
        Codec* t = b.abre();
        QVERIFY(t);
        t->btLer()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!t->txtDados()->toPlainText().isEmpty(), Espera);
        // Pressed again once the line is free: the check starts over from an empty answer.
        QTRY_VERIFY_WITH_TIMEOUT(b.principal->enlace().ocioso(), Espera);
        t->btLer()->click();
        QVERIFY(t->txtDados()->toPlainText().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(t->lbResultado()->isVisible(), Espera);
        QCOMPARE(t->veredito(), Veredito::Fora);
        QCOMPARE(t->lbResultado()->text(), QStringLiteral("Codec de Áudio Provavelmente com Problema!"));
        QVERIFY(t->NO()->isVisible());
        QVERIFY(!t->OK()->isVisible());
        QVERIFY(t->txtDados()->toPlainText().contains(QStringLiteral("no acknowledge")));
    }

    // A phone that sends nothing back is no codec with a problem: both resets go out as ever, then no mark
    // shows and the result says the phone did not answer.
    void telefoneMudo() {
        Bancada& b = bancada();
        QVERIFY(b.silencia());
        Codec* t = b.abre();
        QVERIFY(t);
        QSignalSpy envios(&b.principal->enlace(), &Enlace::enviado);
        t->btLer()->click();
        QTRY_VERIFY_WITH_TIMEOUT(t->lbResultado()->isVisible(), Espera);
        QCOMPARE(envios.size(), 2);
        QCOMPARE(t->veredito(), Veredito::SemResposta);
        QCOMPARE(t->lbResultado()->text(), QStringLiteral("O aparelho não respondeu."));
        QVERIFY(!t->OK()->isVisible());
        QVERIFY(!t->NO()->isVisible());
        QVERIFY(!t->FrameVCore()->isVisible());
    }

    void cleanup() {
        if (m_bancada)
            QVERIFY(m_bancada->restaura());
    }
    void cleanupTestCase() { m_bancada.reset(); }

private:
    using Bancada = teste::BancadaTela<Codec>;
    std::unique_ptr<Bancada> m_bancada;
    Bancada& bancada() {
        if (!m_bancada)
            m_bancada = std::make_unique<Bancada>(NomeTela::Codec);
        return *m_bancada;
    }
};

QTEST_MAIN(TesteCodec)
#include "tst_codec.moc"
