// SPDX-License-Identifier: MIT
#include "sair.h"

#include <QCoreApplication>
#include <utility>

namespace velkaro::janelas {
namespace {

// Made at first use: nothing of it runs before main.
std::function<void()>& FimDoPrograma() {
    static std::function<void()> fim;
    return fim;
}

}  // namespace

void TerminarPrograma() {
    if (const auto& fim = FimDoPrograma()) {
        fim();
        return;
    }
    QCoreApplication::exit(0);
}

void DefinirFimDoPrograma(std::function<void()> fim) {
    FimDoPrograma() = std::move(fim);
}

}  // namespace velkaro::janelas
