/*
 * Runs the startup checks that come before the main window and builds the messages shown when one
 * fails. ExecutaPartida fills the global version, program folder and database path. It then stops
 * at the first failure, in this order: database missing, not valid, not writable, then the
 * internet, first-use and server-version checks; only the three database failures show their box
 * here. VerificaInstanciaUnica, given a lock made from CaminhoTrava, refuses a second start from
 * the same folder.
 */
#include "app/Partida.h"

#include "base/Dialogos.h"
#include "base/Globais.h"
#include "online/Verificacoes.h"
#include "store/Banco.h"
#include "store/Configuracao.h"
#include "store/PrimeiroUso.h"

#include <QDir>
#include <QFileInfo>

namespace tarsel {

// Each message holds fixed text in all three languages rather than Traduz keys, because the
// database checks that show them run before ExecutaPartida reads the current language.
QString TextoBancoAusente() {
    return QStringLiteral("BR - Arquivo: 'Config.tsl' ausente, reinstale o software\r\n\r\n"
                          "US - Config.tsl' missing, reinstall software\r\n\r\n"
                          "ES - Archivo: falta 'Config.tsl', reinstale el software");
}

QString TextoBancoInvalido(const QString& caminho) {
    // Native separators, so on Windows the path reads with backslashes as the user sees it in the
    // file manager.
    const QString nativo = QDir::toNativeSeparators(caminho);
    return QStringLiteral("BR - Arquivo: '%1' danificado ou inválido, reinstale o software\r\n\r\n"
                          "US - File: '%1' damaged or invalid, reinstall software\r\n\r\n"
                          "ES - Archivo: '%1' dañado o inválido, reinstale el software")
        .arg(nativo);
}

QString TextoBancoSomenteLeitura(const QString& caminho) {
    const QString nativo = QDir::toNativeSeparators(caminho);
    return QStringLiteral("BR - Arquivo: '%1' não pode ser gravado (o arquivo ou a pasta dele é somente leitura), "
                          "libere a gravação e abra o software novamente\r\n\r\n"
                          "US - File: '%1' cannot be written (the file or its folder is read-only), "
                          "allow writing and start the software again\r\n\r\n"
                          "ES - Archivo: '%1' no se puede escribir (el archivo o su carpeta es de solo lectura), "
                          "permita la escritura y abra el software de nuevo")
        .arg(nativo);
}

QString TextoOutraInstancia(const QString& pasta) {
    const QString nativo = QDir::toNativeSeparators(pasta);
    return QStringLiteral("BR - O Voltrace Tarsel já está aberto a partir da pasta '%1'. Use a janela que já está "
                          "aberta, ou feche-a antes de abrir o programa de novo.\r\n\r\n"
                          "US - Voltrace Tarsel is already running from the folder '%1'. Use the window that is "
                          "already open, or close it before starting the program again.\r\n\r\n"
                          "ES - Voltrace Tarsel ya está abierto desde la carpeta '%1'. Use la ventana que ya está "
                          "abierta, o ciérrela antes de abrir el programa de nuevo.")
        .arg(nativo);
}

// The lock sits in the program folder itself, so two copies installed in different folders do not
// block each other.
QString CaminhoTrava(const QString& pastaPrograma) {
    return QDir(pastaPrograma).filePath(QStringLiteral(".tarsel.lock"));
}

bool VerificaInstanciaUnica(QLockFile& trava) {
    // Only a dead owner makes a lock stale, never its age: a program may stay open for days.
    trava.setStaleLockTime(0);
    // A zero timeout tries once and returns at once instead of waiting for the other instance to
    // exit.
    if (trava.tryLock(0))
        return true;
    // Only a lock held by another live process stops the start; a lock that cannot be made for any
    // other reason, such as no permission or an unknown error, lets the program open anyway.
    if (trava.error() != QLockFile::LockFailedError)
        return true;
    // The folder shown is the one holding the lock file, which is the program folder given to
    // CaminhoTrava.
    const QString pasta = QFileInfo(trava.fileName()).absolutePath();
    dialogos().mensagem(Dialogos::Icone::Exclamacao, TituloOutraInstancia, TextoOutraInstancia(pasta));
    return false;
}

bool ExecutaPartida(const QString& pastaPrograma) {
    auto& g = globais();
    g.Versao = VersaoPrograma;
    // Made absolute so the database path built next does not depend on the working directory.
    g.PastaPrograma = QDir(pastaPrograma).absolutePath();
    g.CaminhoBanco = QDir(g.PastaPrograma).filePath(NomeBanco);

    // isFile is false both for a missing path and for a folder with that name.
    if (!QFileInfo(g.CaminhoBanco).isFile()) {
        dialogos().mensagem(Dialogos::Icone::Critico, TituloBancoAusente, TextoBancoAusente());
        return false;
    }
    // A file that is there but is no database of ours would fail later in every screen: say so now,
    // and leave the file as it is.
    if (!ValidaBanco(g.CaminhoBanco).isEmpty()) {
        dialogos().mensagem(Dialogos::Icone::Critico, TituloBancoInvalido, TextoBancoInvalido(g.CaminhoBanco));
        return false;
    }
    // Every screen writes to the database (choices, readings, recordings): a file that refuses writes
    // would open normally and fail at the first reading.
    if (!VerificaGravacao(g.CaminhoBanco).isEmpty()) {
        dialogos().mensagem(Dialogos::Icone::Critico, TituloBancoSomenteLeitura,
                            TextoBancoSomenteLeitura(g.CaminhoBanco));
        return false;
    }

    // The language is read only after the database has passed all three checks.
    g.IdiomaAtual = LeIdioma();

    // Each remaining check returns false on failure and the start stops there; the server-version
    // result is the final answer.
    if (!VerificaInternet())
        return false;
    if (!VerificaPrimeiroUso())
        return false;
    return VerificaVersaoServidor();
}

} // namespace tarsel
