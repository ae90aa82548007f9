// The match record, one throw of three dice, and the end-of-match statistics.
// Standard library only: no window code may live here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velkaro {

// A counter that may be unset (never assigned since program start). Unset
// counts as 0 in arithmetic and shows as the empty text. 64 bits wide, so the
// counters of player A and of the plays never overflow in practice.
using Contagem = std::optional<std::int64_t>;

// The one record of the match in play.
struct Partida {
    Contagem Jogadas;            // unset at program start
    Contagem VitoriasA;          // unset at program start
    std::int16_t VitoriasB = 0;  // 16-bit on purpose: 32767 is player B's limit
    std::string NomeA;
    std::string NomeB;
    std::optional<double> FreqA;  // unset until the first statistics
    double FreqB = 0.0;

    static constexpr std::int16_t LimiteVitoriasB = 32767;

    // New match: zero the three counters, then store both names as given.
    // The frequencies keep the previous match's values.
    void IniciarPartida(std::string nomeA, std::string nomeB);

    // Leaving the statistics: VitoriasA, VitoriasB, Jogadas become 0; names
    // and frequencies stay.
    void ZerarContagens();
};

enum class Jogador { JogadorA, JogadorB, Nenhum };

// The pseudo-random source of the throws.
class GeradorAleatorio {
public:
    virtual ~GeradorAleatorio() = default;
    // Stirs a reading of the clock into the source; called before every die.
    virtual void SemearDoRelogio() = 0;
    // Next number r, 0 <= r < 1.
    virtual float Sortear() = 0;
};

// The program's generator: xoshiro256** seeded once at construction.
// SemearDoRelogio mixes a high-resolution clock reading into the state and
// never replaces it, so three re-seeds inside one clock tick still give three
// independent dice.
class GeradorDoSistema final : public GeradorAleatorio {
public:
    GeradorDoSistema();  // seeded from std::random_device, or the clock where it fails
    explicit GeradorDoSistema(std::uint64_t semente);
    void SemearDoRelogio() override;
    float Sortear() override;
    std::uint64_t Proximo();  // the raw 64-bit output
    // What SemearDoRelogio does with its clock reading: stirs the value into
    // the state. Public so that a test can hold the clock still.
    void Misturar(std::uint64_t leitura);

private:
    std::array<std::uint64_t, 4> estado_{};
};

enum class FalhaLancamento {
    Nenhuma,
    LimiteVitoriasB,  // a sum of 9 with VitoriasB at 32767: the throw did not count
};

// The outcome of one throw. When Falha is not Nenhuma only Faces and Soma
// hold values; the record was left exactly as it was before the throw.
struct [[nodiscard]] Lancamento {
    std::array<float, 3> Faces{};
    float Soma = 0.0F;
    Jogador Vencedor = Jogador::Nenhum;
    std::string TextoVencedor;
    Jogador Lider = Jogador::Nenhum;
    std::string TextoLider;
    FalhaLancamento Falha = FalhaLancamento::Nenhuma;
};

// One throw: re-seed and draw for die 1, 2, 3; score 10 before 9; leader;
// Jogadas grows last.
[[nodiscard]] Lancamento Lancar(Partida& partida, GeradorAleatorio& gerador);

// False (and nothing changes) when the match has no plays; otherwise sets
// FreqA then FreqB, in percent of Jogadas, rounded to two decimals with halves
// away from zero, decided on the exact quotient.
[[nodiscard]] bool CalcularEstatisticas(Partida& partida);

// The one text form of every number shown. Exact overloads only: a call with
// any other type does not compile, so no value is formatted by accident.
[[nodiscard]] std::string TextoDeValor(const Contagem& contagem);  // Jogadas, VitoriasA
[[nodiscard]] std::string TextoDeValor(std::int16_t vitoriasB);
[[nodiscard]] std::string TextoDeValor(float soma);
// Frequencies: at most two decimals, no trailing zeros, no exponent, with the
// caller's decimal separator (the user's regional settings, in UTF-8).
[[nodiscard]] std::string TextoDeValor(const std::optional<double>& freq,
                                       std::string_view separadorDecimal);
[[nodiscard]] std::string TextoDeValor(double freq, std::string_view separadorDecimal);
[[nodiscard]] const std::string& TextoDeValor(const std::string& nome);
// A name given as a temporary comes back by value, never as a reference to it.
[[nodiscard]] std::string TextoDeValor(std::string&& nome);
template <typename T>
std::string TextoDeValor(const T&) = delete;

}  // namespace velkaro
