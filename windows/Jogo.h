// SPDX-License-Identifier: MIT
// The game window: three dice, the two score columns, the throw's sum, its
// winner and the leader, and the buttons LANÇAR, MENU and TERMINAR.
#pragma once

#include <array>

#include "controlos.h"
#include "janela.h"
#include "velkaro/partida.h"

namespace velkaro::janelas {

class JanelaJogo final : public Janela {
public:
    // The window's layout: caption, client area, colours.
    static Moldura Desenho();
    JanelaJogo();
    void Carregar() override;

    // Empties the five result boxes: a new match and "TERMINAR" both do.
    void LimparResultados();
    // "JOGADOR A:  " and "JOGADOR B:  " followed by the match's names.
    void MostrarJogadores(const Partida& partida);

protected:
    // The title bar's close button leaves the match as MENU does.
    void AoFechar() override { CmdMenu_Click(); }

private:
    // The controls, in the order of the layout; tests reach them by name.
    QLabel* LblJog1;
    QPushButton* CmdGerar1;
    QLineEdit* TxtPont;
    QLabel* LblJog2;
    QLineEdit* TxtPont2;
    QLabel* LblSoma;
    QLineEdit* txtSoma;
    QLabel* LblVencedor;
    QLineEdit* TxtVencedor;
    QLabel* LblGanhar;
    QLineEdit* TxtGanhar;
    QPushButton* CmdMenu;
    CaixaDeImagem* Picture1;
    CaixaDeImagem* Picture2;
    CaixaDeImagem* Picture3;
    QPushButton* CmdTer;
    QLabel* Image1;
    std::array<QLabel*, 6> Image2;

    // The handlers, one per button.
    void CmdGerar1_Click();
    void CmdMenu_Click();
    void CmdTer_Click();
};

}  // namespace velkaro::janelas
