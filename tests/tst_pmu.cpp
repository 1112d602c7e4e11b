// The PMU screen against the simulated phone: a healthy board reads green, a faulty one shows its
// bad rails in yellow with the NO mark, a rail without a reading is neither; tolerance, decimals, many
// rows and a failed reading. One main window for the whole class; the phone is started again only where
// a test needs another one.

#include "BancadaRail.h"

#include "app/Inicial.h"
#include "base/DialogosRoteiro.h"
#include "base/Globais.h"
#include "link/Enlace.h"
#include "rails/PMU.h"
#include "store/Configuracao.h"
#include "tela/Conversoes.h"
#include "tela/ModeloLinhasJulgadas.h"
#include "tela/PaletaVeredito.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace tarsel;

namespace {

// One line as the table shows it.
struct Vista {
    // The text of each column in one row, the backgrounds of the voltage and percent cells, and
    // whether the mark column shows the in-tolerance tick (ok) or the NO mark (no).
    QString saida, leituraV, leituraA, porc, ref, malha;
    QColor fundoV, fundoPorc;
    bool ok = false, no = false;

    // Output, voltage and percent, used as the failure message for a row.
    QString quem() const { return saida + QLatin1Char(' ') + leituraV + QLatin1Char(' ') + porc; }
};

// The decoration is turned into a QImage so that marks can be compared pixel by pixel. An empty
// decoration gives a null image.
QImage imagem(const QVariant& v) {
    return qvariant_cast<QPixmap>(v).toImage();
}

// Everything is read through the model's roles, not the widgets: text, BackgroundRole and
// DecorationRole.
Vista vista(PMU* pmu, int i) {
    const QAbstractItemModel* m = pmu->Retangulo()->model();
    auto texto = [&](int c) { return m->index(i, c).data().toString(); };
    auto fundo = [&](int c) { return qvariant_cast<QBrush>(m->index(i, c).data(Qt::BackgroundRole)).color(); };
    Vista v{texto(PMU::ColSaida), texto(PMU::ColLeituraV), texto(PMU::ColLeituraA), texto(PMU::ColPorc),
            texto(PMU::ColRef),   texto(PMU::ColMalha),    fundo(PMU::ColLeituraV), fundo(PMU::ColPorc)};
    const QImage marca = imagem(m->index(i, PMU::ColMarca).data(Qt::DecorationRole));
    // A row without a mark gets both flags false, which is how an unjudged rail looks.
    v.ok = !marca.isNull() && marca == MarcaVeredito(Veredito::Dentro).toImage();
    v.no = !marca.isNull() && marca == MarcaVeredito(Veredito::Fora).toImage();
    return v;
}

QList<Vista> vistas(PMU* pmu) {
    QList<Vista> r;
    for (int i = 0; i < pmu->Retangulo()->model()->rowCount(); ++i)
        r << vista(pmu, i);
    return r;
}

// The "*" prefix covers "*" (not measured) and "**" (timed out). "Sem Medição*" starts otherwise,
// so it needs its own check.
bool semLeitura(const Vista& l) {
    return l.leituraV.startsWith(QLatin1Char('*')) || l.leituraV == QLatin1String("Sem Medição*");
}

// The wait processes events until the screen stops reading, and gives false after 15 seconds.
bool leu(PMU* pmu) {
    return QTest::qWaitFor([pmu] { return !pmu->lendo(); }, 15000);
}

// The palette values pass through CorBGR, so they compare directly with the colours of the cell
// brushes.
const QColor Branco = CorBGR(Cores::Branco);
const QColor Verde = CorBGR(Cores::Verde);
const QColor Amarelo = CorBGR(Cores::Amarelo);

} // namespace

// One bench and main window serve the whole class, and init() calls reinicia before each test.
class TstPMU : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancadaRail<PMU>> m_b;

    // The screen is opened the way a user would, with the main window's PMU button. The result may
    // be null, so callers check it.
    PMU* abre() {
        (*m_b)->principal->Botoes(Botao::PMU)->click();
        return (*m_b)->tela();
    }
    // The screen open on the phone `numero` with `falhas`, its BUCK rails read.
    PMU* leBucks(const QString& numero = QStringLiteral("A1778"), const QStringList& falhas = {}) {
        if (!m_b->telefone(numero, falhas))
            return nullptr;
        PMU* pmu = abre();
        pmu->Botao1()->click();
        return leu(pmu) ? pmu : nullptr;
    }

