// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "apoio.h"
#include "velkaro/formato.h"
#include "velkaro/lancamento.h"
#include "velkaro/partida.h"

using namespace velkaro;
using teste::EsperarRegistoIgual;
using teste::GeradorDeLista;
using teste::RDaFace;

namespace {

// The record a throw starts from.
struct Antes {
    const char* descricao;
    Contagem jogadas;
    Contagem vitoriasA;
    std::int64_t vitoriasB;
    const char* nomeA;
    const char* nomeB;
    // The leader after a point for A, after a point for B, after no point.
    Jogador liderSeA;
    Jogador liderSeB;
    Jogador liderSemPonto;

    Partida Registo() const {
        Partida p;
        p.Jogadas = jogadas;
        p.VitoriasA = vitoriasA;
        p.VitoriasB = vitoriasB;
        p.NomeA = nomeA;
        p.NomeB = nomeB;
        p.FreqA = 12.5;
        p.FreqB = 33.33;
        return p;
    }
};

void PrintTo(const Antes& antes, std::ostream* os) {
    *os << antes.descricao;
}

std::string NomeDe(Jogador jogador, const Partida& p, const char* nenhum) {
    switch (jogador) {
        case Jogador::JogadorA:
            return p.NomeA;
        case Jogador::JogadorB:
            return p.NomeB;
        case Jogador::Nenhum:
            break;
    }
    return nenhum;
}

class TodasAsFaces : public testing::TestWithParam<Antes> {};

// Every ordered triple of faces, thrown from each starting record: the sum and
// the scorer follow from the faces alone, the leader from the record's row;
// Jogadas grows by one, and nothing else of the record moves.
TEST_P(TodasAsFaces, ScoreLeaderAndTextsOfEveryTriple) {
    const Antes& antes = GetParam();
    int pontosA = 0;
    int pontosB = 0;
    for (int d1 = 1; d1 <= 6; ++d1) {
        for (int d2 = 1; d2 <= 6; ++d2) {
            for (int d3 = 1; d3 <= 6; ++d3) {
                SCOPED_TRACE(testing::Message() << "faces " << d1 << d2 << d3);
                const Partida inicial = antes.Registo();
                Partida p = inicial;
                GeradorDeLista gerador({RDaFace(d1), RDaFace(d2), RDaFace(d3)});
                const Lancamento l = Lancar(p, gerador);

                EXPECT_EQ(gerador.Chamadas(), "SRSRSR");
                EXPECT_EQ(l.Faces[0], static_cast<float>(d1));
                EXPECT_EQ(l.Faces[1], static_cast<float>(d2));
                EXPECT_EQ(l.Faces[2], static_cast<float>(d3));
                const int soma = d1 + d2 + d3;
                EXPECT_EQ(l.Soma, static_cast<float>(soma));
                EXPECT_EQ(TextoDeValor(l.Soma), std::to_string(soma));

                Partida esperado = inicial;
                Jogador vencedor = Jogador::Nenhum;
                Jogador lider = antes.liderSemPonto;
                if (soma == 10) {
                    ++pontosA;
                    vencedor = Jogador::JogadorA;
                    lider = antes.liderSeA;
                    esperado.VitoriasA = inicial.VitoriasA.value_or(0) + 1;
                } else if (soma == 9) {
                    ++pontosB;
                    vencedor = Jogador::JogadorB;
                    lider = antes.liderSeB;
                    esperado.VitoriasB = inicial.VitoriasB + 1;
                }
                esperado.Jogadas = inicial.Jogadas.value_or(0) + 1;
                EsperarRegistoIgual(p, esperado);

                EXPECT_EQ(l.Vencedor, vencedor);
                EXPECT_EQ(l.TextoVencedor, NomeDe(vencedor, p, " "));
                EXPECT_EQ(l.Lider, lider);
                EXPECT_EQ(l.TextoLider, NomeDe(lider, p, "Empatados"));
            }
        }
    }
    EXPECT_EQ(pontosA, 27);
    EXPECT_EQ(pontosB, 25);
}

// The leader cases the table must reach: a tie that a point breaks, a lead of
// one that the other player's point turns into "Empatados", unset VitoriasA
// counting as 0, empty names, and both counters at 32767.
constexpr Jogador A = Jogador::JogadorA;
constexpr Jogador B = Jogador::JogadorB;
constexpr Jogador Empate = Jogador::Nenhum;
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lancar, TodasAsFaces,
    testing::Values(
        //    record                       Jogadas       A             B      names            leader if A, B, none
        Antes{"program start, names set",  std::nullopt, std::nullopt, 0,     "Ana", "Bruno",  A, B, Empate},
        Antes{"new match, empty names",    0,            0,            0,     "", "",          A, B, Empate},
        Antes{"A leads by one",            20,           5,            4,     "Ana Luísa", "Bé", A, Empate, A},
        Antes{"B leads by one",            20,           4,            5,     "Ana", "Bruno",  Empate, B, B},
        Antes{"B leads, VitoriasA unset",  7,            std::nullopt, 1,     "Ana", "Bruno",  Empate, B, B},
        Antes{"A at 32767, B one behind",  70000,        32767,        32766, "Ana", "Bruno",  A, Empate, A},
        Antes{"B at 32767, A ahead",       80000,        40000,        32767, "Ana", "Bruno",  A, A, A}),
    // clang-format on
    [](const testing::TestParamInfo<Antes>& dados) {
        return "Record" + std::to_string(dados.index);
    });

