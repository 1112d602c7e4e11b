// Start-up: the checks on the database file before any window opens, and the language it loads.

#include "Apoio.h"

#include "app/Partida.h"
#include "base/DialogosRoteiro.h"
#include "base/Globais.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using namespace tarsel;

namespace {
// Gives the SHA-256 of the whole file, so a test can prove that start-up changed no byte. A file
// that cannot be opened gives an empty array.
QByteArray resumo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The file system's immutable flag (what chattr +i sets): no write, rename or delete, not even by root.
int defineImutavel(const QString& caminho, bool imutavel) {
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return errno;
    int atributos = 0;
    int erro = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &atributos) != 0) {
        erro = errno;
    } else {
        // A read-modify-write of the attribute word. For example, clearing the flag from a word
        // that holds it and another bit leaves that other bit set.
        atributos = imutavel ? (atributos | FS_IMMUTABLE_FL) : (atributos & ~FS_IMMUTABLE_FL);
        if (ioctl(fd, FS_IOC_SETFLAGS, &atributos) != 0)
            erro = errno;
    }
    ::close(fd);
    // errno is copied before ::close, so the close cannot overwrite the error that is reported.
    return erro;
}

// One way a Config.tsl cannot be written, laid on in the constructor and taken off in the destructor
// (before the temporary folder is removed).
class SemGravacao {
public:
    // Each case is one of the three rows of configSemGravacaoEncerraNomeandoOArquivo_data, and it
    // picks the step that both the constructor and the destructor take.
    enum Caso { ArquivoSemPermissao, PastaSemPermissao, ArquivoImutavel };

