// SPDX-License-Identifier: MIT
// The pseudo-random source of the throws, and the program's own generator.
#pragma once

#include <array>
#include <cstdint>

namespace velkaro {

class GeradorAleatorio {
public:
    virtual ~GeradorAleatorio() = default;
    // Stirs a reading of the clock into the source; called before every die.
    virtual void SemearDoRelogio() = 0;
    // Next number r, 0 <= r < 1.
    virtual float Sortear() = 0;
};

// A reading of a clock; only its changes from one reading to the next matter.
using Relogio = std::uint64_t (*)();

// The high-resolution system clock, in its own ticks.
[[nodiscard]] std::uint64_t RelogioDoSistema() noexcept;

// xoshiro256** seeded once at construction. SemearDoRelogio mixes a reading
// of its clock into the state and never replaces it, so three re-seeds inside
// one clock tick still give three independent dice.
class GeradorDoSistema final : public GeradorAleatorio {
public:
    GeradorDoSistema();  // seeded from std::random_device, or the clock where it fails
    explicit GeradorDoSistema(std::uint64_t semente, Relogio relogio = RelogioDoSistema);
    void SemearDoRelogio() override;
    float Sortear() override;

private:
    std::uint64_t Proximo();
    std::array<std::uint64_t, 4> estado_{};
    Relogio relogio_;
};

}  // namespace velkaro
