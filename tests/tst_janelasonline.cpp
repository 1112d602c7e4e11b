// The windows of the online services: the terms window with its language flags, the about window with
// the server's links and the manual import, the Panic Full button, and the wait while a request runs. The
// about window's tests share one main window, its server address set per test.

#include "Apoio.h"

#include "app/Inicial.h"
#include "app/Sobre.h"
#include "app/Termos.h"
#include "base/DialogosRoteiro.h"
#include "base/Globais.h"
#include "base/Traducao.h"
#include "online/ClienteHttp.h"
#include "online/RegrasServidor.h"
#include "online/Servidor.h"
#include "store/Banco.h"
#include "store/Configuracao.h"
#include "tela/EsperaOcupada.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace tarsel;

// Created on the first about-window test and kept until cleanupTestCase, so every about test
// reuses one main window, one program folder and one database.
class TstJanelasOnline : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancadaTela<Sobre>> m_bancada;

    // The shared main window with the about window closed, no box shown yet, its program folder the
    // program's and its server at `servidor`.
    teste::BancadaTela<Sobre>& bancada(const QString& servidor = teste::ServidorFechado()) {
        if (!m_bancada)
            m_bancada = std::make_unique<teste::BancadaTela<Sobre>>(NomeTela::Sobre);
        teste::BancadaTela<Sobre>& b = *m_bancada;
        // Re-pointed on every call, so the main window reads the bench's folder and database
        // whatever a previous test left in the globals.
        auto& g = globais();
        g.PastaPrograma = b.pasta.caminho();
        g.CaminhoBanco = b.pasta.banco();
        // Sends message boxes to the bench's recorder: tests read them from caixas and answer from
        // respostas, so no real dialog blocks the run.
        instalaDialogos(&b.dialogos);
        // Closes any about window an earlier test left open, so b.tela() and b.abre() in this test
        // find a new one.
        b.fecha();
        // Emptied here so checks such as caixas.size() == 1 or caixas[1] see only the boxes of the
        // current test.
        b.dialogos.caixas.clear();
        b.dialogos.respostas.clear();
        b.dialogos.entradas.clear();
        b.principal->CarregaPortas();
        // The server address lives in the Tools table; the default closed address makes each
        // request fail at once with a refused connection, which is the no-server case.
        teste::executaSql(b.pasta.banco(), QStringLiteral("update Tools set Servidor = '%1'").arg(servidor));
        return b;
    }

