/*
 * Implements the command screen base. The constructor registers the screen's code with the link's
 * router and watches the link's status. envia starts the wait and hands the request to the
 * context; the router calls entrega, which clears the in-course flag and runs the subclass's
 * recebe under an ErroVB guard. mudouEstado catches a command that ends without a delivery, and
 * the destructor removes only the registrations the router accepted.
 */
#include "tela/TelaComando.h"

#include "console/DadosSalvos.h"
#include "link/Enlace.h"
#include "link/Resposta.h"
#include "store/Banco.h"
#include "tela/ContextoTela.h"
#include "tela/PainelProgresso.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace tarsel {

TelaComando::TelaComando(ContextoTela& contexto, const QString& nome, int codigo, QWidget* parent)
    : Tela(contexto, nome, parent)
    , m_codigo(codigo)
    , m_enlace(&contexto.enlace()) {
    // Only the main code gets the live-copy callback; extra codes from recebeTambem register
    // without it.
    registra(m_codigo, true);
    connect(m_enlace, &Enlace::statusMudou, this, &TelaComando::mudouEstado);
}

TelaComando::~TelaComando() {
    if (!m_enlace)
        return;
    // Only codes in m_registrados are removed, so a code another screen holds stays registered to
    // it.
    for (int c : std::as_const(m_registrados))
        m_enlace->roteador().remove(c);
}

void TelaComando::registra(int codigo, bool comEspelho) {
    Roteador::Espelho espelho;
    if (comEspelho) {
        espelho = [this](const Resposta& atual, const QString& acrescimo, bool substituido) {
            espelha(atual, acrescimo, substituido);
        };
    }
    // The router may refuse a code; only an accepted one is recorded for removal.
    if (m_enlace->roteador().registra(
            codigo, [this](const Resposta& r) { entrega(r); }, std::move(espelho)))
        m_registrados << codigo;
}

void TelaComando::recebeTambem(int codigo) {
    // Skips the screen's own code, a code already added, and a link that no longer exists.
    if (codigo == m_codigo || m_outrosCodigos.contains(codigo) || !m_enlace)
        return;
    m_outrosCodigos << codigo;
    registra(codigo, false);
}

Enlace& TelaComando::enlace() const {
    return contexto().enlace();
}

bool TelaComando::ocioso() const {
    return m_enlace && m_enlace->ocioso();
}

bool TelaComando::envia(const QString& comando, bool espelho) {
    return envia(Pedido{comando, m_codigo, FimResposta::Comum, espelho});
}

bool TelaComando::envia(const Pedido& pedido) {
    // The request's code is registered first, so its answer reaches this screen even when it
    // differs from m_codigo.
    recebeTambem(pedido.TelaAtiva);
    // The wait starts before the send, so a refused send has to end it again through
    // terminaEspera.
    m_aguardando = true;
    centraPainelEspera();
    if (m_painel)
        m_painel->inicia();
    aoIniciarEspera();
    if (!contexto().envia(pedido)) {
        terminaEspera();
        return false;
    }
    // Set only after a successful send; mudouEstado uses it to tell a lost answer from an idle
    // screen.
    m_emCurso = true;
    return true;
}

void TelaComando::terminaEspera() {
    m_aguardando = false;
    if (m_painel)
        m_painel->para();
    aoTerminarEspera();
}

void TelaComando::definePainelEspera(PainelProgresso* painel, std::function<QRect()> area) {
    m_painel = painel;
    m_areaPainel = std::move(area);
}

void TelaComando::centraPainelEspera() {
    if (!m_painel)
        return;
    const QRect r = m_areaPainel ? m_areaPainel() : rect();
    m_painel->move(r.center() - QPoint(m_painel->width() / 2, m_painel->height() / 2));
}

void TelaComando::espelha(const Resposta&, const QString&, bool) {}

void TelaComando::aoPerderResposta() {
    terminaEspera();
}

void TelaComando::resizeEvent(QResizeEvent* e) {
    Tela::resizeEvent(e);
    centraPainelEspera();
}

void TelaComando::entrega(const Resposta& resposta) {
    // Cleared before recebe, so a status change during or after delivery is not taken for a lost
    // answer.
    m_emCurso = false;
    try {
        recebe(resposta);
    } catch (const ErroVB& e) {
        // The answer could not be shown: reported once, and the screen is ready for the next command.
        terminaEspera();
        dialogos().erro(e.numero(), e.descricao());
    }
}

void TelaComando::mudouEstado() {
    // The delivery runs while the link is still "3", so leaving it with the command still in course
    // means that no answer is coming: the link lost the line or failed a poll and has said so.
    if (!m_emCurso || m_enlace->estado() == EstadoEnlace::Comunicando)
        return;
    // Clearing the flag first makes aoPerderResposta run at most once per command.
    m_emCurso = false;
    aoPerderResposta();
}

QString TelaComando::respostaGravada(const QString& familia, const QString& comando) {
    QString dados;
    // An empty command returns empty without opening the database.
    if (comando.isEmpty())
        return dados;
    protege([&] {
        // A read-only database is opened per call; an ErroVB inside is reported by protege and
        // leaves dados empty.
        Banco banco({}, Banco::Modo::SomenteLeitura);
        if (const auto linha = DadosSalvos::Le(banco, familia, comando))
            dados = linha->dados;
    });
    return dados;
}

void TelaComando::copiaAoVivo(QPlainTextEdit* vista, const QString& cabecalho, const Resposta& atual,
                              const QString& acrescimo, bool substituido) {
    if (substituido) {
        vista->setPlainText(cabecalho + atual.console);
        return;
    }
    // The cursor works on the document, not the view's own cursor, so a user's selection in the
    // view is not moved.
    QTextCursor c(vista->document());
    c.movePosition(QTextCursor::End);
    c.insertText(acrescimo);
    vista->verticalScrollBar()->setValue(vista->verticalScrollBar()->maximum());
}

} // namespace tarsel
