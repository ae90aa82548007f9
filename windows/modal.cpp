#include "modal.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <QDialog>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <cstring>

namespace velkaro::janelas {
namespace {

// What this program uses of version 1 of gtk_shell1 and gtk_surface1: the
// requests up to set_modal, and every event of that version, which the
// client library must be able to read even though nothing listens.
extern const wl_interface InterfaceSuperficie;
const wl_interface* tiposObterSuperficie[] = {&InterfaceSuperficie, &wl_surface_interface};
const wl_interface* semTipos[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_message pedidosShell[] = {{"get_gtk_surface", "no", tiposObterSuperficie}};
const wl_message eventosShell[] = {{"capabilities", "u", semTipos}};
const wl_interface InterfaceShell = {"gtk_shell1", 1, 1, pedidosShell, 1, eventosShell};
const wl_message pedidosSuperficie[] = {{"set_dbus_properties", "?s?s?s?s?s?s", semTipos},
                                        {"set_modal", "", semTipos}};
const wl_message eventosSuperficie[] = {{"configure", "a", semTipos}};
const wl_interface InterfaceSuperficie = {"gtk_surface1",    1, 2,
                                          pedidosSuperficie, 1, eventosSuperficie};
constexpr std::uint32_t ObterSuperficie = 0;  // gtk_shell1.get_gtk_surface
constexpr std::uint32_t DefinirModal = 1;     // gtk_surface1.set_modal

wl_display* Ecra() {
    return static_cast<wl_display*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
}

void AoAnunciar(void* dados, wl_registry* registo, std::uint32_t nome, const char* interface,
                std::uint32_t) {
    if (std::strcmp(interface, InterfaceShell.name) != 0) return;
    *static_cast<wl_proxy**>(dados) =
        static_cast<wl_proxy*>(wl_registry_bind(registo, nome, &InterfaceShell, 1));
}
void AoRetirar(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener OuvinteDoRegisto{AoAnunciar, AoRetirar};

// Looked up once, at the first dialog, on a queue of its own so that Qt's
// events are not dispatched here. Null where the compositor has no gtk_shell1.
wl_proxy* Shell(wl_display* ecra) {
    static wl_proxy* const shell = [ecra] {
        wl_proxy* encontrado = nullptr;
        wl_event_queue* fila = wl_display_create_queue(ecra);
        auto* embrulho = static_cast<wl_display*>(wl_proxy_create_wrapper(ecra));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(embrulho), fila);
        wl_registry* registo = wl_display_get_registry(embrulho);
        wl_registry_add_listener(registo, &OuvinteDoRegisto, &encontrado);
        wl_display_roundtrip_queue(ecra, fila);
        // Its events, and those of the surfaces it makes, go where Qt's go.
        if (encontrado) wl_proxy_set_queue(encontrado, nullptr);
        wl_registry_destroy(registo);
        wl_proxy_wrapper_destroy(embrulho);
        wl_event_queue_destroy(fila);
        return encontrado;
    }();
    return shell;
}

void Anunciar(QWindow* janela) {
    wl_display* ecra = Ecra();
    if (!ecra) return;
    wl_proxy* shell = Shell(ecra);
    auto* superficie = static_cast<wl_proxy*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", janela));
    if (!shell || !superficie) return;
    wl_proxy* gtk = wl_proxy_marshal_flags(shell, ObterSuperficie, &InterfaceSuperficie, 1, 0,
                                           nullptr, superficie);
    wl_proxy_marshal_flags(gtk, DefinirModal, nullptr, 1, 0);
    wl_display_flush(ecra);
    // Version 1 has no destructor request: only the proxy goes with the dialog.
    QObject::connect(janela, &QObject::destroyed, [gtk] { wl_proxy_destroy(gtk); });
}

}  // namespace

void AnunciarModal(QDialog& dialogo) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    dialogo.winId();  // the native window, and with it the QWindow
    QWindow* janela = dialogo.windowHandle();
    // Qt gives the surface its role just after it says the window is visible;
    // the compositor takes the announcement only for a surface with a role.
    // Once: the compositor refuses a second gtk_surface1 for the same surface.
    QObject::connect(
        janela, &QWindow::visibleChanged, &dialogo,
        [janela] { QTimer::singleShot(0, janela, [janela] { Anunciar(janela); }); },
        Qt::SingleShotConnection);
}

}  // namespace velkaro::janelas
