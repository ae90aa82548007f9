// SPDX-License-Identifier: MIT
// An argument of the command line as a line to the terminal shows it: quoted,
// on one line, with nothing in it that a terminal would act on, and short.
#pragma once

#include <QString>

namespace velkaro::janelas {

// The longest quoted argument, in characters, before its ellipsis.
inline constexpr int MaximoCitado = 64;

// The argument between single quotes. Its bytes are read as UTF-8; a control
// character, a format or separator character (bidirectional overrides, line
// and paragraph separators), a backslash, a quote and a byte that is not
// UTF-8 are shown escaped (\n, \e, \\, \', \xff, \u{202e}); past MaximoCitado
// characters it is cut, whole escapes only, and ends with an ellipsis.
QString CitarArgumento(const char* argumento);

}  // namespace velkaro::janelas
