// SPDX-License-Identifier: MIT
// The state of the running program that no window owns: the order in which
// windows were shown, the window whose handler runs, where dialogs go, and
// what ends the program.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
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

// Forget every window (the registry destroys them).
void EsquecerJanelas();

}  // namespace velkaro::janelas
