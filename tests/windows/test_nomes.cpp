// SPDX-License-Identifier: MIT
// How the windows show the players' names: on one line, shortened with an
// ellipsis where they do not fit and whole in the tooltip and for a screen
// reader; isolated, so that no name can reorder the text around it; control
// characters as blanks; and the right name after every throw.
#include <QAccessible>
#include <QGlyphRun>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolTip>
#include <array>
#include <cmath>
#include <vector>

#include "acessibilidade.h"
#include "apoio.h"
#include "lugar.h"
#include "nomes.h"
#include "ouvinte.h"

using namespace apoio;

namespace {

constexpr QChar Isolar(u'\u2068');
constexpr QChar FimDeIsolar(u'\u2069');
constexpr QChar Reticencias(u'\u2026');

// A name reaches its box and its label only as a Texto; a plain text, of any
// type, only as a text. Either mistake fails to compile.
template <typename T>
concept MostraComoNome = requires(QLineEdit* caixa, const T& valor) {
    MostrarNome(caixa, valor);
};
template <typename T>
concept LegendaComoNome = requires(QLabel* rotulo, const T& valor) {
    DefinirLegendaComNome(rotulo, QString(), valor);
};
template <typename T>
concept MostraComoTexto = requires(QLineEdit* caixa, const T& valor) {
    DefinirTexto(caixa, valor);
};
template <typename T>
concept LegendaComoTexto = requires(QLabel* rotulo, const T& valor) {
    DefinirLegenda(rotulo, valor);
};
static_assert(MostraComoNome<Texto> && LegendaComoNome<Texto>);
static_assert(!MostraComoNome<QString> && !LegendaComoNome<QString>);
static_assert(!MostraComoNome<std::string> && !LegendaComoNome<std::string>);
static_assert(!MostraComoNome<const char*> && !LegendaComoNome<const char*>);
static_assert(!MostraComoNome<char[4]> && !LegendaComoNome<char[4]>);
static_assert(MostraComoTexto<QString> && LegendaComoTexto<QString>);
static_assert(!MostraComoTexto<Texto> && !LegendaComoTexto<Texto>);

// Whether `texto` fits on one line of `rotulo`: the width a framed label
// leaves its text is its contents less half an 'x' of indent.
bool Cabe(const QLabel* rotulo, const QString& texto) {
    const int recuo =
        rotulo->frameWidth() > 0 ? rotulo->fontMetrics().horizontalAdvance(u'x') / 2 : 0;
    return QFontMetricsF(rotulo->font()).horizontalAdvance(texto) <=
           rotulo->contentsRect().width() - recuo;
}

// The rightmost column that `rotulo`'s text would ink were the label twice as
// wide: ink right of its contents is text the label cuts off.
int TintaAte(const QLabel* rotulo) {
    QLabel sonda;
    sonda.setFont(rotulo->font());
    sonda.setFrameStyle(rotulo->frameStyle());
    sonda.setLineWidth(rotulo->lineWidth());
    sonda.setAlignment(rotulo->alignment());
    sonda.setPalette(rotulo->palette());
    sonda.setAutoFillBackground(true);
    sonda.setTextFormat(Qt::PlainText);
    sonda.setText(rotulo->text());
    sonda.resize(2 * rotulo->width(), rotulo->height());
    const QImage imagem = sonda.grab().toImage();
    const QRgb fundo = imagem.pixel(sonda.contentsRect().bottomRight());
    const QRect dentro = sonda.contentsRect();
    for (int x = dentro.right(); x >= dentro.left(); --x) {
        for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
            if (imagem.pixel(x, y) != fundo) return x;
        }
    }
    return -1;
}

// The name labels, each with the program's text around the name.
struct Lugar {
    QLabel* (*rotulo)();
    QString antes;
    QString depois;
};
const std::array<Lugar, 2> Rotulos = {{
    {[] { return ControloDe<QLabel>(Jogo(), "LblJog1"); }, "JOGADOR A:  ", ""},
    {[] { return ControloDe<QLabel>(Form1(), "Lblja"); }, "(", ")"},
}};

