// SPDX-License-Identifier: MIT
// Where windows appear: the frame kept inside the screen's available area, to
// the device pixel at the desktop's scale, and a window shown again where it
// was when it was hidden; the factor the windows shrink by where a layout
// cannot fit. Offscreen, whose screen is 800x800 and whose frames are 2
// pixels wide on every side.
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "apoio.h"
#include "lugar.h"
#include "velkaro/recursos.h"

using namespace velkaro::janelas;

// QTRY_* without their int narrowing, which Qt 6.8's trip -Wconversion with.
#define ESPERAR_VERIFY(expr) QVERIFY(QTest::qWaitFor([&] { return bool(expr); }))
#define ESPERAR_COMPARE(a, b)                              \
    do {                                                   \
        (void)QTest::qWaitFor([&] { return (a) == (b); }); \
        QCOMPARE(a, b);                                    \
    } while (false)

class TestLugar : public QObject {
    Q_OBJECT

private slots:
    void dentroDaArea_data();
    void dentroDaArea();
    void escalar();
    void fatorQueCabe_data();
    void fatorQueCabe();
    void primeiraJanela();
    void janelasAoFator();
    void dadosAoFator();
    void janelasDoJogoNoEcra();
    void voltaOndeEstava();
    void colocadaPelaPlataforma();
    void cleanup() { apoio::Acabar(); }
};

namespace {

QRect Area() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

bool QuadroDentro(const QWidget& janela) {
    return Area().contains(janela.frameGeometry());
}

// Every device length Qt shows as the logical one at the factor.
std::vector<int> Dispositivos(int logico, qreal fator) {
    std::vector<int> n;
    for (int d = 0; d <= 4 * (logico + 2) * 3; ++d) {
        if (qRound(d * (1 / fator)) == logico) n.push_back(d);
    }
    return n;
}

// Whether, for every set of device pixels the logical ones may stand for,
// the frame around the client lies inside the area on one axis. Positions
// from the screen's origin.
bool DentroNoEixo(int inicio, int comprimento, int antes, int depois, int inicioDaArea,
                  int comprimentoDaArea, qreal fator) {
    const int cliente = qRound(inicio * fator), tamanho = qRound(comprimento * fator);
    for (int a : Dispositivos(inicioDaArea, fator))
        for (int l : Dispositivos(comprimentoDaArea, fator))
            for (int mi : Dispositivos(antes, fator))
                for (int mf : Dispositivos(depois, fator))
                    if (cliente - mi < a || cliente + tamanho + mf > a + l) return false;
    return true;
}

bool SempreDentro(const QRect& cliente, const QMargins& m, const Ecra& e) {
    const QRect c = cliente.translated(-e.origem), a = e.area.translated(-e.origem);
    return DentroNoEixo(c.x(), c.width(), m.left(), m.right(), a.x(), a.width(), e.fator) &&
           DentroNoEixo(c.y(), c.height(), m.top(), m.bottom(), a.y(), a.height(), e.fator);
}

// The four layouts' client areas at factor 1.
const std::vector<QSize> Layouts = {{637, 494}, {450, 359}, {680, 458}, {473, 350}};

// Whether some logical start on the axis keeps the frame inside, whatever
// device pixels the logical ones stand for.
bool CabeNoEixo(int comprimento, int antes, int depois, int inicioDaArea, int comprimentoDaArea,
                qreal fator) {
    for (int p = inicioDaArea; p <= inicioDaArea + comprimentoDaArea; ++p) {
        if (DentroNoEixo(p, comprimento, antes, depois, inicioDaArea, comprimentoDaArea, fator))
            return true;
    }
    return false;
}

bool TodosCabem(qreal fator, const QMargins& m, const Ecra& e) {
    return std::all_of(Layouts.begin(), Layouts.end(), [&](const QSize& s) {
        const QSize c = Escalar(s, fator);
        return CabeNoEixo(c.width(), m.left(), m.right(), e.area.x(), e.area.width(), e.fator) &&
               CabeNoEixo(c.height(), m.top(), m.bottom(), e.area.y(), e.area.height(), e.fator);
    });
}

}  // namespace

