// SPDX-License-Identifier: MIT
// The program's one match record, its random source, and the four windows by
// name. A window is created, with its layout and load step, on first use and
// lives until the program ends.
#pragma once

#include <functional>

#include "velkaro/gerador.h"
#include "velkaro/partida.h"

namespace velkaro::janelas {

class Janela;
class JanelaJogo;
class JanelaInicio;
class JanelaIns;
class JanelaForm1;

Partida& APartida();
GeradorAleatorio& OGerador();
// Replaces the random source (tests, benchmarks); nullptr restores the system's.
void UsarGerador(GeradorAleatorio* gerador);

JanelaJogo& Jogo();
JanelaInicio& Inicio();
JanelaIns& Ins();
JanelaForm1& Form1();

enum class NomeDeJanela { Jogo, Inicio, Ins, Form1 };
bool Existe(NomeDeJanela nome);
// Each window that exists, without creating the others.
void ParaCadaJanela(const std::function<void(Janela&)>& fazer);

// Destroys every window: at the end of the run, once the event loop is over,
// and between test cases together with a fresh match record.
void DestruirJanelas();
void RecomecarRegisto();

}  // namespace velkaro::janelas
