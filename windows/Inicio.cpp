// SPDX-License-Identifier: MIT
#include "Inicio.h"

#include "Ins.h"
#include "Jogo.h"
#include "dialogos.h"
#include "mostradas.h"
#include "partida_atual.h"
#include "registo.h"
#include "sair.h"
#include "velkaro/recursos.h"

namespace velkaro::janelas {

Moldura JanelaInicio::Desenho() {
    return {.legenda = "VELKARO",
            .esquerda = 3945,
            .topo = 2370,
            .largura = 6750,
            .altura = 5385,
            .corFundo = Menu,
            .fundo = recursos::FundoInicio,
            .nomeAcessivel = "VELKARO — menu principal"};
}

JanelaInicio::JanelaInicio() : Janela(Desenho()) {
    // clang-format off
    LblJogo = Rotulo(this, {.nome = "LblJogo", .legenda = "JOGO DE DADOS ",
        .esquerda = 120, .topo = 0, .largura = 6615, .altura = 615,
        .fonte = Letra{"Poor Richard", 21.75, false}, .corTexto = Realce, .corFundo = Menu,
        .transparente = true});
    CmdJogar = Botao(this, {.nome = "CmdJogar", .legenda = "JOGAR",
        .esquerda = 2160, .topo = 1560, .largura = 2535, .altura = 615, .fonte = Negrito8,
        .dica = "Iniciar um novo jogo."});
    CmdIns = Botao(this, {.nome = "CmdIns", .legenda = "REGRAS / INSTRUÇÕES",
        .esquerda = 2160, .topo = 2280, .largura = 2535, .altura = 615, .fonte = Negrito8,
        .dica = "Instruções do jogo."});
    CmdSair = Botao(this, {.nome = "CmdSair", .legenda = "SAIR",
        .esquerda = 2160, .topo = 3000, .largura = 2535, .altura = 615, .fonte = Negrito8,
        .dica = "Sair do jogo."});
    Label1 = Rotulo(this, {.nome = "Label1", .legenda = "Autor: equipa VELKARO",
        .esquerda = 120, .topo = 4680, .largura = 1935, .altura = 255,
        .corTexto = Branco, .corFundo = Preto});
    Label2 = Rotulo(this, {.nome = "Label2", .legenda = "Curso de Programação de Sistemas",
        .esquerda = 120, .topo = 4920, .largura = 3615, .altura = 255,
        .corTexto = Branco, .corFundo = Preto});
    Label3 = Rotulo(this, {.nome = "Label3", .legenda = "Escola Secundária de Velkaro, 2026/2027",
        .esquerda = 120, .topo = 5160, .largura = 3735, .altura = 255,
        .corTexto = Branco, .corFundo = Preto});
    // clang-format on
    OrdemDeTabulacao({CmdJogar, CmdIns, CmdSair});

    AoClicar(CmdJogar, [this] { CmdJogar_Click(); });
    AoClicar(CmdIns, [this] { CmdIns_Click(); });
    AoClicar(CmdSair, [this] { CmdSair_Click(); });
}

void JanelaInicio::DefinirModo(const QString& legenda) {
    DefinirLegenda(CmdJogar, legenda);
    CmdJogar->setToolTip(legenda == QStringLiteral("JOGAR")
                             ? QStringLiteral("Iniciar um novo jogo.")
                             : QStringLiteral("Continuar o jogo em curso."));
}

void JanelaInicio::CmdJogar_Click() {
    if (Legenda(CmdJogar) == QStringLiteral("JOGAR")) {
        Jogo().LimparResultados();
        const QString nomeA = CaixaDeEntrada(QStringLiteral("Nome do Jogador A:"), "VELKARO");
        const QString nomeB = CaixaDeEntrada(QStringLiteral("Nome do Jogador B:"), "VELKARO");
        // Zeroes the counters too; no window shows them while the dialogs are open.
        APartida().IniciarPartida(U8(nomeA), U8(nomeB));
        Jogo().MostrarJogadores(APartida());
    }
    Esconder(*this);
    Mostrar(Jogo());
}

void JanelaInicio::CmdIns_Click() {
    Esconder(*this);
    Mostrar(Ins());
}

void JanelaInicio::CmdSair_Click() {
    TerminarPrograma();
}

}  // namespace velkaro::janelas
