#pragma once

#include "console/AlvoCores.h"

#include <QHash>
#include <QString>
#include <array>

class QAction;
class QBoxLayout;
class QCheckBox;
class QColor;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QListWidget;
class QScrollBar;
class QShortcut;
class QWidget;

namespace tarsel {

class HistoricoComandos;

// The console's widgets and how they stand: the command line, the answers on the left and the saved answer
// on the right, the split bar, the notes in three languages, the buttons of each side (the maintenance
// ones hidden) and the history panel over the right side. It makes them and gives them their texts; what
// they do is the console's.
class FormMaster {
public:
    // The button of that object name ("btSend", "Command1", …), or none.
    QPushButton* botao(const QString& nome) const { return m_botoes.value(nome); }

protected:
    // Where the comparator pane starts in the design, and the gap the console pane leaves before it.
    static constexpr int BordaComparador = 9360; // twips
    static constexpr int Folga = 220;            // twips
    static constexpr int Margem = 8;             // px

    // Makes every widget as a child of `janela` and lays them out.
    void montaForm(QWidget* janela);
    // The captions and tooltips in the current language.
    void aplicaTextosForm();
    // Paints the part of the console the colour is for.
    void pintaCor(AlvoCor alvo, const QColor& cor);
    // The "Auto" box on the answer background.
    void pintaFundoAuto(const QColor& cor);
    // Shows the history panel over the captions it covers, or hides it and shows them.
    void mostraPainelHistorico(bool mostra);

    QComboBox* m_txtComandos = nullptr;
    QPushButton* m_btSend = nullptr;
    QCheckBox* m_ckLimpar = nullptr;
    QPlainTextEdit* m_txtConsole = nullptr;
    QPlainTextEdit* m_txtComparador = nullptr;
    QLabel* m_lbConsole = nullptr;
    QLabel* m_lbComparador = nullptr;
    QLabel* m_lbDispositivo = nullptr;
    QFrame* m_lbAutoComparador = nullptr;
    QLabel* m_lbAutoComparadorX = nullptr;
    QLabel* m_lbInfoComandos = nullptr;
    QLabel* m_lbInfoDados = nullptr;
    std::array<QPlainTextEdit*, 3> m_txtInfoComandos{};
    std::array<QPlainTextEdit*, 3> m_txtInfoDados{};
    QLabel* m_lbVar = nullptr;
    QScrollBar* m_hScroll1 = nullptr;
    QWidget* m_ladoConsole = nullptr;
    QWidget* m_ladoNotas = nullptr;
    HistoricoComandos* m_frameHistorico = nullptr;
    QListWidget* m_listCmd = nullptr;
    QPlainTextEdit* m_txtHelpAux = nullptr;
    QAction* m_acaoAbrirRegistros = nullptr;
    QAction* m_acaoGravarRegistro = nullptr;
    QShortcut* m_atalhoManutencao = nullptr;
    QHash<QString, QPushButton*> m_botoes;

private:
    void montaLinhaComando(QBoxLayout* v);
    void montaPaineis(QBoxLayout* v);
    void montaNotas(QBoxLayout* v);
    void montaBotoes(QBoxLayout* v);
    QPushButton* novoBotao(const QString& nome, const QString& texto = {});
    QPlainTextEdit* novaVista(const QString& nome);

    QWidget* m_janela = nullptr;
};

} // namespace tarsel
