// SPDX-License-Identifier: MIT
// The window whose handler is running.
#pragma once

#include <QPointer>
#include <QWidget>

namespace velkaro::janelas {

// While a window's handler runs, that window is the handler's; the one before
// comes back when it ends, so a handler run from inside another nests.
class ManipuladorEmCurso {
public:
    explicit ManipuladorEmCurso(QWidget* janela);
    ~ManipuladorEmCurso();
    ManipuladorEmCurso(const ManipuladorEmCurso&) = delete;
    ManipuladorEmCurso& operator=(const ManipuladorEmCurso&) = delete;

private:
    QPointer<QWidget> antes_;
};

// The window of the handler running now; nullptr between handlers.
QWidget* JanelaDoManipulador();
// No handler runs: between test cases, when one was left running.
void EsquecerManipulador();

}  // namespace velkaro::janelas
