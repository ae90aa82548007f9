// SPDX-License-Identifier: MIT
// Texto: an immutable text whose copies share one buffer.
#pragma once

#include <memory>
#include <string>

namespace velkaro {

// Copying a Texto, as every throw does with the names, never allocates nor
// depends on the length. The default is the empty text.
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

}  // namespace velkaro