void TestLugar::dentroDaArea_data() {
    QTest::addColumn<QRect>("cliente");
    QTest::addColumn<QMargins>("moldura");  // left, top, right, bottom
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("esperado");  // the client's new top-left corner
    QTest::addColumn<qreal>("fator");      // device pixels per logical pixel
    QTest::addColumn<QPoint>("origem");    // the screen's

    const QMargins titulo(1, 20, 1, 5);
    const QRect ecra(0, 0, 640, 480);
    // clang-format off
    QTest::newRow("inside: unchanged") << QRect(100, 100, 300, 200) << titulo << ecra << QPoint(100, 100) << 1.0 << QPoint();
    QTest::newRow("frame fits exactly") << QRect(1, 20, 638, 455) << titulo << ecra << QPoint(1, 20) << 1.0 << QPoint();
    QTest::newRow("past the right edge") << QRect(400, 100, 300, 200) << titulo << ecra << QPoint(339, 100) << 1.0 << QPoint();
    QTest::newRow("past the bottom edge") << QRect(100, 400, 300, 200) << titulo << ecra << QPoint(100, 275) << 1.0 << QPoint();
    QTest::newRow("past both") << QRect(500, 400, 300, 200) << titulo << ecra << QPoint(339, 275) << 1.0 << QPoint();
    QTest::newRow("title bar above the top") << QRect(100, 10, 300, 200) << titulo << ecra << QPoint(100, 20) << 1.0 << QPoint();
    QTest::newRow("left of the screen") << QRect(-50, 100, 300, 200) << titulo << ecra << QPoint(1, 100) << 1.0 << QPoint();
    QTest::newRow("wider than the area") << QRect(263, 171, 680, 458) << titulo << ecra << QPoint(1, 20) << 1.0 << QPoint();
    QTest::newRow("only taller") << QRect(100, 100, 300, 470) << titulo << ecra << QPoint(100, 20) << 1.0 << QPoint();
    QTest::newRow("as wide as the area with its frame") << QRect(5, 5, 638, 200) << titulo << ecra << QPoint(1, 20) << 1.0 << QPoint();
    QTest::newRow("no frame") << QRect(400, 300, 300, 200) << QMargins() << ecra << QPoint(340, 280) << 1.0 << QPoint();
    QTest::newRow("area below a panel") << QRect(100, 10, 300, 200) << titulo << QRect(0, 32, 640, 448) << QPoint(100, 52) << 1.0 << QPoint();
    QTest::newRow("second screen") << QRect(1900, 100, 300, 200) << titulo << QRect(1280, 0, 800, 600) << QPoint(1779, 100) << 1.0 << QPoint();
    // openbox's frame (1, 20, 1, 5 device pixels) as Qt gives it at 1.5 and
    // 1.25, and with a title bar for Xft.dpi 144 (25 pixels); at 2, 1-pixel
    // borders under a 24-pixel title bar. The windows are the layouts' (start
    // 450x359, rules 680x458, game 637x494) on screens whose logical size Qt
    // rounded up.
    const QMargins a1_5(1, 13, 1, 3), a1_25(1, 16, 1, 4), dpi144(1, 17, 1, 3), a2(1, 12, 1, 1);
    QTest::newRow("1024x768 @1.5, start: a pixel past the right") << QRect(263, 158, 450, 359) << a1_5 << QRect(0, 0, 683, 512) << QPoint(231, 149) << 1.5 << QPoint();
    QTest::newRow("1280x720 @1.25, rules: a pixel below") << QRect(263, 171, 680, 458) << a1_25 << QRect(0, 0, 1024, 576) << QPoint(263, 113) << 1.25 << QPoint();
    QTest::newRow("1280x720 @1.25, game: a pixel below") << QRect(173, 107, 637, 494) << a1_25 << QRect(0, 0, 1024, 576) << QPoint(173, 77) << 1.25 << QPoint();
    QTest::newRow("Xft.dpi 144 on 1024x768, game: taller") << QRect(173, 107, 637, 494) << dpi144 << QRect(0, 0, 683, 512) << QPoint(44, 17) << 1.5 << QPoint();
    QTest::newRow("1280x1024 @2, rules: wider") << QRect(263, 171, 680, 458) << a2 << QRect(0, 0, 640, 512) << QPoint(1, 52) << 2.0 << QPoint();
    QTest::newRow("second screen @2") << QRect(1700, 100, 300, 200) << a2 << QRect(1280, 0, 640, 512) << QPoint(1618, 100) << 2.0 << QPoint(1280, 0);
    // clang-format on
}

