// SPDX-License-Identifier: MIT
// What SAIR does: the end of the program's event loop.
#pragma once

#include <functional>

namespace velkaro::janelas {

// Asks the event loop to end with status 0 and returns: the handler that
// asked runs to its end, and then QApplication::exec returns.
void TerminarPrograma();
// What TerminarPrograma does instead; tests put a recorder here, nullptr
// puts the event loop's end back.
void DefinirFimDoPrograma(std::function<void()> fim);

}  // namespace velkaro::janelas
