// SPDX-License-Identifier: MIT
// The program from its command line to its end, in the order it happens.
#pragma once

namespace velkaro::janelas {

// The whole run: the command line, the environment, the display, the
// windows, the event loop and the end. Returns the program's exit status.
int Executar(int argc, char** argv);

// The windows' start: the start window is put on the screen first, and the
// game window, the startup window, is made with its load step right after
// the start window's first frame, or at the start of its first handler if a
// click comes sooner. The program icon comes with it.
void Arrancar();

// A start-up that has not happened yet: between test cases.
void EsquecerArranque();

}  // namespace velkaro::janelas
