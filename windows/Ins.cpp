// SPDX-License-Identifier: MIT
#include "Ins.h"

#include "Inicio.h"
#include "mostradas.h"
#include "registo.h"

namespace velkaro::janelas {
namespace {

constexpr Letra Texto12{"MS Sans Serif", 12, false};
constexpr Letra Titulo12{"MS Sans Serif", 12, true};

}  // namespace

Moldura JanelaIns::Desenho() {
    return {.legenda = "REGRAS do JOGO e INSTRUÇÕES",
            .esquerda = 3945,
            .topo = 2565,
            .largura = 10200,
            .altura = 6870,
            .corFundo = TextoDeJanela};
}

JanelaIns::JanelaIns() : Janela(Desenho()) {
    // clang-format off
    CmdMenu = Botao(this, {.nome = "CmdMenu", .legenda = "MENU",
        .esquerda = 7560, .topo = 5880, .largura = 2295, .altura = 615,
        .fonte = Negrito8});
    Label1 = Rotulo(this, {.nome = "Label1",
        .legenda = "Para terminar o jogo e ver as estatísticas do jogo carregue em \"TERMINAR\".",
        .esquerda = 360, .topo = 4920, .largura = 8775, .altura = 495,
        .fonte = Texto12, .corTexto = TextoRealcado, .corFundo = TextoDeBotao});
    Label9 = Rotulo(this, {.nome = "Label9",
        .legenda = "Para efectuar uma jogada (lançamento dos dados), carregue no botão \"LANÇAR\".",
        .esquerda = 360, .topo = 4440, .largura = 8775, .altura = 495,
        .fonte = Texto12, .corTexto = TextoRealcado, .corFundo = TextoDeBotao});
    Label6 = Rotulo(this, {.nome = "Label6",
        .legenda = "Para iniciar um jogo, na janela principal (MENU), carregue em JOGAR e insira "
                   "o nome dos jogadores nas respectivas caixas.",
        .esquerda = 360, .topo = 3600, .largura = 9735, .altura = 855,
        .fonte = Texto12, .corTexto = TextoRealcado, .corFundo = TextoDeBotao});
    Label8 = Rotulo(this, {.nome = "Label8", .legenda = "INSTRUÇÕES do JOGO:",
        .esquerda = 360, .topo = 3000, .largura = 9375, .altura = 615,
        .fonte = Titulo12, .corTexto = TextoRealcado, .corFundo = TextoDeBotao, .titulo = true});
    Label7 = Rotulo(this, {.nome = "Label7", .legenda = "REGRAS do JOGO:",
        .esquerda = 360, .topo = 240, .largura = 9615, .altura = 615,
        .fonte = Titulo12, .corTexto = TextoRealcado, .corFundo = TextoDeBotao, .titulo = true});
    Label5 = Rotulo(this, {.nome = "Label5",
        .legenda = "Se a soma dos pontos obtidos no lançamento for 9, pontua o Jogador B.",
        .esquerda = 360, .topo = 2280, .largura = 9615, .altura = 615,
        .fonte = Texto12, .corTexto = TextoRealcado, .corFundo = TextoDeBotao});
    Label4 = Rotulo(this, {.nome = "Label4",
        .legenda = "Se a soma dos pontos obtidos no lançamento for 10, pontua o Jogador A.",
        .esquerda = 360, .topo = 1800, .largura = 9615, .altura = 615,
        .fonte = Texto12, .corTexto = TextoRealcado, .corFundo = TextoDeBotao});
    Label3 = Rotulo(this, {.nome = "Label3",
        .legenda = "Em cada jogada lançam-se os 3 dados e somam-se os pontos.",
        .esquerda = 360, .topo = 1320, .largura = 6855, .altura = 495,
        .fonte = Texto12, .corTexto = TextoRealcado, .corFundo = TextoDeBotao});
    Label2 = Rotulo(this, {.nome = "Label2",
        .legenda = "Este jogo consiste no lançamento de 3 dados por 2 jogadores "
                   "(o Jogador A e o Jogador B).",
        .esquerda = 360, .topo = 840, .largura = 10575, .altura = 495,
        .fonte = Texto12, .corTexto = TextoRealcado, .corFundo = TextoDeBotao});
    // clang-format on
    // Label2 runs 735 twips past the window's right edge.
    QuebrarNaParteVisivel(Label2);

    AoClicar(CmdMenu, [this] { CmdMenu_Click(); });
}

void JanelaIns::CmdMenu_Click() {
    Esconder(*this);
    Mostrar(Inicio());
}

}  // namespace velkaro::janelas
