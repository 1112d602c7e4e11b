/*
 * Sends the phone's buck checks and shows the parsed answer as a list of rows with verdict icons.
 * Beside it is a second list built from a saved answer for the current family and the same
 * command. A check button runs clicaCheck, which calls Pesquisa; Pesquisa builds the command,
 * clears the boxes and sends it. recebe then puts the raw answer in txtDados, and PreProcesso
 * parses it, fills both lists and ends the wait. The saved answer is kept in a hidden text box
 * whose changes refresh the per-model note, and model changes point that box at the new family.
 */
#include "rails/BuckTeste.h"

#include "base/Dialogos.h"
#include "base/ErroVB.h"
#include "base/Traducao.h"
#include "link/Enlace.h"
#include "link/Resposta.h"
#include "tela/ContextoTela.h"
#include "tela/Conversoes.h"
#include "tela/NomeTela.h"
#include "tela/PaletaVeredito.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarsel {

namespace {

// Used both for the drawn icons and for the lists' icon size.
constexpr int TamanhoFigura = 16;
// Wide enough for two check rows side by side.
constexpr int LarguraTela = 16800; // twips
constexpr int AlturaTela = 8430;   // twips

// Any verdict other than SemJuizo uses the shared verdict mark. SemJuizo gets a blue disc with a
// white bolt on a transparent square.
QPixmap desenha(Veredito veredito) {
    if (veredito != Veredito::SemJuizo)
        return MarcaVeredito(veredito, TamanhoFigura);
    QPixmap p(TamanhoFigura, TamanhoFigura);
    p.fill(Qt::transparent);
    QPainter pt(&p);
    pt.setRenderHint(QPainter::Antialiasing);
    pt.setPen(Qt::NoPen);
    // A plain reading: a bolt, no verdict.
    pt.setBrush(QColor(40, 100, 190));
    // The disc is inset half a pixel so its antialiased edge stays inside the pixmap.
    pt.drawEllipse(QRectF(0.5, 0.5, TamanhoFigura - 1, TamanhoFigura - 1));
    // The bolt's points are fixed pixel coordinates for a 16-pixel square and do not scale with
    // TamanhoFigura.
    QPainterPath raio;
    raio.moveTo(9.5, 2.5);
    raio.lineTo(4.5, 9);
    raio.lineTo(7.8, 9);
    raio.lineTo(6.5, 13.5);
    raio.lineTo(11.5, 7);
    raio.lineTo(8.2, 7);
    raio.closeSubpath();
    pt.setBrush(Qt::white);
    pt.drawPath(raio);
    return p;
}

} // namespace

BuckTeste::BuckTeste(ContextoTela& contexto)
    : TelaComando(contexto, NomeTela::BuckTeste, Codigo) {
    setWindowTitle(QStringLiteral("Buck & Ldo - Voltrace Tarsel"));
    // The widgets must exist before aplicaTextos sets their texts.
    montaTela();
    aplicaTextos();

    // The comparator starts empty; the note follows every change of it.
    connect(m_txtComparador, &QPlainTextEdit::textChanged, this,
            [this] { m_lbInfoBucks->setText(BuckTesteParse::NotaBucks(modelo())); });
    // The note is also set directly below, so it does not depend on this empty comparator emitting
    // a change.
    defineComparador(modelo(), {});
    m_lbInfoBucks->setText(BuckTesteParse::NotaBucks(modelo()));
    // The busy panel lies over the two lists.
    definePainelEspera(m_frameVCore,
                       [this] { return m_listView->geometry().united(m_listViewComparador->geometry()); });
}

void BuckTeste::aoBuscarDadosGravados(const QString& familia) {
    // While a check is under way the command field holds it: its saved answer for the new family.
    defineComparador(familia, enlace().txtComandos());
}

QIcon BuckTeste::ImageList1(Veredito veredito) {
    return QIcon(desenha(veredito));
}

