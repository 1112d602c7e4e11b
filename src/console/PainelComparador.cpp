/*
 * Keeps the comparator pane's state: m_texto is the saved answer without the command, and two
 * optional ids name the current data and command rows. mostra loads the rows and their notes.
 * define writes the pane while m_escrevendo silences editado. copia, salva, exclui and
 * adicionaMascara write to Banco. confere and mascara read the masks through a read-only Banco.
 * m_alterado is set only after a write succeeds.
 */
#include "console/PainelComparador.h"

#include "base/Dialogos.h"
#include "base/ErroVB.h"
#include "base/Traducao.h"
#include "console/Comparador.h"
#include "console/RegrasConsole.h"
#include "link/Resposta.h"
#include "store/Banco.h"

#include <QFrame>
#include <QPlainTextEdit>

namespace tarsel {

PainelComparador::PainelComparador(const Vistas& vistas, std::function<QString()> comando, QObject* parent)
    : QObject(parent)
    , m_vistas(vistas)
    , m_comando(std::move(comando)) {
    // Every change of the pane reaches editado, whether the user made it or define did;
    // m_escrevendo tells the two apart.
    connect(m_vistas.comparador, &QPlainTextEdit::textChanged, this, &PainelComparador::editado);
}

void PainelComparador::define(const QString& texto) {
    // The echoed command never shows in the comparator.
    m_texto = Resposta::semComando(texto, m_comando());
    // setPlainText emits textChanged synchronously, so the guard must be up before it and down
    // after, or editado would take this write for a user's edit.
    ++m_escrevendo;
    m_vistas.comparador->setPlainText(RegrasConsole::TextoVista(m_texto));
    --m_escrevendo;
}

void PainelComparador::editado() {
    if (m_escrevendo)
        return;
    QString texto = m_vistas.comparador->toPlainText();
    // The view holds no CRs because TextoVista removes them; putting CR LF back keeps m_texto in
    // the console's line-break form, so comparisons with console text line up.
    texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QString semComando = Resposta::semComando(texto, m_comando());
    // When stripping the command changes the text, define stores and rewrites the stripped version
    // instead, so the pane and m_texto stay free of the command.
    if (semComando != texto) {
        define(semComando);
        return;
    }
    m_texto = texto;
}

void PainelComparador::mostra(const std::optional<DadosSalvos::LinhaDados>& dados,
                              const std::optional<DadosSalvos::LinhaComando>& linhaComando) {
    // The ids steer later writes to these rows; an empty id makes copia insert a row and makes
    // salva skip that write.
    m_idDados = dados ? std::optional<qint64>(dados->id) : std::nullopt;
    m_idComando = linhaComando ? std::optional<qint64>(linhaComando->id) : std::nullopt;
    define(dados ? dados->dados : QString());
    // There are three notes panes per row, indexed like the rows' notes arrays.
    for (int i = 0; i < 3; ++i) {
        m_vistas.notasDados[size_t(i)]->setPlainText(dados ? dados->notas[size_t(i)] : QString());
        m_vistas.notasComando[size_t(i)]->setPlainText(linhaComando ? linhaComando->notas[size_t(i)] : QString());
    }
}

DadosSalvos::Notas PainelComparador::notas(const std::array<QPlainTextEdit*, 3>& vistas) const {
    return {vistas[0]->toPlainText(), vistas[1]->toPlainText(), vistas[2]->toPlainText()};
}

void PainelComparador::confere(const QString& console) {
    QStringList mascaras;
    try {
        Banco b({}, Banco::Modo::SomenteLeitura);
        mascaras = LeMascaras(b);
    } catch (const ErroVB&) {
        // Without the masks the comparison is only stricter.
    }
    // The mark follows AutoComparadorConfere on the console against m_texto, not against the
    // pane's raw view.
    m_vistas.marca->setVisible(AutoComparadorConfere(console, m_texto, mascaras));
}

void PainelComparador::copia(const QString& console, const QString& familia) {
    // An empty console has nothing to store, so nothing is asked and no row is touched.
    if (console.isEmpty())
        return;
    // The command is read once, so the inserted row's key and the stripping use the same text.
    const QString comando = m_comando();
    try {
        Banco b;
        if (!m_texto.isEmpty()) {
            if (dialogos().mensagem(Dialogos::Icone::Pergunta, Traduz(QStringLiteral("Dados")),
                                    Traduz(QStringLiteral("Deseja substituir os dados gravados do lado comparador?")),
                                    Dialogos::Botoes::SimNao) == Dialogos::Resposta::Nao)
                return;
            // Stored first, shown after: a write that fails leaves the pane with the answer that is still
            // saved, not with one that only looks saved.
            const QString texto = Resposta::semComando(console, comando);
            // A pane typed by hand has no row yet: the copy makes one.
            if (m_idDados)
                DadosSalvos::GravaDados(b, *m_idDados, texto);
            else
                m_idDados = DadosSalvos::Insere(b, familia, comando, texto);
        } else {
            // A row whose answer is empty is the current row: it gets the answer, no second row is made.
            if (m_idDados)
                DadosSalvos::GravaDados(b, *m_idDados, console);
            else
                m_idDados = DadosSalvos::Insere(b, familia, comando, console);
        }
        // Reached only after the write succeeded; define then shows the answer with the command
        // stripped.
        m_alterado = true;
        define(console);
    } catch (const ErroVB& e) {
        dialogos().erro(e.numero(), e.descricao(), QStringLiteral("ERRO AO GRAVAR Nº "));
    }
}

void PainelComparador::salva(bool semPerguntar) {
    if (!semPerguntar && dialogos().mensagem(Dialogos::Icone::Pergunta, Traduz(QStringLiteral("Salvar")),
                                             Traduz(QStringLiteral("Deseja salvar as alterações?")),
                                             Dialogos::Botoes::SimNao) == Dialogos::Resposta::Nao)
        return;
    try {
        Banco b;
        // Both writes share one transaction, so data and command notes are stored together or not
        // at all.
        Banco::Transacao t(b);
        if (m_idDados)
            DadosSalvos::Grava(b, *m_idDados, m_texto, notas(m_vistas.notasDados));
        if (m_idComando)
            DadosSalvos::GravaNotasComando(b, *m_idComando, notas(m_vistas.notasComando));
        t.fim();
    } catch (const ErroVB&) {
        // Rolled back: the saved row is as it was and the panes keep the edits, so the technician can
        // save again once the cause is gone.
        Mensagem(QStringLiteral("MSG_BANCO_NAO_GRAVADO"));
        return;
    }
    // Only a committed save marks the database as changed.
    m_alterado = true;
}

bool PainelComparador::exclui() {
    // An empty pane has nothing saved to delete; false tells the caller nothing changed.
    if (m_texto.isEmpty())
        return false;
    if (dialogos().mensagem(Dialogos::Icone::Pergunta, Traduz(QStringLiteral("Excluir")),
                            Traduz(QStringLiteral("Deseja excluir os dados gravados?")),
                            Dialogos::Botoes::SimNao) == Dialogos::Resposta::Nao)
        return false;
    try {
        Banco b;
        if (m_idDados)
            DadosSalvos::Exclui(b, *m_idDados);
    } catch (const ErroVB&) {
        Mensagem(QStringLiteral("MSG_BANCO_NAO_GRAVADO"));
        return false;
    }
    m_alterado = true;
    return true;
}

bool PainelComparador::mascara() {
    QStringList mascaras;
    try {
        Banco b({}, Banco::Modo::SomenteLeitura);
        mascaras = LeMascaras(b);
    } catch (const ErroVB&) {
        return false;
    }
    // The masked text replaces only the pane and m_texto; it reaches the database when salva runs.
    define(AplicaMascaras(m_texto, mascaras, true));
    return true;
}

void PainelComparador::adicionaMascara() {
    const auto texto = dialogos().entrada(QStringLiteral("m"), QStringLiteral("Digite a m."));
    // A cancel (no value) and an empty entry both end without opening the database.
    if (!texto || texto->isEmpty())
        return;
    try {
        Banco b;
        AdicionaMascara(b, *texto);
    } catch (const ErroVB& e) {
        dialogos().mensagem(Dialogos::Icone::Informacao, QStringLiteral("Erro"), e.descricao());
    }
}

} // namespace tarsel
