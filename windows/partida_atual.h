// SPDX-License-Identifier: MIT
// The match being played: its record, one for the whole run, and the random
// source its throws draw from.
#pragma once

#include "velkaro/gerador.h"
#include "velkaro/partida.h"

namespace velkaro::janelas {

Partida& APartida();
GeradorAleatorio& OGerador();
// Replaces the random source (tests, benchmarks); nullptr restores the system's.
void UsarGerador(GeradorAleatorio* gerador);
// A fresh record, with the system's source: between test cases.
void RecomecarPartida();

}  // namespace velkaro::janelas
