// SPDX-License-Identifier: MIT
#include "unidades.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>
#include <QPalette>
#include <QStringList>
#include <array>
#include <cstring>

namespace velkaro::janelas {
namespace {

// The system colours the layouts use, by index, and the palette role that
// plays the same part in the user's colour scheme.
struct CorDoSistema {
    CorVB cor;
    QPalette::ColorRole papel;
};
constexpr std::array<CorDoSistema, 8> CoresDoSistema = {{
    {Menu, QPalette::Window},
    {TextoDeMenu, QPalette::WindowText},
    {TextoDeJanela, QPalette::WindowText},
    {AreaDeTrabalho, QPalette::Dark},
    {Realce, QPalette::Highlight},
    {TextoRealcado, QPalette::HighlightedText},
    {FaceDeBotao, QPalette::Button},
    {TextoDeBotao, QPalette::ButtonText},
}};

// Free stand-ins for the faces the layouts name, best first.
struct Substituta {
    const char* face;
    std::array<const char*, 3> familias;
    bool sempreNegrito;
};
constexpr std::array<Substituta, 5> Substitutas = {{
    {"MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"}, false},
    {"Arial Unicode MS", {"Liberation Sans", "Arimo", "DejaVu Sans"}, false},
    {"@Arial Unicode MS", {"Liberation Sans", "Arimo", "DejaVu Sans"}, false},
    {"Script MT Bold", {"Dancing Script", "URW Chancery L", "DejaVu Serif"}, true},
    {"Poor Richard", {"Averia Serif GWF", "Goudy Bookletter 1911", "DejaVu Serif"}, false},
}};

}  // namespace

QRect Retangulo(int esquerda, int topo, int largura, int altura) {
    return {Pixels(esquerda), Pixels(topo), Pixels(largura), Pixels(altura)};
}

int PixelsDaFonte(double pontos) {
    return qRound(pontos * 96.0 / 72.0);
}

QColor Cor(CorVB cor) {
    if ((cor & 0xFF000000u) == 0x80000000u) {
        for (const auto& s : CoresDoSistema) {
            if (s.cor == cor) return QApplication::palette().color(QPalette::Active, s.papel);
        }
        return QApplication::palette().color(QPalette::Active, QPalette::Window);
    }
    return QColor(static_cast<int>(cor & 0xFFu), static_cast<int>((cor >> 8) & 0xFFu),
                  static_cast<int>((cor >> 16) & 0xFFu));
}

QFont Fonte(const Letra& letra) {
    QFont fonte;
    bool negrito = letra.negrito;
    QString familia = QString::fromLatin1(letra.face);
    for (const auto& s : Substitutas) {
        if (std::strcmp(s.face, letra.face) == 0) {
            familia = QString::fromLatin1(s.familias.front());
            negrito = negrito || s.sempreNegrito;
            break;
        }
    }
    fonte.setFamilies({familia});
    fonte.setPixelSize(PixelsDaFonte(letra.pontos));
    fonte.setWeight(negrito ? QFont::Bold : QFont::Normal);
    fonte.setItalic(false);
    fonte.setUnderline(false);
    fonte.setStrikeOut(false);
    return fonte;
}

QFont PrimeiraInstalada(const QFont& fonte, const QStringList& familias) {
    QFont escolhida = fonte;
    // Qt draws the first family where it is installed. Asking it so loads what
    // drawing loads; asking fontconfig by name would cost more.
    escolhida.setFamilies({familias.front()});
    if (QFontInfo(escolhida).family().compare(familias.front(), Qt::CaseInsensitive) == 0)
        return escolhida;
    const QStringList instaladas = QFontDatabase::families();
    for (const QString& familia : familias) {
        if (instaladas.contains(familia, Qt::CaseInsensitive)) {
            escolhida.setFamilies({familia});
            return escolhida;
        }
    }
    escolhida.setFamilies(familias);
    return escolhida;
}

QFont FaceInstalada(const QFont& fonte) {
    const QStringList pedidas = fonte.families();
    if (pedidas.size() != 1) return fonte;
    for (const auto& s : Substitutas) {
        if (pedidas.front() != QLatin1String(s.familias.front())) continue;
        QStringList familias;
        for (const char* f : s.familias) familias << QString::fromLatin1(f);
        return PrimeiraInstalada(fonte, familias);
    }
    return fonte;
}

// The stand-in of the old default face is a little wider than it: at 8.25 pt
// "JOGADOR  A" would not fit its 65-pixel label, at 7.5 pt it does.
QFont FontePadrao() {
    return Fonte({"MS Sans Serif", 7.5, false});
}

QString Q(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string U8(const QString& texto) {
    return texto.toStdString();
}

std::string SeparadorDecimal() {
    return U8(QLocale().decimalPoint());
}

}  // namespace velkaro::janelas
