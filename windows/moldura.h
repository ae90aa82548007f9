// SPDX-License-Identifier: MIT
// The frame a window manager will put round a window, asked before the window
// maps, so that the first map is already at its final place and size.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace velkaro::janelas {

// The frame's widths in device pixels, as the X window manager states them
// for this window, not mapped yet, when asked with _NET_REQUEST_FRAME_EXTENTS;
// none on other platforms, without a window manager that answers that
// request, or with no answer within a few milliseconds.
std::optional<QMargins> MolduraAnunciada(QWidget& janela);

}  // namespace velkaro::janelas
