// SPDX-License-Identifier: MIT
// One throw of three dice and its outcome.
#pragma once

#include <array>

#include "velkaro/gerador.h"
#include "velkaro/partida.h"
#include "velkaro/texto.h"

namespace velkaro {

enum class Jogador { JogadorA, JogadorB, Nenhum };

// The texts share the names' buffers with the record, so a Lancamento stays
// valid whatever happens to the record later.
struct [[nodiscard]] Lancamento {
    std::array<float, 3> Faces{};
    float Soma = 0.0F;
    Jogador Vencedor = Jogador::Nenhum;
    Texto TextoVencedor;
    Jogador Lider = Jogador::Nenhum;
    Texto TextoLider;
};

// Re-seed and draw for die 1, 2, 3; score 10 before 9; leader; Jogadas grows
// last.
[[nodiscard]] Lancamento Lancar(Partida& partida, GeradorAleatorio& gerador);

}  // namespace velkaro
