// SPDX-License-Identifier: MIT
// Windows that another program destroys.
#pragma once

namespace velkaro::janelas {

// A window of the program that another program destroys (as
// `xdotool windowclose` does, without asking) counts as closed by the user:
// it gets the close its title bar's button sends, a dialog included, and a
// new native window when it is shown again. X11 only.
void VigiarJanelasDestruidas();

}  // namespace velkaro::janelas