// A name of wide letters, then blanks of Unicode's several widths, whose text
// in `rotulo` is exactly as wide as the label leaves its text: not a 64th of
// a pixel to spare. Empty if no such name is found.
QString NomeJusto(const QLabel* rotulo, const QString& antes, const QString& depois) {
    const QFontMetricsF metrica(rotulo->font());
    const int recuo =
        rotulo->frameWidth() > 0 ? rotulo->fontMetrics().horizontalAdvance(u'x') / 2 : 0;
    const qreal largura = rotulo->contentsRect().width() - recuo;
    const auto largo = [&](const QString& n) {
        return metrica.horizontalAdvance(antes + Mostrado(n) + depois);
    };
    // Advances are whole 64ths of a pixel; which sums of the blanks' are there?
    QList<QChar> brancos;
    QList<int> passos;
    for (char16_t c = u'\u2000'; c <= u'\u200A'; ++c) {
        const qreal a = metrica.horizontalAdvance(QString(QChar(c))) * 64;
        if (a >= 1 && a == std::floor(a)) {
            brancos << QChar(c);
            passos << static_cast<int>(a);
        }
    }
    QString letras;
    while (largo(letras + u'M') <= largura) letras += u'M';
    for (; !letras.isEmpty(); letras.chop(1)) {
        const qreal falta = (largura - largo(letras)) * 64;
        if (falta != std::floor(falta)) continue;
        // The blank that ends each sum, from the shortest sums up.
        const int alvo = static_cast<int>(falta);
        std::vector<int> ultimo(static_cast<std::size_t>(alvo) + 1, -1);
        std::vector<bool> alcancado(static_cast<std::size_t>(alvo) + 1, false);
        alcancado[0] = true;
        for (int soma = 1; soma <= alvo; ++soma) {
            for (qsizetype b = 0; b < passos.size() && !alcancado[std::size_t(soma)]; ++b) {
                if (passos[b] <= soma && alcancado[std::size_t(soma - passos[b])]) {
                    alcancado[std::size_t(soma)] = true;
                    ultimo[std::size_t(soma)] = static_cast<int>(b);
                }
            }
        }
        if (!alcancado[std::size_t(alvo)]) continue;
        QString nome = letras;
        for (int soma = alvo; soma > 0; soma -= passos[ultimo[std::size_t(soma)]])
            nome += brancos[ultimo[std::size_t(soma)]];
        if (largo(nome) == largura) return nome;
    }
    return {};
}

// Starts a match with `nome` for player A, scores a point for A and ends the
// match, so that every control that shows A's name shows it.
[[nodiscard]] bool MostrarEmTodaParte(const QString& nome) {
    gerador.faces = {3, 3, 4};
    return NovoJogo(nome, "Rui") && Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")) &&
           Clicar(ControloDe<QPushButton>(Jogo(), "CmdTer"));
}

// Where each character of a line of text is drawn: the x of its first
// glyph, or nothing for a character that draws nothing.
std::vector<std::optional<qreal>> Posicoes(const QString& texto, const QFont& fonte) {
    QTextLayout disposicao(texto, fonte);
    QTextOption opcao;
    // The direction QLabel and QLineEdit take from their text.
    opcao.setTextDirection(texto.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    disposicao.setTextOption(opcao);
    disposicao.beginLayout();
    QTextLine linha = disposicao.createLine();
    linha.setLineWidth(1e6);
    disposicao.endLayout();
    std::vector<std::optional<qreal>> x(static_cast<std::size_t>(texto.size()));
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const auto corridas = linha.glyphRuns(static_cast<int>(i), 1);
        if (!corridas.isEmpty() && !corridas.first().positions().isEmpty() &&
            corridas.first().boundingRect().width() > 0)
            x[static_cast<std::size_t>(i)] = corridas.first().positions().first().x();
    }
    return x;
}

}  // namespace