TEST(Lancar, FaceComesFromTheWholePartOfRTimesSix) {
    // The float nearest each k/6 and its neighbour below, checked with exact
    // rational arithmetic, plus both ends of [0, 1). A product rounded to float
    // would turn 0x1.aaaaaap-1 (face 5) into face 6.
    const struct {
        float r;
        int face;
    } casos[] = {
        {0.0F, 1},           {0x1.555554p-3F, 1}, {0x1.555556p-3F, 2},
        {0x1.555554p-2F, 2}, {0x1.555556p-2F, 3}, {0x1.fffffep-2F, 3},
        {0x1.0p-1F, 4},      {0x1.555554p-1F, 4}, {0x1.555556p-1F, 5},
        {0x1.aaaaaap-1F, 5}, {0x1.aaaaacp-1F, 6}, {std::nextafter(1.0F, 0.0F), 6},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << "r = " << std::hexfloat << caso.r);
        Partida p;
        GeradorDeLista gerador({caso.r, caso.r, caso.r});
        const Lancamento l = Lancar(p, gerador);
        const auto face = static_cast<float>(caso.face);
        EXPECT_EQ(l.Faces[0], face);
        EXPECT_EQ(l.Faces[1], face);
        EXPECT_EQ(l.Faces[2], face);
        EXPECT_EQ(l.Soma, 3.0F * face);
        EXPECT_TRUE(gerador.Esgotado());
    }
}

TEST(Lancar, CountersPass32767AndReadLikeAnyOtherNumber) {
    const struct {
        int d1, d2, d3;
        Jogador vencedor;
        const char* textoA;
        const char* textoB;
    } casos[] = {{5, 4, 1, Jogador::JogadorA, "32768", "32767"},
                 {5, 3, 1, Jogador::JogadorB, "32767", "32768"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.textoA);
        Partida p;
        p.IniciarPartida("Ana", "Bruno");
        p.Jogadas = 65535;
        p.VitoriasA = 32767;
        p.VitoriasB = 32767;
        GeradorDeLista gerador({RDaFace(caso.d1), RDaFace(caso.d2), RDaFace(caso.d3)});
        const Lancamento l = Lancar(p, gerador);
        EXPECT_EQ(l.Vencedor, caso.vencedor);
        EXPECT_EQ(l.Lider, caso.vencedor);
        EXPECT_EQ(TextoDeValor(p.VitoriasA), caso.textoA);
        EXPECT_EQ(TextoDeValor(p.VitoriasB), caso.textoB);
        EXPECT_EQ(TextoDeValor(p.Jogadas), "65536");
    }
}

TEST(Lancar, TextsStayValidWhenTheRecordChangesAndShareTheNamesBuffers) {
    Partida p;
    p.IniciarPartida(std::string(40, 'a'), std::string(100'000, 'b'));
    GeradorDeLista gerador({RDaFace(2), RDaFace(3), RDaFace(4)});  // 9: B scores and leads
    const Lancamento l = Lancar(p, gerador);
    // No copy of the bytes: the throw's cost does not grow with the names.
    EXPECT_EQ(&l.TextoVencedor.str(), &p.NomeB.str());
    EXPECT_EQ(&l.TextoLider.str(), &p.NomeB.str());

    p.IniciarPartida("Carla", "Duarte");
    EXPECT_EQ(l.TextoVencedor, std::string(100'000, 'b'));
    EXPECT_EQ(l.TextoLider, std::string(100'000, 'b'));
}

}  // namespace
