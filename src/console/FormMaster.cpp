/*
 * Builds the console window's widgets once, as children of the window handed to montaForm, and
 * later recolours and retranslates them. montaForm must run first: it records the window that
 * novoBotao and novaVista parent to, then fills one vertical layout from top to bottom with four
 * rows: the command row, the two panes with the split bar, the notes, and the bottom buttons. It
 * then creates the history panel outside any layout. Each button made by novoBotao is filed in
 * m_botoes under its object name, and aplicaTextosForm and the console reach the buttons through
 * botao(). The painting, panel and text methods all depend on the members that montaForm sets.
 */
#include "console/FormMaster.h"

#include "base/Traducao.h"
#include "console/HistoricoComandos.h"
#include "tela/Conversoes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace tarsel {

namespace {
// Sets only the bold flag on the widget's current font, so its family and size stay as they are.
void negrito(QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}
} // namespace

// Parents the button to m_janela, so montaForm must have set it first. The button is filed in
// m_botoes under nome, and a repeated name would replace the earlier entry. Turning off
// autoDefault keeps the button from becoming a default button that takes Enter.
QPushButton* FormMaster::novoBotao(const QString& nome, const QString& texto) {
    auto* b = new QPushButton(texto, m_janela);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    m_botoes.insert(nome, b);
    return b;
}

// The two answer panes share this look. The system fixed-pitch font keeps columns of an answer
// aligned, and with no wrapping each long line stays one line and scrolls sideways.
QPlainTextEdit* FormMaster::novaVista(const QString& nome) {
    auto* t = new QPlainTextEdit(m_janela);
    t->setObjectName(nome);
    t->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    return t;
}

