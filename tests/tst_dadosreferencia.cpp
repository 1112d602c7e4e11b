// The saved answers and mask strings shipped in Config.tsl, held against the simulator's healthy boards:
// a fresh answer (whatever serials and ids the board drew at its start) matches its saved answer under the
// console's automatic comparison, and a changed character does not. Also the pieces of the recording: the
// console form of an answer, the SQL text of a saved answer and the notes file.

#include "Apoio.h"

#include "base/Familias.h"
#include "console/Comparador.h"
#include "console/ReferenciaGravada.h"
#include "link/Enlace.h"
#include "link/Resposta.h"
#include "store/Banco.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace tarsel;

namespace {

// The notes file in the source tree's data/, beside the tests' own fixture folder.
const QString ArquivoNotas = QDir::cleanPath(QStringLiteral(TARSEL_DADOS_TESTE "/../../data/notas-referencia.txt"));

// Runs the simulator program with these arguments and waits up to 30 seconds. A timeout or a
// nonzero exit code logs the arguments and the program's error output and gives an empty byte
// array, so a caller sees the failure as an empty answer that fails its own checks.
QByteArray executaSimulador(const QStringList& argumentos) {
    QProcess p;
    p.start(QStringLiteral(TARSEL_SIM), argumentos);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning() << "tarsel-sim" << argumentos << p.readAllStandardError();
        return {};
    }
    return p.readAllStandardOutput();
}

// Asks the simulator for one model's raw answer to one command. The seed fixes what the board
// draws, so the same model, command and seed give the same bytes, and other seeds can give other
// serials and ids.
QByteArray respostaDoSimulador(const QString& modelo, const QString& comando, int semente) {
    return executaSimulador({QStringLiteral("--modelo"), modelo, QStringLiteral("--semente"), QString::number(semente),
                             QStringLiteral("--responde"), comando});
}

// An unreadable notes file gives an empty list, which fails the size check of the tests that read
// it. The parse error text is dropped here; the parser's own rules are tested in notas.
QList<NotaReferencia> notasDoProjeto() {
    QFile f(ArquivoNotas);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString erro;
    return LeNotasReferencia(QString::fromUtf8(f.readAll()), &erro);
}

// The first letter or digit of the text after `inicio` that no placeholder covers, changed into another
// character of its kind; -1 when there is none.
qsizetype mudaUmCaractere(QString& texto, qsizetype inicio, qsizetype fim) {
    // The end is exclusive. Callers pass 2 to step over the leading CR LF of an answer, or 0 for a
    // bare fragment.
    for (qsizetype i = inicio; i < fim; ++i) {
        // A placeholder is skipped as a whole. The extra size minus one, plus the loop's own step,
        // lands just past it, so no character inside it is ever changed.
        if (texto.mid(i, MarcaMascara.size()) == MarcaMascara) {
            i += MarcaMascara.size() - 1;
            continue;
        }
        const QChar c = texto.at(i);
        if (c.isDigit()) {
            // Digits wrap around: '7' becomes '8', and '9' becomes '0'.
            texto[i] = QChar(u'0' + (c.digitValue() + 1) % 10);
            return i;
        }
        // 'z' and 'Z' are left out so that adding one always gives another letter of the same
        // case. A 'z' is passed over and the search goes on.
        if ((c >= u'a' && c <= u'y') || (c >= u'A' && c <= u'Y')) {
            texto[i] = QChar(c.unicode() + 1);
            return i;
        }
    }
    // Reached when the range holds only blanks, punctuation, 'z', 'Z' or placeholders.
    return -1;
}

} // namespace

// Each test compares text from Config.tsl, from the notes file and from the simulator's output.
// Nothing depends on the order the tests run in.
class TstDadosReferencia : public QObject {
    Q_OBJECT

private slots:
    // Each row holds the raw board bytes, the command they answer, the masks in force and the
    // expected saved form.
    void formaGravada_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QStringList>("mascaras");
        QTest::addColumn<QString>("gravada");

