// SPDX-License-Identifier: MIT
// Test doubles and helpers shared by the core tests.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "velkaro/gerador.h"
#include "velkaro/partida.h"
#include "velkaro/texto.h"

namespace velkaro {

// Failures show a name as its text.
inline void PrintTo(const Texto& texto, std::ostream* os) {
    *os << '"' << texto.str() << '"';
}

}  // namespace velkaro

namespace velkaro::teste {

// Replays the given values of r in order and logs every call: 'S' for a re-seed,
// 'R' for a draw.
class GeradorDeLista final : public GeradorAleatorio {
public:
    explicit GeradorDeLista(std::vector<float> valores) : valores_(std::move(valores)) {}

    void SemearDoRelogio() override { chamadas_ += 'S'; }

    float Sortear() override {
        chamadas_ += 'R';
        if (proximo_ >= valores_.size()) {
            ADD_FAILURE() << "the script has no value left for draw " << proximo_ + 1;
            return 0.0F;
        }
        return valores_[proximo_++];
    }

    const std::string& Chamadas() const { return chamadas_; }
    bool Esgotado() const { return proximo_ == valores_.size(); }

private:
    std::vector<float> valores_;
    std::size_t proximo_ = 0;
    std::string chamadas_;
};

// A value of r well inside the band of one face.
inline float RDaFace(int face) {
    return (static_cast<float>(face) - 0.5F) / 6.0F;
}

// Every field of the record, compared one by one.
inline void EsperarRegistoIgual(const Partida& obtido, const Partida& esperado) {
    EXPECT_EQ(obtido.Jogadas, esperado.Jogadas);
    EXPECT_EQ(obtido.VitoriasA, esperado.VitoriasA);
    EXPECT_EQ(obtido.VitoriasB, esperado.VitoriasB);
    EXPECT_EQ(obtido.NomeA, esperado.NomeA);
    EXPECT_EQ(obtido.NomeB, esperado.NomeB);
    EXPECT_EQ(obtido.FreqA, esperado.FreqA);
    EXPECT_EQ(obtido.FreqB, esperado.FreqB);
}

}  // namespace velkaro::teste