class TestNomes : public QObject {
    Q_OBJECT

private slots:
    void init() { Comecar(); }
    void cleanup();

    void umaLinha_data();
    void umaLinha();
    void isolado_data();
    void isolado();
    void nomeVazio();
    void caixasDeNome_data();
    void caixasDeNome();
    void depoisDeMudarOEcra();
};

void TestNomes::cleanup() {
#ifdef VELKARO_PLATAFORMA_PRIVADA
    QVERIFY(RestaurarEcra());
#endif
    Acabar();
}

void TestNomes::umaLinha_data() {
    QTest::addColumn<QString>("nome");
    QTest::newRow("short") << "Ana";
    QTest::newRow("full name") << "Maria da Conceição Fernandes";
    QTest::newRow("blanks kept") << "  Ana  ";
    QTest::newRow("100000 letters") << QString(100000, u'x');
    QTest::newRow("right to left, short") << "שרה";
    QTest::newRow("right to left, long") << "محمد بن عبد الله بن عبد المطلب الهاشمي القرشي";
    // Names that fill each label exactly, to the 64th of a pixel, and one
    // blank more.
    QTest::newRow("fills a label") << "=fits";
    QTest::newRow("one letter over") << "=over";
}

// A name label shows one line; it ends in an ellipsis exactly when the whole
// text does not fit, and then only the name is shortened; the whole text is
// the accessible name and the tooltip.
void TestNomes::umaLinha() {
    QFETCH(QString, nome);
    for (const Lugar& lugar : Rotulos) {
        Comecar();
        const QLabel* r = lugar.rotulo();
        QString n = nome;
        if (n.startsWith(u'=')) {
            n = NomeJusto(r, lugar.antes, lugar.depois);
            QVERIFY2(!n.isEmpty(), qPrintable(r->objectName() + ": no name fills it exactly"));
            if (nome == "=over") n += u'\u200A';
        }
        QVERIFY(MostrarEmTodaParte(n));
        const QString inteiro = lugar.antes + Mostrado(n) + lugar.depois;
        const QString mostrado = r->text();
        const QString onde = r->objectName() + ": " + mostrado.left(80);

        QVERIFY2(!r->wordWrap() && !mostrado.contains(u'\n'), qPrintable(onde));
        QVERIFY2(Cabe(r, mostrado), qPrintable(onde));
        QVERIFY2(TintaAte(r) <= r->contentsRect().right(), qPrintable(onde + " is cut off"));
        if (Cabe(r, inteiro)) {
            QCOMPARE(mostrado, inteiro);
        } else {
            // The name, never the text around it, is shortened.
            QVERIFY2(mostrado.startsWith(lugar.antes + Isolar), qPrintable(onde));
            QVERIFY2(mostrado.endsWith(QString(Reticencias) + FimDeIsolar + lugar.depois),
                     qPrintable(onde));
            QString parte = mostrado.mid(lugar.antes.size() + 1).chopped(lugar.depois.size() + 2);
            // A joining letter cut short keeps its shape through a zero-width joiner.
            if (parte.endsWith(u'\u200D')) parte.chop(1);
            QVERIFY2(!parte.isEmpty() && n.startsWith(parte), qPrintable(onde));
            QVERIFY2(!Cabe(r, lugar.antes + Isolar + n.left(parte.size() + 1) + Reticencias +
                                  FimDeIsolar + lugar.depois) ||
                         parte.size() + 1 >= n.size(),
                     "the name was shortened more than it had to be");
        }
        if (nome == "=fits") QCOMPARE(mostrado, inteiro);
        if (nome == "=over") QVERIFY(mostrado != inteiro);
        QCOMPARE(NomeAcessivel(lugar.rotulo()), ParaLeitor(inteiro));
        // The tooltip: the whole text on one line, shortened only past half
        // the width of the screen.
        const QString dica = QTextDocumentFragment::fromHtml(r->toolTip()).toPlainText();
        const QFontMetricsF letraDaDica(QToolTip::font());
        const int tela = r->screen()->availableSize().width() / 2;
        if (letraDaDica.horizontalAdvance(inteiro) <= tela) {
            QCOMPARE(dica, inteiro);
        } else {
            QVERIFY(dica.startsWith(lugar.antes + Isolar + n.left(10)));
            QVERIFY(dica.endsWith(QString(Reticencias) + FimDeIsolar + lugar.depois));
            QVERIFY(letraDaDica.horizontalAdvance(dica) <= tela);
        }
    }
}