// m_janela is set before any helper runs, because every widget is parented to it. The four helpers
// add their rows to v in the order they are called, so reordering the calls reorders the window.
void FormMaster::montaForm(QWidget* janela) {
    m_janela = janela;
    auto* v = new QVBoxLayout(janela);
    // Margem is the side margin in pixels. Master::moveDivisao and the history placement use the
    // same constant, so the panes and the panel stay aligned with this margin.
    v->setContentsMargins(Margem, 6, Margem, 6);
    v->setSpacing(4);
    montaLinhaComando(v);
    montaPaineis(v);
    montaNotas(v);
    montaBotoes(v);

    // The history panel lies over the right side when shown.
    m_frameHistorico = new HistoricoComandos(janela);
    // The list and the help view are also kept as members so the console can fill and focus them
    // directly. The panel itself is in no layout; HistoricoComandos::posiciona places it.
    m_listCmd = m_frameHistorico->ListCmd();
    m_txtHelpAux = m_frameHistorico->txtHelpAux();
    // The panel stays hidden until mostraPainelHistorico(true).
    m_frameHistorico->hide();
    // The captions the panel covers keep their place while hidden: the panes must not move under it.
    for (QWidget* w : {static_cast<QWidget*>(m_lbComparador), static_cast<QWidget*>(m_lbDispositivo),
                       static_cast<QWidget*>(m_lbInfoDados), static_cast<QWidget*>(m_lbAutoComparador)}) {
        // m_lbAutoComparador is in this list too. Because it starts hidden, its space in the
        // header row is reserved from the first layout, so showing the auto mark later does not
        // shift the caption beside it.
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
}

// Lays out the top row: the command box takes the stretch, followed by Send, the Auto box, three
// narrow fixed-width buttons, a gap, and the help and colour buttons. Only + and − get captions
// here; aplicaTextosForm gives the rest theirs.
void FormMaster::montaLinhaComando(QBoxLayout* v) {
    auto* topo = new QHBoxLayout;
    topo->setSpacing(4);
    m_txtComandos = new QComboBox(m_janela);
    m_txtComandos->setObjectName(QStringLiteral("txtComandos"));
    m_txtComandos->setEditable(true);
    // With NoInsert, pressing Enter does not add the typed text to the drop-down. The list comes
    // only from the stored commands that Master::CarregaListaComandos loads.
    m_txtComandos->setInsertPolicy(QComboBox::NoInsert);
    m_txtComandos->setMaxVisibleItems(25);
    m_txtComandos->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The box asks for room for about 30 characters (set on the next line) rather than for its
    // longest entry, so one long stored command does not widen the row. The stretch of 1 below
    // then gives it the remaining width.
    m_txtComandos->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_txtComandos->setMinimumContentsLength(30);
    // A command is sent as typed: leaving the field must not swap it for a list entry in other letters.
    m_txtComandos->completer()->setCaseSensitivity(Qt::CaseSensitive);
    topo->addWidget(m_txtComandos, 1);
    m_btSend = novoBotao(QStringLiteral("btSend"));
    m_btSend->setMinimumWidth(Twips(1300));
    negrito(m_btSend);
    topo->addWidget(m_btSend);
    m_ckLimpar = new QCheckBox(m_janela);
    m_ckLimpar->setObjectName(QStringLiteral("ckLimpar"));
    m_ckLimpar->setChecked(true);
    topo->addWidget(m_ckLimpar);
    auto* btNovo = novoBotao(QStringLiteral("btNovo"), QStringLiteral("+"));
    // The minus sign character is used instead of a hyphen.
    auto* btApagar = novoBotao(QStringLiteral("btApagar"), QStringLiteral("\u2212"));
    auto* btRecent = novoBotao(QStringLiteral("btRecent"));
    // The icon comes from the current style, so it follows the platform theme.
    btRecent->setIcon(m_janela->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    for (QPushButton* b : {btNovo, btApagar, btRecent}) {
        b->setFixedWidth(Twips(480));
        topo->addWidget(b);
    }
    // A right-click now emits customContextMenuRequested instead of opening a menu. Master
    // connects that signal to alternaHelp.
    btRecent->setContextMenuPolicy(Qt::CustomContextMenu);
    topo->addSpacing(10);
    // These buttons start without text and get their captions from aplicaTextosForm.
    for (const char* nome : {"btHelp", "btHelpPdf", "btCores"})
        topo->addWidget(novoBotao(QString::fromLatin1(nome)));
    v->addLayout(topo);
}

// The console side is a QWidget with its own layout so that Master::moveDivisao can fix its width.
// The comparator column is a bare layout with stretch 1 that takes whatever width is left. The
// HScroll1 bar below the panes serves as the control that moves the split.
void FormMaster::montaPaineis(QBoxLayout* v) {
    // The two panes: the answers on the left, the saved answer on the right.
    auto* paineis = new QHBoxLayout;
    // notas uses the same gap, so the notes columns line up under the panes.
    paineis->setSpacing(Twips(Folga) - 2);
    m_ladoConsole = new QWidget(m_janela);
    auto* esquerda = new QVBoxLayout(m_ladoConsole);
    esquerda->setContentsMargins(0, 0, 0, 0);
    esquerda->setSpacing(2);
    m_lbConsole = new QLabel(m_janela);
    m_lbConsole->setObjectName(QStringLiteral("lbConsole"));
    negrito(m_lbConsole);
    m_txtConsole = novaVista(QStringLiteral("txtConsole"));
    auto* cabecaEsquerda = new QHBoxLayout;
    cabecaEsquerda->addWidget(m_lbConsole, 1);
    esquerda->addLayout(cabecaEsquerda);
    esquerda->addWidget(m_txtConsole, 1);
    paineis->addWidget(m_ladoConsole);

    auto* direita = new QVBoxLayout;
    direita->setSpacing(2);
    auto* cabecaDireita = new QHBoxLayout;
    m_lbComparador = new QLabel(m_janela);
    m_lbComparador->setObjectName(QStringLiteral("lbComparador"));
    negrito(m_lbComparador);
    m_lbDispositivo = new QLabel(m_janela);
    m_lbDispositivo->setObjectName(QStringLiteral("lbDispositivo"));
    // The auto mark is a boxed frame whose background is auto-filled, so the Window colour set by
    // pintaCor shows. It is handed to PainelComparador and hidden again by every
    // Master::CarregaDadosSalvos.
    m_lbAutoComparador = new QFrame(m_janela);
    m_lbAutoComparador->setObjectName(QStringLiteral("lbAutoComparador"));
    m_lbAutoComparador->setFrameShape(QFrame::Box);
    m_lbAutoComparador->setAutoFillBackground(true);
    auto* marca = new QHBoxLayout(m_lbAutoComparador);
    marca->setContentsMargins(6, 1, 6, 1);
    m_lbAutoComparadorX = new QLabel(m_lbAutoComparador);
    m_lbAutoComparadorX->setObjectName(QStringLiteral("lbAutoComparadorX"));
    negrito(m_lbAutoComparadorX);
    marca->addWidget(m_lbAutoComparadorX);
    m_lbAutoComparador->hide();
    cabecaDireita->addWidget(m_lbComparador);
    cabecaDireita->addSpacing(12);
    // The stretch of 1 on the model caption pushes the auto mark to the right end of the header.
    cabecaDireita->addWidget(m_lbDispositivo, 1);
    cabecaDireita->addWidget(m_lbAutoComparador);
    direita->addLayout(cabecaDireita);
    m_txtComparador = novaVista(QStringLiteral("txtComparador"));
    direita->addWidget(m_txtComparador, 1);
    paineis->addLayout(direita, 1);
    v->addLayout(paineis, 1);

    m_hScroll1 = new QScrollBar(Qt::Horizontal, m_janela);
    m_hScroll1->setObjectName(QStringLiteral("HScroll1"));
    // With integer division the minimum is 220 / 8 + 1 = 28. moveDivisao turns 28 into 28 × 8 −
    // Folga = 4 twips, which its lower bound of Twips(600) then lifts. Master sets the maximum.
    m_hScroll1->setMinimum(Folga / 8 + 1);
    v->addWidget(m_hScroll1);
}

// Builds the notes row. The left column holds a caption and three command-note editors, and the
// right column holds a caption and three data-note editors, one pair for each language.
// Master::mostraPaineisIdioma shows only the pair for the current language.
void FormMaster::montaNotas(QBoxLayout* v) {
    // The notes on the command and on the saved answer, in the current language.
    auto* notas = new QHBoxLayout;
    notas->setSpacing(Twips(Folga) - 2);
    auto* notasComando = new QVBoxLayout;
    notasComando->setSpacing(2);
    m_lbInfoComandos = new QLabel(m_janela);
    m_lbInfoComandos->setObjectName(QStringLiteral("lbInfoComandos"));
    notasComando->addWidget(m_lbInfoComandos);
    auto* notasDados = new QVBoxLayout;
    notasDados->setSpacing(2);
    m_lbInfoDados = new QLabel(m_janela);
    m_lbInfoDados->setObjectName(QStringLiteral("lbInfoDados"));
    notasDados->addWidget(m_lbInfoDados);
    for (int i = 0; i < 3; ++i) {
        // The suffix is empty for i = 0, and "2" and "3" for i = 1 and 2. This gives the names
        // txtInfoComandos, txtInfoComandos2 and txtInfoComandos3, and likewise for txtInfoDados.
        const QString sufixo = i == 0 ? QString() : QString::number(i + 1);
        auto* c = new QPlainTextEdit(m_janela);
        c->setObjectName(QStringLiteral("txtInfoComandos") + sufixo);
        auto* d = new QPlainTextEdit(m_janela);
        d->setObjectName(QStringLiteral("txtInfoDados") + sufixo);
        for (QPlainTextEdit* t : {c, d})
            t->setFixedHeight(Twips(1100));
        notasComando->addWidget(c);
        notasDados->addWidget(d);
        // Index i holds the pair that mostraPaineisIdioma shows for language i + 1.
        m_txtInfoComandos[size_t(i)] = c;
        m_txtInfoDados[size_t(i)] = d;
    }
    // Like m_ladoConsole, the left column is wrapped in a widget so moveDivisao can give it the
    // same fixed width, which keeps the notes under their panes. The right column takes the rest
    // with stretch 1.
    auto* notasEsquerda = new QWidget(m_janela);
    notasEsquerda->setLayout(notasComando);
    // The widget's layout would otherwise bring default margins and shift this column inward from
    // the console pane above it.
    notasComando->setContentsMargins(0, 0, 0, 0);
    notas->addWidget(notasEsquerda);
    notas->addLayout(notasDados, 1);
    v->addLayout(notas);
    m_ladoNotas = notasEsquerda;
}

// Builds the bottom row: the console-side buttons, the session-log menu button, the small VAR text
// taking the stretch, the comparator buttons, and the hidden maintenance buttons.
void FormMaster::montaBotoes(QBoxLayout* v) {
    // The buttons of each side.
    auto* baixo = new QHBoxLayout;
    baixo->setSpacing(4);
    for (const char* nome : {"btLimpar", "btReiniciar", "btDesligar"})
        baixo->addWidget(novoBotao(QString::fromLatin1(nome)));
    QPushButton* btRegistro = novoBotao(QStringLiteral("btRegistro"));
    // Because the menu is set on the button, pressing the button pops up the menu. The two actions
    // get their texts in aplicaTextosForm.
    auto* menu = new QMenu(btRegistro);
    menu->setObjectName(QStringLiteral("mnRegistro"));
    m_acaoAbrirRegistros = menu->addAction(QString());
    m_acaoAbrirRegistros->setObjectName(QStringLiteral("acAbrirRegistros"));
    m_acaoGravarRegistro = menu->addAction(QString());
    m_acaoGravarRegistro->setObjectName(QStringLiteral("acGravarRegistro"));
    // The action is checkable so it shows whether the session log is on. Master::ligaRegistro sets
    // its state and connects its toggled signal.
    m_acaoGravarRegistro->setCheckable(true);
    btRegistro->setMenu(menu);
    baixo->addWidget(btRegistro);
    m_lbVar = new QLabel(m_janela);
    m_lbVar->setObjectName(QStringLiteral("lbVar"));
    m_lbVar->setWordWrap(true);
    QFont pequena = m_lbVar->font();
    // The VAR text is shown at 90% of the label's default point size.
    pequena.setPointSizeF(pequena.pointSizeF() * 0.9);
    m_lbVar->setFont(pequena);
    baixo->addWidget(m_lbVar, 1);
    for (const char* nome : {"btSalvar", "btSalvarAtualizacoes", "btExcluir"})
        baixo->addWidget(novoBotao(QString::fromLatin1(nome)));
    // Maintenance of the reference data: hidden until Ctrl+Shift+M.
    const struct {
        const char* nome;
        const char* texto;
    } manutencao[] = {{"Command1", "RM"}, {"Command2", "Add"}, {"Command3", "AJ"}};
    for (const auto& m : manutencao) {
        QPushButton* b = novoBotao(QString::fromLatin1(m.nome), QString::fromLatin1(m.texto));
        b->hide();
        baixo->addWidget(b);
    }
    v->addLayout(baixo);
    m_atalhoManutencao = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), m_janela);
    // The shortcut fires only while focus is inside this window or one of its children, not from
    // other windows.
    m_atalhoManutencao->setContext(Qt::WidgetWithChildrenShortcut);
}