void TestLugar::dentroDaArea() {
    QFETCH(QRect, cliente);
    QFETCH(QMargins, moldura);
    QFETCH(QRect, area);
    QFETCH(QPoint, esperado);
    QFETCH(qreal, fator);
    QFETCH(QPoint, origem);
    const Ecra ecra{area, fator, origem};
    const QRect dentro = DentroDaArea(cliente, moldura, ecra);
    QCOMPARE(dentro.topLeft(), esperado);
    QCOMPARE(dentro.size(), cliente.size());
    const QRect quadro = area.marginsRemoved(moldura);
    if (cliente.width() <= quadro.width() && cliente.height() <= quadro.height() &&
        SempreDentro(QRect(area.topLeft() + QPoint(moldura.left(), moldura.top()), cliente.size()),
                     moldura, ecra)) {
        // A frame that can fit lies inside, whatever device pixels Qt's
        // rounding stands for.
        QVERIFY(SempreDentro(dentro, moldura, ecra));
    }
    if (fator == 1) QCOMPARE(DentroDaArea(cliente, moldura, area), dentro);
}

// Every edge is rounded, so that controls that meet still meet.
void TestLugar::escalar() {
    QCOMPARE(Escalar(QRect(10, 10, 15, 15), 0.5), QRect(5, 5, 8, 8));
    QCOMPARE(Escalar(QRect(10, 25, 15, 15), 0.5), QRect(5, 13, 8, 7));
    QCOMPARE(Escalar(QSize(637, 494), 0.75), QSize(478, 371));
    QCOMPARE(Escalar(QRect(263, 158, 450, 359), 1), QRect(263, 158, 450, 359));
}

void TestLugar::fatorQueCabe_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<qreal>("fator");
    QTest::addColumn<QMargins>("moldura");
    QTest::addColumn<bool>("encolhe");

    const QMargins a1(1, 20, 1, 5), a1_5(1, 13, 1, 3), a2(1, 12, 1, 1), dpi192(1, 13, 1, 3);
    // clang-format off
    QTest::newRow("1280x1024 @1") << QRect(0, 0, 1280, 1024) << 1.0 << a1 << false;
    QTest::newRow("1920x1080 @2") << QRect(0, 0, 960, 540) << 2.0 << a2 << false;
    QTest::newRow("1366x768 @1.5") << QRect(0, 0, 911, 512) << 1.5 << a1_5 << false;
    QTest::newRow("1024x768 @1.5") << QRect(0, 0, 683, 512) << 1.5 << a1_5 << false;
    QTest::newRow("1280x720 @1.5") << QRect(0, 0, 853, 480) << 1.5 << a1_5 << true;
    QTest::newRow("1366x768 @1.75") << QRect(0, 0, 781, 439) << 1.75 << a1_5 << true;
    QTest::newRow("1366x768 @2") << QRect(0, 0, 683, 384) << 2.0 << a2 << true;
    QTest::newRow("1280x1024 @2") << QRect(0, 0, 640, 512) << 2.0 << a2 << true;
    QTest::newRow("1024x768 Xft.dpi 192") << QRect(0, 0, 512, 384) << 2.0 << dpi192 << true;
    QTest::newRow("frame not seen yet") << QRect(0, 0, 853, 480) << 1.5 << QMargins() << true;
    QTest::newRow("below a panel") << QRect(0, 27, 1280, 693) << 1.0 << a1 << false;
    // clang-format on
}

// The largest factor at which all four layouts fit, to the device pixel: at
// it they all do, a little above it one does not.
void TestLugar::fatorQueCabe() {
    QFETCH(QRect, area);
    QFETCH(qreal, fator);
    QFETCH(QMargins, moldura);
    QFETCH(bool, encolhe);
    const Ecra ecra{area, fator, {}};
    const qreal e = FatorQueCabe(Layouts, moldura, ecra);
    QVERIFY(e > 0.25 && e <= 1);
    QCOMPARE(e < 1, encolhe);
    QVERIFY(TodosCabem(e, moldura, ecra));
    if (encolhe) QVERIFY(!TodosCabem(e + 0.002, moldura, ecra));
}