void TestNomes::isolado_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("mostrado");  // between the isolates
    // clang-format off
    QTest::newRow("right-to-left override") << "\u202Eabc123" << "\u202Eabc123";
    QTest::newRow("override, closed") << "\u202Eabc\u202C123" << "\u202Eabc\u202C123";
    QTest::newRow("Arabic") << "عليكم" << "عليكم";
    QTest::newRow("Hebrew with digits") << "שלום 123" << "שלום 123";
    QTest::newRow("digits then Hebrew") << "123 שלום" << "123 שלום";
    QTest::newRow("an isolate left open") << "\u2067abc" << "\u2067abc\u2069";
    QTest::newRow("an isolate closed too often") << "abc\u2069\u202Edef" << "abc\u202Edef";
    QTest::newRow("line break") << "Ana\nRui" << "Ana Rui";
    QTest::newRow("tab") << "Ana\tRui" << "Ana Rui";
    QTest::newRow("NUL") << QString::fromUtf16(u"Ana\0Rui", 7) << "Ana Rui";
    QTest::newRow("carriage return, escape, DEL") << "A\r\x1b\x7f" "B" << "A   B";
    QTest::newRow("next line (C1)") << "Ana\u0085Rui" << "Ana Rui";
    QTest::newRow("line separator") << "Ana\u2028Rui" << "Ana Rui";
    QTest::newRow("paragraph separator") << "Ana\u2029Rui" << "Ana Rui";
    // clang-format on
}

