// SPDX-License-Identifier: MIT
#include "velkaro/estatisticas.h"

#include <cstdint>

namespace velkaro {
namespace {

// points / plays * 100 rounded to hundredths, halves away from zero. Decided in
// integers: the binary double of 201 / 20000 * 100 is 1.00499..., which
// rounds the wrong way.
double PercentagemArredondada(std::int64_t pontos, std::int64_t jogadas) {
    const std::int64_t centesimas = (pontos * 20000 + jogadas) / (2 * jogadas);
    return static_cast<double>(centesimas) / 100.0;
}

}  // namespace

bool CalcularEstatisticas(Partida& partida) {
    const std::int64_t jogadas = partida.Jogadas.value_or(0);
    if (jogadas == 0) return false;
    partida.FreqA = PercentagemArredondada(partida.VitoriasA.value_or(0), jogadas);
    partida.FreqB = PercentagemArredondada(partida.VitoriasB, jogadas);
    return true;
}

}  // namespace velkaro
