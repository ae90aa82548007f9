// SPDX-License-Identifier: MIT
// Where the built-in pictures live in the program's compiled-in resources.
#pragma once

#include <array>

namespace velkaro::recursos {

// FacesDoDado[i] shows the die face with i + 1 pips.
inline constexpr std::array<const char*, 6> FacesDoDado = {
    ":/velkaro/faces/face1.jpg", ":/velkaro/faces/face2.jpg", ":/velkaro/faces/face3.jpg",
    ":/velkaro/faces/face4.jpg", ":/velkaro/faces/face5.jpg", ":/velkaro/faces/face6.jpg",
};
inline constexpr const char* FundoJogo = ":/velkaro/fotos/jogo.jpg";        // 283 x 353
inline constexpr const char* FundoInicio = ":/velkaro/fotos/inicio.jpg";    // 450 x 359
inline constexpr const char* Decoracao = ":/velkaro/fotos/decoracao.jpg";   // 250 x 325

// The program icon as the windows carry it, one BMP per size: the pictures of
// the icon file (assets/icon/velkaro.ico) at 16 to 48 pixels, pixel for
// pixel, and the emblem's larger renders (assets/icon/velkaro-64.png and
// -128.png).
struct ImagemDoIcone {
    int lado;
    const char* recurso;
};
inline constexpr std::array<ImagemDoIcone, 6> IconeDasJanelas = {{
    {16, ":/velkaro/icon/janela-16.bmp"},
    {24, ":/velkaro/icon/janela-24.bmp"},
    {32, ":/velkaro/icon/janela-32.bmp"},
    {48, ":/velkaro/icon/janela-48.bmp"},
    {64, ":/velkaro/icon/janela-64.bmp"},
    {128, ":/velkaro/icon/janela-128.bmp"},
}};

}  // namespace velkaro::recursos
