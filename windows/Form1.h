// The statistics window: plays, wins and relative frequencies of the match
// just ended, shown over the game window.
#pragma once

#include "adaptador.h"

namespace velkaro::janelas {

class JanelaForm1 final : public Janela {
public:
    JanelaForm1();
    void Carregar() override;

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

    void Command1_Click();
    // The title bar's close button only hides the window (the default).
};

}  // namespace velkaro::janelas
