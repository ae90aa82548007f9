#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "gerador_roteirizado.h"
#include "velkaro/partida.h"

using namespace velkaro;
using teste::EsperarRegistoIgual;
using teste::GeradorRoteirizado;
using teste::RDaFace;

namespace {

// The record a throw starts from.
struct Antes {
    const char* descricao;
    Contagem jogadas;
    Contagem vitoriasA;
    std::int16_t vitoriasB;
    const char* nomeA;
    const char* nomeB;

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
// the scorer follow from the faces alone, the leader from the counters after
// the point; Jogadas grows by one, and nothing else of the record moves.
TEST_P(TodasAsFaces, ScoreLeaderAndTextsOfEveryTriple) {
    const Antes& antes = GetParam();
    int pontosA = 0;
    int pontosB = 0;
    int recusados = 0;
    for (int d1 = 1; d1 <= 6; ++d1) {
        for (int d2 = 1; d2 <= 6; ++d2) {
            for (int d3 = 1; d3 <= 6; ++d3) {
                SCOPED_TRACE(testing::Message() << "faces " << d1 << d2 << d3);
                const Partida inicial = antes.Registo();
                Partida p = inicial;
                GeradorRoteirizado gerador({RDaFace(d1), RDaFace(d2), RDaFace(d3)});
                const Lancamento l = Lancar(p, gerador);

                EXPECT_EQ(gerador.Chamadas(), "SRSRSR");
                EXPECT_EQ(l.Faces[0], static_cast<float>(d1));
                EXPECT_EQ(l.Faces[1], static_cast<float>(d2));
                EXPECT_EQ(l.Faces[2], static_cast<float>(d3));
                const int soma = d1 + d2 + d3;
                EXPECT_EQ(l.Soma, static_cast<float>(soma));
                EXPECT_EQ(TextoDeValor(l.Soma), std::to_string(soma));

                Partida esperado = inicial;
                if (soma == 9 && inicial.VitoriasB == Partida::LimiteVitoriasB) {
                    ++recusados;
                    EXPECT_EQ(l.Falha, FalhaLancamento::LimiteVitoriasB);
                    EsperarRegistoIgual(p, inicial);
                    continue;
                }
                EXPECT_EQ(l.Falha, FalhaLancamento::Nenhuma);

                Jogador vencedor = Jogador::Nenhum;
                if (soma == 10) {
                    ++pontosA;
                    vencedor = Jogador::JogadorA;
                    esperado.VitoriasA = inicial.VitoriasA.value_or(0) + 1;
                } else if (soma == 9) {
                    ++pontosB;
                    vencedor = Jogador::JogadorB;
                    esperado.VitoriasB = static_cast<std::int16_t>(inicial.VitoriasB + 1);
                }
                esperado.Jogadas = inicial.Jogadas.value_or(0) + 1;
                EsperarRegistoIgual(p, esperado);

                const std::int64_t a = esperado.VitoriasA.value_or(0);
                const std::int64_t b = esperado.VitoriasB;
                const Jogador lider =
                    a > b ? Jogador::JogadorA : (b > a ? Jogador::JogadorB : Jogador::Nenhum);
                EXPECT_EQ(l.Vencedor, vencedor);
                EXPECT_EQ(l.TextoVencedor, NomeDe(vencedor, p, " "));
                EXPECT_EQ(l.Lider, lider);
                EXPECT_EQ(l.TextoLider, NomeDe(lider, p, "Empatados"));
            }
        }
    }
    EXPECT_EQ(pontosA, 27);
    EXPECT_EQ(pontosB + recusados, 25);
    EXPECT_EQ(recusados, antes.vitoriasB == Partida::LimiteVitoriasB ? 25 : 0);
}

// The leader cases the table must reach: a tie that a point breaks, a lead of
// one that the other player's point turns into "Empatados", unset VitoriasA
// counting as 0, empty names, and both limits.
INSTANTIATE_TEST_SUITE_P(
    Lancar, TodasAsFaces,
    testing::Values(Antes{"program start, names set", std::nullopt, std::nullopt, 0, "Ana",
                          "Bruno"},
                    Antes{"new match, empty names", 0, 0, 0, "", ""},
                    Antes{"A leads by one", 20, 5, 4, "Ana Luísa", "Bé"},
                    Antes{"B leads by one", 20, 4, 5, "Ana", "Bruno"},
                    Antes{"B leads, VitoriasA unset", 7, std::nullopt, 1, "Ana", "Bruno"},
                    Antes{"A at 32767, B one behind", 70000, 32767, 32766, "Ana", "Bruno"},
                    Antes{"B at its limit", 80000, 40000, 32767, "Ana", "Bruno"}),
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
        GeradorRoteirizado gerador({caso.r, caso.r, caso.r});
        const Lancamento l = Lancar(p, gerador);
        const auto face = static_cast<float>(caso.face);
        EXPECT_EQ(l.Faces[0], face);
        EXPECT_EQ(l.Faces[1], face);
        EXPECT_EQ(l.Faces[2], face);
        EXPECT_EQ(l.Soma, 3.0F * face);
        EXPECT_TRUE(gerador.Esgotado());
    }
}

TEST(Lancar, RefusedPointLeavesTheRecordAsItWasAndTheNextThrowsGoOn) {
    Partida p;
    p.IniciarPartida("Ana", "Bruno");
    p.Jogadas = 50000;
    p.VitoriasA = 100;
    p.VitoriasB = Partida::LimiteVitoriasB;
    p.FreqA = 1.5;
    p.FreqB = 2.25;
    const Partida antes = p;

    GeradorRoteirizado gerador({RDaFace(2), RDaFace(3), RDaFace(4),    // 9: refused
                                RDaFace(2), RDaFace(3), RDaFace(4),    // 9 again: refused
                                RDaFace(4), RDaFace(4), RDaFace(2),    // 10: counts
                                RDaFace(6), RDaFace(6), RDaFace(6)});  // 18: counts
    for (int vez = 0; vez < 2; ++vez) {
        const Lancamento recusado = Lancar(p, gerador);
        EXPECT_EQ(recusado.Falha, FalhaLancamento::LimiteVitoriasB);
        EXPECT_EQ(recusado.Faces[0], 2.0F);
        EXPECT_EQ(recusado.Faces[1], 3.0F);
        EXPECT_EQ(recusado.Faces[2], 4.0F);
        EXPECT_EQ(recusado.Soma, 9.0F);
        EsperarRegistoIgual(p, antes);
    }

    const Lancamento dez = Lancar(p, gerador);
    EXPECT_EQ(dez.Falha, FalhaLancamento::Nenhuma);
    EXPECT_EQ(dez.Vencedor, Jogador::JogadorA);
    EXPECT_EQ(dez.TextoLider, "Bruno");
    const Lancamento dezoito = Lancar(p, gerador);
    EXPECT_EQ(dezoito.Falha, FalhaLancamento::Nenhuma);
    EXPECT_EQ(dezoito.Vencedor, Jogador::Nenhum);
    EXPECT_EQ(p.Jogadas, 50002);
    EXPECT_EQ(p.VitoriasA, 101);
    EXPECT_EQ(p.VitoriasB, Partida::LimiteVitoriasB);
    EXPECT_EQ(gerador.Chamadas(), "SRSRSRSRSRSRSRSRSRSRSRSR");
}

TEST(Lancar, CountersPass32767AndReadLikeAnyOtherNumber) {
    Partida p;
    p.Jogadas = 32767;
    p.VitoriasA = 32767;
    GeradorRoteirizado gerador({RDaFace(5), RDaFace(4), RDaFace(1)});
    const Lancamento l = Lancar(p, gerador);
    EXPECT_EQ(l.Vencedor, Jogador::JogadorA);
    EXPECT_EQ(p.VitoriasA, 32768);
    EXPECT_EQ(p.Jogadas, 32768);
    EXPECT_EQ(TextoDeValor(p.VitoriasA), "32768");
    EXPECT_EQ(TextoDeValor(p.Jogadas), "32768");
}

}  // namespace
