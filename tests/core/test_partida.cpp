#include <gtest/gtest.h>

#include "velkaro/partida.h"

using namespace velkaro;

TEST(Partida, AtProgramStartCountersAreUnset) {
    const Partida p;
    EXPECT_FALSE(p.Jogadas.has_value());
    EXPECT_EQ(TextoDeValor(p.Jogadas), "");
    EXPECT_EQ(TextoDeValor(p.VitoriasB), "0");
    EXPECT_EQ(TextoDeValor(p.FreqA, "."), "");
    EXPECT_EQ(TextoDeValor(p.FreqB, "."), "0");
}
