// SPDX-License-Identifier: MIT
// The rules window: the rules and how to play, and MENU back to the start.
#pragma once

#include "controlos.h"
#include "janela.h"

namespace velkaro::janelas {

class JanelaIns final : public Janela {
public:
    // The window's layout: caption, client area, colours.
    static Moldura Desenho();
    JanelaIns();

protected:
    // The title bar's close button goes back to the start window, as MENU does.
    void AoFechar() override { CmdMenu_Click(); }

private:
    // The controls, in the order of the layout; tests reach them by name.
    QPushButton* CmdMenu;
    QLabel* Label1;
    QLabel* Label9;
    QLabel* Label6;
    QLabel* Label8;
    QLabel* Label7;
    QLabel* Label5;
    QLabel* Label4;
    QLabel* Label3;
    QLabel* Label2;

    // The handlers, one per button.
    void CmdMenu_Click();
};

}  // namespace velkaro::janelas
