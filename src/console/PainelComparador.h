#pragma once

#include "console/DadosSalvos.h"

#include <QObject>
#include <array>
#include <functional>
#include <optional>

class QFrame;
class QPlainTextEdit;

namespace tarsel {

// The comparator side of the console: the saved answer of a known-good board for the model family and the
// command, shown without the command; the notes on it and on the command; the mark of an automatic match;
// and what the technician writes there (copy, save, delete, masks), each write on the current rows.
class PainelComparador : public QObject {
    Q_OBJECT
public:
    struct Vistas {
        QPlainTextEdit* comparador = nullptr;
        QFrame* marca = nullptr;
        std::array<QPlainTextEdit*, 3> notasDados{};
        std::array<QPlainTextEdit*, 3> notasComando{};
    };
    // `comando`: the command text of the moment.
    PainelComparador(const Vistas& vistas, std::function<QString()> comando, QObject* parent);

    // The saved answer as shown (without the command); a user's edit of the pane makes the pane the text.
    QString texto() const { return m_texto; }
    // A saved answer was written since the console opened.
    bool alterado() const { return m_alterado; }

    // The rows of the model and command become the current ones (none: empty panes).
    void mostra(const std::optional<DadosSalvos::LinhaDados>& dados,
                const std::optional<DadosSalvos::LinhaComando>& comando);
    void define(const QString& texto);
    // Compares `console` with the saved answer (masks applied) and shows or hides the mark.
    void confere(const QString& console);

    // The console's answer becomes the saved answer of `familia` (asked first when one is saved).
    void copia(const QString& console, const QString& familia);
    // Saves the pane and the notes (asked first unless `semPerguntar`).
    void salva(bool semPerguntar);
    // Deletes the saved answer (asked first); true when it is gone.
    bool exclui();
    // Masks the saved answer as shown; false when the masks cannot be read.
    bool mascara();
    // Asks for a mask and stores it.
    void adicionaMascara();

private:
    void editado();
    DadosSalvos::Notas notas(const std::array<QPlainTextEdit*, 3>& vistas) const;

    Vistas m_vistas;
    std::function<QString()> m_comando;
    QString m_texto;
    // While the pane is written here, its change is not a user's edit.
    int m_escrevendo = 0;
    std::optional<qint64> m_idDados;
    std::optional<qint64> m_idComando;
    bool m_alterado = false;
};

} // namespace tarsel
