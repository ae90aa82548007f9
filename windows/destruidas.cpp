// SPDX-License-Identifier: MIT
#include "destruidas.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstring>

namespace velkaro::janelas {
namespace {

// The X server's DestroyNotify event, as the protocol lays it out.
struct DestruicaoX {
    std::uint8_t tipo;
    std::uint8_t nada;
    std::uint16_t sequencia;
    std::uint32_t evento;  // the window whose structure is watched
    std::uint32_t janela;  // the window destroyed
};
constexpr std::uint8_t DestroyNotify = 17;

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
        DestruicaoX e;
        std::memcpy(&e, mensagem, sizeof e);
        if ((e.tipo & 0x7F) != DestroyNotify || e.evento != e.janela) return false;
        for (QWidget* janela : QApplication::topLevelWidgets()) {
            const QWindow* nativa = janela->windowHandle();
            if (!nativa || !nativa->handle() || nativa->winId() != e.janela) continue;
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
