// Where windows appear: the frame kept inside the screen's available area, and
// a window shown again where it was when it was hidden. Offscreen, whose
// screen is 800x800 and whose frames are 2 pixels wide on every side.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "apoio.h"
#include "lugar.h"

using namespace velkaro::janelas;

// QTRY_* without their int narrowing, which Qt 6.8's trip -Wconversion with.
#define ESPERAR_VERIFY(expr) QVERIFY(QTest::qWaitFor([&] { return bool(expr); }))
#define ESPERAR_COMPARE(a, b)                                  \
    do {                                                       \
        (void)QTest::qWaitFor([&] { return (a) == (b); });     \
        QCOMPARE(a, b);                                        \
    } while (false)

class TestLugar : public QObject {
    Q_OBJECT

private slots:
    // First: it needs a run in which no window has been shown yet.
    void primeiraJanela();
    void dentroDaArea_data();
    void dentroDaArea();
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

}  // namespace

void TestLugar::dentroDaArea_data() {
    QTest::addColumn<QRect>("cliente");
    QTest::addColumn<QMargins>("moldura");  // left, top, right, bottom
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("esperado");  // the client's new top-left corner

    const QMargins titulo(1, 20, 1, 5);
    const QRect ecra(0, 0, 640, 480);
    // clang-format off
    QTest::newRow("inside: unchanged") << QRect(100, 100, 300, 200) << titulo << ecra << QPoint(100, 100);
    QTest::newRow("frame fits exactly") << QRect(1, 20, 638, 455) << titulo << ecra << QPoint(1, 20);
    QTest::newRow("past the right edge") << QRect(400, 100, 300, 200) << titulo << ecra << QPoint(339, 100);
    QTest::newRow("past the bottom edge") << QRect(100, 400, 300, 200) << titulo << ecra << QPoint(100, 275);
    QTest::newRow("past both") << QRect(500, 400, 300, 200) << titulo << ecra << QPoint(339, 275);
    QTest::newRow("title bar above the top") << QRect(100, 10, 300, 200) << titulo << ecra << QPoint(100, 20);
    QTest::newRow("left of the screen") << QRect(-50, 100, 300, 200) << titulo << ecra << QPoint(1, 100);
    QTest::newRow("wider than the area") << QRect(263, 171, 680, 458) << titulo << ecra << QPoint(1, 20);
    QTest::newRow("only taller") << QRect(100, 100, 300, 470) << titulo << ecra << QPoint(100, 20);
    QTest::newRow("as wide as the area with its frame") << QRect(5, 5, 638, 200) << titulo << ecra << QPoint(1, 20);
    QTest::newRow("no frame") << QRect(400, 300, 300, 200) << QMargins() << ecra << QPoint(340, 280);
    QTest::newRow("area below a panel") << QRect(100, 10, 300, 200) << titulo << QRect(0, 32, 640, 448) << QPoint(100, 52);
    QTest::newRow("second screen") << QRect(1900, 100, 300, 200) << titulo << QRect(1280, 0, 800, 600) << QPoint(1779, 100);
    // clang-format on
}

void TestLugar::dentroDaArea() {
    QFETCH(QRect, cliente);
    QFETCH(QMargins, moldura);
    QFETCH(QRect, area);
    QFETCH(QPoint, esperado);
    const QRect dentro = DentroDaArea(cliente, moldura, area);
    QCOMPARE(dentro.topLeft(), esperado);
    QCOMPARE(dentro.size(), cliente.size());
}

// No frame has been seen yet, so the window is placed as if it had none; once
// it is exposed its frame is known and it moves fully onto the screen.
void TestLugar::primeiraJanela() {
    QWidget janela;
    new GuardaDoLugar(&janela, true);
    janela.setGeometry(700, 100, 200, 150);
    janela.show();
    ESPERAR_VERIFY(QuadroDentro(janela));
    QCOMPARE(janela.frameGeometry().right(), Area().right());
    QCOMPARE(janela.geometry().top(), 100);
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
