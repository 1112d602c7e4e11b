// The VCore screen against the simulated phone: the read button and the connection, the IC filter and
// the group another screen hands over, the orderings, the recordings, the decimals, the report link and
// the model change, with one real main window for the whole class.

#include "BancadaRail.h"
#include "NomeVeredito.h"

#include "app/Inicial.h"
#include "base/DialogosRoteiro.h"
#include "base/Globais.h"
#include "base/Traducao.h"
#include "link/Enlace.h"
#include "rails/VCores.h"
#include "store/Banco.h"
#include "store/Configuracao.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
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

// The exact text the link must hold as its command once the read button is pressed.
const QString Comando = QStringLiteral("pmuadc --read all");

// VCore rows of the IP 7 board profile of the simulator (A1778) and of the IP X one (A1865).
const QString Trilhos = QStringLiteral(R"(
delete from Master;
insert into Master (Modelo, TIPO, Orig, Malha, Ci, RefT, RefV, Ref, Leitura, Porc) values
  ('IP 7', 0, 'Buck0', '1. PP_CPU', 'CPU', '0', '1.050', '1.050 V', '7.777 V', '1 %'),
  ('IP 7', 0, 'Buck1', '2. PP_GPU', 'GPU', '1', '1.000', '1.000 V', '', ''),
  ('IP 7', 0, 'Buck8', '3. PP_GPU_SRAM', 'GPU', '8', '1.000', '1.000 V', '', ''),
  ('IP 7', 0, 'Buck7', '4. PP0V9_NAND', 'NAND', '7', '0.900', '0.900 V', '', ''),
  ('IP 7', 0, 'Buck5', '5. PP_CPU_SRAM', 'CPU', '5', '1.100', '1.100 V', '', ''),
  ('IP 7', 0, 'Ldo2', '6. PP3V3_NAND', 'NAND', '42', '3.200', '3.200 V', '', ''),
  ('IP 7', 0, 'mA Buck0', 'mA BUCK0', 'CPU', '20', '', '', '', ''),
  ('IP 7', 2, 'Buck2', 'PP_VAR_SOC', 'SOC', '2', '0.800', '0.800 V', '', ''),
  ('IP X', 0, 'Buck0', '1. PP_CPU', 'CPU', '0', '1.050', '1.050 V', '', ''),
  ('IP X', 0, 'mA Buck0', 'mA BUCK0', 'CPU', '20', '', '', '', ''),
  ('IP X', 0, 'Buck5', '5. PP_CPU_SRAM', 'CPU', '5', '1.000', '1.000 V', '', ''),
  ('IP 8', 0, 'Buck0', '1. PP_CPU', 'CPU', '0', '1.050', '1.050 V', '', '');
)");

// What the IP 7 board reads, in the read's order (Modelo, Malha): "Malha|Leitura|Porc".
const QStringList LeituraIP7 = {
    QStringLiteral("1. PP_CPU|1.050 V|0 %"),
    QStringLiteral("2. PP_GPU|*|0 %"),
    QStringLiteral("3. PP_GPU_SRAM|*|0 %"),
    QStringLiteral("4. PP0V9_NAND|0.900 V|0 %"),
    QStringLiteral("5. PP_CPU_SRAM|1.000 V|-9.0 %"),
    QStringLiteral("6. PP3V3_NAND|3.300 V|3.1 %"),
    QStringLiteral("mA BUCK0|412,2 mA|"),
};

// Their verdicts against the report's 10 %: the GPU rails are not measured, the current is shown only.
const QStringList VereditosIP7 = {"within", "no reading", "no reading", "within", "within", "within", "shown only"};

using teste::CapturaLinks;

// Builds one string per grid row, with the chosen fields joined by '|'. It reads through
// Data1()->texto, so it follows the grid's current order and filter; the default fields give "1.
// PP_CPU|1.050 V|0 %" for the first IP 7 row.
QStringList linhas(VCores* t, const QStringList& campos = {QStringLiteral("Malha"), QStringLiteral("Leitura"),
                                                           QStringLiteral("Porc")}) {
    QStringList r;
    for (int i = 0; i < t->Data1()->rowCount(); ++i) {
        QStringList l;
        for (const QString& c : campos)
            l << t->Data1()->texto(i, c);
        r << l.join(QLatin1Char('|'));
    }
    return r;
}

