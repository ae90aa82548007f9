// SPDX-License-Identifier: MIT
// The end of the process: no thread of Qt's still running when it ends, and
// a sanitizer build's leak check made only then.
#pragma once

#include <chrono>

namespace velkaro::janelas {

// Qt starts its threads detached: QThread::wait() returns once run() is over,
// while the thread still runs its own end (thread-local destructors, the
// sanitizers' bookkeeping). Waits, at most `prazo`, until no thread of Qt's is
// left in the process, or only those `fica` keeps (by the name the thread
// carries); true when none was left. Linux only: elsewhere true at once.
bool EsperarFiosDoQt(std::chrono::milliseconds prazo, bool (*fica)(const char* nome) = nullptr);
// How many threads of Qt's the process has now, those `fica` keeps left out.
int FiosDoQt(bool (*fica)(const char* nome) = nullptr);
// To be called first in main: the process ends after Qt's exit-time
// destructors have stopped its threads and those threads are gone, and a
// sanitizer build checks for leaks only then.
void PrepararFimDoProcesso();
// Ends the process at once with `estado`, running no exit handler: for when
// the display is gone and Qt's globals must not be destroyed. The thread
// that reads the display ends first; a sanitizer build checks for leaks
// then, as at a normal end.
[[noreturn]] void AcabarJa(int estado);

}  // namespace velkaro::janelas
