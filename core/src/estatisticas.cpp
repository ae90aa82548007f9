#include <charconv>
#include <limits>

#include "velkaro/partida.h"

namespace velkaro {
namespace {

// points / plays * 100 rounded to hundredths, halves away from zero. Decided in
// integers: the binary double of 201 / 20000 * 100 is 1.00499..., which
// rounds the wrong way.
double PercentagemArredondada(std::int64_t pontos, std::int64_t jogadas) {
    const std::int64_t centesimas = (pontos * 20000 + jogadas) / (2 * jogadas);
    return static_cast<double>(centesimas) / 100.0;
}

std::string Inteiro(std::int64_t valor) {
    return std::to_string(valor);
}

}  // namespace

bool CalcularEstatisticas(Partida& partida) {
    const std::int64_t jogadas = partida.Jogadas.value_or(0);
    if (jogadas == 0) return false;
    partida.FreqA = PercentagemArredondada(partida.VitoriasA.value_or(0), jogadas);
    partida.FreqB = PercentagemArredondada(partida.VitoriasB, jogadas);
    return true;
}

std::string TextoDeValor(const Contagem& contagem) {
    return contagem ? Inteiro(*contagem) : std::string{};
}

std::string TextoDeValor(std::int64_t vitoriasB) {
    return Inteiro(vitoriasB);
}

std::string TextoDeValor(float soma) {
    return Inteiro(static_cast<std::int64_t>(soma));
}

std::string TextoDeValor(const std::optional<double>& freq, std::string_view separadorDecimal) {
    return freq ? TextoDeValor(*freq, separadorDecimal) : std::string{};
}

std::string TextoDeValor(double freq, std::string_view separadorDecimal) {
    // Fixed notation with two decimals (std::to_chars ignores the C locale),
    // then the fewest digits: 12.50 -> 12.5, 100.00 -> 100.
    // Room for any finite double: digits of the largest one, sign, point, two decimals.
    char buffer[std::numeric_limits<double>::max_exponent10 + 6];
    const auto [fim, erro] =
        std::to_chars(buffer, buffer + sizeof buffer, freq, std::chars_format::fixed, 2);
    std::string texto = erro == std::errc{} ? std::string(buffer, fim) : std::string{};
    if (const auto ponto = texto.find('.'); ponto != std::string::npos) {
        while (texto.back() == '0') texto.pop_back();
        if (texto.back() == '.') {
            texto.pop_back();
        } else {
            texto.replace(ponto, 1, separadorDecimal);
        }
    }
    return texto;
}

Texto TextoDeValor(const Texto& nome) {
    return nome;
}

}  // namespace velkaro
