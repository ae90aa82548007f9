// SPDX-License-Identifier: MIT
#include "esquema.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <array>

namespace velkaro::janelas {
namespace {

// The fifth root of x, 0 < x <= 1, by Newton's method from above, where it
// only decreases: plain arithmetic. The first call of libm's pow would map a
// quarter of a MiB of libm that nothing else the program does at start-up
// needs, and every window's controls measure contrast as they are made.
double RaizQuinta(double x) {
    double y = 1;
    for (;;) {
        const double y4 = y * y * y * y;
        const double seguinte = y - (y4 * y - x) / (5 * y4);
        if (!(seguinte < y)) return y;
        y = seguinte;
    }
}

double Luminancia(const QColor& cor) {
    // sRGB's transfer: ((c + 0.055) / 1.055) to the power 2.4, t² · (t²)^⅕.
    const auto canal = [](double c) {
        if (c <= 0.04045) return c / 12.92;
        const double t = (c + 0.055) / 1.055;
        return t * t * RaizQuinta(t * t);
    };
    return 0.2126 * canal(cor.redF()) + 0.7152 * canal(cor.greenF()) + 0.0722 * canal(cor.blueF());
}

QColor MaisContrastante(const QColor& fundo) {
    const QColor preto(0, 0, 0);
    const QColor branco(255, 255, 255);
    return Contraste(preto, fundo) >= Contraste(branco, fundo) ? preto : branco;
}

// The usual scheme: Qt's own light palette, the one the layouts were drawn
// for, read by the roles the layouts take. Qt's GTK theme gives it for GNOME's
// light themes; a desktop with colours of its own gives another.
bool EsquemaHabitual() {
    struct Habitual {
        QPalette::ColorRole papel;
        QRgb cor;
    };
    constexpr std::array<Habitual, 9> Habituais = {{
        {QPalette::Window, 0xefefef},
        {QPalette::WindowText, 0x000000},
        {QPalette::Dark, 0x9f9f9f},
        {QPalette::Highlight, 0x308cc6},
        {QPalette::HighlightedText, 0xffffff},
        {QPalette::Button, 0xefefef},
        {QPalette::ButtonText, 0x000000},
        {QPalette::Text, 0x000000},
        {QPalette::Base, 0xffffff},
    }};
    const QPalette usada = QApplication::palette();
    return std::all_of(Habituais.begin(), Habituais.end(), [&](const Habitual& h) {
        return (usada.color(QPalette::Active, h.papel).rgb() & 0xffffffu) == h.cor;
    });
}

}  // namespace

double Contraste(const QColor& a, const QColor& b) {
    const double la = Luminancia(a);
    const double lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextoLegivel(const QColor& texto, const QColor& fundo) {
    if (Contraste(texto, fundo) >= 4.5 || EsquemaHabitual()) return texto;
    return MaisContrastante(fundo);
}

QColor CorDeFoco(const QColor& preferida, const QColor& fundo) {
    return Contraste(preferida, fundo) >= 3.0 ? preferida : MaisContrastante(fundo);
}

}  // namespace velkaro::janelas
