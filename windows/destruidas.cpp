// SPDX-License-Identifier: MIT
#include "destruidas.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xproto.h>

namespace velkaro::janelas {
namespace {

// Qt forgets a native window before it destroys it; one it still holds was
// destroyed by someone else.
void AoSerDestruida(QWidget* janela) {
    QWindow* nativa = janela->windowHandle();
    janela->close();
    if (!nativa || !nativa->handle()) return;
    const bool visivel = janela->isVisible();
    if (visivel) janela->hide();
    nativa->destroy();
    if (visivel) janela->show();
}

class VigiaDeDestruicoes final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
        if (tipo != "xcb_generic_event_t") return false;
        const auto* generico = static_cast<const xcb_generic_event_t*>(mensagem);
        // The high bit marks an event another client sent.
        if ((generico->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
        const auto* e = static_cast<const xcb_destroy_notify_event_t*>(mensagem);
        // Reported to the window itself, not to its parent.
        if (e->event != e->window) return false;
        for (QWidget* janela : QApplication::topLevelWidgets()) {
            const QWindow* nativa = janela->windowHandle();
            if (!nativa || !nativa->handle() || nativa->winId() != e->window) continue;
            // After the event, so that Qt has seen it too.
            QTimer::singleShot(0, janela, [janela] { AoSerDestruida(janela); });
        }
        return false;
    }
};

}  // namespace

void VigiarJanelasDestruidas() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    static VigiaDeDestruicoes vigia;
    QCoreApplication::instance()->installNativeEventFilter(&vigia);
}

}  // namespace velkaro::janelas
