// SPDX-License-Identifier: MIT
// The environment the platform reads, set before the application exists.
#pragma once

namespace velkaro::janelas {

// What the desktop's platform theme loads and this program never uses is left
// out, and where no session bus is named, the user's own bus is the only one
// asked for: none is started. The user's own settings win.
void PrepararAmbiente();

}  // namespace velkaro::janelas
