// SPDX-License-Identifier: MIT
// Qt 6.8 and later tell the compositor a modal dialog is modal themselves;
// builds for Qt 6.4 without the Wayland client library leave dialogs where Qt
// places them.
#include "modal.h"

namespace velkaro::janelas {

void AnunciarModal(QDialog&) {}

}  // namespace velkaro::janelas