// Maps the indexes 3 and 4 to the two array slots; any other index gives null.
QPushButton* BuckTeste::btBl(int indice) const {
    if (indice == Leitura)
        return m_btBl[0];
    if (indice == Teste)
        return m_btBl[1];
    return nullptr;
}

void BuckTeste::montaTela() {
    resize(Twips(LarguraTela), Twips(AlturaTela));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 8, 10, 8);
    v->setSpacing(6);

    auto negrito = [](QWidget* w) {
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
    };

    // Top: back to the Buck and LDO screen, the two checks with the percentage, "Original".
    auto* topo = new QHBoxLayout;
    topo->setSpacing(6);
    m_botao1 = new QPushButton(QStringLiteral("BUCK"), this);
    m_botao1->setObjectName(QStringLiteral("Botao1"));
    m_botao2 = new QPushButton(QStringLiteral("LDO"), this);
    m_botao2->setObjectName(QStringLiteral("Botao2"));
    for (QPushButton* b : {m_botao1, m_botao2}) {
        b->setMinimumSize(Twips(1200), Twips(480));
        negrito(b);
        connect(b, &QPushButton::clicked, this, &BuckTeste::voltaBuckLdo);
        topo->addWidget(b);
    }
    auto* separador = new QFrame(this);
    separador->setFrameShape(QFrame::VLine);
    separador->setFrameShadow(QFrame::Sunken);
    topo->addSpacing(6);
    topo->addWidget(separador);
    topo->addSpacing(6);

    for (int i = 0; i < 2; ++i) {
        const int indice = i == 0 ? Leitura : Teste;
        m_btBl[i] = new QPushButton(this);
        // Object names carry the index, not the slot, giving btBl3 and btBl4.
        m_btBl[i]->setObjectName(QStringLiteral("btBl%1").arg(indice));
        m_btBl[i]->setMinimumSize(Twips(1900), Twips(480));
        negrito(m_btBl[i]);
        connect(m_btBl[i], &QPushButton::clicked, this, [this, indice] { clicaCheck(indice); });
        topo->addWidget(m_btBl[i]);
    }
    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    // Editable with NoInsert, so a typed percentage is used but never added to the list. The text
    // goes to ComandoTeste, which may reject it.
    m_combo1->setEditable(true);
    m_combo1->setInsertPolicy(QComboBox::NoInsert);
    m_combo1->addItems({QStringLiteral(" 5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20"),
                        QStringLiteral("25"), QStringLiteral("30")});
    m_combo1->setEditText(QStringLiteral("5"));
    m_combo1->setFixedWidth(Twips(900));
    m_lbPorcento = new QLabel(QStringLiteral("%"), this);
    topo->addWidget(m_combo1);
    topo->addWidget(m_lbPorcento);
    topo->addStretch(1);
    m_btOriginal = new QPushButton(QStringLiteral("Original"), this);
    m_btOriginal->setObjectName(QStringLiteral("btOriginal"));
    m_btOriginal->setMinimumHeight(Twips(480));
    // Parses the raw answer box again without sending anything.
    connect(m_btOriginal, &QPushButton::clicked, this, &BuckTeste::PreProcesso);
    topo->addWidget(m_btOriginal);
    v->addLayout(topo);

    // The two lists side by side: the attached phone, and the saved answer of a known-good board.
    const QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* listas = new QHBoxLayout;
    listas->setSpacing(10);
    for (int i = 0; i < 2; ++i) {
        auto* coluna = new QVBoxLayout;
        coluna->setSpacing(3);
        m_lblLabel[i] = new QLabel(this);
        m_lblLabel[i]->setObjectName(QStringLiteral("lblLabel%1").arg(i));
        negrito(m_lblLabel[i]);
        auto* lista = new QListWidget(this);
        lista->setObjectName(i == 0 ? QStringLiteral("ListView") : QStringLiteral("ListViewComparador"));
        lista->setFont(fixa);
        lista->setIconSize(QSize(TamanhoFigura, TamanhoFigura));
        lista->setSelectionMode(QAbstractItemView::SingleSelection);
        lista->setUniformItemSizes(true);
        lista->setAlternatingRowColors(true);
        coluna->addWidget(m_lblLabel[i]);
        coluna->addWidget(lista, 1);
        listas->addLayout(coluna, 1);
        (i == 0 ? m_listView : m_listViewComparador) = lista;
    }
    v->addLayout(listas, 1);

    // Bottom: the raw answer (what "Original" parses again) and the per-model note.
    auto* baixo = new QHBoxLayout;
    baixo->setSpacing(10);
    m_txtDados = new QPlainTextEdit(this);
    m_txtDados->setObjectName(QStringLiteral("txtDados"));
    m_txtDados->setFont(fixa);
    m_txtDados->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtDados->setFixedHeight(Twips(1500));
    baixo->addWidget(m_txtDados, 1);
    auto* info = new QVBoxLayout;
    info->setSpacing(2);
    m_lbInfoTitulo = new QLabel(this);
    m_lbInfoTitulo->setObjectName(QStringLiteral("lbInfoTitulo"));
    negrito(m_lbInfoTitulo);
    m_lbInfoBucks = new QLabel(this);
    m_lbInfoBucks->setObjectName(QStringLiteral("lbInfoBucks"));
    m_lbInfoBucks->setWordWrap(true);
    m_lbInfoBucks->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info->addWidget(m_lbInfoTitulo);
    info->addWidget(m_lbInfoBucks, 1);
    baixo->addLayout(info, 1);
    v->addLayout(baixo);

    // The saved answer itself is not shown: its list is.
    m_txtComparador = new QPlainTextEdit(this);
    m_txtComparador->setObjectName(QStringLiteral("txtComparador"));
    m_txtComparador->setReadOnly(true);
    m_txtComparador->hide();

    // The progress panel lies over the lists while a check runs.
    m_frameVCore = new PainelProgresso(this);
}

