// SPDX-License-Identifier: MIT
#include "manipulador.h"

namespace velkaro::janelas {
namespace {

QPointer<QWidget> janelaDoManipulador;

}  // namespace

ManipuladorEmCurso::ManipuladorEmCurso(QWidget* janela) : antes_(janelaDoManipulador) {
    janelaDoManipulador = janela;
}

ManipuladorEmCurso::~ManipuladorEmCurso() {
    janelaDoManipulador = antes_;
}

QWidget* JanelaDoManipulador() {
    return janelaDoManipulador;
}

void EsquecerManipulador() {
    janelaDoManipulador = nullptr;
}

}  // namespace velkaro::janelas
