/*
 * Keeps the console text in CR LF in m_texto and shows it without CRs. Once the user edits the
 * view, texto() reads the view back instead. While an answer is under way, espelha keeps its live
 * copy at the top of the view, with m_fimVivo marking the copy's end. recebe replaces that copy
 * with the delivered answer, and perde leaves the copy as the text.
 */
#include "console/PainelConsole.h"

#include "console/RegrasConsole.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace tarsel {

PainelConsole::PainelConsole(QPlainTextEdit* vista, QObject* parent)
    : QObject(parent)
    , m_vista(vista) {
    // Only changes made outside define, espelha and recebe mark the view as edited.
    connect(m_vista, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_escrevendo)
            m_editado = true;
    });
}

QString PainelConsole::texto() const {
    if (!m_editado)
        return m_texto;
    // After a user's edit the view is the text; CR LF is restored because the view holds bare LFs.
    QString t = m_vista->toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void PainelConsole::define(const QString& texto) {
    m_texto = texto;
    m_editado = false;
    ++m_escrevendo;
    m_vista->setPlainText(RegrasConsole::TextoVista(texto));
    --m_escrevendo;
}

void PainelConsole::espelha(const QString& console, const QString& acrescimo, bool substituido, bool limpar) {
    // Only the new text reaches the view: a long answer costs its chunks, not its length per chunk.
    ++m_escrevendo;
    if (substituido) {
        if (!m_vivo) {
            m_vivo = true;
            m_editado = false;
            QTextDocument* doc = m_vista->document();
            if (limpar) {
                m_vista->clear();
                // The cursor starts at position 0, and each insertText through it moves it past
                // what it inserted, so it keeps marking the live copy's end.
                m_fimVivo = QTextCursor(doc);
            } else {
                // The answer grows at the top, above the earlier ones, which stay below a line break.
                QTextCursor c(doc);
                c.movePosition(QTextCursor::Start);
                if (!doc->isEmpty()) {
                    c.insertText(QStringLiteral("\n"));
                    // The cursor goes back before the new line break, so the live copy sits above
                    // it.
                    c.movePosition(QTextCursor::Start);
                }
                m_fimVivo = c;
            }
        } else {
            // A later whole-answer chunk removes the old copy, from the start to m_fimVivo, and
            // writes the new one in its place.
            QTextCursor c(m_vista->document());
            c.setPosition(0);
            c.setPosition(m_fimVivo.position(), QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
        m_fimVivo.insertText(RegrasConsole::TextoVista(console));
    } else {
        m_fimVivo.insertText(RegrasConsole::TextoVista(acrescimo));
    }
    --m_escrevendo;
}

void PainelConsole::recebe(const QString& resposta, bool limpar) {
    // Read before m_editado is cleared, so the user's edits stay under the new answer.
    const QString anterior = texto();
    m_texto = RegrasConsole::TextoAposResposta(limpar, resposta, anterior);
    m_editado = false;
    ++m_escrevendo;
    if (m_vivo) {
        // The live text (with its command) gives way to the answer, once.
        QTextCursor c(m_vista->document());
        c.setPosition(0);
        c.setPosition(m_fimVivo.position(), QTextCursor::KeepAnchor);
        // Something follows the copy when its end is before the last character; characterCount
        // counts one extra. With no older answers nothing follows, so a line break is added, as
        // the non-live path adds.
        const bool separado = !limpar && c.selectionEnd() < m_vista->document()->characterCount() - 1;
        c.insertText(RegrasConsole::TextoVista(resposta) + (!limpar && !separado ? QStringLiteral("\n") : QString()));
        m_vivo = false;
    } else if (limpar) {
        m_vista->setPlainText(RegrasConsole::TextoVista(m_texto));
    } else {
        QTextCursor c(m_vista->document());
        c.movePosition(QTextCursor::Start);
        c.insertText(RegrasConsole::TextoVista(resposta) + QStringLiteral("\n"));
    }
    --m_escrevendo;
    m_fimVivo = QTextCursor();
}

void PainelConsole::perde() {
    if (m_vivo) {
        m_vivo = false;
        m_editado = true;
        m_fimVivo = QTextCursor();
    }
}

} // namespace tarsel
