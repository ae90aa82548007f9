// SPDX-License-Identifier: MIT
#include "manipulador.h"

namespace velkaro::janelas {
namespace {

// Made at first use: nothing of it runs before main.
QPointer<QWidget>& Atual() {
    static QPointer<QWidget> janela;
    return janela;
}

}  // namespace

ManipuladorEmCurso::ManipuladorEmCurso(QWidget* janela) : antes_(Atual()) {
    Atual() = janela;
}

ManipuladorEmCurso::~ManipuladorEmCurso() {
    Atual() = antes_;
}

QWidget* JanelaDoManipulador() {
    return Atual();
}

void EsquecerManipulador() {
    Atual() = nullptr;
}

}  // namespace velkaro::janelas