    // m_pasta is the folder that holds the database file. Only PastaSemPermissao changes it and
    // probes it.
    SemGravacao(Caso caso, const QString& banco)
        : m_caso(caso)
        , m_banco(banco)
        , m_pasta(QFileInfo(banco).absolutePath()) {
        switch (caso) {
        case ArquivoSemPermissao:
            // Owner and group may read, and nobody may write. Opening the file to read still
            // works, so resumo can hash it afterwards.
            m_ativa = QFile::setPermissions(m_banco, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
            break;
        case PastaSemPermissao:
            // With r-x on the folder, files already in it open, but no new entry can be made in
            // it. That new entry would include SQLite's "-journal" file next to the database.
            m_ativa = QFile::setPermissions(m_pasta, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            break;
        case ArquivoImutavel: {
            const int erro = defineImutavel(m_banco, true);
            // The restriction counts as laid on only when both ioctls succeeded.
            m_ativa = erro == 0;
            if (erro == EPERM)
                m_motivo = QStringLiteral("setting the immutable flag needs CAP_LINUX_IMMUTABLE (root)");
            else if (erro != 0)
                m_motivo = QStringLiteral("no immutable flag on the temporary folder's file system: ") +
                           QString::fromLocal8Bit(std::strerror(erro));
            break;
        }
        }
        // Every failure path thus leaves a non-empty reason for the QSKIP in the test.
        if (!m_ativa && m_motivo.isEmpty())
            m_motivo = QStringLiteral("the restriction could not be laid on");
    }
    // The destructor undoes only what the constructor managed to lay on. It gives the owner write
    // access back (and execute on the folder) so the temporary folder can then be removed.
    ~SemGravacao() {
        if (!m_ativa)
            return;
        if (m_caso == ArquivoSemPermissao)
            QFile::setPermissions(m_banco, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        else if (m_caso == PastaSemPermissao)
            QFile::setPermissions(m_pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        else
            defineImutavel(m_banco, false);
    }

    bool ativa() const { return m_ativa; }
    QString motivo() const { return m_motivo; }
    // Whether this process, as it stands, is really refused: the file for writing, the folder for a new file.
    bool recusaEscrita() const {
        // The folder is probed by really creating a file named "sonda" and, if that works,
        // deleting it again.
        if (m_caso == PastaSemPermissao) {
            QFile novo(QDir(m_pasta).filePath(QStringLiteral("sonda")));
            const bool criou = novo.open(QIODevice::WriteOnly);
            if (criou)
                novo.remove();
            return !criou;
        }
        QFile f(m_banco);
        // The file is probed by opening it for read-write. Nothing is written, so the digest taken
        // earlier stays valid.
        return !f.open(QIODevice::ReadWrite);
    }

private:
    Caso m_caso;
    QString m_banco;
    QString m_pasta;
    // It stays false unless the constructor's step succeeded. Both the destructor and ativa()
    // depend on it.
    bool m_ativa = false;
    QString m_motivo;
};
} // namespace

// This registers the enum with the meta-type system, so QTest::addColumn and QFETCH can carry it
// in data rows.
Q_DECLARE_METATYPE(SemGravacao::Caso)

class TstPartida : public QObject {
    Q_OBJECT

private:
    // The product server's stand-in on loopback: start-up asks it before the main window may open.
    std::unique_ptr<teste::ServidorTeste> m_servidor;
    // Writes the loopback server's base address into Tools.Servidor. Start-up's connection check
    // then reaches that server, so tests that expect start-up to succeed call this first.
    void apontaServidor(const teste::PastaPrograma& pasta) {
        teste::executaSql(pasta.banco(), QStringLiteral("update Tools set Servidor = '%1'").arg(m_servidor->base()));
    }

private slots:
    // One server serves the whole class. If it is not ready, every test is stopped here with its
    // error message.
    void initTestCase() {
        m_servidor = std::make_unique<teste::ServidorTeste>();
        QVERIFY2(m_servidor->pronto(), qPrintable(m_servidor->erro()));
    }
    void cleanupTestCase() { m_servidor.reset(); }

    // The folder is built with false, and the test expects the missing-file path: ExecutaPartida
    // returns false after exactly one critical box. The title and the three-language text are
    // compared exactly, CRLF pairs included.
    void semConfigMostraACaixaTrilingueEEncerra() {
        teste::PastaPrograma pasta(false);
        DialogosRoteiro d;
        QVERIFY(!ExecutaPartida(pasta.caminho()));
        QCOMPARE(d.caixas.size(), 1);
        QCOMPARE(d.caixas[0].icone, Dialogos::Icone::Critico);
        QCOMPARE(d.caixas[0].titulo, QStringLiteral("Arquivo ausente - File not found"));
        QCOMPARE(d.caixas[0].texto, QStringLiteral("BR - Arquivo: 'Config.tsl' ausente, reinstale o software\r\n\r\n"
                                                   "US - Config.tsl' missing, reinstall software\r\n\r\n"
                                                   "ES - Archivo: falta 'Config.tsl', reinstale el software"));
    }

    // conteudo becomes the file's bytes, and sql runs on the file afterwards. The random row is 27
    // bytes repeated 200 times, which is 5400 bytes. The "without the tables" row turns an empty
    // file into a database that holds only Outra.
    void configInutilizavelEncerraSemTocarNoArquivo_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("sql");
        QTest::newRow("a file of zero bytes") << QByteArray() << QString();
        QTest::newRow("random bytes") << QByteArray("\x13\x37 not a database at all \xff\xfe", 27).repeated(200)
                                      << QString();
        QTest::newRow("a database without the tables") << QByteArray() << QStringLiteral("create table Outra (x text)");
        QTest::newRow("a database lacking one table") << QByteArray() << QStringLiteral("drop table Rf");
    }

    void configInutilizavelEncerraSemTocarNoArquivo() {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, sql);
        // Only the "drop" row starts from the shipped database. Every other row first overwrites
        // the file with conteudo.
        const bool partirDoModelo = sql.startsWith(QLatin1String("drop"));
        teste::PastaPrograma pasta(partirDoModelo);
        if (!partirDoModelo) {
            QFile f(pasta.banco());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(conteudo);
        }
        if (!sql.isEmpty())
            teste::executaSql(pasta.banco(), sql);
        // The digest is taken after all setup, so the comparison at the end checks only what
        // ExecutaPartida did to the file.
        const QByteArray antes = resumo(pasta.banco());

        DialogosRoteiro d;
        QVERIFY(!ExecutaPartida(pasta.caminho()));
        QCOMPARE(d.caixas.size(), 1);
        QCOMPARE(d.caixas[0].icone, Dialogos::Icone::Critico);
        // For these broken files only the file name and the three language prefixes are checked,
        // with BR first, instead of the whole wording.
        QVERIFY(d.caixas[0].texto.contains(QStringLiteral("Config.tsl")));
        QVERIFY(d.caixas[0].texto.startsWith(QStringLiteral("BR - ")));
        QVERIFY(d.caixas[0].texto.contains(QStringLiteral("US - ")));
        QVERIFY(d.caixas[0].texto.contains(QStringLiteral("ES - ")));
        QCOMPARE(resumo(pasta.banco()), antes);
    }

    void configSemGravacaoEncerraNomeandoOArquivo_data() {
        QTest::addColumn<SemGravacao::Caso>("caso");
        QTest::newRow("a file without write permission") << SemGravacao::ArquivoSemPermissao;
        QTest::newRow("a read-only folder, where the journal cannot be created") << SemGravacao::PastaSemPermissao;
        QTest::newRow("an immutable file") << SemGravacao::ArquivoImutavel;
    }

    // The steps run in order. The digest comes first. Then the restriction, skipped if it could
    // not be laid on. Then the privileges are dropped. Only after that is the probe run, so the
    // probe sees the same rights start-up will have; as root it would otherwise pass.
    void configSemGravacaoEncerraNomeandoOArquivo() {
        QFETCH(SemGravacao::Caso, caso);
        teste::PastaPrograma pasta;
        const QByteArray antes = resumo(pasta.banco());
        SemGravacao restricao(caso, pasta.banco());
        if (!restricao.ativa())
            QSKIP(qPrintable(restricao.motivo()));
        teste::SemPassePermissoes semPasse;
        if (!semPasse.valido())
            QSKIP("running as root, which could not lay down CAP_DAC_OVERRIDE: permissions do not stop its writes");
        if (!restricao.recusaEscrita())
            QSKIP("this file system lets the process write despite the restriction");

        DialogosRoteiro d;
        QVERIFY(!ExecutaPartida(pasta.caminho()));
        QCOMPARE(d.caixas.size(), 1);
        QCOMPARE(d.caixas[0].icone, Dialogos::Icone::Critico);
        QCOMPARE(d.caixas[0].titulo,
                 QStringLiteral("Arquivo somente leitura - Read-only file - Archivo de solo lectura"));
        const QString texto = d.caixas[0].texto;
        // The expected file name is the full path in native separators, in single quotes, and it
        // must follow each language's prefix.
        const QString nome = QStringLiteral("'%1'").arg(QDir::toNativeSeparators(pasta.banco()));
        QVERIFY2(texto.startsWith(QStringLiteral("BR - Arquivo: ") + nome), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("\r\n\r\nUS - File: ") + nome), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("\r\n\r\nES - Archivo: ") + nome), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("somente leitura")));
        QVERIFY(texto.contains(QStringLiteral("read-only")));
        QVERIFY(texto.contains(QStringLiteral("solo lectura")));
        QCOMPARE(resumo(pasta.banco()), antes);
        // The read-only check must not leave a rollback journal behind in the folder.
        QVERIFY(!QFile::exists(pasta.banco() + QStringLiteral("-journal")));
    }

    // After a successful start, the file must still have its bytes, its modification time and no
    // journal. The final update then shows that the database is free to write.
    void verificacaoDeGravacaoDeixaOArquivoComoEstava() {
        teste::PastaPrograma pasta;
        apontaServidor(pasta);
        // An old stamp: any write by the check, even of the same bytes, would move it.
        const QDateTime carimbo(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC);
        {
            // QFile::setFileTime works only on an open file. The block closes the file before it
            // is hashed.
            QFile f(pasta.banco());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(carimbo, QFileDevice::FileModificationTime));
        }
        const QByteArray antes = resumo(pasta.banco());

        DialogosRoteiro d;
        QVERIFY(ExecutaPartida(pasta.caminho()));
        QCOMPARE(d.caixas.size(), 0);
        QCOMPARE(resumo(pasta.banco()), antes);
        QCOMPARE(QFileInfo(pasta.banco()).lastModified().toUTC(), carimbo);
        QVERIFY(!QFile::exists(pasta.banco() + QStringLiteral("-journal")));
        // No transaction or lock is left behind: the program can write as soon as start-up ends.
        teste::executaSql(pasta.banco(), QStringLiteral("update Tools set Nome = 'Bancada 3'"));
    }

    // The second connection opens with "begin immediate", which takes SQLite's write lock before
    // the update. Start-up must still return true and show no box, so a file locked by another
    // process is not treated as read-only.
    void configTravadaPorOutroProgramaNaoESomenteLeitura() {
        teste::PastaPrograma pasta;
        apontaServidor(pasta);
        // Another copy of the program in the middle of a write holds the file's write lock throughout.
        {
            QSqlDatabase outro = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("outro"));
            outro.setDatabaseName(pasta.banco());
            QVERIFY(outro.open());
            QSqlQuery q(outro);
            QVERIFY(q.exec(QStringLiteral("begin immediate")));
            QVERIFY(q.exec(QStringLiteral("update Tools set Nome = 'outro'")));

            DialogosRoteiro d;
            QVERIFY(ExecutaPartida(pasta.caminho()));
            QCOMPARE(d.caixas.size(), 0);

            QVERIFY(q.exec(QStringLiteral("rollback")));
            // The query is released before close() so that the connection has no statement still
            // open.
            q = QSqlQuery();
            outro.close();
        }
        // removeDatabase runs only after `outro` has gone out of scope, so no handle to the
        // "outro" connection is still alive.
        QSqlDatabase::removeDatabase(QStringLiteral("outro"));
    }

    // One program per folder: a second start ends with one box naming the folder; a lock whose program
    // died, or a folder where no lock can be made, does not keep the program from starting.
    void segundaInstancia_data() {
        // caso chooses how the lock is set up beforehand, and parte is the expected result of
        // VerificaInstanciaUnica.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<bool>("parte");
        QTest::newRow("another program holds the folder") << QStringLiteral("viva") << false;
        QTest::newRow("the holder died without removing its lock") << QStringLiteral("morta") << true;
        QTest::newRow("nobody holds it") << QString() << true;
        QTest::newRow("a folder where no lock can be made") << QStringLiteral("sem-gravacao") << true;
    }
    void segundaInstancia() {
        QFETCH(QString, caso);
        QFETCH(bool, parte);
        teste::PastaPrograma pasta;
        // primeira holds the lock only in the "viva" row; in the other rows it never locks. It is
        // destroyed at the end of the test.
        QLockFile primeira(CaminhoTrava(pasta.caminho()));
        if (caso == QLatin1String("viva")) {
            // A timeout of 0 makes this a single attempt with no wait.
            QVERIFY(primeira.tryLock(0));
        } else if (caso == QLatin1String("morta")) {
            // The lock of a process that has ended: its number is free.
            QProcess p;
            // Running "true" to its end yields the number of a process that is known to have
            // exited.
            p.start(QStringLiteral("true"), {});
            QVERIFY(p.waitForStarted());
            const qint64 pid = p.processId();
            QVERIFY(pid > 0);
            QVERIFY(p.waitForFinished());
            // A lock as this program writes it, with that process's number in place of ours.
            QByteArray conteudo;
            {
                // The lock file is copied from a real QLockFile, so its format is the one
                // QLockFile reads. The file is read while modelo still holds it, because the
                // block's end releases the lock.
                QLockFile modelo(pasta.arquivo(QStringLiteral("modelo.lock")));
                QVERIFY(modelo.tryLock(0));
                QFile m(pasta.arquivo(QStringLiteral("modelo.lock")));
                QVERIFY(m.open(QIODevice::ReadOnly));
                conteudo = m.readAll();
            }
            const qsizetype fimPid = conteudo.indexOf('\n');
            QVERIFY(fimPid > 0);
            // The first line holds the process number. For example, "1234\n…" becomes the dead
            // process's number followed by the same "\n…".
            conteudo.replace(0, fimPid, QByteArray::number(pid));
            QFile f(CaminhoTrava(pasta.caminho()));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(conteudo);
        } else if (caso == QLatin1String("sem-gravacao")) {
            // Without write access to the folder, no lock file can be made in it.
            QVERIFY(QFile::setPermissions(pasta.caminho(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        DialogosRoteiro d;
        {
            // Privileges are dropped around the attempt so that root's access does not override
            // the read-only folder. Here it is required, not skipped.
            teste::SemPassePermissoes semPasse;
            QVERIFY(semPasse.valido());
            QLockFile segunda(CaminhoTrava(pasta.caminho()));
            QCOMPARE(VerificaInstanciaUnica(segunda), parte);
            // Only where no live holder exists and the lock file could be written must the second
            // instance really own the lock. In the "sem-gravacao" row it may start without one.
            if (caso.isEmpty() || caso == QLatin1String("morta"))
                QVERIFY(segunda.isLocked());
        }
        // Write access is given back after semPasse has ended, so the temporary folder can be
        // cleaned up.
        QFile::setPermissions(pasta.caminho(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (parte) {
            QCOMPARE(d.caixas.size(), 0);
        } else {
            QCOMPARE(d.caixas.size(), 1);
            // The box must match the program's own title constant and its text built for this
            // folder. The folder must also appear in native form.
            QCOMPARE(d.caixas[0].titulo, TituloOutraInstancia);
            QCOMPARE(d.caixas[0].texto, TextoOutraInstancia(pasta.caminho()));
            QVERIFY(d.caixas[0].texto.contains(QDir::toNativeSeparators(pasta.caminho())));
        }
    }

    // sql changes Tools, idioma is the value IdiomaAtual must end with, and segue is the expected
    // return of ExecutaPartida.
    void idiomaCarregadoDeTools_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("idioma");
        QTest::addColumn<bool>("segue");
        QTest::newRow("Portuguese as shipped") << QString() << 1 << true;
        QTest::newRow("Spanish stored") << QStringLiteral("update Tools set Idioma = '3'") << 3 << true;
        // Without its row Tools names no server either: start-up ends at the connection check, silently
        // since no language was loaded, and without any request leaving.
        QTest::newRow("no row in Tools leaves 0") << QStringLiteral("delete from Tools") << 0 << false;
        QTest::newRow("an unreadable value leaves 0") << QStringLiteral("update Tools set Idioma = 'x'") << 0 << true;
    }

    void idiomaCarregadoDeTools() {
        QFETCH(QString, sql);
        QFETCH(int, idioma);
        QFETCH(bool, segue);
        teste::PastaPrograma pasta;
        apontaServidor(pasta);
        if (!sql.isEmpty())
            teste::executaSql(pasta.banco(), sql);
        DialogosRoteiro d;
        // A value that no row expects, so the result shows what this run loaded. It also shows
        // that a failed read resets the value to 0 rather than leaving the old one.
        globais().IdiomaAtual = 9;
        QCOMPARE(ExecutaPartida(pasta.caminho()), segue);
        QCOMPARE(int(globais().IdiomaAtual), idioma);
        QCOMPARE(globais().Versao, QStringLiteral("2.42"));
        QCOMPARE(globais().CaminhoBanco, pasta.banco());
        QCOMPARE(d.caixas.size(), 0);
    }
};

// Runs without a widget application, because every box goes through DialogosRoteiro and is
// recorded in caixas.
QTEST_GUILESS_MAIN(TstPartida)
#include "tst_partida.moc"
