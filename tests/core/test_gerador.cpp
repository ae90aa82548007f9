// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "velkaro/gerador.h"
#include "velkaro/lancamento.h"
#include "velkaro/partida.h"

using namespace velkaro;

namespace {

// Upper tail P(X > x) of the chi-square law with k degrees of freedom, in the
// closed forms that hold for whole k (sums of positive terms, so accurate far
// into the tail).
double CaudaQuiQuadrado(double x, int k) {
    if (k % 2 == 0) {
        double termo = std::exp(-x / 2.0);
        double soma = termo;
        for (int j = 1; j < k / 2; ++j) {
            termo *= x / (2.0 * j);
            soma += termo;
        }
        return soma;
    }
    const double raiz = std::sqrt(x);
    double termo = std::sqrt(2.0 / std::numbers::pi) * std::exp(-x / 2.0) * raiz;
    double soma = 0.0;
    for (int j = 1; j <= (k - 1) / 2; ++j) {
        soma += termo;
        termo *= x / (2.0 * j + 1.0);
    }
    return std::erfc(raiz / std::numbers::sqrt2) + soma;
}

// The x with P(X > x) = p, by bisection on the tail above.
double QuantilQuiQuadrado(double p, int k) {
    double baixo = 0.0;
    double alto = 10.0 * k + 200.0;
    for (int i = 0; i < 200; ++i) {
        const double meio = (baixo + alto) / 2.0;
        (CaudaQuiQuadrado(meio, k) > p ? baixo : alto) = meio;
    }
    return baixo;
}

// Each chi-square test below may fail a correct generator with probability
// 1e-10, so the suite as a whole flakes less than once in a billion runs.
constexpr double kAlarmeFalso = 1e-10;

TEST(QuiQuadrado, QuantilesMatchPublishedValues) {
    // Tables for 0.05 and 0.01; the 1e-10 points were computed with mpmath
    // (regularised upper incomplete gamma, 40 digits, bisection).
    const struct {
        int k;
        double p;
        double x;
    } casos[] = {{1, 0.05, 3.84146},   {2, 1e-10, 46.0517},  {15, 0.05, 24.9958},
                 {35, 0.05, 49.8018},  {35, 0.01, 57.3421},  {15, 1e-10, 79.1468},
                 {16, 1e-10, 81.2253}, {35, 1e-10, 116.7411}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "k " << c.k << ", p " << c.p);
        EXPECT_NEAR(QuantilQuiQuadrado(c.p, c.k), c.x, 1e-4);
    }
}

struct Contagens {
    std::array<std::int64_t, 19> somas{};  // by sum, 3 to 18
    std::array<std::int64_t, 36> pares{};  // (die 1, die 2)
    std::int64_t lancamentos = 0;
};

// Throws through Lancar itself, so each die is re-seeded as in the game.
Contagens Lancamentos(GeradorAleatorio& gerador, int quantos) {
    Contagens c;
    Partida p;
    p.IniciarPartida("Ana", "Bruno");
    for (int i = 0; i < quantos; ++i) {
        const Lancamento l = Lancar(p, gerador);
        const auto d1 = static_cast<int>(l.Faces[0]);
        const auto d2 = static_cast<int>(l.Faces[1]);
        const auto d3 = static_cast<int>(l.Faces[2]);
        if (d1 < 1 || d1 > 6 || d2 < 1 || d2 > 6 || d3 < 1 || d3 > 6 ||
            l.Soma != static_cast<float>(d1 + d2 + d3)) {
            ADD_FAILURE() << "throw " << i << ": " << l.Faces[0] << " " << l.Faces[1] << " "
                          << l.Faces[2] << " sum " << l.Soma;
            return c;
        }
        ++c.somas[static_cast<std::size_t>(d1 + d2 + d3)];
        ++c.pares[static_cast<std::size_t>((d1 - 1) * 6 + (d2 - 1))];
        ++c.lancamentos;
    }
    return c;
}

// Chi-square of the 16 sums against the exact law of three fair dice.
double QuiQuadradoDasSomas(const Contagens& c) {
    std::array<int, 19> maneiras{};
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            for (int d = 1; d <= 6; ++d) ++maneiras[static_cast<std::size_t>(a + b + d)];
        }
    }
    double qui = 0.0;
    for (std::size_t s = 3; s <= 18; ++s) {
        const double esperado = static_cast<double>(c.lancamentos) * maneiras[s] / 216.0;
        const double desvio = static_cast<double>(c.somas[s]) - esperado;
        qui += desvio * desvio / esperado;
    }
    return qui;
}

// Chi-square of the 36 pairs (die 1, die 2) of the same throw against uniform.
double QuiQuadradoDosPares(const Contagens& c) {
    const double esperado = static_cast<double>(c.lancamentos) / 36.0;
    double qui = 0.0;
    for (const std::int64_t n : c.pares) {
        const double desvio = static_cast<double>(n) - esperado;
        qui += desvio * desvio / esperado;
    }
    return qui;
}

constexpr int kLancamentos = 1'000'000;

TEST(GeradorDoSistema, SumsAndPairsOfDiceReSeededBeforeEveryDieAreFair) {
    GeradorDoSistema gerador;
    const Contagens c = Lancamentos(gerador, kLancamentos);
    ASSERT_EQ(c.lancamentos, kLancamentos);
    EXPECT_LT(QuiQuadradoDasSomas(c), QuantilQuiQuadrado(kAlarmeFalso, 15));
    EXPECT_LT(QuiQuadradoDosPares(c), QuantilQuiQuadrado(kAlarmeFalso, 35));
}

