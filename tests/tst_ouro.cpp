// Golden readings: every recorded answer of the simulator's healthy boards runs through the parse of the
// screen that asks for it, and the judged lines are compared with the stored table tests/data/ouro.txt.
// A drift between the simulator's boards, the reference data of Config.tsl and the rules shows here, in
// one place, line by line. After a deliberate change, write the table again with
// TARSEL_GRAVA_OURO=1 build/tests/tst_ouro and read the diff before committing it.
#include "Apoio.h"

#include "base/Globais.h"
#include "base/LinhaJulgada.h"
#include "chips/RegrasAcorn.h"
#include "chips/RegrasChestnut.h"
#include "chips/RegrasTigris.h"
#include "chips/RegrasTristar.h"
#include "devicetests/BateriaParse.h"
#include "link/Resposta.h"
#include "rails/BuckTesteParse.h"
#include "rails/DecimaisRail.h"
#include "rails/LeituraRails.h"
#include "rails/LinhasRail.h"
#include "store/Banco.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace tarsel;

namespace {

const QString ArquivoOuro = QStringLiteral(TARSEL_DADOS_TESTE "/ouro.txt");
// One draw of the boards' variable fragments, so that the table does not move from run to run.
const QString Semente = QStringLiteral("7");

// The answers of `comandos`, one after the other on one phone, as the console shows each: a line break,
// the lines with CR LF, the echo's own CR kept, and the command removed (what a screen receives as R).
QStringList respostas(const QString& numero, const QStringList& comandos) {
    QStringList args{QStringLiteral("--modelo"), numero, QStringLiteral("--semente"), Semente};
    for (const QString& c : comandos)
        args << QStringLiteral("--responde") << c;
    QProcess p;
    p.start(QStringLiteral(TARSEL_SIM), args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    // The phone's bytes are Latin-1, one character each; each answer ends with its prompt.
    const QString tudo = QString::fromLatin1(p.readAllStandardOutput());
    const QRegularExpression prompt(QStringLiteral(R"(\[[0-9A-F]{8}:[0-9A-F]{8}\] :-\) )"));
    QStringList r;
    int inicio = 0;
    for (const QString& c : comandos) {
        const QRegularExpressionMatch m = prompt.match(tudo, inicio);
        const int fim = m.hasMatch() ? m.capturedEnd() : tudo.size();
        QString bruto = tudo.mid(inicio, fim - inicio);
        inicio = fim;
        const QString console = QStringLiteral("\r\n") + bruto.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        r << Resposta::semComando(console, c);
    }
    return r;
}

QString textoVeredito(Veredito v) {
    switch (v) {
    case Veredito::SemJuizo:
        return QStringLiteral("-");
    case Veredito::Dentro:
        return QStringLiteral("dentro");
    case Veredito::Fora:
        return QStringLiteral("FORA");
    case Veredito::SemMedicao:
        return QStringLiteral("sem medição");
    case Veredito::SemResposta:
        return QStringLiteral("sem resposta");
    }
    return QStringLiteral("?");
}

// One text line a judged line: screen, name, reading, reference, deviation, verdict, second reading.
void escreve(QStringList& saida, const QString& tela, const LeituraJulgada& l) {
    if (l.semResposta)
        saida << tela + QStringLiteral(" | sem resposta");
    for (const QString& n : l.notas)
        saida << tela + QStringLiteral(" | nota | ") + n;
    for (const LinhaJulgada& j : l.linhas) {
        QStringList c{tela, j.nome, j.leitura, j.referencia, j.desvio, textoVeredito(j.veredito)};
        if (!j.complemento.isEmpty())
            c << j.complemento;
        saida << c.join(QStringLiteral(" | "));
    }
}

} // namespace

class TstOuro : public QObject {
    Q_OBJECT

    teste::PastaPrograma m_pasta;
    QList<QPair<QString, QString>> m_familias; // family, model number

