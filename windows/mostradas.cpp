// SPDX-License-Identifier: MIT
#include "mostradas.h"

#include <QPointer>
#include <algorithm>
#include <vector>

#include "acessibilidade.h"

namespace velkaro::janelas {
namespace {

// The last shown at the back. Made at first use: nothing of it runs before main.
std::vector<QPointer<QWidget>>& Ordem() {
    static std::vector<QPointer<QWidget>> ordem;
    return ordem;
}

}  // namespace

void Mostrar(QWidget& janela) {
    auto& ordem = Ordem();
    ordem.erase(
        std::remove_if(ordem.begin(), ordem.end(),
                       [&](const QPointer<QWidget>& w) { return w.isNull() || w == &janela; }),
        ordem.end());
    ordem.emplace_back(&janela);
    if (!janela.isVisible()) RenovarParaLeitores(janela);
    janela.show();
    janela.raise();
}

void Esconder(QWidget& janela) {
    janela.hide();
}

QWidget* UltimaVisivel() {
    const auto& ordem = Ordem();
    for (auto it = ordem.rbegin(); it != ordem.rend(); ++it) {
        if (*it && (*it)->isVisible()) return *it;
    }
    return nullptr;
}

void EsquecerMostradas() {
    Ordem().clear();
}

}  // namespace velkaro::janelas
