// SPDX-License-Identifier: MIT
// The one record of the match in play.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "velkaro/texto.h"

namespace velkaro {

// A counter that may be unset (never assigned since program start). Unset
// counts as 0 in arithmetic and shows as the empty text. 64 bits wide, as
// VitoriasB is, so no counter overflows in any match.
using Contagem = std::optional<std::int64_t>;

struct Partida {
    Contagem Jogadas;            // unset at program start
    Contagem VitoriasA;          // unset at program start
    std::int64_t VitoriasB = 0;  // no unset state: 0 at program start
    Texto NomeA;
    Texto NomeB;
    std::optional<double> FreqA;  // unset until the first statistics
    double FreqB = 0.0;

    // New match: zero the three counters, then store both names as given.
    // The frequencies keep the previous match's values.
    void IniciarPartida(std::string nomeA, std::string nomeB);

    // Leaving the statistics: VitoriasA, VitoriasB, Jogadas become 0; names
    // and frequencies stay.
    void ZerarContagens();
};

}  // namespace velkaro