// A single field per row, for example the net names in their shown order.
QStringList coluna(VCores* t, const QString& campo) {
    return linhas(t, {campo});
}

// Turns each row's verdict into its name through NomeVeredito, for example "within" or "no
// reading".
QStringList vereditos(VCores* t) {
    QStringList r;
    for (int i = 0; i < t->Data1()->rowCount(); ++i)
        r << teste::NomeVeredito(Veredito(t->Data1()->veredito(i)));
    return r;
}

// Picks an entry of the IC list as the user does (the pick starts a reading).
void filtra(VCores* t, const QString& filtro) {
    // setCurrentText does not emit textActivated, because Qt emits that signal only for user
    // activation, so the signal is emitted by hand to reach the screen's handler.
    t->cbICs()->setCurrentText(filtro);
    emit t->cbICs()->textActivated(filtro);
}

// Returns the file's whole bytes, or an empty array if the file cannot be opened.
QByteArray conteudo(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Every test shares one bench, m_b, with its seeded Master rows. init restarts the bench and
// resets the language and version, and each test opens the screen through the main window's VCore
// button.
class TstVCores : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancadaRail<VCores>> m_b;

    Inicial& principal() { return *(*m_b)->principal; }
    DialogosRoteiro& dialogos() { return (*m_b)->dialogos; }
    // May return nullptr when the bench holds no VCore screen after the click.
    VCores* abre() {
        principal().Botoes(Botao::VCore)->click();
        return (*m_b)->tela();
    }
    void fecha() { QVERIFY((*m_b)->fecha()); }
    // The read under way has ended: the wait over, the link no longer communicating.
    bool terminou(VCores* t) {
        // Both conditions are needed: the screen can stop waiting while the link is still
        // communicating, and later steps would then see that traffic.
        return QTest::qWaitFor([&] { return !t->aguardando() && m_b->quieto(); }, 20000);
    }
    // The screen open on the phone `numero`, connected and idle.
    VCores* abreConectada(const QString& numero = QStringLiteral("A1778")) {
        // The screen is opened only if the bench connects the phone; otherwise the result is
        // nullptr, which the tests reject with QVERIFY.
        return m_b->telefone(numero) ? abre() : nullptr;
    }

private slots:
    // The bench seeds Master from Trilhos, which first empties the table.
    void initTestCase() { m_b = std::make_unique<teste::BancadaRail<VCores>>(NomeTela::VCores, Trilhos); }
    void init() {
        globais().IdiomaAtual = 1;
        globais().Versao = QStringLiteral("2.42");
        m_b->reinicia();
    }
    void cleanupTestCase() { m_b.reset(); }

    // Another screen hands over the NAND group while no reading can start: the group's core rails show
    // all the same, and only those (not the NAND rows of the Buck and LDO types).
    void grupoEntregueSemLeitura() {
        // The inserted row has TIPO 2 and the NAND group, so the expected list proves that rows
        // outside TIPO 0 are left out even when their group matches.
        QVERIFY(m_b->desconecta());
        teste::executaSql((*m_b)->pasta.banco(),
                          QStringLiteral("insert into Master (Modelo, TIPO, Orig, Malha, Ci, RefT) "
                                         "values ('IP 7', 2, 'Buck7', 'PP0V9_NAND', 'NAND', '7')"));
        // Through the context, as the NAND screen does it: the VCore screen opens on the group.
        principal().entregaGrupo(NomeTela::VCores, QStringLiteral("NAND"));
        VCores* t = (*m_b)->tela();
        QVERIFY(t);
        QCOMPARE(t->cbICs()->currentText(), QStringLiteral("NAND"));
        QVERIFY(!t->aguardando());
        QCOMPARE(coluna(t, QStringLiteral("Malha")), QStringList({"4. PP0V9_NAND", "6. PP3V3_NAND"}));
    }

    void abertaDesconectadaEsperaAConexao() {
        QVERIFY(m_b->desconecta());
        VCores* t = abre();
        QVERIFY(t);
        // With no phone connected the title has no number between the spaces; compare the
        // model-change test, where A1778 appears.
        QCOMPARE(t->windowTitle(), QStringLiteral("VCore - IP 7   - Voltrace Tarsel"));
        QVERIFY(!t->btExecutaLeitura()->isEnabled());
        QCOMPARE(t->btExecutaLeitura()->text(), Traduz(QStringLiteral("Executar Leitura")));
        QCOMPARE(t->cbICs()->currentText(), QStringLiteral("IC's"));
        QCOMPARE(t->cbICs()->toolTip(), Traduz(QStringLiteral("Seleção de IC's a serem exibidos")));
        // Opening clears the readings and lists the VCore rows by net.
        QCOMPARE(coluna(t, QStringLiteral("Malha")),
                 QStringList({"1. PP_CPU", "2. PP_GPU", "3. PP_GPU_SRAM", "4. PP0V9_NAND", "5. PP_CPU_SRAM",
                              "6. PP3V3_NAND", "mA BUCK0"}));
        // Trilhos seeds '7.777 V' for PP_CPU, yet all seven readings are empty, so opening cleared
        // the seeded reading.
        QCOMPARE(coluna(t, QStringLiteral("Leitura")), QStringList(7, QString()));
        QStringList ocultas;
        for (int c = 0; c < t->Data1()->columnCount(); ++c) {
            if (t->DBGrid1()->isColumnHidden(c))
                ocultas << t->Data1()->headerData(c, Qt::Horizontal).toString();
        }
        // Hidden columns are identified by their header text, so the check holds whatever order
        // the model gives them.
        QCOMPARE(ocultas, QStringList({"Modelo", "RefV", "RefT", "Info"}));
        QCOMPARE(t->Data1()->headerData(1, Qt::Horizontal).toString(), Traduz(QStringLiteral("Malha")));

        // Neither the picture nor the IC list reads while disconnected.
        t->Picture1()->click();
        filtra(t, QStringLiteral("GPU"));
        QVERIFY(!t->aguardando());
        // TelaAtiva Nenhuma shows that neither the picture click nor the IC pick queued a request.
        QCOMPARE(principal().enlace().pedidoEmCurso().TelaAtiva, CodigosTela::Nenhuma);

        // The main window enables the button once the phone answers.
        QVERIFY(m_b->telefone());
        // Enabling happens after the phone answers, so the check is retried instead of being made
        // once.
        QTRY_VERIFY(t->btExecutaLeitura()->isEnabled());
        QCOMPARE(t->windowTitle(), QStringLiteral("VCore - IP 7   - Voltrace Tarsel"));
        QCOMPARE(dialogos().caixas.size(), 0);
    }

    void leitura() {
        VCores* t = abreConectada();
        QVERIFY(t);
        QVERIFY(t->btExecutaLeitura()->isEnabled());
        t->btExecutaLeitura()->click();

        QCOMPARE(t->btExecutaLeitura()->text(), Traduz(QStringLiteral("Processando comando")));
        // The command is checked right after the click, while the read is still under way.
        QCOMPARE(principal().enlace().txtComandos(), Comando);
        QCOMPARE(principal().enlace().pedidoEmCurso().TelaAtiva, VCores::Codigo);
        QCOMPARE(coluna(t, QStringLiteral("Leitura")), QStringList(7, QString()));
        QVERIFY(t->FrameVCore()->isVisible());
        // During the read, the button, the IC list, both decimal combos and Frame1 are all
        // disabled.
        for (QWidget* c : {static_cast<QWidget*>(t->btExecutaLeitura()), static_cast<QWidget*>(t->cbICs()),
                           static_cast<QWidget*>(t->ComboDecimais()), static_cast<QWidget*>(t->ComboDecimaisAmp()),
                           static_cast<QWidget*>(t->Frame1())})
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));

        // The spy is made after the click but before the wait, so it counts only the loads caused
        // by this reading's delivery.
        QSignalSpy cargas(t->Data1(), &ModeloGradeRail::carregada);
        QVERIFY(terminou(t));
        QCOMPARE(linhas(t), LeituraIP7);
        QCOMPARE(vereditos(t), VereditosIP7);
        QVERIFY(!t->FrameVCore()->isVisible());
        for (QWidget* c : {static_cast<QWidget*>(t->btExecutaLeitura()), static_cast<QWidget*>(t->cbICs()),
                           static_cast<QWidget*>(t->ComboDecimais()), static_cast<QWidget*>(t->ComboDecimaisAmp()),
                           static_cast<QWidget*>(t->Frame1())})
            QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
        // An enabled button says what it does.
        QCOMPARE(t->btExecutaLeitura()->text(), Traduz(QStringLiteral("Executar Leitura")));
        QVERIFY(t->leituraFeita());
        QCOMPARE(dialogos().caixas.size(), 0);
        // One load of the grid, at the delivery; nothing follows it.
        QCoreApplication::processEvents();
        QCOMPARE(cargas.count(), 1);
    }

    void filtroDeIC_data() {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QStringList>("esperado");
        // Each row gives an IC filter and the subset of LeituraIP7 it must show, in read order.
        QTest::newRow("GPU lists the GPU rails, which the diagnostics mode does not measure")
            << QStringLiteral("GPU") << QStringList({LeituraIP7.at(1), LeituraIP7.at(2)});
        QTest::newRow("NAND lists the rails whose IC group contains NAND")
            << QStringLiteral("NAND") << QStringList({LeituraIP7.at(3), LeituraIP7.at(5)});
        QTest::newRow("CPU lists the CPU rails and the CPU current")
            << QStringLiteral("CPU") << QStringList({LeituraIP7.at(0), LeituraIP7.at(4), LeituraIP7.at(6)});
        QTest::newRow("IC's lists every VCore rail") << QStringLiteral("IC's") << LeituraIP7;
    }

    void filtroDeIC() {
        QFETCH(QString, filtro);
        QFETCH(QStringList, esperado);
        VCores* t = abreConectada();
        QVERIFY(t);
        filtra(t, filtro);
        // The pick starts a reading at once, so aguardando is already true without processing
        // events.
        QVERIFY(t->aguardando());
        QVERIFY(terminou(t));
        QCOMPARE(linhas(t), esperado);
        // The parse reads every VCore row, whatever the grid shows.
        Banco banco;
        // All seven TIPO 0 rows of IP 7 carry a reading even when the filter shows two or three;
        // TIPO = 0 keeps the seeded TIPO 2 row out of the count.
        QCOMPARE(banco
                     .valor(QStringLiteral("select count(*) from Master where Modelo = 'IP 7' and TIPO = 0 and "
                                           "Leitura <> ''"))
                     .toInt(),
                 7);
    }

    void ordemDepoisDoFiltroListaTodas_data() {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QStringList>("esperado");
        // The sort is by text, descending: '3' > '0' > '-' in character order, and the empty Porc
        // of the current row comes last.
        QTest::newRow("% lists every row by deviation text, descending")
            << QStringLiteral("OpPorc") << QStringLiteral("Porc")
            << QStringList({"3.1 %", "0 %", "0 %", "0 %", "0 %", "-9.0 %", ""});
        // Groups come in the order CPU, GPU, NAND, each sorted by net; "mA BUCK0" falls after the
        // numbered CPU nets.
        QTest::newRow("IC's lists every row by IC group, then net")
            << QStringLiteral("OpIc") << QStringLiteral("Malha")
            << QStringList({"1. PP_CPU", "5. PP_CPU_SRAM", "mA BUCK0", "2. PP_GPU", "3. PP_GPU_SRAM", "4. PP0V9_NAND",
                            "6. PP3V3_NAND"});
    }

    void ordemDepoisDoFiltroListaTodas() {
        QFETCH(QString, opcao);
        QFETCH(QString, campo);
        QFETCH(QStringList, esperado);
        VCores* t = abreConectada();
        QVERIFY(t);
        filtra(t, QStringLiteral("CPU"));
        QVERIFY(terminou(t));
        // The CPU filter shows three rows: two CPU rails and the CPU current.
        QCOMPARE(t->Data1()->rowCount(), 3);
        // The ordering option is found by its object name and clicked; this lifts the filter.
        t->findChild<QRadioButton*>(opcao)->click();
        QCOMPARE(coluna(t, campo), esperado);
        // Rows the filter hid come with the values and verdicts the read gave them.
        for (int i = 0; i < t->Data1()->rowCount(); ++i) {
            // The GPU rows, hidden by the CPU filter, still carry SemMedicao from the read.
            if (t->Data1()->texto(i, QStringLiteral("Ci")) == QLatin1String("GPU"))
                QCOMPARE(Veredito(t->Data1()->veredito(i)), Veredito::SemMedicao);
        }
    }

    void gravacaoChegaAoUsuarioEVoltaAoReabrir() {
        VCores* t = abreConectada();
        QVERIFY(t);
        filtra(t, QStringLiteral("NAND"));
        QVERIFY(terminou(t));
        // Records the shown readings into column G2.
        t->btGravar(2)->click();
        // Only the rows shown are recorded.
        QCOMPARE(coluna(t, QStringLiteral("G2")), QStringList({"0.900 V", "3.300 V"}));
        fecha();

        // After the close, the user database file holds the recording; it is a separate file from
        // the working one.
        Banco usuario((*m_b)->pasta.arquivo(NomeBancoUsuario));
        QSqlQuery q = usuario.executa(
            QStringLiteral("select Malha, G2 from Master where Modelo = 'IP 7' and TIPO = 0 order by Malha"));
        QStringList gravadas;
        while (q.next())
            gravadas << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
        QCOMPARE(gravadas, QStringList({"1. PP_CPU|", "2. PP_GPU|", "3. PP_GPU_SRAM|", "4. PP0V9_NAND|0.900 V",
                                        "5. PP_CPU_SRAM|", "6. PP3V3_NAND|3.300 V", "mA BUCK0|"}));

        // On reopening, the readings are cleared but the recorded G2 values come back.
        t = abre();
        QCOMPARE(linhas(t, {QStringLiteral("Malha"), QStringLiteral("Leitura"), QStringLiteral("G2")}),
                 QStringList({"1. PP_CPU||", "2. PP_GPU||", "3. PP_GPU_SRAM||", "4. PP0V9_NAND||0.900 V",
                              "5. PP_CPU_SRAM||", "6. PP3V3_NAND||3.300 V", "mA BUCK0||"}));
    }

    void fecharSemGravarNaoCopiaOBanco() {
        VCores* t = abreConectada();
        QVERIFY(t);
        t->btExecutaLeitura()->click();
        QVERIFY(terminou(t));
        const QString usuario = (*m_b)->pasta.arquivo(NomeBancoUsuario);
        // A snapshot is taken before the close; closing with no recording must leave the user file
        // byte for byte unchanged.
        const QByteArray antes = conteudo(usuario);
        fecha();
        QCOMPARE(conteudo(usuario), antes);
    }

    void decimaisRestauradosDosCombos_data() {
        QTest::addColumn<QString>("combo1");
        QTest::addColumn<QString>("combo2");
        QTest::addColumn<QString>("buck5");
        QTest::addColumn<QString>("corrente");
        QTest::newRow("two voltage decimals, none for currents") << "2"
                                                                 << "0"
                                                                 << "5. PP_CPU_SRAM|1.00 V|-9.0 %"
                                                                 << "mA BUCK0|412 mA|";
        QTest::newRow("one voltage decimal, three for currents") << "1"
                                                                 << "3"
                                                                 << "5. PP_CPU_SRAM|1.0 V|-9.0 %"
                                                                 << "mA BUCK0|412,2 mA|";
    }

    void decimaisRestauradosDosCombos() {
        QFETCH(QString, combo1);
        QFETCH(QString, combo2);
        QFETCH(QString, buck5);
        QFETCH(QString, corrente);
        // Slots 1 and 2 hold this screen's voltage and current decimals; for example, "2" turns
        // Buck5's 1.000 V into "1.00 V".
        GravaCombo(1, combo1);
        GravaCombo(2, combo2);
        // The Buck and LDO screen's columns do not count here.
        GravaCombo(3, QStringLiteral("3"));
        // Slots 3 and 4 are set to "3" in both rows, so a leak from them would show in the
        // expected texts.
        GravaCombo(4, QStringLiteral("3"));
        VCores* t = abreConectada();
        QVERIFY(t);
        QCOMPARE(t->ComboDecimais()->currentText(), combo1);
        QCOMPARE(t->ComboDecimaisAmp()->currentText(), combo2);
        t->btExecutaLeitura()->click();
        QVERIFY(terminou(t));
        const QStringList l = linhas(t);
        QCOMPARE(l.at(4), buck5);
        QCOMPARE(l.at(6), corrente);
    }

    void decimalEscolhidoFazNovaLeitura() {
        VCores* t = abreConectada();
        QVERIFY(t);
        // With nothing stored, the voltage combo opens on "3".
        QCOMPARE(t->ComboDecimais()->currentText(), QStringLiteral("3"));
        // Key_Up selects the item above "3", which is "2"; the choice is stored in slot 1 and
        // starts a reading.
        QTest::keyClick(t->ComboDecimais(), Qt::Key_Up);
        QCOMPARE(LeCombo(1), QStringLiteral("2"));
        QVERIFY(t->aguardando());
        QVERIFY(terminou(t));
        QCOMPARE(linhas(t).at(4), QStringLiteral("5. PP_CPU_SRAM|1.00 V|-9.0 %"));
    }

    void relatorio() {
        // The web report opens only while the report server answers.
        teste::ServidorTeste servidor;
        QVERIFY2(servidor.pronto(), qPrintable(servidor.erro()));
        // Tools.ServidorRelatorio is pointed at the local server, so the link goes there.
        teste::executaSql((*m_b)->pasta.banco(),
                          QStringLiteral("update Tools set ServidorRelatorio = '%1'").arg(servidor.base()));
        CapturaLinks links;
        VCores* t = abreConectada();
        QVERIFY(t);
        // Exporting before any read shows only the PRIMEIRO_LEITURA message and opens no link.
        t->btExportar()->click();
        QCOMPARE(dialogos().textos(), QStringList({MontaMensagem(QStringLiteral("PRIMEIRO_LEITURA"), 1, {})->texto}));
        QVERIFY(links.urls.isEmpty());

        filtra(t, QStringLiteral("GPU"));
        QVERIFY(terminou(t));
        // Queues the answer to the name prompt that the PDF button raises; LeNome later reads back
        // the stored name.
        dialogos().entradas.enqueue(QStringLiteral("Bancada 2"));
        t->imgPdf()->click();
        // The link opens asynchronously, so its arrival is waited for.
        QTRY_COMPARE(links.urls.size(), 1);
        const QUrlQuery q(links.urls.first());
        // The rows the grid shows, with the net names and without their numbering.
        QCOMPARE(q.queryItemValue(QStringLiteral("P1"), QUrl::FullyDecoded), QStringLiteral("PP_GPU"));
        QCOMPARE(q.queryItemValue(QStringLiteral("P2"), QUrl::FullyDecoded), QStringLiteral("PP_GPU_SRAM"));
        QVERIFY(!q.hasQueryItem(QStringLiteral("P3")));
        // The no-reading mark "*" is sent as the reading of the first row.
        QCOMPARE(q.queryItemValue(QStringLiteral("L1"), QUrl::FullyDecoded), QStringLiteral("*"));
        QCOMPARE(q.queryItemValue(QStringLiteral("I1")), QStringLiteral("1"));
        QCOMPARE(q.queryItemValue(QStringLiteral("TIPO")), QStringLiteral("0"));
        QCOMPARE(q.queryItemValue(QStringLiteral("MODELO"), QUrl::FullyDecoded), QStringLiteral("IP 7"));
        QCOMPARE(q.queryItemValue(QStringLiteral("EMP"), QUrl::FullyDecoded), QStringLiteral("Bancada 2"));
        QCOMPARE(LeNome(), QStringLiteral("Bancada 2"));
    }

    void mudancaDeModeloAtualizaJanela() {
        VCores* t = abreConectada();
        QVERIFY(t);
        t->btExecutaLeitura()->click();
        QVERIFY(terminou(t));
        // Changing the main window's model is enough for the open screen to follow it, with no
        // further call.
        principal().ComboAparelhos()->setCurrentText(QStringLiteral("IP 8"));
        // The title now carries the connected phone's number next to IP 8.
        QCOMPARE(t->windowTitle(), QStringLiteral("VCore - IP 8  A1778 - Voltrace Tarsel"));
        QCOMPARE(t->lbVar()->text(), Traduz(QStringLiteral("VAR4")));
        QCOMPARE(linhas(t), QStringList({"1. PP_CPU||"}));
        Banco banco;
        // No row of any model keeps a reading or a deviation after the change.
        QCOMPARE(banco.valor(QStringLiteral("select count(*) from Master where Leitura <> '' or Porc <> ''")).toInt(),
                 0);
        // The combo is put back on IP 7, the model the other tests are written against.
        principal().ComboAparelhos()->setCurrentText(QStringLiteral("IP 7"));
    }

    void correnteDoBuck0NaoMedidaNoIPX() {
        // The A1865 phone is expected to bring the main window's model to IP X.
        VCores* t = abreConectada(QStringLiteral("A1865"));
        QVERIFY(t);
        QCOMPARE(principal().ComboAparelhos()->currentText(), QStringLiteral("IP X"));
        QCOMPARE(t->lbVar()->text(), Traduz(QStringLiteral("VAR4")));
        t->btExecutaLeitura()->click();
        QVERIFY(terminou(t));
        // On IP X, the Buck0 current comes back as "*" and is judged "no reading".
        QCOMPARE(linhas(t), QStringList({"1. PP_CPU|1.050 V|0 %", "5. PP_CPU_SRAM|1.000 V|0 %", "mA BUCK0|*|"}));
        QCOMPARE(vereditos(t), QStringList({"within", "within", "no reading"}));
    }

    void enlacePerdidoDuranteALeitura() {
        // The phone hangs up halfway through the answer: no reading, the controls come back, the sweep
        // stops, and the link's message is the only one.
        QVERIFY(m_b->telefone(QStringLiteral("A1778"), {QStringLiteral("desliga")}));
        VCores* t = abre();
        t->btExecutaLeitura()->click();
        QVERIFY(t->FrameVCore()->isVisible());
        // The link's Status falls to "0" within 15 s.
        QTRY_COMPARE_WITH_TIMEOUT(principal().Status(), QStringLiteral("0"), 15000);
        QTRY_VERIFY(!t->FrameVCore()->isVisible());
        // The progress frame's timer is stopped, not only hidden.
        QVERIFY(!t->FrameVCore()->TimerBarra().isActive());
        QVERIFY(!t->aguardando());
        QVERIFY(!t->leituraFeita());
        // No partial reading is left in the grid.
        QCOMPARE(coluna(t, QStringLiteral("Leitura")), QStringList(7, QString()));
        for (QWidget* c : {static_cast<QWidget*>(t->cbICs()), static_cast<QWidget*>(t->ComboDecimais()),
                           static_cast<QWidget*>(t->Frame1())})
            QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
        QTRY_COMPARE(dialogos().caixas.size(), 1);
        // Nothing else follows: the link has stopped polling, and what was still pending has run.
        QTRY_VERIFY(m_b->quieto());
        QCoreApplication::processEvents();
        QCOMPARE(dialogos().caixas.size(), 1);
        // The single box is the link's own critical message.
        QCOMPARE(dialogos().caixas.first().icone, Dialogos::Icone::Critico);
    }
};

QTEST_MAIN(TstVCores)
#include "tst_vcores.moc"
