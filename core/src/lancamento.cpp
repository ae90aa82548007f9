// SPDX-License-Identifier: MIT
#include "velkaro/lancamento.h"

namespace velkaro {
namespace {

// r * 6 in double is exact, so a face is never 7; the product is never
// negative, so truncation is the whole part.
float Face(float r) {
    return static_cast<float>(static_cast<int>(static_cast<double>(r) * 6.0) + 1);
}

}  // namespace

Lancamento Lancar(Partida& partida, GeradorAleatorio& gerador) {
    static const Texto kNinguem = " ";
    static const Texto kEmpatados = "Empatados";
    Lancamento lancamento;

    // 1. Die 1, 2, 3 in turn: re-seed, draw, face.
    for (float& face : lancamento.Faces) {
        gerador.SemearDoRelogio();
        face = Face(gerador.Sortear());
    }

    // 2. The sum, in the order the dice fell.
    lancamento.Soma = (lancamento.Faces[0] + lancamento.Faces[1]) + lancamento.Faces[2];

    // 3. Scoring: 10 before 9.
    if (lancamento.Soma == 10.0F) {
        partida.VitoriasA = partida.VitoriasA.value_or(0) + 1;
        lancamento.Vencedor = Jogador::JogadorA;
        lancamento.TextoVencedor = partida.NomeA;
    } else if (lancamento.Soma == 9.0F) {
        ++partida.VitoriasB;
        lancamento.Vencedor = Jogador::JogadorB;
        lancamento.TextoVencedor = partida.NomeB;
    } else {
        lancamento.TextoVencedor = kNinguem;
    }

    // 4. The leader, from the counters as they now stand.
    const std::int64_t a = partida.VitoriasA.value_or(0);
    const std::int64_t b = partida.VitoriasB;
    if (a > b) {
        lancamento.Lider = Jogador::JogadorA;
        lancamento.TextoLider = partida.NomeA;
    } else if (b > a) {
        lancamento.Lider = Jogador::JogadorB;
        lancamento.TextoLider = partida.NomeB;
    } else {
        lancamento.TextoLider = kEmpatados;
    }

    // 5. The play is counted last.
    partida.Jogadas = partida.Jogadas.value_or(0) + 1;
    return lancamento;
}

}  // namespace velkaro
