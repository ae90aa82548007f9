// SPDX-License-Identifier: MIT
// The display the program opens. When it cannot be opened at start-up, or its
// connection breaks later, the user gets one line that names it, instead of
// Qt's abort with a core file and its advice to reinstall.
#pragma once

#include <QString>

namespace velkaro::janelas {

// What the command line and the environment ask of Qt's window platform.
struct PedidoDeEcra {
    QString plataforma;          // -platform, else QT_QPA_PLATFORM; empty: Qt's own order
    QString ecraX;               // -display, else DISPLAY
    QString ecraWayland;         // WAYLAND_DISPLAY
    bool sessaoWayland = false;  // XDG_SESSION_TYPE=wayland
};
PedidoDeEcra PedidoDoAmbiente(int argc, const char* const* argv);

// "velkaro: não foi possível abrir o ecrã ':5'.", naming each platform Qt
// tries, in its order.
QString LinhaSemEcra(const PedidoDeEcra& pedido);
// "velkaro: perdeu-se a ligação ao ecrã ':5'." for the platform that runs.
QString LinhaEcraPerdido(const QString& plataforma, const PedidoDeEcra& pedido);

// Before QApplication is constructed: Qt's messages are held back until the
// window platform has started; all but one are passed on (the leave event for
// no surface that Qt 6.8's Wayland platform warns of at every hide, which
// changes nothing). If it cannot start, LinhaSemEcra is the only
// output and the program ends at once with status 1.
void VigiarArranque(int argc, const char* const* argv);
// Once QApplication is constructed: the held messages go out. From then on a
// broken display connection prints LinhaEcraPerdido in place of Qt's warning
// and ends the program at once with status 1, running no exit handlers.
void ArranqueFeito();

}  // namespace velkaro::janelas
