// SPDX-License-Identifier: MIT
// The user's colour scheme against the colours the layouts were drawn for:
// whether it is the usual one, and the text and focus colours that stay
// readable in any other. Contrast is measured as WCAG measures it.
#pragma once

#include <QColor>
#include <optional>

namespace velkaro::janelas {

// The desktop asks for more contrast: GNOME's high-contrast switch or
// contrast setting (through the settings portal), a high-contrast GTK theme
// (GTK_THEME, the portal, GTK's settings.ini), a high-contrast KDE colour
// scheme (kdeglobals), or Qt's own hint where Qt 6.10 and later report it.
// Asked once, when the first colour is worked out.
bool AltoContraste();
// Tests set the answer; std::nullopt asks the desktop again.
void DefinirAltoContraste(std::optional<bool> pedido);

// Contrast of two colours, from 1:1 to 21:1.
double Contraste(const QColor& a, const QColor& b);
// A text the user's colour scheme would draw (nearly) in its own background
// colour is drawn in black or white instead, whichever stands out more, where
// it contrasts less than 4.5:1 with its background. In the usual scheme, the
// one the layouts were drawn for, every colour stays as laid out, unless the
// desktop asks for high contrast.
QColor TextoLegivel(const QColor& texto, const QColor& fundo);
// The colour of a focus ring drawn over `fundo`: `preferida` where it
// contrasts at least 3:1 with it, else black or white.
QColor CorDeFoco(const QColor& preferida, const QColor& fundo);

}  // namespace velkaro::janelas
