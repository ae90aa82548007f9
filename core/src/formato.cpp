// SPDX-License-Identifier: MIT
#include "velkaro/formato.h"

#include <charconv>
#include <limits>

namespace velkaro {
namespace {

std::string Inteiro(std::int64_t valor) {
    return std::to_string(valor);
}

}  // namespace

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

}  // namespace velkaro
