// SPDX-License-Identifier: MIT
// The end-of-match statistics.
#pragma once

#include "velkaro/partida.h"

namespace velkaro {

// False (and nothing changes) when the match has no plays; otherwise sets
// FreqA then FreqB, in percent of Jogadas, rounded to two decimals with halves
// away from zero, decided on the exact quotient.
[[nodiscard]] bool CalcularEstatisticas(Partida& partida);

}  // namespace velkaro