// Whatever a name holds, the program's own text around it reads and draws as
// before, in every control that shows it and for a screen reader, also in the
// announcement of a throw; control characters show as blanks; the match
// record keeps the name as typed.
void TestNomes::isolado() {
    QFETCH(QString, nome);
    QFETCH(QString, mostrado);
    QVERIFY(MostrarEmTodaParte(nome));
    QString anunciado;
    {
#ifdef VELKARO_PLATAFORMA_PRIVADA
        const Ouvinte ouvinte;
#endif
        // another point for A: the boxes show A's name
        QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
#ifdef VELKARO_PLATAFORMA_PRIVADA
        anunciado = Ouvinte::Anunciado();
#endif
    }
    QCOMPARE(Q(APartida().NomeA), nome);

    struct Controlo {
        QString texto;
        QFont fonte;
        QString antes;
        QString depois;
    };
    const std::vector<Controlo> controlos = {
        {ControloDe<QLabel>(Jogo(), "LblJog1")->text(),
         ControloDe<QLabel>(Jogo(), "LblJog1")->font(), "JOGADOR A:  ", ""},
        {ControloDe<QLabel>(Form1(), "Lblja")->text(), ControloDe<QLabel>(Form1(), "Lblja")->font(),
         "(", ")"},
        {ControloDe<QLineEdit>(Jogo(), "TxtVencedor")->text(),
         ControloDe<QLineEdit>(Jogo(), "TxtVencedor")->font(), "", ""},
        {ControloDe<QLineEdit>(Jogo(), "TxtGanhar")->text(),
         ControloDe<QLineEdit>(Jogo(), "TxtGanhar")->font(), "", ""},
    };
    // A reader gets the name's own text, without the isolates around it.
    const QString dito = ParaLeitor(mostrado);
    QCOMPARE(NomeAcessivel(ControloDe<QLabel>(Jogo(), "LblJog1")), "JOGADOR A:  " + dito);
    QCOMPARE(NomeAcessivel(ControloDe<QLabel>(Form1(), "Lblja")), "(" + dito + ")");
    for (const Controlo& c : controlos) {
        const QString onde = c.antes + "…" + c.depois + ": " + c.texto;
        QCOMPARE(c.texto, c.antes + Isolado(mostrado) + c.depois);
        // Drawn: the text before the name stays in order at the left, the
        // text after it at the right.
        QVERIFY2(!c.texto.isRightToLeft(), qPrintable(onde));
        const auto x = Posicoes(c.texto, c.fonte);
        const auto fimAntes = static_cast<std::size_t>(c.antes.size());
        const auto inicioDepois = static_cast<std::size_t>(c.texto.size() - c.depois.size());
        qreal ultimo = -1;
        for (std::size_t i = 0; i < fimAntes; ++i) {
            QVERIFY2(x[i] && *x[i] > ultimo, qPrintable(onde));
            ultimo = *x[i];
        }
        for (std::size_t i = fimAntes; i < inicioDepois; ++i) {
            QVERIFY2(!x[i] || *x[i] > ultimo, qPrintable(onde + " (the name before its prefix)"));
        }
        for (std::size_t i = inicioDepois; i < x.size(); ++i) {
            for (std::size_t j = fimAntes; j < inicioDepois; ++j) {
                QVERIFY2(!x[j] || *x[j] < *x[i], qPrintable(onde + " (the name after its suffix)"));
            }
        }
    }
#ifndef VELKARO_PLATAFORMA_PRIVADA
    SEM_PLATAFORMA_PRIVADA();
#else
    // The announcement of the throw names A twice.
    QVERIFY2(anunciado.endsWith("Vencedor: " + dito + ". A ganhar: " + dito + "."),
             qPrintable(anunciado));
#endif
}

// An empty name has nothing to isolate: the labels read as they always did.
void TestNomes::nomeVazio() {
    QVERIFY(MostrarEmTodaParte(""));
    QCOMPARE(ControloDe<QLabel>(Jogo(), "LblJog1")->text(), QString("JOGADOR A:  "));
    QCOMPARE(NomeAcessivel(ControloDe<QLabel>(Jogo(), "LblJog1")), QString("JOGADOR A:  "));
    QCOMPARE(ControloDe<QLabel>(Form1(), "Lblja")->text(), QString("()"));
    QCOMPARE(ControloDe<QLabel>(Jogo(), "LblJog1")->toolTip(), QString());
}

void TestNomes::caixasDeNome_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // clang-format off
    QTest::newRow("short") << "Ana" << "Rui";
    QTest::newRow("as long, differing at the start") << "A" + QString(2000, u'x') << "B" + QString(2000, u'x');
    QTest::newRow("100000 letters each") << QString(100000, u'a') << QString(100000, u'b');
    QTest::newRow("the same name twice") << "Maria da Conceição Fernandes" << "Maria da Conceição Fernandes";
    // clang-format on
}

