// SPDX-License-Identifier: MIT
// The window that assistive technologies are told is active is one on the
// screen. A screen reader reviews the window last activated; a window manager
// may hand the activation back to a dialog's parent after the program hid it
// (X11's WM_TAKE_FOCUS arrives late), or to a window under an open dialog.
#pragma once

namespace velkaro::janelas {

// From then on, an activation of a hidden window goes at once to the visible
// window shown last, and one of a window under the open dialog to the dialog.
void SeguirJanelaVisivel();
// As at the start of a run: no activation has been handed on this second.
void EsquecerCorrecoes();

}  // namespace velkaro::janelas
