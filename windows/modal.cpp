// SPDX-License-Identifier: MIT
#include "modal.h"

#include <dlfcn.h>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client-core.h>

#include <QDialog>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <cstring>

#include "simbolo.h"

namespace velkaro::janelas {
namespace {

// The Wayland client library, as Qt's Wayland platform has loaded it. The
// program does not link it: on X11 it would only lengthen the start.
struct Wayland {
    decltype(&wl_display_create_queue) criarFila;
    decltype(&wl_event_queue_destroy) destruirFila;
    decltype(&wl_proxy_create_wrapper) criarEmbrulho;
    decltype(&wl_proxy_wrapper_destroy) destruirEmbrulho;
    decltype(&wl_proxy_set_queue) definirFila;
    decltype(&wl_proxy_add_listener) ouvir;
    decltype(&wl_proxy_marshal_flags) pedir;
    decltype(&wl_proxy_get_version) versao;
    decltype(&wl_proxy_destroy) destruir;
    decltype(&wl_display_roundtrip_queue) idaEVolta;
    decltype(&wl_display_flush) despachar;
    const wl_interface* registo;     // wl_registry_interface
    const wl_interface* superficie;  // wl_surface_interface
};

// Null where the library is not loaded or lacks a function.
const Wayland* Biblioteca() {
    static const Wayland* const wayland = []() -> const Wayland* {
        void* b = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (!b) return nullptr;
        static Wayland w;
        const bool completa =
            Simbolo(b, "wl_display_create_queue", w.criarFila) &&
            Simbolo(b, "wl_event_queue_destroy", w.destruirFila) &&
            Simbolo(b, "wl_proxy_create_wrapper", w.criarEmbrulho) &&
            Simbolo(b, "wl_proxy_wrapper_destroy", w.destruirEmbrulho) &&
            Simbolo(b, "wl_proxy_set_queue", w.definirFila) &&
            Simbolo(b, "wl_proxy_add_listener", w.ouvir) &&
            Simbolo(b, "wl_proxy_marshal_flags", w.pedir) &&
            Simbolo(b, "wl_proxy_get_version", w.versao) &&
            Simbolo(b, "wl_proxy_destroy", w.destruir) &&
            Simbolo(b, "wl_display_roundtrip_queue", w.idaEVolta) &&
            Simbolo(b, "wl_display_flush", w.despachar) &&
            Simbolo(b, "wl_registry_interface", w.registo) &&
            Simbolo(b, "wl_surface_interface", w.superficie);
        // The handle stays open: Qt's platform keeps the library loaded anyway.
        return completa ? &w : nullptr;
    }();
    return wayland;
}

// What this program uses of version 1 of gtk_shell1 and gtk_surface1: the
// requests up to set_modal, and every event of that version, which the
// client library must be able to read even though nothing listens.
extern const wl_interface InterfaceSuperficie;
const wl_interface* tiposObterSuperficie[] = {&InterfaceSuperficie, nullptr};  // wl_surface, at load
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
constexpr std::uint32_t ObterRegisto = 1;     // wl_display.get_registry
constexpr std::uint32_t Ligar = 0;            // wl_registry.bind

// wl_registry's two events.
struct OuvinteDoRegisto {
    void (*anunciado)(void*, wl_proxy*, std::uint32_t, const char*, std::uint32_t);
    void (*retirado)(void*, wl_proxy*, std::uint32_t);
};

wl_display* Ecra() {
    return static_cast<wl_display*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
}

void AoAnunciar(void* dados, wl_proxy* registo, std::uint32_t nome, const char* interface,
                std::uint32_t) {
    if (std::strcmp(interface, InterfaceShell.name) != 0) return;
    *static_cast<wl_proxy**>(dados) =
        Biblioteca()->pedir(registo, Ligar, &InterfaceShell, 1, 0, nome, InterfaceShell.name, 1u,
                            nullptr);
}
void AoRetirar(void*, wl_proxy*, std::uint32_t) {}
const OuvinteDoRegisto Ouvinte{AoAnunciar, AoRetirar};

// Looked up once, at the first dialog, on a queue of its own so that Qt's
// events are not dispatched here. Null where the compositor has no gtk_shell1.
wl_proxy* Shell(const Wayland& wl, wl_display* ecra) {
    static wl_proxy* const shell = [&wl, ecra] {
        wl_proxy* encontrado = nullptr;
        wl_event_queue* fila = wl.criarFila(ecra);
        auto* embrulho = static_cast<wl_proxy*>(wl.criarEmbrulho(ecra));
        wl.definirFila(embrulho, fila);
        wl_proxy* registo =
            wl.pedir(embrulho, ObterRegisto, wl.registo, wl.versao(embrulho), 0, nullptr);
        wl.ouvir(registo, reinterpret_cast<void (**)()>(const_cast<OuvinteDoRegisto*>(&Ouvinte)),
                 &encontrado);
        wl.idaEVolta(ecra, fila);
        // Its events, and those of the surfaces it makes, go where Qt's go.
        if (encontrado) wl.definirFila(encontrado, nullptr);
        wl.destruir(registo);
        wl.destruirEmbrulho(embrulho);
        wl.destruirFila(fila);
        return encontrado;
    }();
    return shell;
}

void Anunciar(QWindow* janela) {
    const Wayland* wl = Biblioteca();
    wl_display* ecra = Ecra();
    if (!wl || !ecra) return;
    tiposObterSuperficie[1] = wl->superficie;
    wl_proxy* shell = Shell(*wl, ecra);
    auto* superficie = static_cast<wl_proxy*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", janela));
    if (!shell || !superficie) return;
    wl_proxy* gtk =
        wl->pedir(shell, ObterSuperficie, &InterfaceSuperficie, 1, 0, nullptr, superficie);
    wl->pedir(gtk, DefinirModal, nullptr, 1, 0);
    wl->despachar(ecra);
    // Version 1 has no destructor request: only the proxy goes with the dialog.
    QObject::connect(janela, &QObject::destroyed, [wl, gtk] { wl->destruir(gtk); });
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