void BuckTeste::aplicaTextos() {
    m_btBl[0]->setText(QStringLiteral("Buck ") + Traduz(QStringLiteral("Leitura")));
    m_btBl[1]->setText(QStringLiteral("Buck ") + Traduz(QStringLiteral("Teste")));
    m_lblLabel[0]->setText(Traduz(QStringLiteral("Leitura do dispositivo conectado:")));
    m_lblLabel[1]->setText(Traduz(QStringLiteral("Comparador: (Dispositivos Gravados)")));
    m_lbInfoTitulo->setText(Traduz(QStringLiteral("Informações adicionais")) + QStringLiteral(":"));
    m_frameVCore->lbGrade()->setText(Traduz(QStringLiteral("Realizando Leitura...")));
}

// The window minus this widget gives the frame's extra size. For example, a 1130×600 window around
// a 1120×562 widget adds 10×38 to the target size.
void BuckTeste::posiciona(QWidget* janela, const QSize& area) {
    // Centred across the main window's area, near its top.
    janela->resize(janela->size() - size() + QSize(Twips(LarguraTela), Twips(AlturaTela)));
    Tela::posiciona(janela, area);
}

// A click while a check runs is ignored. The comparator is emptied first so that an old saved
// answer is not shown next to the new check.
void BuckTeste::clicaCheck(int indice) {
    if (!ocioso())
        return;
    defineComparador(modelo(), {});
    m_selecionado = indice;
    Pesquisa();
}

void BuckTeste::Pesquisa() {
    QString comando;
    if (m_selecionado == Leitura) {
        comando = BuckTesteParse::ComandoLeitura;
        // A plain reading sets the percentage box back to 5.
        m_combo1->setEditText(QStringLiteral("5"));
        m_modo = BuckTesteParse::Modo::Leitura;
    } else if (m_selecionado == Teste) {
        const auto c = BuckTesteParse::ComandoTeste(m_combo1->currentText());
        // A percentage that ComandoTeste rejects leaves the boxes and lists untouched and sends
        // nothing.
        if (!c)
            return;
        comando = *c;
        m_modo = BuckTesteParse::Modo::Teste;
    } else {
        return;
    }
    // Kept so that model changes can look up the saved answer of this command.
    m_comando = comando;
    m_txtDados->clear();
    m_listView->clear();
    m_listViewComparador->clear();
    envia(comando);
}

