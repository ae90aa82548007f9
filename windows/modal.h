// SPDX-License-Identifier: MIT
// Dialogs centred over their window on GNOME under Wayland. Mutter centres a
// dialog over its parent only when it is told that the dialog is modal. Qt 6.8
// says it with xdg-dialog-v1; Qt 6.4 tells a Wayland compositor only the
// parent, and GNOME's gtk_shell1 protocol, which GTK uses for the same
// purpose, says it.
#pragma once

class QDialog;

namespace velkaro::janelas {

// Call before exec(): once the dialog is on the screen it is announced as
// modal. Does nothing on other platforms, on compositors without gtk_shell1,
// in a build without the Wayland client library, or with Qt 6.8 and later,
// which announce a modal dialog themselves.
void AnunciarModal(QDialog& dialogo);

}  // namespace velkaro::janelas
