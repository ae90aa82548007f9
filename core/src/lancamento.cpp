#include <cmath>

#include "velkaro/partida.h"

namespace velkaro {

Lancamento Lancar(Partida& partida, GeradorAleatorio& gerador) {
    Lancamento lancamento;
    for (float& face : lancamento.Faces) {
        gerador.SemearDoRelogio();
        const float r = gerador.Sortear();
        face = static_cast<float>(std::floor(static_cast<double>(r) * 6.0) + 1.0);
    }
    lancamento.Soma = (lancamento.Faces[0] + lancamento.Faces[1]) + lancamento.Faces[2];

    if (lancamento.Soma == 10.0F) {
        partida.VitoriasA = partida.VitoriasA.value_or(0) + 1;
        lancamento.Vencedor = Jogador::JogadorA;
        lancamento.TextoVencedor = partida.NomeA;
    } else if (lancamento.Soma == 9.0F) {
        if (partida.VitoriasB == Partida::LimiteVitoriasB) {
            // The throw stops here: nothing of the record has changed yet.
            lancamento.Falha = FalhaLancamento::LimiteVitoriasB;
            return lancamento;
        }
        ++partida.VitoriasB;
        lancamento.Vencedor = Jogador::JogadorB;
        lancamento.TextoVencedor = partida.NomeB;
    } else {
        lancamento.Vencedor = Jogador::Nenhum;
        lancamento.TextoVencedor = " ";
    }

    const std::int64_t a = partida.VitoriasA.value_or(0);
    const std::int64_t b = partida.VitoriasB;
    if (a > b) {
        lancamento.Lider = Jogador::JogadorA;
        lancamento.TextoLider = partida.NomeA;
    } else if (b > a) {
        lancamento.Lider = Jogador::JogadorB;
        lancamento.TextoLider = partida.NomeB;
    } else {
        lancamento.Lider = Jogador::Nenhum;
        lancamento.TextoLider = "Empatados";
    }

    partida.Jogadas = partida.Jogadas.value_or(0) + 1;
    return lancamento;
}

}  // namespace velkaro
