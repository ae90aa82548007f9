// SPDX-License-Identifier: MIT
#include "Jogo.h"

#include <QStringList>

#include "Form1.h"
#include "Inicio.h"
#include "acessibilidade.h"
#include "dialogos.h"
#include "mostradas.h"
#include "nomes.h"
#include "partida_atual.h"
#include "registo.h"
#include "velkaro/estatisticas.h"
#include "velkaro/formato.h"
#include "velkaro/lancamento.h"
#include "velkaro/recursos.h"

namespace velkaro::janelas {
namespace {

constexpr Letra Resultado{"MS Sans Serif", 13.5, false};
constexpr Letra Pontos{"Script MT Bold", 24, true};
constexpr CorVB Verde = 0x0000FF00u;
constexpr CorVB Cinzento = 0x00808080u;

// A player as a screen reader says them: the name, or which player it is
// when the name is blank.
QString Dito(Jogador jogador, const Texto& texto) {
    if (jogador == Jogador::Nenhum) return Q(texto);  // "Empatados"
    const QString nome = NomeDito(texto);
    if (!nome.isEmpty()) return nome;
    return jogador == Jogador::JogadorA ? QStringLiteral("jogador A") : QStringLiteral("jogador B");
}

// The throw in the order the window is read: the dice, the total, the winner
// and the leader.
QString Relato(const std::array<CaixaDeImagem*, 3>& dados, const Lancamento& lancamento) {
    QStringList faces;
    for (const CaixaDeImagem* dado : dados) faces << dado->accessibleName();
    const QString vencedor = lancamento.Vencedor == Jogador::Nenhum
                                 ? QStringLiteral("nenhum")
                                 : Dito(lancamento.Vencedor, lancamento.TextoVencedor);
    return QStringLiteral("%1. Total: %2. Vencedor: %3. A ganhar: %4.")
        .arg(faces.join(QStringLiteral(", ")), Q(TextoDeValor(lancamento.Soma)), vencedor,
             Dito(lancamento.Lider, lancamento.TextoLider));
}

}  // namespace

Moldura JanelaJogo::Desenho() {
    return {.legenda = "VELKARO",
            .esquerda = 2595,
            .topo = 1605,
            .largura = 9555,
            .altura = 7410,
            .corFundo = TextoDeMenu,
            .fundo = recursos::FundoJogo,
            .nomeAcessivel = "VELKARO — jogo"};
}

JanelaJogo::JanelaJogo() : Janela(Desenho()) {
    // clang-format off
    LblJog1 = Rotulo(this, {.nome = "LblJog1", .legenda = "JOGADOR A:",
        .esquerda = 120, .topo = 1800, .largura = 3135, .altura = 375,
        .fonte = Letra{"@Arial Unicode MS", 9.75, true}, .corTexto = TextoRealcado, .corFundo = Realce,
        .borda = true, .nomeAcessivel = "Nome do jogador A"});
    CmdGerar1 = Botao(this, {.nome = "CmdGerar1", .legenda = "LANÇAR",
        .esquerda = 3600, .topo = 2520, .largura = 1215, .altura = 1095, .fonte = Negrito8,
        .dica = "Carregue para lançar os dados."});
    TxtPont = CaixaDeTexto(this, {.nome = "TxtPont",
        .esquerda = 120, .topo = 2160, .largura = 3135, .altura = 735,
        .fonte = Pontos, .corTexto = Verde, .corFundo = Cinzento,
        .dica = "Pontuação do jogador A.", .alinhamento = Alinhamento::Centro,
        .nomeAcessivel = "Pontuação do jogador A"});
    LblJog2 = Rotulo(this, {.nome = "LblJog2", .legenda = "JOGADOR B:",
        .esquerda = 120, .topo = 3120, .largura = 3135, .altura = 375,
        .fonte = Letra{"@Arial Unicode MS", 9.75, true}, .corTexto = TextoRealcado, .corFundo = Realce,
        .borda = true, .nomeAcessivel = "Nome do jogador B"});
    TxtPont2 = CaixaDeTexto(this, {.nome = "TxtPont2",
        .esquerda = 120, .topo = 3480, .largura = 3135, .altura = 735,
        .fonte = Pontos, .corTexto = Verde, .corFundo = AreaDeTrabalho,
        .dica = "Pontuação do jogador B.", .alinhamento = Alinhamento::Centro,
        .nomeAcessivel = "Pontuação do jogador B"});
    LblSoma = Rotulo(this, {.nome = "LblSoma", .legenda = "TOTAL:",
        .esquerda = 5040, .topo = 120, .largura = 2055, .altura = 495,
        .fonte = Letra{"Arial Unicode MS", 12, true}, .corTexto = TextoRealcado, .corFundo = Realce,
        .alinhamento = Alinhamento::Centro, .borda = true});
    txtSoma = CaixaDeTexto(this, {.nome = "txtSoma",
        .esquerda = 5040, .topo = 600, .largura = 2055, .altura = 615,
        .fonte = Resultado, .corTexto = Branco, .corFundo = AreaDeTrabalho,
        .dica = "Soma do valor dos dados lançados.", .alinhamento = Alinhamento::Centro,
        .nomeAcessivel = "Total"});
    LblVencedor = Rotulo(this, {.nome = "LblVencedor", .legenda = "VENCEDOR:",
        .esquerda = 7320, .topo = 120, .largura = 2055, .altura = 495,
        .fonte = Letra{"@Arial Unicode MS", 12, true}, .corTexto = TextoRealcado, .corFundo = Realce,
        .alinhamento = Alinhamento::Centro, .borda = true});
    TxtVencedor = CaixaDeTexto(this, {.nome = "TxtVencedor",
        .esquerda = 7320, .topo = 600, .largura = 2055, .altura = 615,
        .fonte = Resultado, .corTexto = Branco, .corFundo = AreaDeTrabalho,
        .dica = "Jogador que ganhou nesta ronda de lançamentos.", .alinhamento = Alinhamento::Centro,
        .nomeAcessivel = "Vencedor"});
    LblGanhar = Rotulo(this, {.nome = "LblGanhar", .legenda = "A GANHAR:",
        .esquerda = 5040, .topo = 2520, .largura = 4335, .altura = 375,
        .fonte = Letra{"@Arial Unicode MS", 12, true}, .corTexto = TextoRealcado, .corFundo = Realce,
        .alinhamento = Alinhamento::Centro, .borda = true});
    TxtGanhar = CaixaDeTexto(this, {.nome = "TxtGanhar",
        .esquerda = 5040, .topo = 3000, .largura = 4335, .altura = 615,
        .fonte = Resultado, .corTexto = Branco, .corFundo = AreaDeTrabalho,
        .dica = "Vencedor corrente.", .alinhamento = Alinhamento::Centro,
        .nomeAcessivel = "A ganhar"});
    CmdMenu = Botao(this, {.nome = "CmdMenu", .legenda = "MENU",
        .esquerda = 3600, .topo = 4440, .largura = 1215, .altura = 1095, .fonte = Negrito8,
        .dica = "Carregue para aceder ao menu."});
    Picture1 = CaixaDeImagemVazia(this, {.nome = "Picture1",
        .esquerda = 120, .topo = 120, .largura = 975, .altura = 1095, .nomeAcessivel = "Dado 1"});
    Picture2 = CaixaDeImagemVazia(this, {.nome = "Picture2",
        .esquerda = 1200, .topo = 120, .largura = 975, .altura = 1095, .nomeAcessivel = "Dado 2"});
    Picture3 = CaixaDeImagemVazia(this, {.nome = "Picture3",
        .esquerda = 2280, .topo = 120, .largura = 975, .altura = 1095, .nomeAcessivel = "Dado 3"});
    CmdTer = Botao(this, {.nome = "CmdTer", .legenda = "TERMINAR",
        .esquerda = 3600, .topo = 5880, .largura = 1215, .altura = 1095, .fonte = Negrito8});
    Image1 = Imagem(this, {.nome = "Image1",
        .esquerda = 5280, .topo = 3120, .largura = 3855, .altura = 4035,
        .nomeAcessivel = "Dados e fichas de casino"},
        recursos::Decoracao, Esticar::Sim, Visivel::Sim);
    constexpr std::array<std::array<int, 2>, 6> LugaresDeImage2 = {{
        {480, 4440}, {720, 5880}, {1440, 4800}, {2640, 4800}, {2040, 6000}, {3360, 6120}}};
    for (std::size_t i = 0; i < Image2.size(); ++i) {
        Image2[i] = Imagem(this, {.nome = "Image2",
            .esquerda = LugaresDeImage2[i][0], .topo = LugaresDeImage2[i][1],
            .largura = 975, .altura = 1005},
            recursos::FacesDoDado[i], Esticar::Nao, Visivel::Nao);
        // The array's index, as the layout numbers its elements.
        Image2[i]->setProperty("indice", static_cast<int>(i));
    }
    // clang-format on
    // LANÇAR and MENU say what they do in their tooltips; TERMINAR has none.
    CmdTer->setAccessibleDescription(
        QStringLiteral("Carregue para terminar o jogo e ver as estatísticas."));
    OrdemDeTabulacao(
        {CmdGerar1, TxtPont, TxtPont2, txtSoma, TxtVencedor, TxtGanhar, CmdMenu, CmdTer});
    Rotular(TxtPont, {LblJog1});
    Rotular(TxtPont2, {LblJog2});
    Rotular(txtSoma, {LblSoma});
    Rotular(TxtVencedor, {LblVencedor});
    Rotular(TxtGanhar, {LblGanhar});

    AoClicar(CmdGerar1, [this] { CmdGerar1_Click(); });
    AoClicar(CmdMenu, [this] { CmdMenu_Click(); });
    AoClicar(CmdTer, [this] { CmdTer_Click(); });
}

void JanelaJogo::Carregar() {
    Esconder(*this);
    Mostrar(Inicio());
    DefinirLegendaComNome(LblJog1, {}, TextoDeValor(APartida().NomeA));
    DefinirLegendaComNome(LblJog2, {}, TextoDeValor(APartida().NomeB));
}

void JanelaJogo::LimparResultados() {
    for (QLineEdit* caixa : {TxtPont, TxtPont2, txtSoma, TxtVencedor, TxtGanhar})
        DefinirTexto(caixa, QString());
    Anunciar(*this, QString());  // the last throw's announcement is gone with its boxes
}

void JanelaJogo::MostrarJogadores(const Partida& partida) {
    DefinirLegendaComNome(LblJog1, QStringLiteral("JOGADOR A:  "), TextoDeValor(partida.NomeA));
    DefinirLegendaComNome(LblJog2, QStringLiteral("JOGADOR B:  "), TextoDeValor(partida.NomeB));
}

void JanelaJogo::CmdGerar1_Click() {
    Partida& partida = APartida();
    const Lancamento lancamento = Lancar(partida, OGerador());

    const std::array<CaixaDeImagem*, 3> dados = {Picture1, Picture2, Picture3};
    for (std::size_t i = 0; i < dados.size(); ++i) {
        const float face = lancamento.Faces[i];
        CopiarImagem(Image2.at(static_cast<std::size_t>(face) - 1), dados[i]);
        DefinirNomeAcessivel(dados[i],
                             QStringLiteral("Dado %1: %2").arg(i + 1).arg(Q(TextoDeValor(face))));
    }
    DefinirTexto(txtSoma, Q(TextoDeValor(lancamento.Soma)));

    switch (lancamento.Vencedor) {
        case Jogador::JogadorA:
            DefinirTexto(TxtPont, Q(TextoDeValor(partida.VitoriasA)));
            MostrarNome(TxtVencedor, lancamento.TextoVencedor);
            break;
        case Jogador::JogadorB:
            DefinirTexto(TxtPont2, Q(TextoDeValor(partida.VitoriasB)));
            MostrarNome(TxtVencedor, lancamento.TextoVencedor);
            break;
        case Jogador::Nenhum:
            DefinirTexto(TxtVencedor, Q(lancamento.TextoVencedor));  // " ", not a name
            break;
    }
    if (lancamento.Lider == Jogador::Nenhum) {
        DefinirTexto(TxtGanhar, Q(lancamento.TextoLider));  // "Empatados", not a name
    } else {
        MostrarNome(TxtGanhar, lancamento.TextoLider);
    }
    // Assistive technologies heard of each control that changed; a screen
    // reader says the whole throw, also what repeats, without the focus moving.
    Anunciar(*this, Relato(dados, lancamento));
}

void JanelaJogo::CmdMenu_Click() {
    Esconder(*this);
    Mostrar(Inicio());
    Inicio().DefinirModo(QStringLiteral("CONTINUAR"));
}

void JanelaJogo::CmdTer_Click() {
    Partida& partida = APartida();
    if (partida.Jogadas.value_or(0) == 0) {
        CaixaDeMensagem(QStringLiteral("Não houve nenhuma jogada."));
        Esconder(*this);
        Mostrar(Inicio());
        return;
    }
    // The run's first Form1() creates and loads the statistics window before
    // the names are set.
    LimparResultados();
    Inicio().DefinirModo(QStringLiteral("JOGAR"));
    Form1().MostrarNomes(partida);
    Form1().AbrirSobre(*this);
    Mostrar(Form1());
    Form1().MostrarContagens(partida);
    (void)CalcularEstatisticas(partida);  // true: there were plays
    Form1().MostrarFrequencias(partida);
    Form1().AnunciarResultados(partida);
}

}  // namespace velkaro::janelas
