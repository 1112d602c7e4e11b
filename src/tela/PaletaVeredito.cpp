/*
 * Turns a verdict into a colour text, a colour, a mark or a widget background. Every colour comes
 * from a named colour text passed through CorBGR, so the two tone sets differ only in which named
 * colour CorVeredito picks.
 */
#include "tela/PaletaVeredito.h"

#include "tela/Conversoes.h"
#include "tela/MarcaResultado.h"

#include <QPalette>
#include <QWidget>

namespace tarsel {

QString CorVeredito(Veredito v, TonsVeredito tons) {
    switch (v) {
    case Veredito::Dentro:
        return tons == TonsVeredito::Rail ? Cores::Verde : Cores::VerdeClaro;
    case Veredito::Fora:
        return tons == TonsVeredito::Rail ? Cores::Amarelo : Cores::AmareloClaro;
    // Every verdict without a pass or fail judgement falls through to white.
    case Veredito::SemJuizo:
    case Veredito::SemMedicao:
    case Veredito::SemResposta:
        break;
    }
    return Cores::Branco;
}

QColor FundoVeredito(Veredito v, TonsVeredito tons) {
    return CorBGR(CorVeredito(v, tons));
}

QPixmap MarcaVeredito(Veredito v, int tamanho) {
    if (v == Veredito::Dentro)
        return MarcaResultado(true, tamanho);
    if (v == Veredito::Fora)
        return MarcaResultado(false, tamanho);
    return {};
}

namespace {
// A null widget is ignored. Auto-fill is set because a child widget does not draw its palette's
// Window colour without it.
void pintaFundo(QWidget* w, const QColor& cor) {
    if (!w)
        return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, cor);
    pal.setColor(QPalette::WindowText, Qt::black);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}
} // namespace

void PintaVeredito(QWidget* w, Veredito v, TonsVeredito tons) {
    pintaFundo(w, FundoVeredito(v, tons));
}

void LimpaFundo(QWidget* w) {
    pintaFundo(w, CorBGR(Cores::Branco));
}

// Radio rows have their own rule, independent of TonsVeredito: only Dentro and Fora differ from
// white.
QColor FundoVereditoRadio(Veredito v) {
    if (v == Veredito::Dentro)
        return CorBGR(Cores::Verde);
    if (v == Veredito::Fora)
        return CorBGR(QStringLiteral("&H00808080"));
    return CorBGR(Cores::Branco);
}

void PintaVereditoRadio(QWidget* w, Veredito v) {
    pintaFundo(w, FundoVereditoRadio(v));
}

} // namespace tarsel
