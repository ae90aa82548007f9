// SPDX-License-Identifier: MIT
// The program icon, as the windows offer it to the desktop.
#pragma once

#include <QIcon>

namespace velkaro::janelas {

// The program icon at every size the windows offer the desktop, read from
// PNGs by Qt's own reader. The windows that carry it take it from the
// application.
QIcon IconeDoPrograma();

}  // namespace velkaro::janelas
