// How the windows show a player's name inside their own texts. The record
// keeps the name as typed; only what is drawn and announced changes.
#pragma once

#include <QFont>
#include <QString>

namespace velkaro::janelas {

// The name as it is drawn: wrapped in U+2068 FIRST STRONG ISOLATE and U+2069
// POP DIRECTIONAL ISOLATE, so that its direction (right-to-left letters, an
// override) can never reorder the text around it; with every control
// character (line break, tab, NUL...) as a blank, so that it stays on one line
// and reaches a screen reader whole. Isolates the name opens are closed and
// isolates it closes without opening are dropped, so the pair always matches.
// The empty name stays empty: there is nothing to isolate.
QString NomeParaMostrar(const QString& nome);

// `antes` + the name + `depois` as drawn, on one line of at most `largura`
// pixels in `fonte`: where the whole does not fit, the name (never the text
// around it) ends in an ellipsis.
QString TextoComNome(const QFont& fonte, qreal largura, const QString& antes, const QString& nome,
                     const QString& depois);

}  // namespace velkaro::janelas
