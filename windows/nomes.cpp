// SPDX-License-Identifier: MIT
#include "nomes.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QToolTip>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "acessibilidade.h"
#include "controlos.h"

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
QString ComBrancos(const QString& nome) {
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

// The text each of the last few names was shown as at a width, so that showing
// one of them again lays out no more than that text: a name of thousands of
// letters is shortened once, not at every throw.
class NomesLembrados {
public:
    // The text for `nome` at `largura`; `fazer(largura)` works it out the
    // first time.
    template <typename Fazer>
    const QString& TextoDe(const Texto& nome, qreal largura, Fazer fazer) {
        auto lembrado = std::find_if(lembrados_.begin(), lembrados_.end(), [&](const Lembrado& l) {
            return l.largura == largura && l.nome == nome;
        });
        if (lembrado == lembrados_.end()) {
            if (lembrados_.size() == Maximo) lembrados_.pop_back();
            lembrados_.insert(lembrados_.begin(), {nome, largura, fazer(largura)});
            lembrado = lembrados_.begin();
        }
        return lembrado->texto;
    }

private:
    struct Lembrado {
        Texto nome;
        qreal largura;
        QString texto;
    };
    // Both players' names, and the previous match's.
    static constexpr std::size_t Maximo = 4;
    std::vector<Lembrado> lembrados_;  // the last used first
};

// What a box remembers of the names it showed: its own child, so that it goes
// with the box.
class MemoriaDaCaixa final : public QObject {
public:
    static constexpr const char* Nome = "memoriaDeNomes";
    explicit MemoriaDaCaixa(QObject* caixa) : QObject(caixa) { setObjectName(Nome); }
    NomesLembrados lembrados;
    std::optional<Texto> nome;  // the name last shown, as `mostrado`
    QString mostrado;
};

MemoriaDaCaixa* MemoriaDe(QLineEdit* caixa) {
    // By name: the class has no meta-object of its own, so a search by type
    // would take any child for it.
    return dynamic_cast<MemoriaDaCaixa*>(caixa->findChild<QObject*>(
        QLatin1String(MemoriaDaCaixa::Nome), Qt::FindDirectChildrenOnly));
}

// What NomeDito made of the last names. Made at first use: nothing of it runs
// before main.
NomesLembrados& NomesDitos() {
    static NomesLembrados nomes;
    return nomes;
}

// The widest a name's tooltip is: half the screen.
int LarguraDaDica(const QScreen* ecra) {
    return ecra->availableSize().width() / 2;
}

// The width a label leaves its text on one line: its contents less its
// margins and the indent QLabel gives the text of a framed label.
int LarguraDoTexto(const QLabel* rotulo) {
    int recuo = rotulo->indent();
    if (recuo < 0 && rotulo->frameWidth() > 0)
        recuo = rotulo->fontMetrics().horizontalAdvance(u'x') / 2 - rotulo->margin();
    return rotulo->contentsRect().width() - 2 * rotulo->margin() - std::max(recuo, 0);
}

}  // namespace

QString NomeParaMostrar(const QString& nome) {
    return Isolado(ComBrancos(nome));
}

QString TextoComNome(const QFont& fonte, qreal largura, const QString& antes, const QString& nome,
                     const QString& depois) {
    const QFontMetricsF metrica(fonte);
    const QString inteiro = antes + NomeParaMostrar(nome) + depois;
    if (metrica.horizontalAdvance(inteiro) <= largura) return inteiro;
    // Shorten the name alone; the text around it stays whole. The width the
    // name may take is a first guess: letters at the joins may kern.
    const QString visivel = ComBrancos(nome);
    qreal resto = largura - metrica.horizontalAdvance(antes + depois);
    for (;;) {
        QString curto = metrica.elidedText(visivel, Qt::ElideRight, std::max<qreal>(resto, 0));
        if (curto.isEmpty()) curto = QString(Reticencias);
        const QString texto = antes + Isolado(curto) + depois;
        if (resto <= 0 || metrica.horizontalAdvance(texto) <= largura) return texto;
        resto -= 1;
    }
}

void DefinirLegendaComNome(QLabel* rotulo, const QString& antes, const Texto& nome,
                           const QString& depois) {
    rotulo->setWordWrap(false);
    const QString nomeQ = Q(nome);
    DefinirLegenda(rotulo,
                   TextoComNome(rotulo->font(), LarguraDoTexto(rotulo), antes, nomeQ, depois));
    rotulo->setProperty("textoComNome", QStringList{antes, nomeQ, depois});
    const QString inteiro = antes + NomeParaMostrar(nomeQ) + depois;
    if (!inteiro.trimmed().isEmpty()) rotulo->setAccessibleName(ParaLeitor(inteiro));
    // The tooltip is one line, half as wide as the screen at most: a window
    // for a name of thousands of letters would be wider than X allows. It
    // guesses at markup, so it gets the text escaped, every blank kept. A
    // reader, which would take the tooltip's markup for the description, gets
    // its plain text.
    QString dica;
    QString descricao;
    if (!nomeQ.isEmpty()) {
        const QString linha =
            TextoComNome(QToolTip::font(), LarguraDaDica(rotulo->screen()), antes, nomeQ, depois);
        dica = QStringLiteral("<p style=\"white-space:pre\">") + linha.toHtmlEscaped() +
               QStringLiteral("</p>");
        descricao = ParaLeitor(linha);
    }
    rotulo->setToolTip(dica);
    rotulo->setAccessibleDescription(descricao);
}

void MostrarNome(QLineEdit* caixa, const Texto& nome) {
    auto* leitura = dynamic_cast<CaixaSoLeitura*>(caixa);
    if (!leitura) {
        DefinirTexto(caixa, NomeParaMostrar(Q(nome)));
        return;
    }
    MemoriaDaCaixa* memoria = MemoriaDe(caixa);
    if (!memoria) memoria = new MemoriaDaCaixa(caixa);
    // Still showing that name: nothing to lay out.
    if (memoria->nome != nome || caixa->text() != memoria->mostrado) {
        memoria->mostrado = memoria->lembrados.TextoDe(
            nome, leitura->LarguraUtil(),
            [&](qreal largura) { return TextoComNome(caixa->font(), largura, {}, Q(nome), {}); });
        if (caixa->text() != memoria->mostrado) caixa->setText(memoria->mostrado);
        memoria->nome = nome;
    }
    caixa->setCursorPosition(0);
}

QString NomeDito(const Texto& nome) {
    return NomesDitos().TextoDe(
        nome, LarguraDaDica(QGuiApplication::primaryScreen()), [&](qreal largura) {
            const QString nomeQ = Q(nome);
            return nomeQ.trimmed().isEmpty()
                       ? QString()
                       : TextoComNome(QToolTip::font(), largura, {}, nomeQ, {});
        });
}

void EsquecerNomesDitos() {
    NomesDitos() = NomesLembrados{};
}

void RefazerNomes(QWidget& janela) {
    for (QLabel* rotulo : janela.findChildren<QLabel*>()) {
        const QStringList nome = rotulo->property("textoComNome").toStringList();
        if (nome.size() == 3) DefinirLegendaComNome(rotulo, nome[0], Texto(U8(nome[1])), nome[2]);
    }
    for (QLineEdit* caixa : janela.findChildren<QLineEdit*>()) {
        MemoriaDaCaixa* memoria = MemoriaDe(caixa);
        if (!memoria || !memoria->nome || caixa->text() != memoria->mostrado) continue;
        const Texto nome = *std::exchange(memoria->nome, std::nullopt);
        MostrarNome(caixa, nome);
    }
}

}  // namespace velkaro::janelas
