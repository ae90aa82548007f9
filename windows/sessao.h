// The state of the running program that no window owns: the order in which
// windows were shown, the window whose handler runs, where dialogs go, and
// what ends the program.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <chrono>
#include <functional>

namespace velkaro::janelas {

// Shows a window on top of the others and remembers it as the one shown last.
void Mostrar(QWidget& janela);
void Esconder(QWidget& janela);

// While a window's handler runs, its dialogs belong to that window.
class ManipuladorEmCurso {
public:
    explicit ManipuladorEmCurso(QWidget* janela);
    ~ManipuladorEmCurso();
    ManipuladorEmCurso(const ManipuladorEmCurso&) = delete;
    ManipuladorEmCurso& operator=(const ManipuladorEmCurso&) = delete;

private:
    QPointer<QWidget> antes_;
};

// The window a dialog belongs to: the one whose handler is running, if it is
// visible, else the visible window shown last.
QWidget* JanelaDosDialogos();
// Modal text input; a cancelled dialog gives the empty text.
QString CaixaDeEntrada(const QString& pergunta, const QString& titulo);
// Modal message with one OK button, titled with the program's name.
void CaixaDeMensagem(const QString& texto);

// Ends the program at once.
void TerminarPrograma();
// What "end of the program" does; tests put a recorder here.
void DefinirFimDoPrograma(std::function<void()> fim);

// A window of the program that another program destroys (as
// `xdotool windowclose` does, without asking) counts as closed by the user:
// it gets the close its title bar's button sends, a dialog included, and a
// new native window when it is shown again. X11 only.
void VigiarJanelasDestruidas();

// Forget every window (the registry destroys them).
void EsquecerJanelas();

// Qt starts its threads detached: QThread::wait() returns once run() is over,
// while the thread still runs its own end (thread-local destructors, the
// sanitizers' bookkeeping). Waits, at most `prazo`, until no thread of Qt's is
// left in the process, or only those `fica` keeps (by the name the thread
// carries); true when none was left. Linux only: elsewhere true at once.
bool EsperarFiosDoQt(std::chrono::milliseconds prazo,
                     bool (*fica)(const char* nome) = nullptr);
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
