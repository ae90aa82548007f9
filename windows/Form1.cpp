// SPDX-License-Identifier: MIT
#include "Form1.h"

#include "Inicio.h"
#include "Jogo.h"
#include "acessibilidade.h"
#include "mostradas.h"
#include "nomes.h"
#include "partida_atual.h"
#include "registo.h"
#include "velkaro/formato.h"

namespace velkaro::janelas {
namespace {

constexpr Letra Negrito12{"MS Sans Serif", 12, true};
constexpr CorVB CinzentoEscuro = 0x00404040u;

}  // namespace

Moldura JanelaForm1::Desenho() {
    return {.legenda = "ESTATÍSTICAS (VELKARO)",
            .esquerda = 60,
            .topo = 450,
            .largura = 7095,
            .altura = 5250,
            .posicaoManual = false,
            .corFundo = CinzentoEscuro,
            .icone = false};
}

JanelaForm1::JanelaForm1() : Janela(Desenho()) {
    // clang-format off
    Command1 = Botao(this, {.nome = "Command1", .legenda = "MENU",
        .esquerda = 5040, .topo = 3840, .largura = 1455, .altura = 735, .fonte = Negrito8});
    Text5 = CaixaDeTexto(this, {.nome = "Text5",
        .esquerda = 5040, .topo = 2760, .largura = 1455, .altura = 375, .fonte = Negrito8,
        .nomeAcessivel = "Frequência relativa do jogador B (%)"});
    Text4 = CaixaDeTexto(this, {.nome = "Text4",
        .esquerda = 5040, .topo = 1680, .largura = 1455, .altura = 375, .fonte = Negrito8,
        .nomeAcessivel = "Frequência relativa do jogador A (%)"});
    Text3 = CaixaDeTexto(this, {.nome = "Text3",
        .esquerda = 3000, .topo = 2760, .largura = 1455, .altura = 375, .fonte = Negrito8,
        .nomeAcessivel = "Vitórias do jogador B"});
    Text2 = CaixaDeTexto(this, {.nome = "Text2",
        .esquerda = 3000, .topo = 1680, .largura = 1455, .altura = 375, .fonte = Negrito8,
        .nomeAcessivel = "Vitórias do jogador A"});
    Text1 = CaixaDeTexto(this, {.nome = "Text1",
        .esquerda = 3000, .topo = 240, .largura = 1455, .altura = 375, .fonte = Negrito8,
        .corFundo = 0x00E0E0E0u, .nomeAcessivel = "N.º de jogadas"});
    Label4 = Rotulo(this, {.nome = "Label4", .legenda = "JOGADOR  B",
        .esquerda = 360, .topo = 2880, .largura = 975, .altura = 255,
        .corTexto = Branco, .corFundo = CinzentoEscuro});
    Label3 = Rotulo(this, {.nome = "Label3", .legenda = "JOGADOR  A",
        .esquerda = 360, .topo = 1800, .largura = 975, .altura = 255,
        .corTexto = Branco, .corFundo = CinzentoEscuro});
    Label2 = Rotulo(this, {.nome = "Label2", .legenda = "VITÓRIAS:",
        .esquerda = 240, .topo = 960, .largura = 2055, .altura = 375, .fonte = Negrito12,
        .corTexto = Branco, .corFundo = CinzentoEscuro});
    Label1 = Rotulo(this, {.nome = "Label1", .legenda = "Freq. Rel. (%)",
        .esquerda = 5040, .topo = 1200, .largura = 1575, .altura = 375, .fonte = Negrito8,
        .corTexto = Branco, .corFundo = CinzentoEscuro});
    Lblja = Rotulo(this, {.nome = "Lblja",
        .esquerda = 1440, .topo = 1800, .largura = 1455, .altura = 255,
        .corTexto = Branco, .corFundo = CinzentoEscuro, .nomeAcessivel = "Nome do jogador A"});
    Lblnj = Rotulo(this, {.nome = "Lblnj", .legenda = "N.º de JOGADAS:",
        .esquerda = 240, .topo = 240, .largura = 2295, .altura = 375, .fonte = Negrito12,
        .corTexto = Branco, .corFundo = CinzentoEscuro});
    Lbljb = Rotulo(this, {.nome = "Lbljb",
        .esquerda = 1440, .topo = 2880, .largura = 1455, .altura = 255,
        .corTexto = Branco, .corFundo = CinzentoEscuro, .nomeAcessivel = "Nome do jogador B"});
    Lblnvit = Rotulo(this, {.nome = "Lblnvit", .legenda = "N.º:",
        .esquerda = 3000, .topo = 1200, .largura = 1335, .altura = 255,
        .fonte = Letra{"MS Sans Serif", 9.75, true}, .corTexto = Branco, .corFundo = CinzentoEscuro});
    // clang-format on
    // The boxes are tab stops, so that the keyboard reaches each value again
    // after the statistics were said; what the layout switches off is the
    // selection kept visible without the focus. The window opens on MENU,
    // where the match goes on, and Tab goes on to the boxes.
    OrdemDeTabulacao({Text1, Text2, Text3, Text4, Text5, Command1});
    FocoAoMostrar(Command1);
    // Each box by its row's label, then its column's.
    Rotular(Text1, {Lblnj});
    Rotular(Text2, {Label3, Lblja, Lblnvit});
    Rotular(Text3, {Label4, Lbljb, Lblnvit});
    Rotular(Text4, {Label3, Lblja, Label1});
    Rotular(Text5, {Label4, Lbljb, Label1});

    AoClicar(Command1, [this] { Command1_Click(); });
}

void JanelaForm1::Carregar() {
    MostrarContagens(APartida());
    MostrarFrequencias(APartida());
}

void JanelaForm1::MostrarNomes(const Partida& partida) {
    DefinirLegendaComNome(Lblja, QStringLiteral("("), TextoDeValor(partida.NomeA),
                          QStringLiteral(")"));
    DefinirLegendaComNome(Lbljb, QStringLiteral("("), TextoDeValor(partida.NomeB),
                          QStringLiteral(")"));
    // A reader names a box by its first label only (AT-SPI's readers take one
    // labelled-by relation): the description says the rest, the player's
    // name included.
    const auto descrever = [](QLineEdit* caixa, const Texto& nome) {
        const QString dito = NomeDito(nome);
        caixa->setAccessibleDescription(dito.isEmpty() ? caixa->accessibleName()
                                                       : caixa->accessibleName() + QStringLiteral(", ") + dito);
    };
    descrever(Text2, TextoDeValor(partida.NomeA));
    descrever(Text4, TextoDeValor(partida.NomeA));
    descrever(Text3, TextoDeValor(partida.NomeB));
    descrever(Text5, TextoDeValor(partida.NomeB));
}

void JanelaForm1::MostrarContagens(const Partida& partida) {
    DefinirTexto(Text1, Q(TextoDeValor(partida.Jogadas)));
    DefinirTexto(Text2, Q(TextoDeValor(partida.VitoriasA)));
    DefinirTexto(Text3, Q(TextoDeValor(partida.VitoriasB)));
}

void JanelaForm1::MostrarFrequencias(const Partida& partida) {
    DefinirTexto(Text4, Q(TextoDeValor(partida.FreqA, SeparadorDecimal())));
    DefinirTexto(Text5, Q(TextoDeValor(partida.FreqB, SeparadorDecimal())));
}

void JanelaForm1::AnunciarResultados(const Partida& partida) {
    const auto jogador = [](const QString& quem, const Texto& nome, const QLineEdit* vitorias,
                            const QLineEdit* frequencia) {
        const QString dito = NomeDito(nome);
        return QStringLiteral("%1%2, vitórias: %3, frequência relativa: %4 %.")
            .arg(quem, dito.isEmpty() ? QString() : QStringLiteral(", ") + dito, vitorias->text(),
                 frequencia->text());
    };
    Anunciar(*this, QStringLiteral("N.º de jogadas: %1. ").arg(Text1->text()) +
                        jogador(QStringLiteral("Jogador A"), TextoDeValor(partida.NomeA), Text2, Text4) +
                        QStringLiteral(" ") +
                        jogador(QStringLiteral("Jogador B"), TextoDeValor(partida.NomeB), Text3, Text5));
}

void JanelaForm1::Limpar() {
    for (QLineEdit* caixa : {Text1, Text2, Text3, Text4, Text5}) DefinirTexto(caixa, QString());
}

void JanelaForm1::Command1_Click() {
    Esconder(Jogo());
    Esconder(*this);
    Mostrar(Inicio());
    Limpar();
    APartida().ZerarContagens();
}

}  // namespace velkaro::janelas
