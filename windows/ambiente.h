// SPDX-License-Identifier: MIT
// The environment the platform reads, set before the application exists.
#pragma once

namespace velkaro::janelas {

// What the desktop's platform theme loads and this program never uses is left
// out; where no session bus is named, the user's own bus is the only one
// asked for: none is started; and where the runtime folder will not do, Qt is
// kept from making one. The user's own settings win. Nothing is written.
void PrepararAmbiente();
// Once the application exists: what was set only for its construction is the
// user's again.
void AmbienteDepoisDoArranque();

}  // namespace velkaro::janelas
