// SPDX-License-Identifier: MIT
#include "sair.h"

#include <QCoreApplication>
#include <utility>

namespace velkaro::janelas {
namespace {

std::function<void()> fimDoPrograma;

}  // namespace

void TerminarPrograma() {
    if (fimDoPrograma) {
        fimDoPrograma();
        return;
    }
    QCoreApplication::exit(0);
}

void DefinirFimDoPrograma(std::function<void()> fim) {
    fimDoPrograma = std::move(fim);
}

}  // namespace velkaro::janelas
