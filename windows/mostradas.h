// SPDX-License-Identifier: MIT
// The program's windows in the order they were last shown.
#pragma once

#include <QWidget>

namespace velkaro::janelas {

// Shows a window on top of the others and remembers it as the one shown last.
void Mostrar(QWidget& janela);
void Esconder(QWidget& janela);
// The visible window shown last; nullptr when none is visible.
QWidget* UltimaVisivel();
// Forgets the order: the windows are about to go.
void EsquecerMostradas();

}  // namespace velkaro::janelas
