// SPDX-License-Identifier: MIT
#include "citacao.h"

#include <QChar>
#include <QList>
#include <cstdint>

namespace velkaro::janelas {
namespace {

// Turns a NUL-terminated byte string into quoted text by taking one code point at a time, choosing
// how it is shown, and appending that piece while it fits the limit. Decoding moves the caller's
// pointer by at least one byte, even on bad input, so the loop always reaches the terminator.
// Invalido is above 0x10FFFF and so cannot collide with a decoded character.
constexpr char32_t Invalido = 0xFFFFFFFF;

// The next code point of UTF-8 text, or Invalido for a byte that does not
// begin a well-formed sequence (overlong forms and surrogates included), which
// then stands alone.
char32_t Proximo(const unsigned char*& p) {
    const unsigned char b = *p;
    int resto = 0;
    char32_t c = 0, minimo = 0;
    if (b < 0x80) {
        ++p;
        return b;
    } else if ((b & 0xE0) == 0xC0) {
        resto = 1, c = b & 0x1F, minimo = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        resto = 2, c = b & 0x0F, minimo = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        resto = 3, c = b & 0x07, minimo = 0x10000;
    } else {
        ++p;
        return Invalido;
    }
    for (int i = 1; i <= resto; ++i) {
        // The terminating zero fails this test too, so a sequence cut off by the end of the text
        // is never read past it. Only the lead byte is consumed; the bytes after it are decoded
        // afresh.
        if ((p[i] & 0xC0) != 0x80) {
            ++p;
            return Invalido;
        }
        c = (c << 6) | (p[i] & 0x3F);
    }
    // C0 AF, for example, decodes to 0x2F, below its minimum of 0x80, so C0 is refused and AF is
    // then refused on its own.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++p;
        return Invalido;
    }
    p += resto + 1;
    return c;
}

QString Hex(unsigned valor, int digitos) {
    return QString::number(valor, 16).rightJustified(digitos, u'0');
}

// How one code point is shown.
QString Mostrado(char32_t c) {
    switch (c) {
        case '\a': return QStringLiteral("\\a");
        case '\b': return QStringLiteral("\\b");
        case '\t': return QStringLiteral("\\t");
        case '\n': return QStringLiteral("\\n");
        case '\v': return QStringLiteral("\\v");
        case '\f': return QStringLiteral("\\f");
        case '\r': return QStringLiteral("\\r");
        case 0x1B: return QStringLiteral("\\e");
        case '\\': return QStringLiteral("\\\\");
        case '\'': return QStringLiteral("\\'");
        default: break;
    }
    if (c < 0x20 || c == 0x7F) return "\\x" + Hex(c, 2);
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return "\\u{" + Hex(c, 4) + u'}';
        default:
            return QString::fromUcs4(&c, 1);
    }
}

}  // namespace

QString CitarArgumento(const char* argumento) {
    QString citado;
    int caracteres = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(argumento);
    while (*p != 0) {
        // Kept before Proximo moves p, since Invalido does not say which byte failed.
        const unsigned char byte = *p;
        const char32_t c = Proximo(p);
        const QString parte = c == Invalido ? "\\x" + Hex(byte, 2) : Mostrado(c);
        // Counted in code points, so a character that takes two UTF-16 units counts once.
        const int tamanho = static_cast<int>(parte.toUcs4().size());
        // Tested before appending: after 62 characters a four-character \xff would make 66, so it
        // is left out whole. Exactly 64 still fit, and the ellipsis is not counted.
        if (caracteres + tamanho > MaximoCitado) {
            citado += u'…';
            break;
        }
        citado += parte;
        caracteres += tamanho;
    }
    return u'\'' + citado + u'\'';
}

}  // namespace velkaro::janelas
