// The match record, one throw of three dice, and the end-of-match statistics.
// Standard library only: no window code may live here.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velkaro {

// A counter that may be unset (never assigned since program start). Unset
// counts as 0 in arithmetic and shows as the empty text. 64 bits wide, as
// VitoriasB is, so no counter overflows in any match.
using Contagem = std::optional<std::int64_t>;

// An immutable text whose copies share one buffer: copying it, as every throw
// does with the names, never allocates nor depends on the length. The default
// is the empty text.
class Texto {
public:
    Texto() noexcept = default;
    Texto(std::string texto) : texto_(std::make_shared<const std::string>(std::move(texto))) {}
    Texto(const char* texto) : Texto(std::string(texto)) {}

    [[nodiscard]] const std::string& str() const noexcept { return texto_ ? *texto_ : Vazio(); }
    // Reads as the string it holds, valid while this Texto or a copy lives.
    operator const std::string&() const noexcept { return str(); }

    friend bool operator==(const Texto& a, const Texto& b) noexcept {
        return a.texto_ == b.texto_ || a.str() == b.str();
    }
    friend bool operator==(const Texto& a, const std::string& b) noexcept { return a.str() == b; }
    friend bool operator==(const Texto& a, const char* b) noexcept { return a.str() == b; }

private:
    static const std::string& Vazio() noexcept {
        static const std::string vazio;
        return vazio;
    }
    std::shared_ptr<const std::string> texto_;
};

// The one record of the match in play.
struct Partida {
    Contagem Jogadas;            // unset at program start
    Contagem VitoriasA;          // unset at program start
    std::int64_t VitoriasB = 0;  // no unset state: 0 at program start
    Texto NomeA;
    Texto NomeB;
    std::optional<double> FreqA;  // unset until the first statistics
    double FreqB = 0.0;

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

// A reading of a clock; only its changes from one reading to the next matter.
using Relogio = std::uint64_t (*)();

// The high-resolution system clock, in its own ticks.
[[nodiscard]] std::uint64_t RelogioDoSistema() noexcept;

// The program's generator: xoshiro256** seeded once at construction.
// SemearDoRelogio mixes a reading of its clock into the state and never
// replaces it, so three re-seeds inside one clock tick still give three
// independent dice.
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

// The outcome of one throw. The texts share the names' buffers with the
// record, so a Lancamento stays valid whatever happens to the record later.
struct [[nodiscard]] Lancamento {
    std::array<float, 3> Faces{};
    float Soma = 0.0F;
    Jogador Vencedor = Jogador::Nenhum;
    Texto TextoVencedor;
    Jogador Lider = Jogador::Nenhum;
    Texto TextoLider;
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
[[nodiscard]] std::string TextoDeValor(std::int64_t vitoriasB);
[[nodiscard]] std::string TextoDeValor(float soma);
// Frequencies: at most two decimals, no trailing zeros, no exponent, with the
// caller's decimal separator (the user's regional settings, in UTF-8).
[[nodiscard]] std::string TextoDeValor(const std::optional<double>& freq,
                                       std::string_view separadorDecimal);
[[nodiscard]] std::string TextoDeValor(double freq, std::string_view separadorDecimal);
// A name comes back as stored; the copy shares its buffer and is safe to keep.
[[nodiscard]] Texto TextoDeValor(const Texto& nome);
template <typename T>
std::string TextoDeValor(const T&) = delete;

}  // namespace velkaro