// Maps each target to a widget and a palette role. Backgrounds use Base, the area an editor draws
// its text on, and text colours use Text. The comparator background also colours the auto mark's
// Window role, which its auto-fill paints.
void FormMaster::pintaCor(AlvoCor alvo, const QColor& cor) {
    auto pinta = [&cor](QWidget* w, QPalette::ColorRole papel) {
        QPalette p = w->palette();
        p.setColor(papel, cor);
        w->setPalette(p);
    };
    switch (alvo) {
    case AlvoCor::FundoConsole:
        pinta(m_txtConsole, QPalette::Base);
        break;
    case AlvoCor::TextoConsole:
        pinta(m_txtConsole, QPalette::Text);
        break;
    case AlvoCor::FundoComparador:
        pinta(m_txtComparador, QPalette::Base);
        pinta(m_lbAutoComparador, QPalette::Window);
        // The mark's text stays readable on any background.
        {
            QPalette p = m_lbAutoComparadorX->palette();
            // Lightness below 128 counts as dark. For example, a background of lightness 100 gets
            // white text and one of lightness 200 gets black.
            p.setColor(QPalette::WindowText, cor.lightness() < 128 ? Qt::white : Qt::black);
            m_lbAutoComparadorX->setPalette(p);
        }
        break;
    case AlvoCor::TextoComparador:
        pinta(m_txtComparador, QPalette::Text);
        break;
    }
}

