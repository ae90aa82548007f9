// SPDX-License-Identifier: MIT
#include <chrono>
#include <random>

#include "velkaro/gerador.h"

namespace velkaro {
namespace {

constexpr std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// SplitMix64: spreads one 64-bit value over the whole word.
constexpr std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The system's entropy source; where it cannot be opened the program still
// starts, seeded from the clock.
std::uint64_t SementeInicial() noexcept {
    try {
        std::random_device fonte;
        return (static_cast<std::uint64_t>(fonte()) << 32) ^ fonte();
    } catch (...) {
        return RelogioDoSistema();
    }
}

}  // namespace

std::uint64_t RelogioDoSistema() noexcept {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

GeradorDoSistema::GeradorDoSistema() : GeradorDoSistema(SementeInicial()) {}

GeradorDoSistema::GeradorDoSistema(std::uint64_t semente, Relogio relogio) : relogio_(relogio) {
    for (auto& palavra : estado_) palavra = SplitMix(semente);
}

void GeradorDoSistema::SemearDoRelogio() {
    const std::uint64_t leitura = relogio_();
    // Mixed in, never substituted: the state keeps its entropy, so equal
    // clock readings in one tick do not make the dice equal. One odd multiply
    // carries the fast-moving low bits of the reading up the word; the next
    // steps of xoshiro spread them over the state. A longer mix would sit in
    // the critical path of every die.
    estado_[0] ^= leitura * 0x9E3779B97F4A7C15ULL;
    // xoshiro must never hold the all-zero state.
    if ((estado_[0] | estado_[1] | estado_[2] | estado_[3]) == 0) estado_[3] = 1;
}

std::uint64_t GeradorDoSistema::Proximo() {
    // xoshiro256** (Blackman and Vigna).
    const std::uint64_t resultado = Rotl(estado_[1] * 5, 7) * 9;
    const std::uint64_t t = estado_[1] << 17;
    estado_[2] ^= estado_[0];
    estado_[3] ^= estado_[1];
    estado_[1] ^= estado_[2];
    estado_[0] ^= estado_[3];
    estado_[2] ^= t;
    estado_[3] = Rotl(estado_[3], 45);
    return resultado;
}

float GeradorDoSistema::Sortear() {
    // 24 bits fill a float's mantissa exactly: the largest value is 1 - 2^-24.
    return static_cast<float>(Proximo() >> 40) * 0x1.0p-24F;
}

}  // namespace velkaro