private slots:
    // Each test starts in language 1, whose texts the fixed Portuguese strings below expect;
    // several tests change IdiomaAtual and would otherwise leak it into the next.
    void init() { globais().IdiomaAtual = 1; }
    // Destroys the bench's widgets here, while the QApplication made by QTEST_MAIN still exists.
    void cleanupTestCase() { m_bancada.reset(); }

    // The flag number is also the language index: clicking flag 2 must leave both IdiomaAtual and
    // the stored language at 2.
    void termosBandeirasMudamEGuardamOIdioma_data() {
        QTest::addColumn<int>("bandeira");
        QTest::addColumn<QString>("aceitar");
        QTest::newRow("English flag") << 2 << QStringLiteral("I accept");
        QTest::newRow("Spanish flag") << 3 << QStringLiteral("Acepto");
        QTest::newRow("Portuguese flag, from no language at all") << 1 << QStringLiteral("Aceito");
    }
    void termosBandeirasMudamEGuardamOIdioma() {
        QFETCH(int, bandeira);
        QFETCH(QString, aceitar);
        teste::PastaPrograma pasta;
        // The Portuguese row first blanks the stored language and sets IdiomaAtual to 0, so flag 1
        // must really set language 1 rather than find it already there.
        if (bandeira == 1) {
            teste::executaSql(pasta.banco(), QStringLiteral("update Tools set Idioma = ''"));
            globais().IdiomaAtual = 0;
        }
        Termos t;
        t.show();
        // Before any click the button shows TermosYes in the language in force when the window
        // opened.
        QCOMPARE(t.btAceitar()->text(), Traduz(QStringLiteral("TermosYes")));
        t.bandeira(bandeira)->click();
        QCOMPARE(int(globais().IdiomaAtual), bandeira);
        // LeIdioma reads the stored language, so this proves the click saved it and did not only
        // change the running value.
        QCOMPARE(int(LeIdioma()), bandeira);
        QCOMPARE(t.btAceitar()->text(), aceitar);
        // The licence text arrives without its carriage returns, so the translation is compared
        // with every \r removed.
        QCOMPARE(t.txtTermos()->toPlainText(), Traduz(QStringLiteral("MSG_LICENCA")).remove(QLatin1Char('\r')));
        // The length check fails if both sides were empty or a short placeholder, which the
        // equality above alone would accept.
        QVERIFY(t.txtTermos()->toPlainText().size() > 200);
        QVERIFY(t.bandeira(bandeira)->isChecked());
    }

    void termosAceitarOuRecusar_data() {
        QTest::addColumn<int>("acao"); // 0 accept, 1 refuse, 2 close the window
        QTest::addColumn<int>("resultado");
        QTest::newRow("accept") << 0 << int(QDialog::Accepted);
        QTest::newRow("refuse") << 1 << int(QDialog::Rejected);
        QTest::newRow("closed from the title bar counts as refused") << 2 << int(QDialog::Rejected);
    }
    void termosAceitarOuRecusar() {
        QFETCH(int, acao);
        QFETCH(int, resultado);
        teste::PastaPrograma pasta;
        Termos t;
        // A zero timer runs the action once exec() has entered its modal loop; exec() then returns
        // the result the action caused.
        QTimer::singleShot(0, &t, [&] {
            if (acao == 0)
                t.btAceitar()->click();
            else if (acao == 1)
                t.btNaoAceitar()->click();
            else
                t.close();
        });
        QCOMPARE(t.exec(), resultado);
    }

    // No server (connection refused): switches read "N", so the help-desk link stands out, and every link
    // opens the product's site.
    void sobreSemServidor() {
        teste::BancadaTela<Sobre>& b = bancada();
        teste::CapturaLinks links;
        // Opened through the main window's button, the path a user takes, and the about window is
        // then fetched with b.tela().
        b.principal->Botoes(Botao::Sobre)->click();
        Sobre* s = b.tela();
        QVERIFY(s);
        QVERIFY(globais().telaAberta(NomeTela::Sobre));
        QVERIFY(s->destacado(10));
        QVERIFY(!s->destacado(4));
        s->link(4)->click();
        s->imgLogo()->click();
        // One URL per click, in click order: link 4 and then the logo both lead to the product
        // site.
        QCOMPARE(links.urls, QList<QUrl>({QUrl(EnderecoProduto), QUrl(EnderecoProduto)}));
        // The unreachable server shows no message box.
        QVERIFY(b.dialogos.caixas.isEmpty());
    }

    void sobreSincronizaManualmente() {
        teste::BancadaTela<Sobre>& b = bancada();
        Sobre* s = b.abre();
        QVERIFY(s);
        QCOMPARE(s->mnuSincronizar()->text(), QStringLiteral("Sincronizar Dados Salvos"));
        // Sim answers the first box, the sync question titled "Sincronizar / Sync"; the second box
        // then reports the MSG_SYNC_SEM_USUARIO message.
        b.dialogos.respostas.enqueue(Dialogos::Resposta::Sim);
        s->mnuSincronizar()->trigger();
        QCOMPARE(b.dialogos.titulos(),
                 QStringList({QStringLiteral("Sincronizar / Sync"),
                              MontaMensagem(QStringLiteral("MSG_SYNC_SEM_USUARIO"), 1, {})->titulo}));
        QCOMPARE(b.dialogos.caixas[1].texto, MontaMensagem(QStringLiteral("MSG_SYNC_SEM_USUARIO"), 1, {})->texto);
    }

    void panicFullSemServidorAbreOSite() {
        teste::BancadaTela<Sobre>& b = bancada();
        teste::CapturaLinks links;
        // With the closed server, Panic Full falls back to the product site.
        b.principal->Botoes(Botao::PanicFull)->click();
        QCOMPARE(links.urls, QList<QUrl>({QUrl(EnderecoProduto)}));
    }

    void sobreNosTresIdiomas_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("Portuguese") << 1 << QStringLiteral("Sobre");
        QTest::newRow("English") << 2 << QStringLiteral("About");
        QTest::newRow("Spanish") << 3 << QStringLiteral("Acerca");
    }
    void sobreNosTresIdiomas() {
        QFETCH(int, idioma);
        QFETCH(QString, titulo);
        teste::BancadaTela<Sobre>& b = bancada();
        // Set after bancada() and before abre(), so the window is built in the row's language.
        globais().IdiomaAtual = quint8(idioma);
        Sobre* s = b.abre();
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), titulo);
        for (int p : {4, 5, 6, 7, 8, 10}) {
            QVERIFY(!s->link(p)->text().isEmpty());
            QVERIFY2(!s->link(p)->text().contains(NaoLocalizado), qPrintable(s->link(p)->text()));
            // Nothing cut: the button is at least as wide as its text needs.
            QVERIFY(s->link(p)->width() >= s->link(p)->fontMetrics().horizontalAdvance(s->link(p)->text()));
        }
        QVERIFY(b.dialogos.caixas.isEmpty());
    }

    // The about window against the server: every link opens its server page, the logo and the title the
    // product page; page 10 stands out unless switch 52 reads "S".
    void sobreComServidor_data() {
        QTest::addColumn<QString>("links");
        QTest::addColumn<bool>("destaque");
        QTest::newRow("switch 52 reads N: the help desk stands out") << QString() << true;
        QTest::newRow("switch 52 reads S: nothing stands out") << QStringLiteral("52=S") << false;
    }
    void sobreComServidor() {
        QFETCH(QString, links);
        QFETCH(bool, destaque);
        // Declared before the server, so the file is destroyed after it and exists for the
        // server's whole life.
        QTemporaryFile arquivo;
        QStringList argumentos{QStringLiteral("--porta"), QStringLiteral("0")};
        if (!links.isEmpty()) {
            QVERIFY(arquivo.open());
            // A single line "52=S" sets switch 52; without the file the switch reads N.
            arquivo.write(links.toUtf8() + '\n');
            arquivo.flush();
            argumentos << QStringLiteral("--links") << arquivo.fileName();
        }
        teste::ServidorTeste servidor(argumentos);
        QVERIFY2(servidor.pronto(), qPrintable(servidor.erro()));
        const QString base = servidor.base();
        // Writes this server's base address into Tools, so every link resolves under it.
        teste::BancadaTela<Sobre>& b = bancada(base);
        teste::CapturaLinks capturados;
        b.principal->Botoes(Botao::Sobre)->click();
        Sobre* s = b.tela();
        QVERIFY(s);
        QCOMPARE(s->destacado(10), destaque);
        for (int p : {4, 5, 6, 7, 8, 10})
            s->link(p)->click();
        s->imgLogo()->click();
        s->lbTitulo()->click();
        // Pages in click order: links 4, 5, 6, 7, 8 and 10, then the logo and the title; for
        // example link 4 gives contato/1 and link 10 gives contato/3.
        const QStringList caminhos{"contato/1", "contato/2", "suporte/1", "suporte/2",
                                   "suporte/3", "contato/3", "produto",   "produto"};
        QList<QUrl> esperadas;
        for (const QString& c : caminhos)
            esperadas << QUrl(base + c);
        QCOMPARE(capturados.urls, esperadas);
        QVERIFY(b.dialogos.caixas.isEmpty());
    }

    void panicFullEVideoDaPortaAcimaDe16() {
        teste::ServidorTeste servidor;
        QVERIFY2(servidor.pronto(), qPrintable(servidor.erro()));
        teste::BancadaTela<Sobre>& b = bancada(servidor.base());
        teste::CapturaLinks capturados;
        b.principal->Botoes(Botao::PanicFull)->click();
        QCOMPARE(capturados.urls, QList<QUrl>{QUrl(servidor.base() + QStringLiteral("panic"))});
        // The port above 16 question: Yes opens the help video.
        b.principal->cbPortas()->setCurrentText(QStringLiteral("17"));
        b.dialogos.respostas.enqueue(Dialogos::Resposta::Sim);
        b.principal->Botoes(Botao::Conectar)->click();
        QCOMPARE(b.dialogos.caixas.size(), 1);
        QCOMPARE(b.dialogos.caixas[0].texto, Traduz(QStringLiteral("Porta 16")));
        // The first URL is the panic page; the second comes from answering Sim to the port
        // question.
        QCOMPARE(capturados.urls.size(), 2);
        QCOMPARE(capturados.urls[1], QUrl(servidor.base() + QStringLiteral("video/porta-com")));
    }

    // While a request waits for a server that does not answer, the cursor is busy and a click on a
    // window does nothing; afterwards both are back.
    void esperaMostraOcupadoEBloqueiaCliques() {
        teste::ServidorTeste servidor;
        QVERIFY2(servidor.pronto(), qPrintable(servidor.erro()));
        // Tells the test server not to answer in time, so the request below runs until its
        // timeout.
        QVERIFY(servidor.controla(QStringLiteral("OK"), true, QStringLiteral("lenta")));
        EsperaOcupada espera;
        // Removed right after the request, before espera goes out of scope at the end of the test.
        instalaEsperaRede(&espera);
        QWidget janela;
        auto* botao = new QPushButton(QStringLiteral("x"), &janela);
        int cliques = 0;
        connect(botao, &QPushButton::clicked, this, [&] { ++cliques; });
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        int cursor = -1;
        bool esperando = false;
        // Fires 300 ms into the blocking ObtemPagina, which must keep handling events for the
        // timer to run; it samples the wait state and the cursor, then tries both a mouse click
        // and a Space key on the button.
        QTimer::singleShot(300, this, [&] {
            esperando = espera.esperando();
            // -1 stands for no override cursor at all.
            cursor = QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1;
            QTest::mouseClick(botao, Qt::LeftButton);
            QTest::keyClick(botao, Qt::Key_Space);
        });
        const RespostaHttp r = ObtemPagina(QUrl(servidor.base() + QStringLiteral("online")));
        instalaEsperaRede(nullptr);
        QCOMPARE(r.falha, RespostaHttp::Falha::Tempo);
        QVERIFY(esperando);
        QCOMPARE(cursor, int(Qt::WaitCursor));
        // Neither the click nor the key reached the button while the request waited.
        QCOMPARE(cliques, 0);
        QVERIFY(!QApplication::overrideCursor());
        // Once the wait is over, a click reaches the button again.
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(cliques, 1);
    }
};

QTEST_MAIN(TstJanelasOnline)
#include "tst_janelasonline.moc"