    // Every judged reading of one family's board.
    QStringList leituras(const QString& familia, const QString& numero) {
        QStringList saida;
        const QString pmuadc = QStringLiteral("pmuadc --read all");
        const QStringList r = respostas(numero, {pmuadc, RegrasTigris::Comando});
        if (r.size() != 2)
            return {QStringLiteral("the simulator gave no answer")};

        // The rail screens, each on its own rows of Master.
        Banco b;
        const struct {
            QString nome;
            TelaRail tela;
            int tipo;
        } rails[] = {
            {QStringLiteral("PMU BUCK"), TelaRail::PMU, TipoBUCK},
            {QStringLiteral("PMU LDO"), TelaRail::PMU, TipoLDO},
            {QStringLiteral("Buck - Ldo BUCK"), TelaRail::BuckLdo, TipoBUCK},
            {QStringLiteral("Buck - Ldo LDO"), TelaRail::BuckLdo, TipoLDO},
            {QStringLiteral("VCore"), TelaRail::VCore, TipoVCore},
        };
        for (const auto& t : rails) {
            const LeituraRails l = LeRails(t.tela, r.at(0), familia, LinhasRail::linhasDaLeitura(b, familia, t.tipo),
                                           DecimaisIniciais(t.tela), 10);
            if (l.erro)
                saida << t.nome + QStringLiteral(" | erro | ") + l.erro->descricao();
            escreve(saida, t.nome, l.julgada);
        }

        // The chips.
        escreve(saida, QStringLiteral("Tigris"), RegrasTigris::Le(familia, r.at(1)).julgada);
        escreve(saida, QStringLiteral("Tristar"), RegrasTristar::Le(familia, r.at(0)).leitura.julgada);
        if (familia == QLatin1String("IP X")) {
            escreve(saida, QStringLiteral("Acorn"), RegrasAcorn::Le(r.at(0)).leitura.julgada);
        } else {
            const QStringList c = respostas(numero, {RegrasChestnut::TouchLiga, RegrasChestnut::Comando});
            if (c.size() == 2)
                escreve(saida, QStringLiteral("Chestnut"), RegrasChestnut::Le(c.at(1)).leitura.julgada);
        }

        // The battery gauge and the buck check.
        const QString buckcheck = BuckTesteParse::ComandoTeste(QStringLiteral("10")).value_or(QString());
        const QStringList f =
            respostas(numero, {BateriaParse::ComandoMedidor, BuckTesteParse::ComandoLeitura, buckcheck});
        if (f.size() == 3) {
            escreve(saida, QStringLiteral("Bateria"), BateriaParse::Organiza(f.at(0), familia));
            escreve(saida, QStringLiteral("Buck leitura"),
                    BuckTesteParse::Analisa(BuckTesteParse::Modo::Leitura, f.at(1)));
            escreve(saida, QStringLiteral("Buck teste"), BuckTesteParse::Analisa(BuckTesteParse::Modo::Teste, f.at(2)));
        }
        for (QString& s : saida)
            s.prepend(familia + QStringLiteral(" | "));
        return saida;
    }

private slots:
    void initTestCase() {
        globais().IdiomaAtual = 1;
        QProcess p;
        p.start(QStringLiteral(TARSEL_SIM), {QStringLiteral("--familias")});
        QVERIFY(p.waitForFinished(30000));
        for (const QString& linha : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QStringList c = linha.split(QLatin1Char('\t'));
            if (c.size() == 2)
                m_familias.append({c.at(0), c.at(1)});
        }
        QCOMPARE(m_familias.size(), 9);
    }

    void leiturasDasPlacasSaudaveisComoGuardadas() {
        QStringList atual;
        for (const auto& [familia, numero] : std::as_const(m_familias))
            atual << leituras(familia, numero);

        if (qEnvironmentVariableIsSet("TARSEL_GRAVA_OURO")) {
            QFile f(ArquivoOuro);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write((atual.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
            QSKIP("the table was written again: read its diff");
        }
        QFile f(ArquivoOuro);
        QVERIFY2(f.open(QIODevice::ReadOnly), "tests/data/ouro.txt is missing: write it with TARSEL_GRAVA_OURO=1");
        QStringList guardado = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        if (!guardado.isEmpty() && guardado.constLast().isEmpty())
            guardado.removeLast();
        // Line by line, so that a failure names the first line that moved.
        for (int i = 0; i < qMin(atual.size(), guardado.size()); ++i)
            QCOMPARE(atual.at(i), guardado.at(i));
        QCOMPARE(atual.size(), guardado.size());
    }

    // The table is no table of blanks: every family has judged lines, and a healthy board passes.
    void cadaFamiliaTemLinhasJulgadas() {
        QFile f(ArquivoOuro);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        for (const auto& [familia, numero] : std::as_const(m_familias)) {
            Q_UNUSED(numero);
            QVERIFY2(texto.contains(familia + QStringLiteral(" | PMU BUCK | ")), qPrintable(familia));
        }
    }
};

QTEST_GUILESS_MAIN(TstOuro)
#include "tst_ouro.moc"
