// The Buck and LDO screen against the simulated phone: the read and the judged values it shows, the
// orderings, the recordings, the decimals, the report link and the model change, with one real main
// window for the whole class (the phone is started again only where a test needs another fault).

#include "BancadaRail.h"
#include "NomeVeredito.h"

#include "app/Inicial.h"
#include "app/fmxMenu.h"
#include "base/DialogosRoteiro.h"
#include "base/Globais.h"
#include "base/Traducao.h"
#include "link/Enlace.h"
#include "rails/BuckLdo.h"
#include "rails/PMU.h"
#include "report/EnderecoRelatorio.h"
#include "store/Banco.h"
#include "store/Configuracao.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

using namespace tarsel;

namespace {

// The same command is sent for the BUCK and the LDO reads; what tells them apart is the type the
// screen asks for.
const QString Comando = QStringLiteral("pmuadc --read all");

// Rail rows of the two families used here, matching the IP 7 board profile of the simulator (A1778).
const QString Trilhos = QStringLiteral(R"(
delete from Master;
insert into Master (Modelo, TIPO, Orig, Malha, Ci, RefT, RefV, Ref, Leitura, Porc, G1) values
  ('IP 7', 2, 'Buck0', 'PP_CPU', 'CPU', '0', '1.050', '1.050 V', '9.999 V', '50 %', ''),
  ('IP 7', 2, 'Buck1', 'PP_GPU', 'GPU', '1', '1.000', '1.000 V', '', '', ''),
  ('IP 7', 2, 'Buck2', 'PP_VAR_SOC', 'SOC', '2', '0.800', '0.800 V', '', '', ''),
  ('IP 7', 2, 'Buck5', 'PP_CPU_SRAM', 'CPU', '5', '1.100', '1.100 V', '', '', ''),
  ('IP 7', 2, 'Buck7', 'PP0V9_NAND', 'NAND', '7', '0.800', '0.800 V', '', '', ''),
  ('IP 7', 2, 'Buck9', 'PP2V9_CAM_BUCK9', 'CAM', '9', '2.900', '2.900 V', '', '', ''),
  ('IP 7', 2, 'Buck10', 'PP1V8_ALWAYS', 'PMU', '10', '1.800', '1.800 V', '', '', ''),
  ('IP 7', 2, 'mA Buck0', 'PP_CPU', 'CPU', '20', '', '', '', '', ''),
  ('IP 7', 1, 'Ldo0', 'PP3V0_ALWAYS', 'PMU', '40', '3.000', '3.000 V', '', '', 'old'),
  ('IP 7', 1, 'Ldo6', 'PP_ACC_VAR', 'IO', '46', '0.000', '0 V', '', '', ''),
  ('IP 7', 1, 'Ldo12', 'PP2V9_CAM_AVDD', 'CAM', '52', '2.900', '2.900 V', '', '', ''),
  ('IP 7', 1, 'Ldo19', 'PP_LDO19', 'IO', '59', '1.800', '1.800 V', '', '', ''),
  ('IP 7', 1, 'mA Ldo0', 'PP3V0_ALWAYS', 'PMU', '60', '', '', '', '', ''),
  ('IP 7', 0, 'Buck0', '1. PP_CPU', 'CPU', '0', '1.050', '1.050 V', '', '', ''),
  ('IP 8', 2, 'Buck0', 'PP_CPU', 'CPU', '0', '1.050', '1.050 V', '', '', ''),
  ('IP 8', 2, 'Buck2', 'PP_VAR_SOC', 'SOC', '2', '0.850', '0.850 V', '', '', '');
)");

// What the IP 7 board reads, in the read's order (Modelo, Orig): "Orig|Leitura|Porc".
const QStringList LeituraBuck = {
    QStringLiteral("Buck0|1.050 V|0 %"),     QStringLiteral("Buck1|*|0 %"),
    QStringLiteral("Buck10|1.799 V|-0.1 %"), QStringLiteral("Buck2|0.850 V|6.2 %"),
    QStringLiteral("Buck5|1.000 V|-9.0 %"),  QStringLiteral("Buck7|0.900 V|12.5 %"),
    QStringLiteral("Buck9|*|0 %"),           QStringLiteral("mA Buck0|412,2 mA|"),
};
// Rows follow the text order of Orig, so "Ldo12" comes before "Ldo6" and "Buck10" before "Buck2";
// a rail the board does not report reads "*" or the no-measurement text, and current rows carry no
// percentage.
const QStringList LeituraLdo = {
    QStringLiteral("Ldo0|3.000 V|0 %"),   QStringLiteral("Ldo12|*|0 %"),     QStringLiteral("Ldo19|Sem Medição*|0 %"),
    QStringLiteral("Ldo6|0.001 V|0.1 %"), QStringLiteral("mA Ldo0|1,1 mA|"),
};

// The verdicts of the same rows, judged against the report's 10 %: a rail without a reading is never a
// pass, a current is shown only.
const QStringList VereditosBuck = {"within", "no reading", "within",     "within",
                                   "within", "outside",    "no reading", "shown only"};
// Against 10 %: Buck7 reads 0.900 V on a 0.800 V reference, +12.5 %, so outside; Buck5 at 1.000 V
// on 1.100 V is -9.0 %, still within.
const QStringList VereditosLdo = {"within", "no reading", "no reading", "within", "shown only"};

using teste::CapturaLinks;

// Looks the timer up by object name; findChild gives a null pointer when no child has that name.
QTimer* timer(QWidget* t, const char* nome) {
    return t->findChild<QTimer*>(QLatin1String(nome));
}

// The grid's rows as "Orig|Leitura|Porc", in its order.
QStringList linhas(BuckLdo* t, const QStringList& campos = {QStringLiteral("Orig"), QStringLiteral("Leitura"),
                                                            QStringLiteral("Porc")}) {
    // Reads the grid through its model row by row, so the order is whatever the screen's sorting
    // left; an empty reading shows as "Buck0||".
    QStringList r;
    for (int i = 0; i < t->Data1()->rowCount(); ++i) {
        QStringList l;
        for (const QString& c : campos)
            l << t->Data1()->texto(i, c);
        r << l.join(QLatin1Char('|'));
    }
    return r;
}

QStringList coluna(BuckLdo* t, const QString& campo) {
    // With a single field there is no separator, so each item is the bare text of that field.
    return linhas(t, {campo});
}

QStringList vereditos(BuckLdo* t) {
    QStringList r;
    for (int i = 0; i < t->Data1()->rowCount(); ++i)
        r << teste::NomeVeredito(Veredito(t->Data1()->veredito(i)));
    return r;
}

// Master's readings of every row of a model and type, "Orig|Leitura|Porc|G1|G2|G3", ordered by Orig.
QStringList mestre(const QString& caminho, const QString& modelo, int tipo) {
    // Opens whatever database file is given, so the program's working database and the user's copy
    // can be checked the same way.
    Banco b(caminho);
    QSqlQuery q = b.executa(QStringLiteral("select Orig, Leitura, Porc, G1, G2, G3 from Master where Modelo = ? and "
                                           "TIPO = ? order by Orig"),
                            {modelo, tipo});
    QStringList r;
    while (q.next()) {
        QStringList l;
        // All six columns are joined, empty ones included, so positions stay fixed for section().
        for (int i = 0; i < 6; ++i)
            l << q.value(i).toString();
        r << l.join(QLatin1Char('|'));
    }
    return r;
}

QByteArray conteudo(const QString& arquivo) {
    QFile f(arquivo);
    // An unopenable file reads as empty, which still compares before and after.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// One bench, with one main window, serves the whole class; init resets it before each test.
class TstBuckLdo : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancadaRail<BuckLdo>> m_b;

    Inicial& principal() { return *(*m_b)->principal; }
    DialogosRoteiro& dialogos() { return (*m_b)->dialogos; }
    BuckLdo* abre() {
        principal().Botoes(Botao::BuckLdo)->click();
        return (*m_b)->tela();
    }
    // QVERIFY can only be used in a function returning void, so the close is checked here and the
    // callers do not see its result.
    void fecha() { QVERIFY((*m_b)->fecha()); }
    // Presses a type button and waits until the read has ended: the wait over, the link no longer
    // communicating.
    bool le(BuckLdo* t, QPushButton* botao) {
        // A click that does not start a wait means the read never began, and false is returned at
        // once.
        botao->click();
        if (!t->aguardando())
            return false;
        // Both conditions are waited on: the screen may stop waiting while the link is still busy,
        // and the next step could then send on a link that is not idle.
        return QTest::qWaitFor([&] { return !t->aguardando() && m_b->quieto(); }, 20000);
    }
    // The screen open on the IP 7 board (with `falhas`), its BUCK rails read.
    BuckLdo* leBucks(const QStringList& falhas = {}) {
        // The simulated phone is started with the board and its faults before the screen is
        // opened.
        if (!m_b->telefone(QStringLiteral("A1778"), falhas))
            return nullptr;
        BuckLdo* t = abre();
        // Null when the screen did not open or its read did not end within the wait.
        return t && le(t, t->Botao1()) ? t : nullptr;
    }

private slots:
    // The rail rows are loaded once, when the bench is built.
    void initTestCase() { m_b = std::make_unique<teste::BancadaRail<BuckLdo>>(NomeTela::BuckLdo, Trilhos); }
    void init() {
        // Language and version are set before every test, so each one starts from the same values.
        globais().IdiomaAtual = 1;
        globais().Versao = QStringLiteral("2.42");
        m_b->reinicia();
    }
    void cleanupTestCase() { m_b.reset(); }

    void desconectadoSoListaOTipo() {
        QVERIFY(m_b->desconecta());
        BuckLdo* t = abre();
        QVERIFY(t);
        // Without a phone the title has no serial between the model and the dash.
        QCOMPARE(t->windowTitle(), QStringLiteral("Buck & Ldo - IP 7   - Voltrace Tarsel"));
        // The second button lists the LDO rows (type 1).
        t->Botao2()->click();
        // The LDO rows with their references and recordings; nothing is sent.
        QCOMPARE(
            linhas(t, {QStringLiteral("Orig"), QStringLiteral("Ref"), QStringLiteral("G1"), QStringLiteral("Leitura")}),
            QStringList({"Ldo0|3.000 V|old|", "Ldo12|2.900 V||", "Ldo19|1.800 V||", "Ldo6|0 V||", "mA Ldo0|||"}));
        QVERIFY(t->FrameSelecoes()->isVisible());
        QVERIFY(!t->aguardando());
        // No active screen code on the request and no command text show that nothing was sent.
        QCOMPARE(principal().enlace().pedidoEmCurso().TelaAtiva, CodigosTela::Nenhuma);
        QVERIFY(principal().enlace().txtComandos().isEmpty());

        // Orderings, recordings and the report do nothing without a reading and a link.
        const QStringList antes = coluna(t, QStringLiteral("Orig"));
        // Ordering without a reading leaves the rows as they are, and the rail ordering stays
        // checked.
        t->OpIc()->click();
        QCOMPARE(coluna(t, QStringLiteral("Orig")), antes);
        QVERIFY(t->OpMalha()->isChecked());
        // Recording without a reading asks nothing and stores nothing.
        t->btGravar(1)->click();
        QCOMPARE(dialogos().caixas.size(), 0);
        t->btExportar()->click();
        QCOMPARE(dialogos().textos(), QStringList({MontaMensagem(QStringLiteral("PRIMEIRO_LEITURA"), 1, {})->texto}));
    }

    void buckTestAbreATelaDoTeste() {
        BuckLdo* t = abre();
        // The third button opens the separate Buck test screen.
        QVERIFY(t->Botao3()->isEnabled());
        QVERIFY(!principal().tela(NomeTela::BuckTeste));
        t->Botao3()->click();
        QWidget* teste = principal().tela(NomeTela::BuckTeste);
        QVERIFY(teste);
        QVERIFY(globais().telaAberta(NomeTela::BuckTeste));
        // The test screen is closed through its sub-window, and its absence is polled rather than
        // checked at once.
        teste->parentWidget()->close();
        QTRY_VERIFY(!principal().tela(NomeTela::BuckTeste));
    }

    void abreListandoOsBucksSemLeituras() {
        QVERIFY(m_b->telefone());
        BuckLdo* t = abre();
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QStringLiteral("Buck & Ldo - IP 7  A1778 - Voltrace Tarsel"));
        QCOMPARE(t->parentWidget()->windowTitle(), t->windowTitle());
        // Opening clears every reading (the stale one of Buck0 too) and lists the BUCK rows by Orig.
        QCOMPARE(coluna(t, QStringLiteral("Orig")),
                 QStringList({"Buck0", "Buck1", "Buck10", "Buck2", "Buck5", "Buck7", "Buck9", "mA Buck0"}));
        // The '9.999 V' and '50 %' stored for Buck0 in the rail rows are gone once the screen
        // opens.
        QCOMPARE(coluna(t, QStringLiteral("Leitura")), QStringList(8, QString()));
        QCOMPARE(coluna(t, QStringLiteral("Porc")), QStringList(8, QString()));
        QCOMPARE(vereditos(t), QStringList(8, QStringLiteral("shown only")));
        QVERIFY(!t->FrameSelecoes()->isVisible());
        QVERIFY(!t->frameVar()->isVisible());
        // Nothing is sent by opening.
        QVERIFY(!t->aguardando());
        QCOMPARE(principal().enlace().pedidoEmCurso().TelaAtiva, CodigosTela::Nenhuma);
        QVERIFY(principal().enlace().txtComandos() != Comando);
        // Sizes in twips: 16005 wide; 2400 twips below a main window higher than 11000 twips.
        QVERIFY(principal().height() * 15 > 11000);
        QCOMPARE(t->parentWidget()->width(), 16005 / 15);
        QCOMPARE(t->parentWidget()->height(), principal().height() - 2400 / 15);
        // Only hidden columns are the model, the references and the type.
        QStringList ocultas;
        for (int c = 0; c < t->Data1()->columnCount(); ++c) {
            if (t->DBGrid1()->isColumnHidden(c))
                ocultas << t->Data1()->headerData(c, Qt::Horizontal).toString();
        }
        QCOMPARE(ocultas, QStringList({"Modelo", "RefV", "RefT", "Tipo"}));
        QCOMPARE(dialogos().caixas.size(), 0); // every caption's key is in the table
    }

