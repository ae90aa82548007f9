// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "apoio.h"
#include "velkaro/estatisticas.h"
#include "velkaro/formato.h"
#include "velkaro/partida.h"

using namespace velkaro;
using teste::EsperarRegistoIgual;

namespace {

std::string ComVirgula(std::string texto) {
    for (char& c : texto) {
        if (c == '.') c = ',';
    }
    return texto;
}

struct Caso {
    Contagem vitoriasA;
    std::int64_t vitoriasB;
    std::int64_t jogadas;
    double freqA;
    double freqB;
    const char* textoA;
    const char* textoB;
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << "A " << (c.vitoriasA ? std::to_string(*c.vitoriasA) : "unset") << ", B " << c.vitoriasB
        << " in " << c.jogadas;
}

class Estatisticas : public testing::TestWithParam<Caso> {};

TEST_P(Estatisticas, FrequenciesRoundToHundredthsWithHalvesAwayFromZero) {
    const Caso& caso = GetParam();
    Partida p;
    p.IniciarPartida("Ana", "Bruno");
    p.Jogadas = caso.jogadas;
    p.VitoriasA = caso.vitoriasA;
    p.VitoriasB = caso.vitoriasB;
    Partida esperado = p;

    ASSERT_TRUE(CalcularEstatisticas(p));
    esperado.FreqA = caso.freqA;
    esperado.FreqB = caso.freqB;
    EsperarRegistoIgual(p, esperado);  // the counters stay as they were
    EXPECT_EQ(TextoDeValor(p.FreqA, "."), caso.textoA);
    EXPECT_EQ(TextoDeValor(p.FreqB, "."), caso.textoB);
    EXPECT_EQ(TextoDeValor(p.FreqA, ","), ComVirgula(caso.textoA));
    EXPECT_EQ(TextoDeValor(p.FreqB, ","), ComVirgula(caso.textoB));

    // A second run without a throw in between gives the same values.
    ASSERT_TRUE(CalcularEstatisticas(p));
    EsperarRegistoIgual(p, esperado);
}

// Expected values are the exact quotients rounded by hand. The halfway cases
// (3.125, 0.625, 1.005, 14.375, 25.625, 0.225, 0.005, 0.995) are the ones
// that a round-half-even would change; the sweep below finds those that a
// double quotient rounds the wrong way.
INSTANTIATE_TEST_SUITE_P(
    CalcularEstatisticas, Estatisticas,
    testing::Values(
        Caso{1, 0, 3, 33.33, 0.0, "33.33", "0"}, Caso{2, 1, 3, 66.67, 33.33, "66.67", "33.33"},
        Caso{1, 1, 7, 14.29, 14.29, "14.29", "14.29"}, Caso{1, 3, 8, 12.5, 37.5, "12.5", "37.5"},
        Caso{0, 0, 5, 0.0, 0.0, "0", "0"},  // every throw for nobody
        Caso{5, 0, 5, 100.0, 0.0, "100", "0"}, Caso{0, 5, 5, 0.0, 100.0, "0", "100"},
        Caso{std::nullopt, 2, 4, 0.0, 50.0, "0", "50"},  // unset VitoriasA is 0
        Caso{1, 1, 32, 3.13, 3.13, "3.13", "3.13"}, Caso{1, 1, 160, 0.63, 0.63, "0.63", "0.63"},
        Caso{201, 201, 20000, 1.01, 1.01, "1.01", "1.01"},
        Caso{23, 41, 160, 14.38, 25.63, "14.38", "25.63"}, Caso{9, 0, 4000, 0.23, 0.0, "0.23", "0"},
        Caso{1, 199, 20000, 0.01, 1.0, "0.01", "1"},
        Caso{1, 3, 40000, 0.0, 0.01, "0", "0.01"},  // 0.0025 and 0.0075
        Caso{32768, 16384, 65536, 50.0, 25.0, "50", "25"},
        Caso{40000, 32767, 100000, 40.0, 32.77, "40", "32.77"},
        Caso{1, 40000, 100000, 0.0, 40.0, "0", "40"}));

// Every pair of wins and plays up to a bound, against exact rational
// arithmetic: wins / plays * 100 is q hundredths and r / plays of one more;
// a half or more rounds up. Its text is the hundredths' digits with the
// zeros after the point dropped.
TEST(CalcularEstatisticas, EveryPairUpTo1200PlaysRoundsLikeExactArithmetic) {
    const auto texto = [](std::int64_t centesimas) {
        std::string t = std::to_string(centesimas / 100);
        const std::int64_t resto = centesimas % 100;
        if (resto != 0) {
            t += '.';
            t += static_cast<char>('0' + resto / 10);
            if (resto % 10 != 0) t += static_cast<char>('0' + resto % 10);
        }
        return t;
    };
    int errados = 0;
    for (std::int64_t jogadas = 1; jogadas <= 1200; ++jogadas) {
        for (std::int64_t vitorias = 0; vitorias <= jogadas; ++vitorias) {
            Partida p;
            p.Jogadas = jogadas;
            p.VitoriasA = vitorias;
            p.VitoriasB = jogadas - vitorias;
            ASSERT_TRUE(CalcularEstatisticas(p));
            for (const auto& [freq, ganhas] : {std::pair{p.FreqA.value_or(-1), vitorias},
                                               std::pair{p.FreqB, jogadas - vitorias}}) {
                const std::int64_t q = ganhas * 10000 / jogadas;
                const std::int64_t r = ganhas * 10000 % jogadas;
                const std::string esperado = texto(2 * r >= jogadas ? q + 1 : q);
                const std::string visto = TextoDeValor(freq, ".");
                if (visto != esperado && ++errados <= 5) {
                    ADD_FAILURE() << ganhas << " wins in " << jogadas << " plays show " << visto
                                  << ", not " << esperado;
                }
            }
        }
    }
    EXPECT_EQ(errados, 0);
}

TEST(CalcularEstatisticas, WithoutPlaysChangesNothing) {
    Partida inicio;  // Jogadas unset
    Partida zerada;
    zerada.IniciarPartida("Ana", "Bruno");
    zerada.FreqA = 12.5;
    zerada.FreqB = 37.5;
    for (const Partida& antes : {inicio, zerada}) {
        SCOPED_TRACE(antes.Jogadas ? "Jogadas 0" : "Jogadas unset");
        Partida p = antes;
        EXPECT_FALSE(CalcularEstatisticas(p));
        EsperarRegistoIgual(p, antes);
    }
}

TEST(CalcularEstatisticas, SetsFreqAForTheRestOfTheRun) {
    Partida p;
    p.IniciarPartida("Ana", "Bruno");
    p.Jogadas = 4;
    ASSERT_TRUE(CalcularEstatisticas(p));
    ASSERT_TRUE(p.FreqA.has_value());
    EXPECT_EQ(TextoDeValor(p.FreqA, "."), "0");

    // A new match keeps the last statistics, and so does a match without plays.
    p.IniciarPartida("Carla", "Duarte");
    EXPECT_FALSE(CalcularEstatisticas(p));
    EXPECT_EQ(p.FreqA, 0.0);
    EXPECT_EQ(TextoDeValor(p.FreqA, "."), "0");
}

struct TextoDeFrequencia {
    double valor;
    const char* comPonto;
    const char* comVirgula;
};

TEST(TextoDeValor, FrequencyHasTheFewestDigitsAndTheGivenSeparator) {
    const TextoDeFrequencia casos[] = {
        {0.0, "0", "0"},        {50.0, "50", "50"},        {100.0, "100", "100"},
        {12.5, "12.5", "12,5"}, {33.33, "33.33", "33,33"}, {66.67, "66.67", "66,67"},
        {0.63, "0.63", "0,63"}, {1.01, "1.01", "1,01"},    {0.05, "0.05", "0,05"},
        {0.1, "0.1", "0,1"},    {99.99, "99.99", "99,99"}, {3.13, "3.13", "3,13"},
        {10.1, "10.1", "10,1"}, {20.0, "20", "20"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.comPonto);
        EXPECT_EQ(TextoDeValor(caso.valor, "."), caso.comPonto);
        EXPECT_EQ(TextoDeValor(caso.valor, ","), caso.comVirgula);
        EXPECT_EQ(TextoDeValor(std::optional<double>(caso.valor), ","), caso.comVirgula);
    }
    // The separator is taken as given, several bytes of UTF-8 included.
    EXPECT_EQ(TextoDeValor(12.5, "\u066B"), "12\u066B5");
    EXPECT_EQ(TextoDeValor(std::optional<double>{}, ","), "");
}

TEST(TextoDeValor, WholeNumbersAreBareDigits) {
    const struct {
        Contagem valor;
        const char* texto;
    } contagens[] = {{std::nullopt, ""}, {0, "0"},         {10, "10"},
                     {32767, "32767"},   {32768, "32768"}, {1000000, "1000000"}};
    for (const auto& c : contagens) {
        EXPECT_EQ(TextoDeValor(c.valor), c.texto);
    }

    const struct {
        std::int64_t valor;
        const char* texto;
    } vitoriasB[] = {{0, "0"}, {9, "9"}, {32767, "32767"}, {32768, "32768"}, {1000000, "1000000"}};
    for (const auto& c : vitoriasB) {
        EXPECT_EQ(TextoDeValor(c.valor), c.texto);
    }

    const struct {
        float valor;
        const char* texto;
    } somas[] = {{3.0F, "3"}, {9.0F, "9"}, {10.0F, "10"}, {18.0F, "18"}};
    for (const auto& c : somas) {
        EXPECT_EQ(TextoDeValor(c.valor), c.texto);
    }
}

TEST(TextoDeValor, NamesComeBackAsStored) {
    for (const std::string nome : {"", " ", "Ana", "  Zé Luís ", "<b>Ção</b> & 1 < 2"}) {
        const Texto guardado = nome;
        EXPECT_EQ(TextoDeValor(guardado), nome);
        // A temporary comes back as a value of its own, safe to keep.
        const auto& texto = TextoDeValor(Texto(nome));
        EXPECT_EQ(texto, nome);
    }
}

}  // namespace
