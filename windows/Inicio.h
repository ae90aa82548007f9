// SPDX-License-Identifier: MIT
// The start window: the main menu. CmdJogar's caption is the start mode:
// "JOGAR" begins a new match, anything else resumes the one in progress.
#pragma once

#include "controlos.h"
#include "janela.h"

namespace velkaro::janelas {

class JanelaInicio final : public Janela {
public:
    // The window's layout: caption, client area, colours.
    static Moldura Desenho();
    JanelaInicio();

    // What the game window writes into CmdJogar: its caption, the start mode,
    // and the tooltip that goes with it.
    void DefinirModo(const QString& legenda);

protected:
    // The title bar's close button leaves the program as SAIR does.
    void AoFechar() override { CmdSair_Click(); }

private:
    // The controls, in the order of the layout; tests reach them by name.
    QLabel* LblJogo;
    QPushButton* CmdJogar;
    QPushButton* CmdIns;
    QPushButton* CmdSair;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;

    // The handlers, one per button.
    void CmdJogar_Click();
    void CmdIns_Click();
    void CmdSair_Click();
};

}  // namespace velkaro::janelas
