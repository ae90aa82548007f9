// SPDX-License-Identifier: MIT
#include "moldura.h"

#include <QtGui/qguiapplication_platform.h>
#include <dlfcn.h>
#include <xcb/xproto.h>

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "simbolo.h"

namespace velkaro::janelas {
namespace {

// The X client library, as Qt's X11 platform has loaded it: the program does
// not link it.
struct Xcb {
    decltype(&xcb_intern_atom) atomo;
    decltype(&xcb_intern_atom_reply) respostaAtomo;
    decltype(&xcb_get_property) propriedade;
    decltype(&xcb_get_property_reply) respostaPropriedade;
    decltype(&xcb_get_property_value) valor;
    decltype(&xcb_get_property_value_length) comprimento;
    decltype(&xcb_send_event) enviar;
    int (*despachar)(xcb_connection_t*);
    const xcb_setup_t* (*configuracao)(xcb_connection_t*);
    decltype(&xcb_setup_roots_iterator) raizes;
};

const Xcb* Biblioteca() {
    static const Xcb* const xcb = []() -> const Xcb* {
        void* b = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!b) return nullptr;
        static Xcb x;
        const bool completa = Simbolo(b, "xcb_intern_atom", x.atomo) &&
                              Simbolo(b, "xcb_intern_atom_reply", x.respostaAtomo) &&
                              Simbolo(b, "xcb_get_property", x.propriedade) &&
                              Simbolo(b, "xcb_get_property_reply", x.respostaPropriedade) &&
                              Simbolo(b, "xcb_get_property_value", x.valor) &&
                              Simbolo(b, "xcb_get_property_value_length", x.comprimento) &&
                              Simbolo(b, "xcb_send_event", x.enviar) &&
                              Simbolo(b, "xcb_flush", x.despachar) &&
                              Simbolo(b, "xcb_get_setup", x.configuracao) &&
                              Simbolo(b, "xcb_setup_roots_iterator", x.raizes);
        return completa ? &x : nullptr;
    }();
    return xcb;
}

xcb_atom_t Atomo(const Xcb& x, xcb_connection_t* c, const char* nome) {
    xcb_intern_atom_reply_t* r = x.respostaAtomo(
        c, x.atomo(c, 0, static_cast<std::uint16_t>(std::strlen(nome)), nome), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

// The 32-bit values of a property, at most `n`; how many were read.
int Valores(const Xcb& x, xcb_connection_t* c, xcb_window_t janela, xcb_atom_t nome,
            xcb_atom_t tipo, std::uint32_t* destino, int n) {
    xcb_get_property_reply_t* r = x.respostaPropriedade(
        c, x.propriedade(c, 0, janela, nome, tipo, 0, static_cast<std::uint32_t>(n)), nullptr);
    int lidos = 0;
    if (r && r->format == 32) {
        lidos = std::min(n, x.comprimento(r) / 4);
        const auto* lido = static_cast<const std::uint32_t*>(x.valor(r));
        std::copy(lido, lido + lidos, destino);
    }
    std::free(r);
    return lidos;
}

bool GestorAtende(const Xcb& x, xcb_connection_t* c, xcb_window_t raiz, xcb_atom_t pedido) {
    const xcb_atom_t suportados = Atomo(x, c, "_NET_SUPPORTED");
    std::uint32_t atomos[512];
    const int n = Valores(x, c, raiz, suportados, XCB_ATOM_ATOM, atomos, 512);
    for (int i = 0; i < n; ++i) {
        if (atomos[i] == pedido) return true;
    }
    return false;
}

}  // namespace

bool MolduraPodeSerPedida() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool PedirMoldura(QWidget& janela) {
    if (!MolduraPodeSerPedida()) return false;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    const Xcb* x = Biblioteca();
    if (!x11 || !x) return false;
    const auto id = static_cast<xcb_window_t>(janela.internalWinId());
    if (id == 0) return false;
    xcb_connection_t* c = x11->connection();
    const xcb_window_t raiz = x->raizes(x->configuracao(c)).data->root;
    const xcb_atom_t pedido = Atomo(*x, c, "_NET_REQUEST_FRAME_EXTENTS");
    if (pedido == XCB_ATOM_NONE || !GestorAtende(*x, c, raiz, pedido)) return false;

    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = id;
    m.type = pedido;
    x->enviar(c, 0, raiz, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
              reinterpret_cast<const char*>(&m));
    x->despachar(c);
    return true;
}

std::optional<QMargins> MolduraPedida(QWidget& janela) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    const Xcb* x = Biblioteca();
    if (!x11 || !x) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(janela.internalWinId());
    if (id == 0) return std::nullopt;
    xcb_connection_t* c = x11->connection();
    const xcb_atom_t extensoes = Atomo(*x, c, "_NET_FRAME_EXTENTS");
    // The window manager answers within a few milliseconds (openbox in about
    // 1.5), and the window maps only then: looked for every 100 us, a round
    // trip each. A busy one is not waited for long.
    const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(60);
    do {
        std::uint32_t v[4];
        if (Valores(*x, c, id, extensoes, XCB_ATOM_CARDINAL, v, 4) == 4) {
            return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                            static_cast<int>(v[3]));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    } while (std::chrono::steady_clock::now() < fim);
    return std::nullopt;
}

}  // namespace velkaro::janelas