// After every throw the winner's and the leader's boxes show the right
// player, however often each name has been shown before, and a new match
// shows its own names; a name that does not fit its box ends in an ellipsis.
void TestNomes::caixasDeNome() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    // 10 (A), 3, 9 (B), 9 (B), 10 (A), 10 (A), 3
    gerador.faces = {3, 3, 4, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 4, 3, 3, 4, 1, 1, 1};
    const std::vector<std::pair<char, char>> esperado = {
        {'a', 'a'}, {' ', 'a'}, {'b', '='}, {'b', 'b'}, {'a', '='}, {'a', 'a'}, {' ', 'a'}};
    for (int partida = 0; partida < 2; ++partida) {
        // The second match swaps the names: nothing of the first may show.
        const QString nomeA = partida == 0 ? a : b;
        const QString nomeB = partida == 0 ? b : a + "2";
        if (partida == 1) QVERIFY(Percorrer("terminar form1.menu"));
        gerador.proxima = 0;
        QVERIFY(NovoJogo(nomeA, nomeB));
        for (const auto& [vencedor, lider] : esperado) {
            QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
            const QString v = ControloDe<QLineEdit>(Jogo(), "TxtVencedor")->text();
            const QString g = ControloDe<QLineEdit>(Jogo(), "TxtGanhar")->text();
            const QString onde =
                QString("%1%2: \"%3\" \"%4\"").arg(vencedor).arg(lider).arg(v.left(20), g.left(20));
            if (vencedor == ' ') QVERIFY2(v == " ", qPrintable(onde));
            if (vencedor == 'a')
                QVERIFY2(MostraNome(ControloDe<QLineEdit>(Jogo(), "TxtVencedor"), nomeA),
                         qPrintable(onde));
            if (vencedor == 'b')
                QVERIFY2(MostraNome(ControloDe<QLineEdit>(Jogo(), "TxtVencedor"), nomeB),
                         qPrintable(onde));
            if (lider == '=') QVERIFY2(g == "Empatados", qPrintable(onde));
            if (lider == 'a')
                QVERIFY2(MostraNome(ControloDe<QLineEdit>(Jogo(), "TxtGanhar"), nomeA),
                         qPrintable(onde));
            if (lider == 'b')
                QVERIFY2(MostraNome(ControloDe<QLineEdit>(Jogo(), "TxtGanhar"), nomeB),
                         qPrintable(onde));
        }
    }
}

// A name shortened for one screen is shortened anew for another: in its box,
// laid out at the windows' new factor, and for a screen reader, within half
// the new screen.
void TestNomes::depoisDeMudarOEcra() {
#ifndef VELKARO_PLATAFORMA_PRIVADA
    SEM_PLATAFORMA_PRIVADA();
#else
    const QString nome = "Começo" + QString(2000, u'x');
    const auto dito = [] {
        const QString a = Ouvinte::Anunciado();
        const qsizetype de = a.indexOf("Jogador A, ") + 11;
        return a.mid(de, a.indexOf(", vitórias") - de);
    };
    const auto cabe = [](const QString& texto, int largura) {
        return QFontMetricsF(QToolTip::font()).horizontalAdvance(texto) <= largura;
    };
    {
        const Ouvinte ouvinte;
        QVERIFY(MostrarEmTodaParte(nome));
        QVERIFY2(dito().endsWith(QString(Reticencias)) && cabe(dito(), 400) &&
                     !cabe(dito(), 172),
                 qPrintable(dito()));
    }
    QVERIFY(Percorrer("lancar"));
    QVERIFY(MudarEcra(QSize(344, 800)));
    QVERIFY(QTest::qWaitFor([] { return FatorDasJanelas() < 1; }));
    QVERIFY(MostraNome(ControloDe<QLineEdit>(Jogo(), "TxtVencedor"), nome));
    // As the windows show it when the program starts on that screen.
    const auto mostrados = [] {
        return QStringList{ControloDe<QLabel>(Jogo(), "LblJog1")->text(),
                           ControloDe<QLabel>(Form1(), "Lblja")->text()} +
               TextosDe(Jogo(), {"TxtVencedor", "TxtGanhar"});
    };
    const QStringList depois = mostrados();
    {
        const Ouvinte ouvinte;
        QVERIFY(Percorrer("terminar"));
        QVERIFY2(cabe(dito(), 172), qPrintable(dito()));
    }
    Acabar();
    Comecar();
    QVERIFY(MostrarEmTodaParte(nome) && Percorrer("lancar"));
    // As the game window shows them once it has made its first frame; the
    // comparison below says what differs should the wait run out.
    static_cast<void>(QTest::qWaitFor([&] { return mostrados() == depois; }));
    QCOMPARE(mostrados(), depois);
#endif
}

QTEST_MAIN(TestNomes)
#include "test_nomes.moc"
