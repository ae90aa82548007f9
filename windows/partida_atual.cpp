// SPDX-License-Identifier: MIT
#include "partida_atual.h"

namespace velkaro::janelas {
namespace {

struct Estado {
    Partida partida;
    GeradorDoSistema geradorDoSistema;
    GeradorAleatorio* gerador = nullptr;  // nullptr: the system's
};

Estado& estado() {
    static Estado e;
    return e;
}

}  // namespace

Partida& APartida() {
    return estado().partida;
}

GeradorAleatorio& OGerador() {
    auto& e = estado();
    return e.gerador ? *e.gerador : e.geradorDoSistema;
}

void UsarGerador(GeradorAleatorio* gerador) {
    estado().gerador = gerador;
}

void RecomecarPartida() {
    estado().partida = Partida{};
    estado().gerador = nullptr;
}

}  // namespace velkaro::janelas
