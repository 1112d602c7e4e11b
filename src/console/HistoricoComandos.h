#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tarsel {

// The console's history panel: the commands sent, newest first (a click picks one), and beside the list
// the last help answer, shown or hidden by a click on HELP. It lies over the right side of the console.
class HistoricoComandos : public QFrame {
    Q_OBJECT
public:
    explicit HistoricoComandos(QWidget* parent);

    QListWidget* ListCmd() const { return m_listCmd; }
    QLabel* lbHelp() const { return m_lbHelp; }
    QPlainTextEdit* txtHelpAux() const { return m_txtHelpAux; }
    // The commands in the list, newest first.
    QStringList historico() const;

    // Places the panel at the right edge of a console `largura` px wide whose answer pane is
    // `alturaConsole` px high (`margem`: the console's side margin).
    void posiciona(int alturaConsole, int largura, int margem);
    // Shows or hides the help answer beside the list.
    void alternaAjuda();
    void aplicaTextos();

signals:
    void comandoEscolhido(const QString& comando);
    void fechar();
    // HELP was clicked.
    void ajudaAlternada();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLabel* m_lbHistorico;
    QLabel* m_lbHelp;
    QListWidget* m_listCmd;
    QPlainTextEdit* m_txtHelpAux;
    QPushButton* m_btFechar;
};

} // namespace tarsel
