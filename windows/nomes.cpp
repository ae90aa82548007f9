#include "nomes.h"

#include <QFontMetricsF>
#include <algorithm>

namespace velkaro::janelas {
namespace {

constexpr char16_t IsolamentoForte = u'\u2068';  // FIRST STRONG ISOLATE
constexpr char16_t FimDoIsolamento = u'\u2069';  // POP DIRECTIONAL ISOLATE
constexpr char16_t Reticencias = u'\u2026';

bool EhIniciadorDeIsolamento(char16_t c) {
    return c == u'\u2066' || c == u'\u2067' || c == IsolamentoForte;
}

bool EhControlo(QChar c) {
    switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

// Control characters as blanks.
QString Visivel(const QString& nome) {
    QString texto = nome;
    for (QChar& c : texto) {
        if (EhControlo(c)) c = u' ';
    }
    return texto;
}

QString Isolado(const QString& nome) {
    if (nome.isEmpty()) return {};
    QString texto;
    texto.reserve(nome.size() + 2);
    texto += IsolamentoForte;
    qsizetype abertos = 0;
    for (const QChar c : nome) {
        if (EhIniciadorDeIsolamento(c.unicode())) {
            ++abertos;
        } else if (c.unicode() == FimDoIsolamento) {
            if (abertos == 0) continue;  // it would close ours
            --abertos;
        }
        texto += c;
    }
    texto += QString(abertos + 1, FimDoIsolamento);
    return texto;
}

}  // namespace

QString NomeParaMostrar(const QString& nome) {
    return Isolado(Visivel(nome));
}

QString TextoComNome(const QFont& fonte, qreal largura, const QString& antes, const QString& nome,
                     const QString& depois) {
    const QFontMetricsF metrica(fonte);
    const QString inteiro = antes + NomeParaMostrar(nome) + depois;
    if (metrica.horizontalAdvance(inteiro) <= largura) return inteiro;
    // Shorten the name alone; the text around it stays whole. The width the
    // name may take is a first guess: letters at the joins may kern.
    const QString visivel = Visivel(nome);
    qreal resto = largura - metrica.horizontalAdvance(antes + depois);
    for (;;) {
        QString curto = metrica.elidedText(visivel, Qt::ElideRight, std::max<qreal>(resto, 0));
        if (curto.isEmpty()) curto = QString(Reticencias);
        const QString texto = antes + Isolado(curto) + depois;
        if (resto <= 0 || metrica.horizontalAdvance(texto) <= largura) return texto;
        resto -= 1;
    }
}

}  // namespace velkaro::janelas
