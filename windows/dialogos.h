// SPDX-License-Identifier: MIT
// The program's two modal dialogs, over the window they belong to. Each
// takes its answer from the seam (guiao) where one is scripted.
#pragma once

#include <QString>
#include <QWidget>

namespace velkaro::janelas {

// The window a dialog belongs to: the one whose handler is running, if it is
// visible, else the visible window shown last.
QWidget* JanelaDosDialogos();
// Modal text input; a cancelled dialog gives the empty text.
QString CaixaDeEntrada(const QString& pergunta, const QString& titulo);
// Modal message with one OK button, titled with the program's name.
void CaixaDeMensagem(const QString& texto);
// As at the start of a run: no prompt has closed yet, so the next one does
// not wait for a screen reader.
void EsquecerUltimaPergunta();

}  // namespace velkaro::janelas
