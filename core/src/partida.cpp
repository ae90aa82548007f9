// SPDX-License-Identifier: MIT
#include "velkaro/partida.h"

namespace velkaro {

void Partida::IniciarPartida(std::string nomeA, std::string nomeB) {
    Jogadas = 0;
    VitoriasA = 0;
    VitoriasB = 0;
    NomeA = std::move(nomeA);
    NomeB = std::move(nomeB);
}

void Partida::ZerarContagens() {
    VitoriasA = 0;
    VitoriasB = 0;
    Jogadas = 0;
}

}  // namespace velkaro
