// The program's one match record, its random source, and the four windows by
// name. A window is created, with its layout and load step, on first use and
// lives until the program ends.
#pragma once

#include "velkaro/gerador.h"
#include "velkaro/partida.h"

namespace velkaro::janelas {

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

// Before the application exists: what the desktop's platform theme loads and
// this program never uses is left out, and where no session bus is named, the
// user's own bus is the only one asked for: none is started.
void PrepararPlataforma();

// Start-up: the game window is the startup window; its load step does the rest.
// The start window it shows is put on the screen first, and the game window is
// made, with its load step, right after the start window's first frame, or at
// the start of the first handler if a click comes sooner.
void Arrancar();

// Destroys every window: at the end of the run, once the event loop is over,
// and between test cases together with a fresh match record and no icon.
void DestruirJanelas();
void RecomecarParaTestes();

}  // namespace velkaro::janelas
