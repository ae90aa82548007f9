// SPDX-License-Identifier: MIT
#include "esquema.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>

namespace velkaro::janelas {
namespace {

double Luminancia(const QColor& cor) {
    const auto canal = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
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
