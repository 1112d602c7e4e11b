#pragma once

#include <QObject>
#include <QTextCursor>

class QPlainTextEdit;

namespace tarsel {

// The console's answer pane: the answers as the console keeps them (CR LF) shown without their CRs, the
// live copy of an answer under way, and the technician's own edits. With "Auto" ticked each answer replaces
// the text; clear, it goes on top of the older ones.
class PainelConsole : public QObject {
    Q_OBJECT
public:
    PainelConsole(QPlainTextEdit* vista, QObject* parent);

    // The console text; a user's edit of the view makes the view the text.
    QString texto() const;
    void define(const QString& texto);
    // A chunk of the answer under way (`substituido`: the whole answer so far is `console`).
    void espelha(const QString& console, const QString& acrescimo, bool substituido, bool limpar);
    // The delivered answer without its command takes the place of its live copy.
    void recebe(const QString& resposta, bool limpar);
    // The answer under way will never be delivered: what arrived stays in sight and is the text now.
    void perde();

private:
    QPlainTextEdit* m_vista;
    QString m_texto;
    bool m_editado = false;
    // While the pane writes its view, the view's change is not a user's edit.
    int m_escrevendo = 0;
    // The live copy: it grows at the top of the view, before the older answers.
    bool m_vivo = false;
    QTextCursor m_fimVivo;
};

} // namespace tarsel
