// SPDX-License-Identifier: MIT
// The statistics window: plays, wins and relative frequencies of the match
// just ended, shown over the game window.
#pragma once

#include "controlos.h"
#include "janela.h"
#include "velkaro/partida.h"

namespace velkaro::janelas {

class JanelaForm1 final : public Janela {
public:
    // The window's layout: caption, client area, colours.
    static Moldura Desenho();
    JanelaForm1();
    void Carregar() override;

    // What the game window's "TERMINAR" writes: the names in brackets, then
    // plays and wins, then, once computed, the frequencies.
    void MostrarNomes(const Partida& partida);
    void MostrarContagens(const Partida& partida);
    void MostrarFrequencias(const Partida& partida);
    // A screen reader says what the window shows, in the order it is read:
    // the plays, then each player with wins and frequency.
    void AnunciarResultados(const Partida& partida);
    // The five boxes become empty.
    void Limpar();

    // The title bar's close button only hides the window (the default).

private:
    // The controls, in the order of the layout; tests reach them by name.
    QPushButton* Command1;
    QLineEdit* Text5;
    QLineEdit* Text4;
    QLineEdit* Text3;
    QLineEdit* Text2;
    QLineEdit* Text1;
    QLabel* Label4;
    QLabel* Label3;
    QLabel* Label2;
    QLabel* Label1;
    QLabel* Lblja;
    QLabel* Lblnj;
    QLabel* Lbljb;
    QLabel* Lblnvit;

    // The handlers, one per button.
    void Command1_Click();
};

}  // namespace velkaro::janelas
