#include "lugar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace velkaro::janelas {
namespace {

// Start of a span of the given length moved into the area's span.
int NoIntervalo(int inicio, int comprimento, int inicioDaArea, int comprimentoDaArea) {
    if (comprimento >= comprimentoDaArea || inicio < inicioDaArea) return inicioDaArea;
    return std::min(inicio, inicioDaArea + comprimentoDaArea - comprimento);
}

// Every window of the program has the same decoration: until a window's own
// frame is known, the last one seen stands for it.
QMargins margensVistas;

bool PlataformaColocaAsJanelas() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QRect AreaDisponivel(const QWidget& janela, const QRect& cliente) {
    const QScreen* ecra = QGuiApplication::screenAt(cliente.center());
    if (!ecra) ecra = janela.screen();
    return ecra->availableGeometry();
}

QMargins Margens(const QWidget& janela) {
    const QRect c = janela.geometry();
    const QRect q = janela.frameGeometry();
    return {c.left() - q.left(), c.top() - q.top(), q.right() - c.right(), q.bottom() - c.bottom()};
}

}  // namespace

QRect DentroDaArea(const QRect& cliente, const QMargins& moldura, const QRect& area) {
    const QRect quadro = cliente.marginsAdded(moldura);
    const int x = NoIntervalo(quadro.x(), quadro.width(), area.x(), area.width());
    const int y = NoIntervalo(quadro.y(), quadro.height(), area.y(), area.height());
    return cliente.translated(x - quadro.x(), y - quadro.y());
}

GuardaDoLugar::GuardaDoLugar(QWidget* janela, bool posicaoManual)
    : QObject(janela), janela_(janela), posicaoManual_(posicaoManual) {
    if (!PlataformaColocaAsJanelas()) janela_->installEventFilter(this);
}

bool GuardaDoLugar::eventFilter(QObject* objeto, QEvent* evento) {
    // Shows and hides the program asks for; a window the user minimises keeps
    // its place on its own.
    if (objeto == janela_ && !evento->spontaneous()) {
        if (evento->type() == QEvent::Show) AoMostrar();
        if (evento->type() == QEvent::Hide) aoEsconder_ = janela_->geometry();
    } else if (objeto == janela_->windowHandle() && evento->type() == QEvent::Expose &&
               porAjustar_ && janela_->windowHandle()->isExposed()) {
        AoExpor();
    }
    return false;
}

// Sent before the native window maps. Some window managers move a window that
// comes back (mutter by its title bar's height), so the place it had is set
// again every time.
void GuardaDoLugar::AoMostrar() {
    std::optional<QRect> lugar = aoEsconder_;
    if (!lugar && posicaoManual_) lugar = janela_->geometry();
    if (lugar) Colocar(*lugar, margensVistas);
    porAjustar_ = true;
    if (!vigiaExposicao_ && janela_->windowHandle()) {
        janela_->windowHandle()->installEventFilter(this);
        vigiaExposicao_ = true;
    }
}

// At the first exposure after a show the window manager has framed the
// window, and its frame is known.
void GuardaDoLugar::AoExpor() {
    porAjustar_ = false;
    const QMargins moldura = Margens(*janela_);
    if (!moldura.isNull()) margensVistas = moldura;
    Colocar(janela_->geometry(), moldura);
}

void GuardaDoLugar::Colocar(const QRect& cliente, const QMargins& moldura) {
    const QRect dentro = DentroDaArea(cliente, moldura, AreaDisponivel(*janela_, cliente));
    if (janela_->geometry() != dentro) janela_->setGeometry(dentro);
}

}  // namespace velkaro::janelas
