// SPDX-License-Identifier: MIT
// The four windows by name. A window is created, with its layout and load
// step, on first use and lives until the program ends.
#pragma once

#include <functional>

namespace velkaro::janelas {

class Janela;
class JanelaJogo;
class JanelaInicio;
class JanelaIns;
class JanelaForm1;

JanelaJogo& Jogo();
JanelaInicio& Inicio();
JanelaIns& Ins();
JanelaForm1& Form1();

enum class NomeDeJanela { Jogo, Inicio, Ins, Form1 };
// Whether a window has been made yet, without making it (for the tests).
bool Existe(NomeDeJanela nome);
// Each window that exists, without creating the others.
void ParaCadaJanela(const std::function<void(Janela&)>& fazer);

// Destroys every window: at the end of the run, once the event loop is over,
// and between test cases.
void DestruirJanelas();

}  // namespace velkaro::janelas
