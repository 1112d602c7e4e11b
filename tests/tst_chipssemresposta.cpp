// The four chip screens on a phone that does not answer (the simulator's silent phone, on a link opened
// without the connection check): no line is judged, nothing is marked, and the screen says once that the
// phone did not answer.

#include "Apoio.h"

#include "base/Globais.h"
#include "base/Traducao.h"
#include "chips/Acorn.h"
#include "chips/Chestnut.h"
#include "chips/Tigris.h"
#include "chips/Tristar.h"
#include "tela/Conversoes.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tarsel;

namespace {
constexpr int Porta = 4;

std::unique_ptr<TelaComando> cria(const QString& tela, ContextoTela& contexto) {
    if (tela == QLatin1String("Tigris"))
        return std::make_unique<Tigris>(contexto);
    if (tela == QLatin1String("Tristar"))
        return std::make_unique<Tristar>(contexto);
    if (tela == QLatin1String("Chestnut"))
        return std::make_unique<Chestnut>(contexto);
    return std::make_unique<Acorn>(contexto);
}
} // namespace

class TstChipsSemResposta : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::PastaPrograma> m_pasta;
    std::unique_ptr<teste::Simulador> m_sim;

private slots:
    void initTestCase() {
        globais().IdiomaAtual = 1;
        m_pasta = std::make_unique<teste::PastaPrograma>();
        m_sim = std::make_unique<teste::Simulador>(m_pasta->caminho(), Porta, QStringLiteral("A1778"),
                                                   QStringList{QStringLiteral("silencioso")});
        QVERIFY2(m_sim->pronto(), qPrintable(m_sim->erro()));
    }
    void cleanupTestCase() {
        m_sim.reset();
        m_pasta.reset();
    }

    void telaSemResposta_data() {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("familia");
        QTest::newRow("Tigris") << "Tigris"
                                << "IP X";
        QTest::newRow("Tristar") << "Tristar"
                                 << "IP 7";
        QTest::newRow("Chestnut") << "Chestnut"
                                  << "IP 7";
        QTest::newRow("Acorn") << "Acorn"
                               << "IP X";
    }
    void telaSemResposta() {
        QFETCH(QString, tela);
        QFETCH(QString, familia);
        DialogosRoteiro dialogos;
        teste::ContextoTeste contexto;
        contexto.familiaAtual = familia;
        contexto.link.abre(Porta, m_pasta->caminho());
        contexto.link.defineEstado(EstadoEnlace::Ocioso);
        const std::unique_ptr<TelaComando> t = cria(tela, contexto);
        t->show();

        // Opening reads at once; the silent line ends the reading at its first look.
        QVERIFY(QTest::qWaitFor([&] { return t->emCurso() || t->aguardando(); }, 5000));
        QTRY_VERIFY_WITH_TIMEOUT(!t->aguardando(), 15000);
        QTRY_COMPARE(dialogos.caixas.size(), 1);
        QCOMPARE(dialogos.caixas.first().texto, QStringLiteral("Sem Comunicação"));
        QCOMPARE(dialogos.caixas.first().icone, Dialogos::Icone::Exclamacao);
        QCOMPARE(dialogos.caixas.first().titulo, t->windowTitle());
        QVERIFY(contexto.link.ocioso());
        QVERIFY(t->findChild<QPushButton*>(QStringLiteral("btExecutaLeitura"))->isEnabled());

        // Nothing judged: every field white, no reading called missing, no tick, cross, low marker or status.
        const QString semMedicao = Traduz(QStringLiteral("Sem Medição"));
        for (const QLabel* l : t->findChildren<QLabel*>()) {
            const QString nome = l->objectName().isEmpty() ? l->text() : l->objectName();
            if (l->autoFillBackground())
                QVERIFY2(l->palette().color(QPalette::Window) == CorBGR(Cores::Branco), qPrintable(nome));
            QVERIFY2(l->text() != semMedicao && !l->text().startsWith(QLatin1String("- ")), qPrintable(nome));
            if (!l->pixmap().isNull() || l->objectName().startsWith(QLatin1String("Baixa")))
                QVERIFY2(!l->isVisibleTo(t.get()), qPrintable(nome));
        }
        if (const auto* status = t->findChild<QLabel*>(QStringLiteral("lbStatus")))
            QVERIFY(status->text().isEmpty());

        // Said once: nothing more comes while the screen sits there.
        QCoreApplication::processEvents();
        QCOMPARE(dialogos.caixas.size(), 1);
    }
};

QTEST_MAIN(TstChipsSemResposta)
#include "tst_chipssemresposta.moc"
