// SPDX-License-Identifier: MIT
// The environment the platform reads, set before the application exists.
#pragma once

#include <sys/resource.h>

namespace velkaro::janelas {

// What the desktop's platform theme loads and this program never uses is left
// out; where no session bus is named, the user's own bus is the only one
// asked for: none is started; and where the runtime folder will not do, Qt is
// kept from making one. The user's own settings win. Nothing is written.
void PrepararAmbiente();
// Whether the process may open the file descriptors a game needs (Qt's
// threads, the display, the fonts and pictures); with too few Qt fails half-way
// (an empty window, or an abort). The soft limit is raised towards the hard
// one where that helps; where it cannot, one line on standard error says so.
bool DescritoresBastam();
// How many of the descriptors 0 to ate - 1 are open.
rlim_t DescritoresAbertos(rlim_t ate);
// Once the application exists: what was set only for its construction is the
// user's again.
void AmbienteDepoisDoArranque();

}  // namespace velkaro::janelas
