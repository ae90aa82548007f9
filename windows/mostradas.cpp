// SPDX-License-Identifier: MIT
#include "mostradas.h"

#include <QPointer>
#include <algorithm>
#include <vector>

namespace velkaro::janelas {
namespace {

std::vector<QPointer<QWidget>> ordemMostradas;  // the last shown at the back

}  // namespace

void Mostrar(QWidget& janela) {
    auto& ordem = ordemMostradas;
    ordem.erase(
        std::remove_if(ordem.begin(), ordem.end(),
                       [&](const QPointer<QWidget>& w) { return w.isNull() || w == &janela; }),
        ordem.end());
    ordem.emplace_back(&janela);
    janela.show();
    janela.raise();
}

void Esconder(QWidget& janela) {
    janela.hide();
}

QWidget* UltimaVisivel() {
    for (auto it = ordemMostradas.rbegin(); it != ordemMostradas.rend(); ++it) {
        if (*it && (*it)->isVisible()) return *it;
    }
    return nullptr;
}

void EsquecerMostradas() {
    ordemMostradas.clear();
}

}  // namespace velkaro::janelas