void FormMaster::pintaFundoAuto(const QColor& cor) {
    // Without auto-fill, the Window colour set below would not be drawn behind the check box.
    m_ckLimpar->setAutoFillBackground(true);
    QPalette p = m_ckLimpar->palette();
    p.setColor(QPalette::Window, cor);
    m_ckLimpar->setPalette(p);
}

void FormMaster::mostraPainelHistorico(bool mostra) {
    if (mostra) {
        m_frameHistorico->show();
        // raise() lifts the panel above any sibling that was created or raised since it was last
        // shown.
        m_frameHistorico->raise();
    } else {
        m_frameHistorico->hide();
    }
    // The panel covers these.
    for (QWidget* w : {static_cast<QWidget*>(m_lbComparador), static_cast<QWidget*>(m_lbDispositivo),
                       static_cast<QWidget*>(m_lbInfoDados)})
        w->setVisible(!mostra);
}

// Each text is a key passed through Traduz. In the table, a null legenda keeps the current caption
// (+, − or the icon) and a null dica sets no tooltip. botao returns null for an unknown name, so
// each name in the table must match one made by novoBotao.
void FormMaster::aplicaTextosForm() {
    m_txtComandos->setToolTip(Traduz(QStringLiteral("Digite ou seleciona na lista suspença o comando desejado")));
    m_btSend->setText(Traduz(QStringLiteral("Executar")));
    m_ckLimpar->setText(Traduz(QStringLiteral("Auto")));
    m_ckLimpar->setToolTip(Traduz(QStringLiteral("Limpar dados após comando")));
    const struct {
        const char* nome;
        const char* legenda;
        const char* dica;
    } textos[] = {
        {"btNovo", nullptr, "Adicionar Comando"},
        {"btApagar", nullptr, "Excluir Comando"},
        {"btRecent", nullptr, "Histórico de Comandos"},
        {"btLimpar", "Limpar", nullptr},
        {"btReiniciar", "Reiniciar Dispositivo", "Reiniciar Dispositivo"},
        {"btDesligar", "Desligar Dispositivo", "Desligar Dispositivo"},
        {"btRegistro", "Registro", "Registro da sessão: cada comando e resposta, com data e hora"},
        {"btHelp", "Help", "Visualizar todos os comandos"},
        {"btHelpPdf", "Help PDF", nullptr},
        {"btCores", "Cores", nullptr},
        {"btSalvar", "Copiar Dados", "Copiar Dados para o lado Comparador"},
        {"btSalvarAtualizacoes", "Salvar", "Salvar Alterações"},
        {"btExcluir", "Excluir", "Excluir Dados Comparador"},
    };
    for (const auto& t : textos) {
        QPushButton* b = botao(QString::fromLatin1(t.nome));
        if (t.legenda)
            b->setText(Traduz(QString::fromUtf8(t.legenda)));
        if (t.dica)
            b->setToolTip(Traduz(QString::fromUtf8(t.dica)));
    }
    // The PDF tooltip reuses the Help tooltip text and adds " PDF", so it needs no key of its own.
    botao(QStringLiteral("btHelpPdf"))
        ->setToolTip(Traduz(QStringLiteral("Visualizar todos os comandos")) + QStringLiteral(" PDF"));
    m_lbConsole->setText(Traduz(QStringLiteral("Leitura do dispositivo conectado:")));
    m_lbComparador->setText(Traduz(QStringLiteral("Comparador: (Dispositivos Gravados)")));
    m_lbAutoComparadorX->setText(Traduz(QStringLiteral("Auto Comparador OK")));
    m_lbAutoComparador->setToolTip(Traduz(QStringLiteral("Auto Comparador TOOL")));
    // The inner label copies the frame's tooltip, so hovering over the text shows the same tip as
    // hovering over the frame.
    m_lbAutoComparadorX->setToolTip(m_lbAutoComparador->toolTip());
    m_lbInfoComandos->setText(Traduz(QStringLiteral("Informações")) + QLatin1Char(':'));
    m_lbInfoDados->setText(Traduz(QStringLiteral("Informações sobre os dados:")));
    m_lbVar->setText(Traduz(QStringLiteral("VAR")));
    // The history panel's own captions are translated here as well.
    m_frameHistorico->aplicaTextos();
    m_acaoAbrirRegistros->setText(Traduz(QStringLiteral("Abrir pasta de registros")));
    m_acaoGravarRegistro->setText(Traduz(QStringLiteral("Gravar registro da sessão")));
}

} // namespace tarsel
