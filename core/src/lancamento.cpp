#include <string>

#include "velkaro/partida.h"

namespace velkaro {

Lancamento Lancar(Partida& partida, GeradorAleatorio& gerador) {
    static const std::string kNinguem = " ";
    static const std::string kEmpatados = "Empatados";

    // One result object, built in place: every path returns it.
    Lancamento lancamento;
    // Each re-seed reads the clock behind a barrier that waits for all the work
    // before it, so the faces are worked out once the three draws are done.
    for (float& r : lancamento.Faces) {
        gerador.SemearDoRelogio();
        r = gerador.Sortear();
    }
    for (float& face : lancamento.Faces) {
        // r * 6 in double is exact, so a face is never 7. The product is never
        // negative, so truncation is the whole part.
        face = static_cast<float>(static_cast<int>(static_cast<double>(face) * 6.0) + 1);
    }
    lancamento.Soma = (lancamento.Faces[0] + lancamento.Faces[1]) + lancamento.Faces[2];

    const std::string* textoVencedor = &kNinguem;
    if (lancamento.Soma == 10.0F) {
        partida.VitoriasA = partida.VitoriasA.value_or(0) + 1;
        lancamento.Vencedor = Jogador::JogadorA;
        textoVencedor = &partida.NomeA;
    } else if (lancamento.Soma == 9.0F) {
        if (partida.VitoriasB == Partida::LimiteVitoriasB) {
            // The throw stops here: nothing of the record has changed yet.
            lancamento.Falha = FalhaLancamento::LimiteVitoriasB;
            return lancamento;
        }
        ++partida.VitoriasB;
        lancamento.Vencedor = Jogador::JogadorB;
        textoVencedor = &partida.NomeB;
    }
    lancamento.TextoVencedor = *textoVencedor;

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

    partida.Jogadas = partida.Jogadas.value_or(0) + 1;  // the last change of a throw
    return lancamento;
}

}  // namespace velkaro
