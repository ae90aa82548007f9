// SPDX-License-Identifier: MIT
// How the windows show a player's name inside their own texts, and how they
// remember the shortened forms of long names. The record keeps the name as
// typed; only what is drawn and announced changes.
#pragma once

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "velkaro/texto.h"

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

// A player's name inside the program's own text, `antes` + name + `depois`,
// drawn as NomeParaMostrar gives it. The label keeps to one line: where the
// whole does not fit, the name ends in an ellipsis; the whole text is the
// label's accessible name and, up to half the screen's width, its tooltip.
// A plain text goes to DefinirLegenda instead.
void DefinirLegendaComNome(QLabel* rotulo, const QString& antes, const Texto& nome,
                           const QString& depois = {});
// A box showing a player's name alone, drawn and shortened as a label's is.
// The box remembers the last names it showed, so showing one again costs
// nothing that grows with its length. A plain text goes to DefinirTexto.
void MostrarNome(QLineEdit* caixa, const Texto& nome);
// Only a Texto is a name here: any other type, a QString, a std::string or a
// literal that would convert to one, does not compile.
template <typename T>
void DefinirLegendaComNome(QLabel*, const QString&, const T&, const QString& = {}) = delete;
template <typename T>
void MostrarNome(QLineEdit*, const T&) = delete;
// A player's name as a screen reader hears it in the program's sentences:
// drawn as in a label, and whole up to the width of a name's tooltip; the
// empty text for a blank name. The last names are remembered, so naming one
// again costs nothing that grows with it.
QString NomeDito(const Texto& nome);
// Forgets the names NomeDito remembers: between test cases.
void EsquecerNomesDitos();
// After its controls changed size, a window shows its names again, shortened
// for the new widths.
void RefazerNomes(QWidget& janela);

}  // namespace velkaro::janelas
