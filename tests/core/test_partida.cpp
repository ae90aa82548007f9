// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "apoio.h"
#include "velkaro/formato.h"
#include "velkaro/lancamento.h"
#include "velkaro/partida.h"

using namespace velkaro;
using velkaro::teste::EsperarRegistoIgual;

namespace {

// A record as it stands after a match was played and its statistics shown.
Partida PartidaTerminada() {
    Partida p;
    p.Jogadas = 40000;
    p.VitoriasA = 32768;
    p.VitoriasB = 1200;
    p.NomeA = "Ana";
    p.NomeB = "Bruno";
    p.FreqA = 81.92;
    p.FreqB = 3.0;
    return p;
}

struct Origem {
    const char* descricao;
    Partida partida;
};

std::vector<Origem> Origens() {
    return {{"program start", Partida{}}, {"ended match", PartidaTerminada()}};
}

}  // namespace

TEST(Partida, AtProgramStartCountersAreUnsetAndShowEmpty) {
    const Partida p;
    EXPECT_FALSE(p.Jogadas.has_value());
    EXPECT_FALSE(p.VitoriasA.has_value());
    EXPECT_FALSE(p.FreqA.has_value());
    EXPECT_EQ(TextoDeValor(p.Jogadas), "");
    EXPECT_EQ(TextoDeValor(p.VitoriasA), "");
    EXPECT_EQ(TextoDeValor(p.FreqA, "."), "");
    EXPECT_EQ(TextoDeValor(p.VitoriasB), "0");
    EXPECT_EQ(TextoDeValor(p.FreqB, "."), "0");
    EXPECT_EQ(TextoDeValor(p.NomeA), "");
    EXPECT_EQ(TextoDeValor(p.NomeB), "");
}

TEST(Partida, IniciarPartidaZeroesTheCountersStoresTheNamesAndKeepsTheFrequencies) {
    // Names are kept exactly: blanks, accents, markup and the empty text.
    const std::vector<std::pair<std::string, std::string>> nomes = {
        {"Ana", "Bruno"}, {"", ""}, {"  Zé Luís ", "<b>Ção</b>"}};
    for (const auto& origem : Origens()) {
        for (const auto& [nomeA, nomeB] : nomes) {
            SCOPED_TRACE(std::string(origem.descricao) + ", names '" + nomeA + "' '" + nomeB + "'");
            Partida p = origem.partida;
            p.IniciarPartida(nomeA, nomeB);

            Partida esperado = origem.partida;
            esperado.Jogadas = 0;
            esperado.VitoriasA = 0;
            esperado.VitoriasB = 0;
            esperado.NomeA = nomeA;
            esperado.NomeB = nomeB;
            EsperarRegistoIgual(p, esperado);
            EXPECT_EQ(TextoDeValor(p.Jogadas), "0");
            EXPECT_EQ(TextoDeValor(p.VitoriasA), "0");
            EXPECT_EQ(TextoDeValor(p.VitoriasB), "0");
            EXPECT_EQ(TextoDeValor(p.NomeA), nomeA);
            EXPECT_EQ(TextoDeValor(p.NomeB), nomeB);
        }
    }
}

TEST(Partida, ZerarContagensZeroesTheCountersAndKeepsNamesAndFrequencies) {
    for (const auto& origem : Origens()) {
        SCOPED_TRACE(origem.descricao);
        Partida p = origem.partida;
        p.ZerarContagens();

        Partida esperado = origem.partida;
        esperado.Jogadas = 0;
        esperado.VitoriasA = 0;
        esperado.VitoriasB = 0;
        EsperarRegistoIgual(p, esperado);
        EXPECT_EQ(TextoDeValor(p.Jogadas), "0");
        EXPECT_EQ(TextoDeValor(p.VitoriasA), "0");
        EXPECT_EQ(TextoDeValor(p.VitoriasB), "0");
    }
}

TEST(Partida, ThrowsAfterZerarContagensCountFromZero) {
    Partida p = PartidaTerminada();
    p.ZerarContagens();
    teste::GeradorDeLista gerador({teste::RDaFace(1), teste::RDaFace(3), teste::RDaFace(6)});
    const Lancamento l = Lancar(p, gerador);
    EXPECT_EQ(l.Vencedor, Jogador::JogadorA);
    EXPECT_EQ(p.Jogadas, 1);
    EXPECT_EQ(p.VitoriasA, 1);
    EXPECT_EQ(p.VitoriasB, 0);
}
