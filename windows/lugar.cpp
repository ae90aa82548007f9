#include "lugar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>

namespace velkaro::janelas {
namespace {

// Start of a span of the given length moved into the area's span.
int NoIntervalo(int inicio, int comprimento, int inicioDaArea, int comprimentoDaArea) {
    if (comprimento >= comprimentoDaArea || inicio < inicioDaArea) return inicioDaArea;
    return std::min(inicio, inicioDaArea + comprimentoDaArea - comprimento);
}

// How long a shown window waits for its window manager to state its frame.
constexpr int EsperasPelaMoldura = 20;
constexpr std::chrono::milliseconds IntervaloDeEspera{50};
constexpr std::chrono::milliseconds PausaFinal{300};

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

// Asked of the platform window, which reads the frame again after every
// configure: the widget's own frame geometry is kept from the first time it
// was asked, and a window manager still framing the window may have answered
// then with an empty frame.
QMargins Margens(const QWidget& janela) {
    const QWindow* nativa = janela.windowHandle();
    return nativa ? nativa->frameMargins() : QMargins();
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
    esperas_ = 0;
    ultimaVista_ = false;
    movida_ = false;
    if (!vigiaExposicao_ && janela_->windowHandle()) {
        janela_->windowHandle()->installEventFilter(this);
        vigiaExposicao_ = true;
    }
}

// Once the window is exposed the window manager has framed it, but it may
// state the frame's size, or settle the window, a little later: until a frame
// is known, look again every interval for a while, and once it is known, look
// once more after a pause. A window with no frame at all (no window manager)
// keeps its place.
void GuardaDoLugar::AoExpor() {
    porAjustar_ = false;
    const QMargins moldura = Margens(*janela_);
    if (!moldura.isNull()) margensVistas = moldura;
    if (ultimaVista_ && movida_) {
        // A window manager that is still taking the window in may drop a
        // move, and Qt then believes the window is where it asked; nor does
        // it ask again for the place it believes the window is at. Ask again,
        // through a place one pixel off.
        const QRect lugar = janela_->geometry();
        janela_->setGeometry(lugar.translated(0, 1));
        janela_->setGeometry(lugar);
    }
    Colocar(janela_->geometry(), moldura);
    if (ultimaVista_ || ++esperas_ >= EsperasPelaMoldura) return;
    ultimaVista_ = !moldura.isNull();
    QTimer::singleShot(ultimaVista_ ? PausaFinal : IntervaloDeEspera, this, [this] {
        if (janela_->isVisible()) AoExpor();
    });
}

void GuardaDoLugar::Colocar(const QRect& cliente, const QMargins& moldura) {
    const QRect dentro = DentroDaArea(cliente, moldura, AreaDisponivel(*janela_, cliente));
    if (janela_->geometry() == dentro) return;
    janela_->setGeometry(dentro);
    movida_ = janela_->isVisible();
}

}  // namespace velkaro::janelas