// No frame has been seen yet, so the window is placed as if it had none; once
// it is exposed its frame is known and it moves fully onto the screen. The
// next window is placed with that frame before its own is known.
void TestLugar::primeiraJanela() {
    EsquecerLugares();
    QVERIFY(MargensVistas().isNull());
    QWidget janela;
    new GuardaDoLugar(&janela, true);
    janela.setGeometry(700, 100, 200, 150);
    janela.show();
    QCOMPARE(janela.geometry().right(), Area().right());  // as if it had no frame
    ESPERAR_VERIFY(QuadroDentro(janela));
    QCOMPARE(janela.frameGeometry().right(), Area().right());
    QCOMPARE(janela.geometry().top(), 100);
    QCOMPARE(MargensVistas(), QMargins(2, 2, 2, 2));

    QWidget segunda;
    new GuardaDoLugar(&segunda, true);
    segunda.setGeometry(700, 300, 200, 150);
    segunda.show();
    QCOMPARE(segunda.geometry().right(), Area().right() - 2);  // the frame seen
    ESPERAR_VERIFY(segunda.windowHandle()->isExposed());
    QCOMPARE(segunda.frameGeometry().right(), Area().right());
    EsquecerLugares();
}

// The program's windows at a factor below 1 and back: sizes, places, fonts
// and pictures scale together, and at factor 1 every pixel is as before.
void TestLugar::janelasAoFator() {
    apoio::Comecar();
    ESPERAR_VERIFY(Inicio().windowHandle()->isExposed());
    ESPERAR_VERIFY(Inicio().QuadroPreparado());
    const QImage antes = Inicio().grab().toImage();
    QCOMPARE(FatorDasJanelas(), 1.0);

    // A layout twice as large as the screen: the factor is a half.
    AjustarAosEcras({QSize(1600, 1600)}, nullptr);
    const qreal fator = FatorDasJanelas();
    QVERIFY(fator >= 0.5 && fator < 0.501);
    Inicio().Reescalar();
    QCOMPARE(Inicio().size(), QSize(225, 180));
    QCOMPARE(apoio::ControloDe<QPushButton>(Inicio(), "CmdJogar")->geometry(),
             QRect(72, 52, 85, 21));
    QCOMPARE(apoio::ControloDe<QPushButton>(Inicio(), "CmdJogar")->font().pointSizeF(),
             11 * fator * 0.75);
    QCOMPARE(QFontInfo(apoio::ControloDe<QLabel>(Inicio(), "LblJogo")->font()).pixelSize(),
             qRound(29 * fator));
    // The background picture is scaled, not cut: where no control lies, the
    // window shows it as the picture scaled to half shows it.
    const QImage metade = Inicio().grab().toImage();
    QCOMPARE(metade.size(), QSize(225, 180));
    const QImage fundo = QImage(QString::fromLatin1(velkaro::recursos::FundoInicio))
                             .convertToFormat(metade.format());
    const QImage fundoAMetade =
        fundo.scaled(Escalar(fundo.size(), fator), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const auto diferenca = [&](const QImage& outra) {
        long soma = 0;
        for (int y = 25; y < 150; ++y) {
            for (int x = 160; x < 224; ++x) {
                const QColor a = metade.pixelColor(x, y), b = outra.pixelColor(x, y);
                soma += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                        std::abs(a.blue() - b.blue());
            }
        }
        return soma / (125 * 64);
    };
    QVERIFY2(diferenca(fundoAMetade) < 12, qPrintable(QString::number(diferenca(fundoAMetade))));
    QVERIFY(diferenca(fundo) > 3 * diferenca(fundoAMetade));

    AjustarAosEcras({QSize(100, 100)}, nullptr);
    QCOMPARE(FatorDasJanelas(), 1.0);
    Inicio().Reescalar();
    QCOMPARE(Inicio().geometry(), QRect(263, 158, 450, 359));
    QCOMPARE(Inicio().grab().toImage(), antes);
}

// A die's box takes its picture's size (65x67 in a border of 2) at the
// windows' factor: laid out again when the factor changes, and kept by the
// throws that follow.
void TestLugar::dadosAoFator() {
    apoio::Comecar();
    QVERIFY(apoio::NovoJogo());
    QVERIFY(apoio::Clicar(apoio::BotaoDoPasso("lancar")));
    QLabel* dado = apoio::ControloDe<QLabel>(Jogo(), "Picture1");
    QCOMPARE(dado->size(), QSize(69, 71));

    AjustarAosEcras({QSize(1200, 1200)}, nullptr);
    const qreal fator = FatorDasJanelas();
    QVERIFY(fator > 0.6 && fator < 0.7);
    Jogo().Reescalar();
    const QSize aoFator = dado->size();
    QVERIFY2(std::abs(aoFator.width() - 4 - 65 * fator) <= 1 &&
                 std::abs(aoFator.height() - 4 - 67 * fator) <= 1,
             qPrintable(QString("%1x%2 at %3").arg(aoFator.width()).arg(aoFator.height()).arg(fator)));
    QVERIFY(apoio::Clicar(apoio::BotaoDoPasso("lancar")));
    QCOMPARE(dado->size(), aoFator);

    AjustarAosEcras({QSize(100, 100)}, nullptr);
    Jogo().Reescalar();
    QCOMPARE(dado->size(), QSize(69, 71));
    QVERIFY(apoio::Clicar(apoio::BotaoDoPasso("lancar")));
    QCOMPARE(dado->size(), QSize(69, 71));
}

// The rules window's layout puts it past the right edge of the 800-pixel
// screen; the others fit where their layouts put them.
void TestLugar::janelasDoJogoNoEcra() {
    apoio::Comecar();
    QVERIFY(Inicio().isVisible());
    ESPERAR_VERIFY(Inicio().windowHandle()->isExposed());
    QCOMPARE(Inicio().geometry(), QRect(263, 158, 450, 359));

    QVERIFY(apoio::Percorrer("regras"));
    QVERIFY(Ins().isVisible());
    ESPERAR_VERIFY(QuadroDentro(Ins()));
    // Moved left until its frame touches the edge, and no further.
    QCOMPARE(Ins().frameGeometry().right(), Area().right());
    QCOMPARE(Ins().geometry().top(), 171);

    QVERIFY(apoio::Percorrer("ins.menu"));
    QCOMPARE(Inicio().geometry(), QRect(263, 158, 450, 359));
}

// Hidden and shown again, a window is where it was, even if something moved
// it while it was hidden (as mutter does, by its title bar's height) or the
// user had moved it.
void TestLugar::voltaOndeEstava() {
    QWidget janela;
    new GuardaDoLugar(&janela, true);
    janela.setGeometry(100, 120, 200, 150);
    janela.show();
    ESPERAR_VERIFY(janela.windowHandle()->isExposed());
    QCOMPARE(janela.geometry(), QRect(100, 120, 200, 150));

    const QRect movida(300, 250, 200, 150);  // where the user left it
    janela.setGeometry(movida);
    janela.hide();
    janela.setGeometry(300, 213, 200, 150);
    janela.show();
    QCOMPARE(janela.geometry(), movida);
    ESPERAR_VERIFY(janela.windowHandle()->isExposed());
    QCOMPARE(janela.geometry(), movida);

    // A window left partly off the screen comes back whole on it.
    janela.setGeometry(700, 250, 200, 150);
    janela.hide();
    janela.show();
    ESPERAR_VERIFY(QuadroDentro(janela));
    QCOMPARE(janela.geometry().top(), 250);
}

// Without a manual position the platform places the window the first time;
// afterwards it comes back where it was, on the screen.
void TestLugar::colocadaPelaPlataforma() {
    QWidget janela;
    new GuardaDoLugar(&janela, false);
    janela.resize(900, 300);  // wider than the screen
    janela.show();
    ESPERAR_VERIFY(janela.windowHandle()->isExposed());
    ESPERAR_COMPARE(janela.frameGeometry().left(), Area().left());
    const QRect antes = janela.geometry();
    janela.hide();
    janela.show();
    QCOMPARE(janela.geometry(), antes);
}

QTEST_MAIN(TestLugar)
#include "test_lugar.moc"