        // The board's prompt as the last line. It passes through unchanged because it has no line
        // feed of its own.
        const QByteArray prompt = "[0A1B2C3D:00001234] :-) ";
        // Traced: the leading CR LF comes first. The echo line "nanduid\r\n" has its line feed
        // turned into CR LF, giving "nanduid\r\r\n", and dropping the command leaves "\r\r\n".
        // "NAND UID: 1234\n" becomes "NAND UID: 1234\r\n", and the prompt follows.
        QTest::newRow("the echo goes and its CR stays before the line break the link adds")
            << QByteArray("nanduid\r\nNAND UID: 1234\n" + prompt) << QStringLiteral("nanduid") << QStringList()
            << QStringLiteral("\r\n\r\r\nNAND UID: 1234\r\n") + QString::fromLatin1(prompt);
        QTest::newRow("a command that is part of its lines loses only its echo")
            << QByteArray("buck\r\nbuck0: 1050.070 mV\nbuck1: 0.000 mV\n" + prompt) << QStringLiteral("buck")
            << QStringList()
            << QStringLiteral("\r\n\r\r\nbuck0: 1050.070 mV\r\nbuck1: 0.000 mV\r\n") + QString::fromLatin1(prompt);
        // The mask is written in upper case and the board sent lower case. The whole serial line
        // still turns into the placeholder.
        QTest::newRow("each mask becomes the placeholder, whatever its case")
            << QByteArray("syscfg print SrNm\r\nf17sx3abhg7k\n" + prompt) << QStringLiteral("syscfg print SrNm")
            << QStringList{QStringLiteral("F17SX3ABHG7K")}
            << QStringLiteral("\r\n\r\r\nxxxxx\u00AE\r\n") + QString::fromLatin1(prompt);
        // There is no prompt here, so the conversion does not need one. The quoted part of the
        // mask is dropped before matching, so it matches the plain address on the line.
        QTest::newRow("a mask acts without its markers, as in the console")
            << QByteArray("wifi --properties\r\n  mac: 3c:22:fb:01:02:03\n") << QStringLiteral("wifi --properties")
            << QStringList{QStringLiteral("3c:22:'jox'fb:01:02:03")}
            << QStringLiteral("\r\n\r\r\n  mac: xxxxx\u00AE\r\n");
        // The literal is split so that the hex escape stops at 0xB0 and does not swallow the 'C'.
        // The byte 0xB0 comes out as U+00B0, one byte to one character, not decoded as UTF-8.
        QTest::newRow("bytes above ASCII stay one character each")
            << QByteArray("temp\r\ndie: 31\xb0"
                          "C\n")
            << QStringLiteral("temp") << QStringList() << QStringLiteral("\r\n\r\r\ndie: 31\u00B0C\r\n");
    }
    // QTEST compares the result with the row's "gravada" column.
    void formaGravada() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, comando);
        QFETCH(QStringList, mascaras);
        QTEST(RespostaGravada(bytes, comando, mascaras), "gravada");
    }

    // The rows cover an empty text, single quotes, CRs in every position, non-ASCII characters,
    // and SQL statement and comment signs, all of which must come back unchanged.
    void literalSqlDevolveOTexto_data() {
        QTest::addColumn<QString>("texto");
        QTest::newRow("empty") << QString();
        QTest::newRow("quotes doubled") << QStringLiteral("it's 'quoted'");
        QTest::newRow("CR LF line ends and the echo's lone CR") << QStringLiteral("\r\n\r\r\nline 1\r\nline 2\r\n");
        QTest::newRow("starts and ends inside a line") << QStringLiteral("a\rb\nc");
        QTest::newRow("the placeholder and bytes above ASCII") << QStringLiteral("serial: xxxxx\u00AE 31\u00B0C");
        QTest::newRow("statement and comment signs inside the text") << QStringLiteral("a; -- b\r\n/* c */ ;");
    }
    // The text is written with LiteralSql into a real database table and then read back.
    void literalSqlDevolveOTexto() {
        QFETCH(QString, texto);
        QTemporaryDir dir;
        const QString caminho = dir.filePath(QStringLiteral("t.tsl"));
        {
            // An empty file is created at the path first, and Banco then opens it.
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Banco b(caminho);
        b.executaScript(QStringLiteral("create table t (v text);"));
        // The script reaches the database as text: a CR anywhere in it may be lost on the way.
        QString sql = QStringLiteral("insert into t (v) values (%1);").arg(LiteralSql(texto));
        // All CRs are removed from the whole script. A row that holds a CR passes only if
        // LiteralSql spells CR without a raw CR character in the literal.
        sql.remove(QLatin1Char('\r'));
        b.executaScript(sql);
        QCOMPARE(b.valor(QStringLiteral("select v from t")).toString(), texto);
    }

    // In the notes format, a "==" line starts a command, which is followed by its pt, en and es
    // notes and an optional exceto list of families. '#' lines are remarks.
    void notas_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("comandos");
        QTest::addColumn<QString>("erro");
        // One note in each of the three languages, shared by the rows that need a complete
        // command.
        const QString tres = QStringLiteral("pt: a\nen: b\nes: c\n");
        // The two blanks inside the first command must survive. The exceto list is split at its
        // comma, and the blank after the comma is not kept.
        QTest::newRow("commands keep their inner blanks, families to skip are listed")
            << QStringLiteral("# x\n== device  --key GasGauge -p\n") + tres +
                   QStringLiteral("\n== gps --on\nexceto: IP 6, IP 6 Plus\n") + tres
            << QStringList{QStringLiteral("device  --key GasGauge -p"), QStringLiteral("gps --on")} << QString();
        // The es note is missing. An error row expects an empty command list, so a parse error
        // returns no notes at all.
        QTest::newRow("a note missing in one language")
            << QStringLiteral("== buck\npt: a\nen: b\n") << QStringList() << QStringLiteral("lacks a note");
        // The error text names the line at fault: here the first line, a note with no command
        // before it.
        QTest::newRow("a note before any command")
            << QStringLiteral("pt: a\n== buck\n") + tres << QStringList() << QStringLiteral("line 1");
        QTest::newRow("an unknown key") << QStringLiteral("== buck\nfr: a\n") + tres << QStringList()
                                        << QStringLiteral("line 2");
        // "Help" and "help" count as the same command, so duplicates are found regardless of case.
        QTest::newRow("the same command twice, in another case")
            << QStringLiteral("== Help\n") + tres + QStringLiteral("== help\n") + tres << QStringList()
            << QStringLiteral("comes twice");
    }
    void notas() {
        QFETCH(QString, texto);
        QFETCH(QStringList, comandos);
        QFETCH(QString, erro);
        QString motivo;
        // The reason stays empty when the text parses.
        const QList<NotaReferencia> notas = LeNotasReferencia(texto, &motivo);
        QStringList lidos;
        for (const NotaReferencia& n : notas)
            lidos << n.comando;
        QCOMPARE(lidos, comandos);
        if (erro.isEmpty()) {
            // Only the row without an error gets here, and it has two notes. The second note
            // carries the exceto families, and the first note's es note is "c".
            QCOMPARE(notas.at(1).exceto, (QStringList{QStringLiteral("IP 6"), QStringLiteral("IP 6 Plus")}));
            QCOMPARE(notas.at(0).es, QStringLiteral("c"));
        } else {
            QVERIFY2(motivo.contains(erro), qPrintable(motivo));
        }
    }

    // Every recorded command is one of the console's list (which, like every query, ignores case), and has
    // its saved answer, spelled as the screens send the command, with notes for every family it is recorded
    // for.
    void cadaComandoTemSuaResposta() {
        const QList<NotaReferencia> notas = notasDoProjeto();
        // An unreadable notes file gives an empty list and fails here rather than passing with
        // nothing to check.
        QVERIFY(notas.size() > 20);
        teste::PastaPrograma pasta;
        Banco b;
        for (const NotaReferencia& n : notas) {
            // Exactly one matching row is required, so a command missing from the console's list,
            // or listed twice, fails and is reported by name.
            QVERIFY2(b.valor(QStringLiteral("select count(*) from Comandos where Comando = ?"), {n.comando}).toInt() ==
                         1,
                     qPrintable(n.comando));
            for (const QString& familia : FamiliasModelo()) {
                // "collate binary" makes the search case-sensitive. A saved answer whose command
                // is spelled in a different case than the notes give counts as missing.
                QSqlQuery q = b.executa(QStringLiteral("select Dados, Info, Info2, Info3 from Dados where Aparelho = "
                                                       "? and Comando = ? collate binary"),
                                        {familia, n.comando});
                int linhas = 0;
                while (q.next()) {
                    ++linhas;
                    // Searched after its first character: the line break every answer starts with.
                    QVERIFY(q.value(0).toString().startsWith(QStringLiteral("\r\n")));
                    // All three Info columns of the row must be filled.
                    for (int c = 1; c <= 3; ++c)
                        QVERIFY(!q.value(c).toString().isEmpty());
                }
                // Each family has one saved answer, except the families the note excludes, which
                // must have none.
                QCOMPARE(linhas, n.exceto.contains(familia) ? 0 : 1);
            }
        }
    }

    void respostaDaPlacaConfere_data() {
        QTest::addColumn<QString>("familia");
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("comando");
        // The simulator prints one line per family: the family, a tab, and the model to simulate.
        const QStringList familias =
            QString::fromUtf8(executaSimulador({QStringLiteral("--familias")})).split(u'\n', Qt::SkipEmptyParts);
        // The simulator and the program must know the same number of families.
        QCOMPARE(familias.size(), FamiliasModelo().size());
        for (const QString& linha : familias) {
            const QString familia = linha.section(u'\t', 0, 0);
            for (const NotaReferencia& n : notasDoProjeto()) {
                // Rows are made only for family and command pairs that the notes do not exclude.
                if (!n.exceto.contains(familia))
                    QTest::addRow("%s: %s", qPrintable(familia), qPrintable(n.comando))
                        << familia << linha.section(u'\t', 1, 1) << n.comando;
            }
        }
    }
    void respostaDaPlacaConfere() {
        QFETCH(QString, familia);
        QFETCH(QString, modelo);
        QFETCH(QString, comando);
        // This is static, so the simulator lists its drawn fragments once for all rows of the
        // test.
        static const QStringList variaveis =
            QString::fromLatin1(executaSimulador({QStringLiteral("--variaveis")})).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(variaveis.size() > 20);
        teste::PastaPrograma pasta;
        Banco b({}, Banco::Modo::SomenteLeitura);
        const QStringList mascaras = LeMascaras(b);
        // The masks saved in the database must be exactly the fragments the simulator can draw.
        // The sets ignore order and duplicates.
        QCOMPARE(QSet<QString>(mascaras.cbegin(), mascaras.cend()),
                 QSet<QString>(variaveis.cbegin(), variaveis.cend()));
        const QString gravada =
            b.valor(QStringLiteral("Select Dados From Dados where Aparelho = ? and Comando = ?"), {familia, comando})
                .toString();
        QVERIFY(!gravada.isEmpty());

        // Two seeds give two different boards of the same model, and both must match the one saved
        // answer.
        for (int semente : {3, 4}) {
            const QByteArray bytes = respostaDoSimulador(modelo, comando, semente);
            // Each raw answer starts with the echoed command and CR LF.
            QVERIFY(bytes.startsWith(comando.toLatin1() + "\r\n"));
            // Applies when the command's text also occurs inside the answer's lines, as "buck"
            // does in "buck0".
            if (ComandoNasLinhas(ConsoleDaResposta(bytes), comando)) {
                // Saved with the lines whole, for the screen that lists them ("buck0: ..."): the same board
                // started again gives the same saved answer.
                QCOMPARE(RespostaGravada(bytes, comando, mascaras), gravada);
                continue;
            }
            // Otherwise the echo is removed, and the console's tolerant comparison with the masks
            // is what must pass.
            const QString console = Resposta::semComando(ConsoleDaResposta(bytes), comando);
            QVERIFY2(AutoComparadorConfere(console, gravada, mascaras),
                     qPrintable(QStringLiteral("seed %1:\n%2\nsaved:\n%3").arg(semente).arg(console, gravada)));

            // Every placeholder of the saved answer stands for a drawn fragment, and nothing else was masked.
            int fragmentos = 0;
            // Counts every occurrence, in any case, of every fragment the boards draw.
            for (const QString& v : variaveis)
                fragmentos += int(console.count(v, Qt::CaseInsensitive));
            QCOMPARE(int(gravada.count(MarcaMascara)), fragmentos);

            // One changed letter or digit anywhere in the answer's lines: no match.
            QString mudada = AplicaMascaras(console, mascaras, true);
            // The answer's lines end where the CR LF before the prompt's bracket starts.
            const qsizetype fimLinhas = mudada.lastIndexOf(QStringLiteral("\r\n["));
            QVERIFY(fimLinhas > 0);
            // The search starts at 2, past the leading CR LF, so a changed character always sits
            // at a position above zero.
            if (mudaUmCaractere(mudada, 2, fimLinhas) > 0)
                QVERIFY(!AutoComparadorConfere(mudada, gravada, mascaras));
            else // the whole answer is one fragment (a serial number): the change below is the one that counts
                QCOMPARE(mudada.mid(2, fimLinhas - 2).remove(MarcaMascara).trimmed(), QString());

            // A fragment the boards never draw (one character of a drawn one changed): no match either.
            for (const QString& v : variaveis) {
                // Only the first occurrence of each fragment is altered. Fragments that do not
                // appear in this answer are skipped.
                const qsizetype p = console.indexOf(v, 0, Qt::CaseInsensitive);
                if (p < 0)
                    continue;
                QString outra = console;
                QString valor = v;
                // Every drawn fragment must contain a letter or digit that can be changed.
                QVERIFY(mudaUmCaractere(valor, 0, valor.size()) >= 0);
                // Replaced at the found position with the same length, so the rest of the answer
                // stays as the board sent it.
                outra.replace(p, v.size(), valor);
                QVERIFY(!AutoComparadorConfere(outra, gravada, mascaras));
            }
        }
    }

    // Boards of different families give different gauge figures: one family's answer never matches
    // another's saved answer.
    void outraFamiliaNaoConfere() {
        // A single answer, model A1778 with seed 1, is checked against every family's saved
        // answer.
        teste::PastaPrograma pasta;
        Banco b({}, Banco::Modo::SomenteLeitura);
        const QStringList mascaras = LeMascaras(b);
        const QString comando = QStringLiteral("device  --key GasGauge -p");
        const QString console =
            Resposta::semComando(ConsoleDaResposta(respostaDoSimulador(QStringLiteral("A1778"), comando, 1)), comando);
        for (const QString& familia : FamiliasModelo()) {
            const QString gravada =
                b.valor(QStringLiteral("Select Dados From Dados where Aparelho = ? and Comando = ?"),
                        {familia, comando})
                    .toString();
            // It must match the saved answer of "IP 7" and fail against every other family's.
            QCOMPARE(AutoComparadorConfere(console, gravada, mascaras), familia == QLatin1String("IP 7"));
        }
    }

    // The simulator's serials must vary with the seed and repeat for a fixed seed.
    void fragmentosMudamComASemente() {
        const QString comando = QStringLiteral("syscfg print SrNm");
        QSet<QByteArray> series;
        for (int semente = 0; semente < 8; ++semente)
            series.insert(respostaDoSimulador(QStringLiteral("A1865"), comando, semente));
        // Identical answers fall together in the set, so more than two entries means at least
        // three different serials.
        QVERIFY2(series.size() > 2, "eight seeds drew no more than two serial numbers");
        // Seed 5 run twice must give byte-identical answers.
        QCOMPARE(respostaDoSimulador(QStringLiteral("A1865"), comando, 5),
                 respostaDoSimulador(QStringLiteral("A1865"), comando, 5));
        // Each answer is the echo, then "F", seven capital letters or digits, a fixed suffix, a
        // bare line feed and the prompt's bracket.
        for (const QByteArray& r : series)
            QVERIFY2(QRegularExpression(QStringLiteral("^syscfg print SrNm\\r\\nF[0-9A-Z]{7}JCLJ\\n\\["))
                         .match(QString::fromLatin1(r))
                         .hasMatch(),
                     r.constData());
    }

    // Over the real line, as the console gets it: the link's answer is the recorded form, and it matches.
    void pelaLinhaConfere_data() {
        QTest::addColumn<QString>("comando");
        QTest::newRow("the help list") << QStringLiteral("Help");
        QTest::newRow("the battery, with its serial") << QStringLiteral("battery --properties");
    }
    void pelaLinhaConfere() {
        QFETCH(QString, comando);
        teste::PastaPrograma pasta;
        // The simulator serves port 3 of the program folder as model A1778 with seed 77.
        teste::Simulador sim(pasta.caminho(), 3, QStringLiteral("A1778"), {},
                             {QStringLiteral("--semente"), QStringLiteral("77")});
        QVERIFY2(sim.pronto(), qPrintable(sim.erro()));
        Enlace e;
        // BOX model 1 polls every 100 ms.
        e.defineModeloBox(QStringLiteral("1"));
        e.abre(3, pasta.caminho());
        // envia sends only while the link is idle, so the state is set here.
        e.defineEstado(EstadoEnlace::Ocioso);
        QSignalSpy entregue(&e, &Enlace::entregue);
        QVERIFY(e.envia({comando, CodigosTela::Master}));
        QVERIFY(entregue.wait(10000));
        const Resposta r = entregue.first().first().value<Resposta>();
        // The delivered answer must equal the direct answer with the same seed, converted the same
        // way. The serial path adds nothing and loses nothing.
        QCOMPARE(r.R, Resposta::semComando(ConsoleDaResposta(respostaDoSimulador(QStringLiteral("A1778"), comando, 77)),
                                           comando));
        Banco b({}, Banco::Modo::SomenteLeitura);
        const QString gravada = b.valor(QStringLiteral("Select Dados From Dados where Aparelho = ? and Comando = ?"),
                                        {QStringLiteral("IP 7"), comando})
                                    .toString();
        // The answer is checked against the IP 7 saved answer, with the masks taken from the same
        // database.
        QVERIFY(AutoComparadorConfere(r.R, gravada, LeMascaras(b)));
    }
};

// This main needs only a core application, with no widgets.
QTEST_GUILESS_MAIN(TstDadosReferencia)
#include "tst_dadosreferencia.moc"