private slots:
    // The language is set before the bench is built, and again in init() because tests may change
    // it.
    void initTestCase() {
        globais().IdiomaAtual = 1;
        m_b = std::make_unique<teste::BancadaRail<PMU>>(NomeTela::PMU);
    }
    void init() {
        globais().IdiomaAtual = 1;
        m_b->reinicia();
    }
    void cleanupTestCase() { m_b.reset(); }

    // All seven widths and the row height are given in twips and converted by Twips. The table is
    // empty before the first reading.
    void colunasComSuasLegendasELarguras() {
        PMU* pmu = abre();
        QVERIFY(pmu);
        const QTableView* t = pmu->Retangulo();
        QStringList legendas;
        for (int c = 0; c < t->model()->columnCount(); ++c)
            legendas << t->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(legendas, QStringList({"", "LEITURA: (V)", "(mA)", "%", "REF.", "", ""}));
        const int twips[] = {1500, 1500, 1400, 1100, 1300, 3900, 420};
        for (int c = 0; c < t->model()->columnCount(); ++c)
            QCOMPARE(t->columnWidth(c), Twips(twips[c]));
        QCOMPARE(t->verticalHeader()->defaultSectionSize(), Twips(360));
        QVERIFY(!t->showGrid());
        QCOMPARE(t->model()->rowCount(), 0);
    }

    // With no link, Botao2 only stores tipo 1. No reading starts, the controls stay enabled, and
    // no request is pending.
    void tipoSemConexaoSoGuardaOTipo() {
        QVERIFY(m_b->desconecta());
        PMU* pmu = abre();
        QVERIFY(pmu);
        pmu->Botao2()->click();
        QCOMPARE(pmu->tipo(), 1);
        QVERIFY(!pmu->lendo());
        QVERIFY(pmu->FrameControle()->isEnabled());
        QCOMPARE((*m_b)->principal->enlace().Status(), QStringLiteral("0"));
        QCOMPARE((*m_b)->principal->enlace().pedidoEmCurso().TelaAtiva, CodigosTela::Nenhuma);
    }

    // Digits that are not a number, or a value above 100, fall back to 10. A fraction is cut to
    // its whole part, so 12.7 becomes 12.
    void toleranciaAoPerderOFoco_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("letters become 10") << "abc"
                                           << "10";
        QTest::newRow("above 100 becomes 10") << "150"
                                              << "10";
        QTest::newRow("a fraction keeps its whole part") << "12.7"
                                                         << "12";
        QTest::newRow("zero stays") << "0"
                                    << "0";
    }

    void toleranciaAoPerderOFoco() {
        QFETCH(QString, digitado);
        PMU* pmu = abre();
        // The window must be shown for the focus changes to take effect. Moving focus to Botao1 is
        // what makes the typed tolerance get checked.
        QVERIFY(QTest::qWaitForWindowExposed((*m_b)->principal.get()));
        pmu->PorcTolerancia()->setFocus();
        pmu->PorcTolerancia()->lineEdit()->setText(digitado);
        pmu->Botao1()->setFocus();
        QTEST(pmu->PorcTolerancia()->currentText(), "fica");
    }

    // Slot 5 holds the voltage decimals and slot 6 the current decimals. Both are stored before
    // the screen opens, so it restores them. The unreadable "x" leaves the current decimals at 3.
    void decimaisRestauradosEGuardados() {
        GravaCombo(5, QStringLiteral("2"));
        GravaCombo(6, QStringLiteral("x"));
        PMU* pmu = abre();
        QCOMPARE(pmu->ComboDecimais()->currentText(), QStringLiteral("2"));
        QCOMPARE(pmu->ComboDecimaisAmp()->currentText(), QStringLiteral("3")); // an unreadable value is ignored
        QCOMPARE(pmu->decimais().volt, 2);
        // Emitting the signal directly stands for a user's choice. The choice must be saved to
        // slot 6 at once and change decimais().amp.
        pmu->ComboDecimaisAmp()->textActivated(QStringLiteral("1"));
        QCOMPARE(LeCombo(6), QStringLiteral("1"));
        QCOMPARE(pmu->decimais().amp, 1);
    }

    // The screen is built from a bare context: a simulator and link on port 4, family "IP X", box
    // model "1", link idle. Botao2 reads the LDOs, and the link must be idle again at the end.
    void leSemJanelaPrincipal() {
        // The screen needs no more than its context: a real link to the simulated phone will do (on a port
        // of its own beside the main window's).
        teste::Simulador sim((*m_b)->pasta.caminho(), 4, QStringLiteral("A1865"));
        QVERIFY2(sim.pronto(), qPrintable(sim.erro()));
        teste::ContextoTeste contexto;
        contexto.familiaAtual = QStringLiteral("IP X");
        contexto.link.abre(4, (*m_b)->pasta.caminho());
        contexto.link.defineModeloBox(QStringLiteral("1"));
        contexto.link.defineEstado(EstadoEnlace::Ocioso);
        PMU pmu(contexto);
        pmu.Botao2()->click();
        QCOMPARE(contexto.link.pedidoEmCurso().TelaAtiva, PMU::Codigo);
        QVERIFY(leu(&pmu));
        QVERIFY(pmu.linhasVisiveis() > 0);
        const Vista l = vista(&pmu, 0);
        QCOMPARE(l.saida, QStringLiteral("LDO0"));
        QVERIFY(l.ok);
        QCOMPARE((*m_b)->dialogos.caixas.size(), 0);
        QVERIFY(contexto.link.ocioso());
    }

    // Each row gives a phone, the family the main window must pick for it, the rail type (2 for
    // bucks, 1 for LDOs) and the number of rails shown.
    void placaSaudavelFicaVerde_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("familia");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("linhas");
        QTest::newRow("IP 6 ldos") << "A1549"
                                   << "IP 6" << 1 << 16;
        QTest::newRow("IP X bucks, whose Buck0 current is not read") << "A1865"
                                                                     << "IP X" << 2 << 17;
        QTest::newRow("IP 7 bucks") << "A1778"
                                    << "IP 7" << 2 << 17;
        QTest::newRow("IP 7 ldos") << "A1778"
                                   << "IP 7" << 1 << 20;
    }

    void placaSaudavelFicaVerde() {
        QFETCH(QString, numero);
        QFETCH(QString, familia);
        QFETCH(int, tipo);
        QVERIFY(m_b->telefone(numero));
        QCOMPARE((*m_b)->principal->ComboAparelhos()->currentText(), familia);
        PMU* pmu = abre();
        QVERIFY(pmu);
        (tipo == 2 ? pmu->Botao1() : pmu->Botao2())->click();
        // The controls stay disabled for the whole reading and come back when it ends. The VCore
        // frame is hidden afterwards.
        QVERIFY(!pmu->FrameControle()->isEnabled());
        QVERIFY(leu(pmu));
        QVERIFY(pmu->FrameControle()->isEnabled());
        QVERIFY(!pmu->FrameVCore()->isVisible());

        // Every rail of the shipped reference is shown; every one the phone measured is within tolerance:
        // green deviation and the tick. A rail the diagnostics mode does not measure ("*") or a value that
        // timed out ("**") is no pass: white cells, neither mark.
        QFETCH(int, linhas);
        QCOMPARE(pmu->linhasVisiveis(), linhas);
        int semMedida = 0;
        for (const Vista& l : vistas(pmu)) {
            QVERIFY2(!l.no, qPrintable(l.quem()));
            QVERIFY2(l.fundoV == Branco, qPrintable(l.quem()));
            // Wherever a BUCK1 row appears, it must show the not-measured marker.
            if (l.saida == QLatin1String("BUCK1"))
                QCOMPARE(l.leituraV, QStringLiteral("*"));
            if (semLeitura(l)) {
                ++semMedida;
                QVERIFY2(!l.ok, qPrintable(l.quem()));
                QVERIFY2(l.fundoPorc == Branco, qPrintable(l.quem()));
                continue;
            }
            QVERIFY2(l.ok, qPrintable(l.quem()));
            QVERIFY2(l.fundoPorc == Verde, qPrintable(l.quem()));
            QVERIFY2(l.leituraV.endsWith(QLatin1String(" V")), qPrintable(l.quem()));
        }
        // The GPU bucks and the camera LDOs are not measured on any board.
        QVERIFY(semMedida > 0);
        // The legend that explains "**" is visible within the screen.
        QVERIFY(pmu->lbVar()->isVisibleTo(pmu));
        QVERIFY(pmu->lbVar()->text().endsWith(QStringLiteral(" ** SEM MEDIÇÃO")));
        // After a good reading the link status is "1" and no request is left pending.
        QCOMPARE((*m_b)->principal->enlace().Status(), QStringLiteral("1"));
        QCOMPARE((*m_b)->principal->enlace().pedidoEmCurso().TelaAtiva, CodigosTela::Nenhuma);
        QCOMPARE((*m_b)->dialogos.caixas.size(), 0);
    }

    // The default phone is A1778 (IP 7). Its Buck0 has a current in mA, and its net cell text
    // equals its tooltip.
    void correnteDoBuck0AoLadoDaTensao() {
        PMU* pmu = leBucks();
        QVERIFY(pmu);
        const QList<Vista> l = vistas(pmu);
        const auto buck0 =
            std::find_if(l.begin(), l.end(), [](const Vista& v) { return v.saida == QLatin1String("BUCK0"); });
        QVERIFY(buck0 != l.end());
        QVERIFY2(buck0->leituraA.endsWith(QStringLiteral(" mA")), qPrintable(buck0->leituraA));
        QCOMPARE(
            buck0->malha,
            pmu->Retangulo()->model()->index(int(buck0 - l.begin()), PMU::ColMalha).data(Qt::ToolTipRole).toString());
    }

    // At a tolerance of 0, every rail with a reading gets NO and both of its cells turn yellow. At
    // least one rail must have been judged.
    void toleranciaZeroMarcaTodasComNO() {
        QVERIFY(m_b->telefone());
        PMU* pmu = abre();
        pmu->PorcTolerancia()->setCurrentText(QStringLiteral("0"));
        pmu->Botao1()->click();
        QVERIFY(leu(pmu));
        QCOMPARE(pmu->linhasVisiveis(), 17);
        int julgadas = 0;
        for (const Vista& l : vistas(pmu)) {
            // Nothing lies strictly within a tolerance of zero, not even "0 %"; a rail without a reading
            // is not judged at all.
            if (semLeitura(l)) {
                QVERIFY2(!l.no && !l.ok, qPrintable(l.quem()));
                continue;
            }
            ++julgadas;
            QVERIFY2(l.no, qPrintable(l.quem()));
            QVERIFY2(l.fundoV == Amarelo && l.fundoPorc == Amarelo, qPrintable(l.quem()));
        }
        QVERIFY(julgadas > 0);
    }

    void maisDeVinteLinhasAparecemTodas() {
        // 26 bucks for IP 7: every one must be shown, none dropped.
        teste::executaSql((*m_b)->pasta.banco(),
                          QStringLiteral("delete from Master where Modelo = 'IP 7' and TIPO = 2"));
        QString sql;
        for (int i = 0; i < 26; ++i) {
            // For i below 15, codigo equals i; from i = 15 on it is 0. For example, i = 20 inserts
            // Rail20 with RefT '0'. Names are padded to two digits, so Rail00 to Rail25.
            const int codigo = i < 12 ? i : (i < 15 ? 12 + (i - 12) : 0);
            sql += QStringLiteral("insert into Master (Modelo, TIPO, Orig, Malha, Ci, RefT, RefV, Ref, Leitura, Porc) "
                                  "values ('IP 7', 2, 'Rail%1', 'PP_NET_%1', 'SOC', '%2', '1.000', '1.0 V', '', '');")
                       .arg(i, 2, 10, QLatin1Char('0'))
                       .arg(codigo);
        }
        teste::executaSql((*m_b)->pasta.banco(), sql);
        PMU* pmu = leBucks();
        QVERIFY(pmu);
        QCOMPARE(pmu->linhasVisiveis(), 26);
        // The last of the 26 rows shows its output name in upper case, with its own reference and
        // net.
        QCOMPARE(vista(pmu, 25).saida, QStringLiteral("RAIL25"));
        QCOMPARE(vista(pmu, 25).ref, QStringLiteral("1.0 V"));
        QCOMPARE(vista(pmu, 25).malha, QStringLiteral("PP_NET_25"));
    }

    void leituraQueFalhaAvisaUmaVezEVoltaAoRepouso() {
        // A reference that reads as zero cannot divide a reading far from it.
        teste::executaSql((*m_b)->pasta.banco(),
                          QStringLiteral("update Master set RefV = '0.000' where Modelo = 'IP 7' and "
                                         "TIPO = 2 and Orig = 'Buck0'"));
        // The bad reference makes the reading fail. The test expects exactly one critical box, the
        // controls enabled again, an empty table, and the link back to status "1".
        PMU* pmu = leBucks();
        QVERIFY(pmu);
        auto& caixas = (*m_b)->dialogos.caixas;
        QCOMPARE(caixas.size(), 1);
        const auto erro = caixas.last();
        QCOMPARE(erro.icone, Dialogos::Icone::Critico);
        QVERIFY(erro.texto.endsWith(QStringLiteral(" Nº: 11")));
        QVERIFY(pmu->FrameControle()->isEnabled());
        QVERIFY(!pmu->FrameVCore()->isVisible());
        QCOMPARE(pmu->linhasVisiveis(), 0);
        QTRY_COMPARE((*m_b)->principal->enlace().Status(), QStringLiteral("1"));
        // The screen takes the next reading.
        teste::executaSql((*m_b)->pasta.banco(),
                          QStringLiteral("update Master set RefV = '1.050' where Modelo = 'IP 7' and "
                                         "TIPO = 2 and Orig = 'Buck0'"));
        // With the reference corrected, a new click reads normally and adds no second box.
        pmu->Botao1()->click();
        QVERIFY(leu(pmu));
        QCOMPARE(caixas.size(), 1);
        QVERIFY(pmu->linhasVisiveis() > 0);
    }

    // Only BUCK3 and BUCK5 get NO, in row order. BUCK4 shows the not-measured text with white
    // cells. Every row without NO keeps a white voltage cell.
    void railsDefeituososFicamAmarelosComNO() {
        // The faulty IP 7 board: Buck5 shorted, Buck3 15 % high, the line of Buck4 missing.
        PMU* pmu = leBucks(QStringLiteral("A1778"), {QStringLiteral("placa-defeituosa")});
        QVERIFY(pmu);
        QStringList ruins;
        bool achouBuck4 = false;
        for (const Vista& l : vistas(pmu)) {
            if (l.saida == QLatin1String("BUCK4")) {
                // Not measured: the marker, no pass and no fault, the cells white.
                achouBuck4 = true;
                QCOMPARE(l.leituraV, QStringLiteral("Sem Medição*"));
                QVERIFY(!l.ok);
                QVERIFY(!l.no);
                QCOMPARE(l.fundoV, Branco);
                QCOMPARE(l.fundoPorc, Branco);
            }
            if (l.no) {
                ruins << l.saida;
                QCOMPARE(l.fundoV, Amarelo);
                QCOMPARE(l.fundoPorc, Amarelo);
                QVERIFY(!l.ok);
            } else {
                QCOMPARE(l.fundoV, Branco);
            }
        }
        QVERIFY(achouBuck4);
        QCOMPARE(ruins, QStringList({QStringLiteral("BUCK3"), QStringLiteral("BUCK5")}));
    }

    void linhaPerdidaNoMeioDaLeitura() {
        // The phone hangs up halfway through the answer: the controls come back, the sweep stops, and the
        // link's one message is all the technician sees.
        QVERIFY(m_b->telefone(QStringLiteral("A1778"), {QStringLiteral("desliga")}));
        // The "desliga" fault ends the call in the middle of the answer. The reading must have
        // started, the link drops to "0" within 15 seconds, and then the screen stops.
        PMU* pmu = abre();
        pmu->Botao1()->click();
        QVERIFY(pmu->lendo());
        QTRY_COMPARE_WITH_TIMEOUT((*m_b)->principal->enlace().Status(), QStringLiteral("0"), 15000);
        QTRY_VERIFY(!pmu->lendo());
        QVERIFY(pmu->FrameControle()->isEnabled());
        QVERIFY(!pmu->FrameVCore()->isVisible());
        // The VCore frame's progress timer must also have stopped, not only been hidden.
        QVERIFY(!pmu->FrameVCore()->TimerBarra().isActive());
        auto& caixas = (*m_b)->dialogos.caixas;
        QTRY_COMPARE(caixas.size(), 1);
        // Nothing else follows: the link has stopped polling, and what was still pending has run.
        QTRY_VERIFY(m_b->quieto());
        QCoreApplication::processEvents();
        QCOMPARE(caixas.size(), 1);
        QCOMPARE(caixas.first().icone, Dialogos::Icone::Critico);
        QCOMPARE(pmu->linhasVisiveis(), 0);
    }
};

// QTEST_MAIN creates a widget application, which the main window and the PMU screen need.
QTEST_MAIN(TstPMU)
#include "tst_pmu.moc"
