// SPDX-License-Identifier: MIT
#include "ativa.h"

#include <xcb/xproto.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <cstring>

#include "dialogos.h"

namespace velkaro::janelas {
namespace {

QWidget* DonaDe(const QWindow* janela) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() == janela) return w;
    }
    return nullptr;
}

// Where the activation belongs when `ativada` took it, or null where it is
// right there.
QWidget* JanelaCerta(QWidget* ativada) {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return ativada == modal || modal->isAncestorOf(ativada) ? nullptr : modal;
    if (ativada->isVisible()) return nullptr;
    QWidget* visivel = JanelaDosDialogos();
    return visivel && visivel->isVisible() && visivel != ativada ? visivel : nullptr;
}

// The corrections made in the current second.
struct Rajada {
    QElapsedTimer desde;
    int feitas = 0;
};

Rajada& Correcoes() {
    static Rajada rajada;
    return rajada;
}

void AoAtivar(QWindow* janela) {
    QWidget* ativada = janela ? DonaDe(janela) : nullptr;
    if (!ativada) return;
    QWidget* certa = JanelaCerta(ativada);
    if (!certa) return;
    // A window manager that insisted would make the two take turns for ever:
    // a few corrections a second at most.
    Rajada& rajada = Correcoes();
    if (!rajada.desde.isValid() || rajada.desde.elapsed() > 1000) {
        rajada.desde.start();
        rajada.feitas = 0;
    }
    if (++rajada.feitas > 8) return;
    certa->activateWindow();
}

// X11: the window manager gives the focus back to a dialog's parent once the
// dialog is unmapped, and the program may have hidden the parent by the time
// Qt reads that. A window that is not mapped cannot hold the focus: the
// event is stale, and Qt never activates the hidden window for it.
class FocoDeJanelaEscondida final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
        if (tipo != "xcb_generic_event_t") return false;
        const auto* generico = static_cast<const xcb_generic_event_t*>(mensagem);
        if ((generico->response_type & 0x7F) != XCB_FOCUS_IN) return false;
        xcb_focus_in_event_t e;
        std::memcpy(&e, mensagem, sizeof e);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const QWindow* nativa = w->windowHandle();
            if (nativa && nativa->handle() && nativa->winId() == e.event) return !w->isVisible();
        }
        return false;
    }
};

}  // namespace

void SeguirJanelaVisivel() {
    static const bool ligado = [] {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            static FocoDeJanelaEscondida filtro;
            QCoreApplication::instance()->installNativeEventFilter(&filtro);
        }
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, AoAtivar);
        return true;
    }();
    (void)ligado;
}

void EsquecerCorrecoes() {
    Correcoes() = {};
}

}  // namespace velkaro::janelas
