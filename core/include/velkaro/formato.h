// SPDX-License-Identifier: MIT
// The one text form of every number and name shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "velkaro/partida.h"
#include "velkaro/texto.h"

namespace velkaro {

// Exact overloads only: a call with any other type does not compile, so no
// value is formatted by accident.
[[nodiscard]] std::string TextoDeValor(const Contagem& contagem);  // Jogadas, VitoriasA
[[nodiscard]] std::string TextoDeValor(std::int64_t vitoriasB);
[[nodiscard]] std::string TextoDeValor(float soma);
// Frequencies: at most two decimals, no trailing zeros, no exponent, with the
// caller's decimal separator (the user's regional settings, in UTF-8).
[[nodiscard]] std::string TextoDeValor(const std::optional<double>& freq,
                                       std::string_view separadorDecimal);
[[nodiscard]] std::string TextoDeValor(double freq, std::string_view separadorDecimal);
// A name's text form is the name as stored: this is the identity, there so
// that every field a window shows goes through TextoDeValor. The copy shares
// its buffer and is safe to keep.
[[nodiscard]] inline Texto TextoDeValor(const Texto& nome) {
    return nome;
}
template <typename T>
std::string TextoDeValor(const T&) = delete;

}  // namespace velkaro