// The same path as the Original button: the box is filled, then parsed.
void BuckTeste::recebe(const Resposta& r) {
    m_txtDados->setPlainText(r.console);
    PreProcesso();
}

void BuckTeste::PreProcesso() {
    const bool feito = protege([this] {
        const QString resposta = m_txtDados->toPlainText();
        const LeituraJulgada leitura = BuckTesteParse::Analisa(m_modo, resposta);
        // Nothing came back (the box holds a line break or two): no row is judged, the list says why and the
        // box keeps what came.
        if (leitura.semResposta && !resposta.isEmpty()) {
            preenche(m_listView, leitura);
            return;
        }
        // Not parsed: the box keeps what came.
        if (!BuckTesteParse::Processavel(resposta))
            return;
        // The order matters: the comparator is pointed at this command and the wait ends before
        // the comparator list is built.
        m_txtDados->clear();
        preenche(m_listView, leitura);
        defineComparador(modelo(), m_comando);
        terminaEspera();
        preencheComparador();
    });
    // Whatever happened, the screen is ready for the next check.
    if (!feito || aguardando())
        terminaEspera();
}

void BuckTeste::aoMudarModelo(const QString& familia) {
    // Uses the last command sent; before any check, that command is empty, so the comparator is
    // emptied.
    defineComparador(familia, m_comando);
    m_lbInfoBucks->setText(BuckTesteParse::NotaBucks(familia));
    // While a check runs, PreProcesso builds the comparator list once the answer arrives.
    if (!aguardando())
        preencheComparador();
}

// An empty command leaves the comparator empty. An ErroVB from the lookup is shown in a dialog,
// and the comparator is also emptied. Setting the text fires the note's update through the
// textChanged connection.
void BuckTeste::defineComparador(const QString& familia, const QString& comando) {
    QString dados;
    if (!comando.isEmpty()) {
        try {
            dados = BuckTesteParse::DadosGravados(familia, comando);
        } catch (const ErroVB& e) {
            dialogos().erro(e.numero(), e.descricao());
        }
    }
    m_txtComparador->setPlainText(dados);
}

void BuckTeste::preencheComparador() {
    const QString gravado = m_txtComparador->toPlainText();
    // The saved answer's rows only: an empty saved answer is no phone that failed to answer.
    LeituraJulgada lista;
    if (!gravado.isEmpty())
        lista.linhas = BuckTesteParse::Analisa(m_modo, gravado).linhas;
    preenche(m_listViewComparador, lista);
}

// The list is cleared first. Each row carries its icon and its verdict as a number under
// PapelVeredito. Notes follow the rows, indented by three spaces and marked SemResposta.
void BuckTeste::preenche(QListWidget* lista, const LeituraJulgada& leitura) {
    lista->clear();
    for (const LinhaJulgada& l : leitura.linhas) {
        auto* item = new QListWidgetItem(ImageList1(l.veredito), l.leitura, lista);
        item->setData(PapelVeredito, int(l.veredito));
    }
    // A reading the phone did not answer: its note, once, without a picture.
    for (const QString& nota : leitura.notas) {
        auto* item = new QListWidgetItem(QStringLiteral("   ") + nota, lista);
        item->setData(PapelVeredito, int(Veredito::SemResposta));
    }
}

// When BuckLdo cannot be opened, this screen stays open. Otherwise the enclosing MDI subwindow is
// closed if there is one, so its frame goes too.
void BuckTeste::voltaBuckLdo() {
    QWidget* buckLdo = contexto().abreTela(NomeTela::BuckLdo);
    if (!buckLdo)
        return;
    buckLdo->setFocus();
    if (auto* janela = qobject_cast<QMdiSubWindow*>(parentWidget()))
        janela->close();
    else
        close();
}

} // namespace tarsel