    void leituraDoTipo_data() {
        QTest::addColumn<int>("botao");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QStringList>("julgados");
        // Button 1 asks for type 2 (BUCK), button 2 for type 1 (LDO).
        QTest::newRow("BUCK reads the buck rails and their currents") << 1 << 2 << LeituraBuck << VereditosBuck;
        QTest::newRow("LDO reads the LDO rails, a missing line is not measured")
            << 2 << 1 << LeituraLdo << VereditosLdo;
    }

    void leituraDoTipo() {
        QFETCH(int, botao);
        QFETCH(int, tipo);
        QFETCH(QStringList, esperado);
        QVERIFY(m_b->telefone());
        BuckLdo* t = abre();
        QPushButton* bt = botao == 1 ? t->Botao1() : t->Botao2();
        bt->click();

        // Under way: empty readings on screen, the command out for code 15, everything locked.
        QCOMPARE(t->tipo(), tipo);
        // The readings are cleared as the read starts, one empty cell for each expected row.
        QCOMPARE(coluna(t, QStringLiteral("Leitura")), QStringList(esperado.size(), QString()));
        QCOMPARE(principal().enlace().txtComandos(), Comando);
        QCOMPARE(principal().enlace().pedidoEmCurso().TelaAtiva, BuckLdo::Codigo);
        QVERIFY(t->FrameVCore()->isVisible());
        QVERIFY(t->FrameSelecoes()->isVisible());
        // Every control that could start another read or change the grid is disabled; a failure
        // names the control.
        for (QWidget* c : {static_cast<QWidget*>(t->Botao1()), static_cast<QWidget*>(t->Botao2()),
                           static_cast<QWidget*>(t->Botao3()), static_cast<QWidget*>(t->ComboDecimais()),
                           static_cast<QWidget*>(t->ComboDecimaisAmp()), static_cast<QWidget*>(t->Frame1())})
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));

        QTRY_VERIFY_WITH_TIMEOUT(!t->aguardando(), 20000);
        QCOMPARE(linhas(t), esperado);
        // Each row judged against the report's 10 %; a rail without a reading is never a pass.
        QTEST(vereditos(t), "julgados");
        QVERIFY(t->leituraFeita());
        QVERIFY(!t->FrameVCore()->isVisible());
        // After the read these five are enabled again.
        for (QWidget* c : {static_cast<QWidget*>(t->Botao1()), static_cast<QWidget*>(t->Botao2()),
                           static_cast<QWidget*>(t->ComboDecimais()), static_cast<QWidget*>(t->ComboDecimaisAmp()),
                           static_cast<QWidget*>(t->Frame1())})
            QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
        // The main window's Status is polled until it reads "1"; the lost-link test expects "0".
        QTRY_COMPARE(principal().Status(), QStringLiteral("1"));
        QCOMPARE(dialogos().caixas.size(), 0);
        // What the grid shows is what Master holds: the recordings and the report read it there.
        QStringList doMestre;
        // Only Orig, Leitura and Porc are kept from Master's six fields, and both sides are sorted
        // so that only the contents are compared.
        for (const QString& l : mestre((*m_b)->pasta.banco(), QStringLiteral("IP 7"), tipo))
            doMestre << l.section(QLatin1Char('|'), 0, 2);
        QStringList mostrado = linhas(t);
        mostrado.sort();
        doMestre.sort();
        QCOMPARE(mostrado, doMestre);
    }

    void gradeMostraALeituraNaEntrega_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("the rows show their readings at the delivery") << QString() << LeituraBuck;
        // An extra row with no line code sorts first, since "0" comes before "B", and stays empty
        // while the others are filled.
        QTest::newRow("a first row without line code stays empty, the others show theirs")
            << QStringLiteral("insert into Master (Modelo, TIPO, Orig, RefT) values ('IP 7', 2, '0 SEM LINHA', '')")
            << QStringList{QStringLiteral("0 SEM LINHA||")} + LeituraBuck;
    }

    void gradeMostraALeituraNaEntrega() {
        QFETCH(QString, extra);
        if (!extra.isEmpty())
            teste::executaSql((*m_b)->pasta.banco(), extra);
        QVERIFY(m_b->telefone());
        BuckLdo* t = abre();
        t->Botao1()->click();
        QVERIFY(t->aguardando());
        // The spy starts after the click, so it counts only the load made when the answer is
        // delivered, which must happen once.
        QSignalSpy cargas(t->Data1(), &ModeloGradeRail::carregada);
        QTRY_VERIFY_WITH_TIMEOUT(!t->aguardando(), 20000);
        QTEST(linhas(t), "esperado");
        QCOMPARE(cargas.count(), 1);
        // Nothing else follows: the link back to idle, nothing sent, the grid left as it is.
        QSignalSpy enviados(&principal().enlace(), &Enlace::enviado);
        QTRY_COMPARE(principal().Status(), QStringLiteral("1"));
        QTRY_VERIFY(m_b->quieto());
        // Pending events are handled before the final counts, so a late reload or send would still
        // show.
        QCoreApplication::processEvents();
        QCOMPARE(cargas.count(), 1);
        QCOMPARE(enviados.count(), 0);
        QVERIFY(t->Botao1()->isEnabled());
    }

    void notaPiscaDepoisDaLeitura() {
        BuckLdo* t = leBucks();
        QVERIFY(t);
        // The flash may already be over when the test looks; it ends black on clear.
        QTRY_VERIFY_WITH_TIMEOUT(!timer(t, "TimerIndicaVar")->isActive(), 5000);
        QVERIFY(!t->lbVar()->autoFillBackground());
        QCOMPARE(t->lbVar()->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(t->lbVar()->text().trimmed(), Traduz(QStringLiteral("VAR3")));

        // During the flash: opaque, in the button-face colour, one blank on each side.
        t->Botao1()->click();
        // A new read starts the flash again once it ends, which can take up to 20000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(timer(t, "TimerIndicaVar")->isActive(), 20000);
        QVERIFY(t->lbVar()->autoFillBackground());
        // During the flash the text takes the screen's button colour on a filled background.
        QCOMPARE(t->lbVar()->palette().color(QPalette::WindowText), t->palette().color(QPalette::Button));
        QCOMPARE(t->lbVar()->text(), QStringLiteral(" ") + Traduz(QStringLiteral("VAR3")) + QStringLiteral(" "));
    }

    void ldoDepoisDeBuckLimpaAsLeiturasDoBuck() {
        BuckLdo* t = leBucks();
        QVERIFY(t);
        QCOMPARE(linhas(t), LeituraBuck);
        QVERIFY(le(t, t->Botao2()));
        QCOMPARE(linhas(t), LeituraLdo);
        // Each IP 7 BUCK row in Master has empty Leitura and Porc, so fields 1 to 2 of
        // "Buck0|||||" give "|".
        for (const QString& l : mestre((*m_b)->pasta.banco(), QStringLiteral("IP 7"), 2))
            QVERIFY2(l.section(QLatin1Char('|'), 1, 2) == QLatin1String("|"), qPrintable(l));
    }

    void outraLeituraApagaOQueAGradeMostra() {
        // The PMU screen reads while this grid shows its readings: that read clears Master, and the next
        // ordering of this grid shows the rows as Master has them, without readings or verdicts.
        BuckLdo* t = leBucks();
        QVERIFY(t);
        // The PMU screen is opened over this one and made to read.
        principal().Botoes(Botao::PMU)->click();
        auto* pmu = qobject_cast<PMU*>(principal().tela(NomeTela::PMU));
        QVERIFY(pmu);
        pmu->Botao2()->click();
        QVERIFY(pmu->lendo());
        QTRY_VERIFY_WITH_TIMEOUT(!pmu->lendo() && m_b->quieto(), 20000);
        QVERIFY(pmu->linhasVisiveis() > 0);
        pmu->parentWidget()->close();
        // Reordering reloads the rows from Master, which the PMU read has cleared.
        t->OpIc()->click();
        QCOMPARE(coluna(t, QStringLiteral("Leitura")), QStringList(8, QString()));
        QCOMPARE(vereditos(t), QStringList(8, QStringLiteral("shown only")));
    }

    void ordenacoes_data() {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QStringList>("esperado");
        // Text order, descending: "6.2 %" comes before "12.5 %" because '6' is greater than '1',
        // "0 %" before "-9.0 %" because '0' is greater than '-', "-9.0 %" before "-0.1 %" because
        // '9' is greater than '0', and the empty current row comes last.
        QTest::newRow("% sorts the deviation texts as text, descending")
            << QStringLiteral("OpPorc") << QStringLiteral("Porc")
            << QStringList({"6.2 %", "12.5 %", "0 %", "0 %", "0 %", "-9.0 %", "-0.1 %", ""});
        // Grouped by Ci in text order, CAM, CPU, GPU, NAND, PMU, SOC, and by Orig within a group,
        // so the three CPU rows run Buck0, Buck5, mA Buck0.
        QTest::newRow("IC's sorts by IC group, then by rail")
            << QStringLiteral("OpIc") << QStringLiteral("Orig")
            << QStringList({"Buck9", "Buck0", "Buck5", "mA Buck0", "Buck1", "Buck7", "Buck10", "Buck2"});
        QTest::newRow("Malha goes back to the rail order")
            << QStringLiteral("OpMalha") << QStringLiteral("Orig")
            << QStringList({"Buck0", "Buck1", "Buck10", "Buck2", "Buck5", "Buck7", "Buck9", "mA Buck0"});
    }

    void ordenacoes() {
        QFETCH(QString, opcao);
        QFETCH(QString, campo);
        QFETCH(QStringList, esperado);
        BuckLdo* t = leBucks();
        QVERIFY(t);
        // Leave the read's order first, so that going back to it shows too.
        if (opcao == QLatin1String("OpMalha")) {
            t->OpIc()->click();
            QVERIFY(coluna(t, campo) != esperado);
        }
        // The radio buttons are found by object name, which is the option name of the row.
        t->findChild<QRadioButton*>(opcao)->click();
        QCOMPARE(coluna(t, campo), esperado);
        QCOMPARE(t->Data1()->rowCount(), 8);
        // The rows keep their judged values in any order.
        QStringList julgados;
        for (int i = 0; i < t->Data1()->rowCount(); ++i)
            julgados << t->Data1()->texto(i, QStringLiteral("Orig")) + QLatin1Char('|') +
                            teste::NomeVeredito(Veredito(t->Data1()->veredito(i)));
        // The two verdicts stay with their rails after reordering, not with row positions.
        QVERIFY2(julgados.contains(QStringLiteral("Buck7|outside")), qPrintable(julgados.join(", ")));
        QVERIFY2(julgados.contains(QStringLiteral("Buck9|no reading")), qPrintable(julgados.join(", ")));
    }

    void gravacaoSobreviveAJanelaEChegaAoUsuario_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("recording 1 goes to G1") << 1;
        QTest::newRow("recording 2 goes to G2") << 2;
        QTest::newRow("recording 3 goes to G3") << 3;
    }

    void gravacaoSobreviveAJanelaEChegaAoUsuario() {
        QFETCH(int, n);
        BuckLdo* t = leBucks();
        QVERIFY(t);
        // The user's copy of the database in the program folder, read byte for byte before and
        // after.
        const QString usuario = (*m_b)->pasta.arquivo(NomeBancoUsuario);
        const QByteArray antes = conteudo(usuario);

        // Recording n copies each row's reading into Gn after a single confirmation box.
        t->btGravar(n)->click();
        QCOMPARE(dialogos().titulos(), QStringList({Traduz(QStringLiteral("Gravar"))}));
        QCOMPARE(dialogos().textos(), QStringList({Traduz(QStringLiteral("Deseja salvar?"))}));
        const QString g = QStringLiteral("G%1").arg(n);
        QCOMPARE(coluna(t, g), coluna(t, QStringLiteral("Leitura")));
        QVERIFY(t->gravacoesMudaram());
        QCOMPARE(conteudo(usuario), antes); // copied when the window closes, not before

        fecha();
        // The user's copy holds the reading and its recording ("Orig|Leitura|Porc|G1|G2|G3", by Orig).
        QStringList esperado, gravadas;
        for (const QString& l : LeituraBuck) {
            QStringList g3(3, QString());
            // For n = 2, Buck2 expects "Buck2|0.850 V|6.2 %||0.850 V|": the reading in G2 only,
            // with G1 and G3 empty.
            g3[n - 1] = l.section(QLatin1Char('|'), 1, 1);
            esperado << l + QLatin1Char('|') + g3.join(QLatin1Char('|'));
            gravadas << g3[n - 1];
        }
        QCOMPARE(mestre(usuario, QStringLiteral("IP 7"), 2), esperado);

        // Reopened: the readings are gone, the recording is there.
        t = abre();
        QCOMPARE(coluna(t, QStringLiteral("Leitura")), QStringList(8, QString()));
        QCOMPARE(coluna(t, g), gravadas);
    }

    void exclusaoPerguntaAntes_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("apagada");
        // The answer goes through the table as an int and is cast back when it is queued.
        QTest::newRow("No keeps the recording") << int(Dialogos::Resposta::Nao) << false;
        QTest::newRow("Yes deletes it from every row shown") << int(Dialogos::Resposta::Sim) << true;
    }

    void exclusaoPerguntaAntes() {
        QFETCH(int, resposta);
        QFETCH(bool, apagada);
        BuckLdo* t = leBucks();
        QVERIFY(t);
        t->btGravar(2)->click();
        const QStringList gravadas = coluna(t, QStringLiteral("G2"));
        QVERIFY(!gravadas.first().isEmpty());
        // The recording's box is cleared and the answer queued before the click, so only the
        // delete question is checked and it gets the planned reply.
        dialogos().caixas.clear();
        dialogos().respostas.enqueue(Dialogos::Resposta(resposta));
        t->btExcluir(2)->click();
        QCOMPARE(dialogos().titulos(), QStringList({Traduz(QStringLiteral("Excluir"))}));
        QCOMPARE(dialogos().textos(), QStringList({Traduz(QStringLiteral("Deseja excluir os dados gravados?"))}));
        // Yes empties G2 on all eight rows shown; No keeps what was recorded.
        QCOMPARE(coluna(t, QStringLiteral("G2")), apagada ? QStringList(8, QString()) : gravadas);
    }

    void fecharSemGravarNaoCopiaOBanco() {
        QVERIFY(leBucks());
        const QString usuario = (*m_b)->pasta.arquivo(NomeBancoUsuario);
        const QByteArray antes = conteudo(usuario);
        fecha();
        // Without a recording, closing leaves the user's copy unchanged byte for byte.
        QCOMPARE(conteudo(usuario), antes);
    }

    void decimaisRestauradosDosCombos_data() {
        QTest::addColumn<QString>("combo3");
        QTest::addColumn<QString>("combo4");
        QTest::addColumn<QString>("volt");
        QTest::addColumn<QString>("amp");
        QTest::addColumn<QString>("buck2");
        QTest::addColumn<QString>("corrente");
        // GravaCombo 3 and 4 hold the voltage and current decimals; the screen restores them on
        // opening, and stored texts that are not items leave 3 and 1. Buck2 and the current row
        // are rows 3 and 7 in rail order, and currents use a comma as the decimal mark.
        QTest::newRow("one voltage decimal and none for currents") << "1"
                                                                   << "0"
                                                                   << "1"
                                                                   << "0"
                                                                   << "Buck2|0.8 V|6.2 %"
                                                                   << "mA Buck0|412 mA|";
        QTest::newRow("two voltage decimals") << "2"
                                              << "1"
                                              << "2"
                                              << "1"
                                              << "Buck2|0.85 V|6.2 %"
                                              << "mA Buck0|412,2 mA|";
        QTest::newRow("stored texts that are not items leave the initial 3 and 1") << "9"
                                                                                   << "x"
                                                                                   << "3"
                                                                                   << "1"
                                                                                   << "Buck2|0.850 V|6.2 %"
                                                                                   << "mA Buck0|412,2 mA|";
    }

    void decimaisRestauradosDosCombos() {
        QFETCH(QString, combo3);
        QFETCH(QString, combo4);
        QFETCH(QString, volt);
        QFETCH(QString, amp);
        QFETCH(QString, buck2);
        QFETCH(QString, corrente);
        GravaCombo(3, combo3);
        GravaCombo(4, combo4);
        QVERIFY(m_b->telefone());
        BuckLdo* t = abre();
        QCOMPARE(t->ComboDecimais()->currentText(), volt);
        QCOMPARE(t->ComboDecimaisAmp()->currentText(), amp);
        QVERIFY(le(t, t->Botao1()));
        const QStringList l = linhas(t);
        QCOMPARE(l.at(3), buck2);
        QCOMPARE(l.at(7), corrente);
    }

    void decimalEscolhidoFazNovaLeitura() {
        BuckLdo* t = leBucks();
        QVERIFY(t);
        // Typing is discarded; the arrow picks the next item, which is stored and read again.
        QTest::keyClick(t->ComboDecimaisAmp(), Qt::Key_3);
        QCOMPARE(t->ComboDecimaisAmp()->currentText(), QStringLiteral("1"));
        QVERIFY(!t->aguardando());
        QTest::keyClick(t->ComboDecimaisAmp(), Qt::Key_Up);
        QCOMPARE(t->ComboDecimaisAmp()->currentText(), QStringLiteral("0"));
        // The new choice is stored as combo 4 at once, and the read it starts empties the readings
        // before the answer arrives.
        QCOMPARE(LeCombo(4), QStringLiteral("0"));
        QVERIFY(t->aguardando());
        QCOMPARE(coluna(t, QStringLiteral("Leitura")), QStringList(8, QString()));
        QTRY_VERIFY_WITH_TIMEOUT(!t->aguardando(), 20000);
        QCOMPARE(linhas(t).at(7), QStringLiteral("mA Buck0|412 mA|"));
    }

    void relatorio_data() {
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("l1");
        // The type is kept as text because it is compared with the query value; L1 is the first
        // row's reading, Buck0 or Ldo0.
        QTest::newRow("BUCK report: type 2") << 1 << "2"
                                             << "1.050 V";
        QTest::newRow("LDO report: type 1") << 2 << "1"
                                            << "3.000 V";
    }

    void relatorio() {
        QFETCH(int, botao);
        QFETCH(QString, tipo);
        QFETCH(QString, l1);
        // The web report opens only while the report server answers.
        teste::ServidorTeste servidor;
        QVERIFY2(servidor.pronto(), qPrintable(servidor.erro()));
        teste::executaSql((*m_b)->pasta.banco(),
                          QStringLiteral("update Tools set ServidorRelatorio = '%1'").arg(servidor.base()));
        CapturaLinks links;
        QVERIFY(m_b->telefone());
        BuckLdo* t = abre();

        // Before any reading the report asks for one and opens nothing.
        t->imgPdf()->click();
        QCOMPARE(dialogos().textos(), QStringList({MontaMensagem(QStringLiteral("PRIMEIRO_LEITURA"), 1, {})->texto}));
        QVERIFY(links.urls.isEmpty());

        QVERIFY(le(t, botao == 1 ? t->Botao1() : t->Botao2()));
        dialogos().caixas.clear();
        // A stored name is in place before the box, and the typed one replaces it; its blank,
        // accented letter and ampersand must come back intact after decoding the query.
        GravaNome(QStringLiteral("Antigo"));
        dialogos().entradas.enqueue(QStringLiteral("Oficina do Zé & Cia"));
        t->btExportar()->click();
        QCOMPARE(dialogos().caixas.size(), 1);
        QVERIFY(dialogos().caixas.first().entrada);
        QCOMPARE(dialogos().caixas.first().titulo, Traduz(QStringLiteral("Relatório")) + QStringLiteral(" - PDF"));
        QCOMPARE(dialogos().caixas.first().texto, Traduz(QStringLiteral("DIGITE SEU NOME")));
        QCOMPARE(LeNome(), QStringLiteral("Oficina do Zé & Cia"));
        QTRY_COMPARE(links.urls.size(), 1);
        const QUrl url = links.urls.first();
        // The link goes to the report page on the configured server.
        QVERIFY(url.toString().startsWith(EnderecoRelatorio::servidor() + QStringLiteral("relatorio/index.php?")));
        const QUrlQuery q(url);
        QCOMPARE(q.queryItemValue(QStringLiteral("TIPO")), tipo);
        QCOMPARE(q.queryItemValue(QStringLiteral("MODELO"), QUrl::FullyDecoded), QStringLiteral("IP 7"));
        QCOMPARE(q.queryItemValue(QStringLiteral("EMP"), QUrl::FullyDecoded), QStringLiteral("Oficina do Zé & Cia"));
        QCOMPARE(q.queryItemValue(QStringLiteral("IDIOMA")), QStringLiteral("1"));
        QCOMPARE(q.queryItemValue(QStringLiteral("L1"), QUrl::FullyDecoded), l1);
        QCOMPARE(q.queryItemValue(QStringLiteral("I1")), QStringLiteral("1"));
        QVERIFY(!q.hasQueryItem(QStringLiteral("P1"))); // net names go only in the VCore report
        // One L item for each grid row, none beyond.
        const int n = t->Data1()->rowCount();
        QVERIFY(q.hasQueryItem(QStringLiteral("L%1").arg(n)));
        QVERIFY(!q.hasQueryItem(QStringLiteral("L%1").arg(n + 1)));

        // Cancelling the name box opens nothing and keeps the stored name.
        dialogos().entradas.enqueue(std::nullopt);
        t->btExportar()->click();
        QCOMPARE(links.urls.size(), 1);
        QCOMPARE(LeNome(), QStringLiteral("Oficina do Zé & Cia"));
    }

    void trilhoEmCurtoLeZeroVolt() {
        // The board's fault rail (Buck5) shorted: 0 V, a hundred percent below its reference.
        BuckLdo* t = leBucks({QStringLiteral("curto-rail")});
        QVERIFY(t);
        QStringList esperado = LeituraBuck;
        esperado[4] = QStringLiteral("Buck5|0 V|-100 %");
        QCOMPARE(linhas(t), esperado);
        QCOMPARE(Veredito(t->Data1()->veredito(4)), Veredito::Fora);
    }

    void enlacePerdidoDuranteALeitura() {
        // The phone hangs up halfway through the answer: no reading, and the screen is usable again.
        BuckLdo* t = leBucks({QStringLiteral("desliga")});
        QVERIFY(t);
        QCOMPARE(principal().Status(), QStringLiteral("0"));
        QCOMPARE(coluna(t, QStringLiteral("Leitura")), QStringList(8, QString()));
        QVERIFY(!t->leituraFeita());
        QVERIFY(!t->FrameVCore()->isVisible());
        QVERIFY(!t->FrameVCore()->TimerBarra().isActive());
        QVERIFY(t->Botao1()->isEnabled());
        QVERIFY(t->ComboDecimais()->isEnabled());
        QVERIFY(t->Frame1()->isEnabled());
        // The link's message is the only one: nothing is left that could add another.
        QTRY_COMPARE(dialogos().caixas.size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(dialogos().caixas.size(), 1);
        QCOMPARE(dialogos().caixas.first().icone, Dialogos::Icone::Critico);
    }

    void mudancaDeModeloAtualizaJanela() {
        BuckLdo* t = leBucks();
        QVERIFY(t);
        QCOMPARE(t->lbVar()->text().trimmed(), Traduz(QStringLiteral("VAR3")));
        // Choosing IP 8 retitles the window, changes the note, shows IP 8's two rows without
        // readings and clears IP 7's readings in Master.
        principal().ComboAparelhos()->setCurrentText(QStringLiteral("IP 8"));
        QCOMPARE(t->windowTitle(), QStringLiteral("Buck & Ldo - IP 8  A1778 - Voltrace Tarsel"));
        QCOMPARE(t->lbVar()->text(), Traduz(QStringLiteral("VAR4")));
        QCOMPARE(linhas(t), QStringList({"Buck0||", "Buck2||"}));
        for (const QString& l : mestre((*m_b)->pasta.banco(), QStringLiteral("IP 7"), 2))
            QVERIFY2(l.section(QLatin1Char('|'), 1, 2) == QLatin1String("|"), qPrintable(l));
        // The combo is set back to IP 7, the model the other tests open on.
        principal().ComboAparelhos()->setCurrentText(QStringLiteral("IP 7"));
    }
};

// The screens need a full widget application.
QTEST_MAIN(TstBuckLdo)
#include "tst_buckldo.moc"
