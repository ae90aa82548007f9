// SPDX-License-Identifier: MIT
// Conversions from layout values (twips, points, &H..& colours, font names)
// and text encodings to what Qt takes. They keep no state of their own; the
// named colours follow the application's palette, the fonts the installed
// faces, and the decimal separator the user's locale. Whether a colour stays
// readable in the user's scheme is esquema's.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

namespace velkaro::janelas {

// Layouts are in twips; 15 twips make one logical pixel.
constexpr int Pixels(int twips) {
    return twips / 15;
}
QRect Retangulo(int esquerda, int topo, int largura, int altura);  // twips in, pixels out

// Point sizes at 96 dots per inch; Qt scales logical pixels with the desktop.
int PixelsDaFonte(double pontos);

// &H00BBGGRR& is a fixed colour; &H800000nn& is system colour nn, taken from
// the user's palette.
using CorVB = std::uint32_t;
QColor Cor(CorVB cor);

// A font as a layout names it. The face is mapped to a free stand-in.
struct Letra {
    const char* face;
    double pontos;
    bool negrito;
};
// The font names one family, the face's first stand-in: a font that names
// several makes Qt ask fontconfig at once for the whole fallback list of its
// face, which costs a start window more than drawing its text.
QFont Fonte(const Letra& letra);
// The font with the first of its face's stand-ins that is installed, or with
// all of them, for Qt to choose, where none is; any other font as it is.
// Loads the font database, which the first text drawn loads anyway.
QFont FaceInstalada(const QFont& fonte);
// The font with the first of `familias` that is installed, or with all of
// them where none is.
QFont PrimeiraInstalada(const QFont& fonte, const QStringList& familias);
// Controls that name no font: the stand-in of the layouts' default face, at the size at which the
// layouts' texts fit their rectangles.
QFont FontePadrao();

// Values the layouts share. The font of every push button:
inline constexpr Letra Negrito8{"MS Sans Serif", 8.25, true};
inline constexpr CorVB Branco = 0x00FFFFFFu;
inline constexpr CorVB Preto = 0x00000000u;
// System colours, by their index in the user's palette.
inline constexpr CorVB Menu = 0x80000004u;
inline constexpr CorVB TextoDeMenu = 0x80000007u;
inline constexpr CorVB TextoDeJanela = 0x80000008u;
inline constexpr CorVB AreaDeTrabalho = 0x8000000Cu;  // application workspace
inline constexpr CorVB Realce = 0x8000000Du;          // highlight
inline constexpr CorVB TextoRealcado = 0x8000000Eu;   // highlighted text
inline constexpr CorVB FaceDeBotao = 0x8000000Fu;
inline constexpr CorVB TextoDeBotao = 0x80000012u;

// Texts of the match logic are UTF-8.
QString Q(const std::string& utf8);
std::string U8(const QString& texto);
// The user's decimal separator, in UTF-8, for the frequencies.
std::string SeparadorDecimal();

}  // namespace velkaro::janelas