// A clock held still: every re-seed stirs in the same reading, as when the
// three re-seeds of a throw fall in one tick of a coarse clock.
std::uint64_t RelogioParado() {
    return 0x0123456789ABCDEFULL;
}

TEST(GeradorDoSistema, DiceStayIndependentWhenTheClockDoesNotMove) {
    // Fewer throws than above keep the sanitizer run short; a state that the
    // re-seeds tie together shows up at any count in the tens of thousands.
    constexpr int kQuantos = 400'000;
    GeradorDoSistema gerador(7, RelogioParado);
    const Contagens c = Lancamentos(gerador, kQuantos);
    ASSERT_EQ(c.lancamentos, kQuantos);
    EXPECT_LT(QuiQuadradoDasSomas(c), QuantilQuiQuadrado(kAlarmeFalso, 15));
    EXPECT_LT(QuiQuadradoDosPares(c), QuantilQuiQuadrado(kAlarmeFalso, 35));
}

// What the tests above must reject: a re-seed that replaces the whole state
// by a clock reading of coarse resolution (here whole seconds).
class SementeSubstituida final : public GeradorAleatorio {
public:
    void SemearDoRelogio() override {
        const auto segundos = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::system_clock::now().time_since_epoch());
        gerador_ = GeradorDoSistema(static_cast<std::uint64_t>(segundos.count()));
    }
    float Sortear() override { return gerador_.Sortear(); }

private:
    GeradorDoSistema gerador_{0};
};

TEST(GeradorDoSistema, PairTestRejectsAReSeedThatReplacesTheState) {
    SementeSubstituida gerador;
    const Contagens c = Lancamentos(gerador, 100'000);
    ASSERT_EQ(c.lancamentos, 100'000);
    EXPECT_GT(QuiQuadradoDosPares(c), QuantilQuiQuadrado(kAlarmeFalso, 35));
    EXPECT_GT(QuiQuadradoDasSomas(c), QuantilQuiQuadrado(kAlarmeFalso, 15));
}

TEST(GeradorDoSistema, FixedSeedGivesAFixedStream) {
    // xoshiro256** over a SplitMix64-filled state, worked out independently
    // from the published reference algorithms.
    GeradorDoSistema gerador(20261221);
    const std::uint64_t esperado[] = {0xb40ed96e2508660bULL, 0xba11d83a0e435715ULL,
                                      0x488f949ebdb4b2f6ULL, 0x3ab5f1bc7713f9d9ULL,
                                      0xecc6ee529e1ec2ebULL};
    // Sortear takes the top 24 bits of the next output.
    for (const std::uint64_t valor : esperado) {
        EXPECT_EQ(gerador.Sortear(), static_cast<float>(valor >> 40) * 0x1.0p-24F);
    }
    for (const std::uint32_t bits : {12027139U, 11968463U, 6707786U, 3893605U, 7035313U}) {
        EXPECT_EQ(gerador.Sortear(), static_cast<float>(bits) * 0x1.0p-24F);
    }
}

// The first draws after one re-seed.
std::vector<float> Sorteios(GeradorDoSistema& gerador) {
    gerador.SemearDoRelogio();
    std::vector<float> r;
    for (int i = 0; i < 4; ++i) r.push_back(gerador.Sortear());
    return r;
}

TEST(GeradorDoSistema, ReSeedStirsTheSystemClockIn) {
    GeradorDoSistema primeiro(99);
    GeradorDoSistema segundo(99);
    const std::vector<float> a = Sorteios(primeiro);
    // The second re-seed reads a later instant of the same clock.
    const std::uint64_t lido = RelogioDoSistema();
    const auto prazo = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (RelogioDoSistema() == lido && std::chrono::steady_clock::now() < prazo) {
    }
    ASSERT_NE(RelogioDoSistema(), lido) << "the system clock did not move in 5 s";
    EXPECT_NE(a, Sorteios(segundo));
}

TEST(GeradorDoSistema, ReSeedMixesTheReadingIntoWhatTheStateHeld) {
    // Same reading, different states: a re-seed that replaced the state would
    // make the two streams equal. Same state, different readings: a reading
    // that is dropped would. Same state and reading: the clock is all that
    // the re-seed adds.
    const Relogio em42 = [] { return std::uint64_t{42}; };
    const Relogio em43 = [] { return std::uint64_t{43}; };
    GeradorDoSistema primeiro(1, em42);
    GeradorDoSistema segundo(2, em42);
    GeradorDoSistema terceiro(1, em43);
    GeradorDoSistema quarto(1, em42);
    const std::vector<float> a = Sorteios(primeiro);
    EXPECT_NE(a, Sorteios(segundo));
    EXPECT_NE(a, Sorteios(terceiro));
    EXPECT_EQ(a, Sorteios(quarto));
}

TEST(GeradorDoSistema, EachProgramRunStartsFromItsOwnSeed) {
    GeradorDoSistema primeiro;
    GeradorDoSistema segundo;
    std::vector<float> a;
    std::vector<float> b;
    for (int i = 0; i < 4; ++i) {
        a.push_back(primeiro.Sortear());
        b.push_back(segundo.Sortear());
    }
    EXPECT_NE(a, b);
}

}  // namespace
