// SPDX-License-Identifier: MIT
// The frame a window manager will put round a window, asked before the window
// maps, so that the first map is already at its final place and size.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace velkaro::janelas {

// Whether the platform is one where PedirMoldura can ask (X11).
bool MolduraPodeSerPedida();
// Asks the X window manager, with _NET_REQUEST_FRAME_EXTENTS, for the frame
// it will put round this window, whose native window exists and is not mapped
// yet. False on other platforms, before the native window exists, and where
// the window manager does not take that request.
bool PedirMoldura(QWidget& janela);
// The frame's widths in device pixels, as the window manager states them in
// answer to PedirMoldura; none without an answer within a few milliseconds.
std::optional<QMargins> MolduraPedida(QWidget& janela);

}  // namespace velkaro::janelas
