// SPDX-License-Identifier: MIT
// Qt's rounding of scaled geometry, which the placement of windows (lugar)
// works out again to the device pixel: a logical length, position or frame
// width is the device one times 1/factor, rounded, and a device one is the
// logical one times the factor, rounded, each position from its screen's
// origin, which is the same in both. Three offscreen screens of 1366x768
// device pixels side by side, at 1.5, 1.75 and 1.25, with offscreen's frame
// of 2 device pixels on every side. Should Qt round otherwise, this fails
// before a window is placed a pixel off its screen.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <qpa/qplatformwindow.h>

class TestEscala : public QObject {
    Q_OBJECT

private slots:
    void ecras_data();
    void ecras();
    void janelas_data();
    void janelas();
};

namespace {

QScreen* Ecra(const QString& nome) {
    for (QScreen* ecra : QGuiApplication::screens()) {
        if (ecra->name() == nome) return ecra;
    }
    qFatal("no screen '%s'", qPrintable(nome));
}

}  // namespace

void TestEscala::ecras_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QRect>("logico");
    QTest::addColumn<QMargins>("moldura");
    // 1366 / 1.5 = 910.67, 768 / 1.75 = 438.86, 1366 / 1.25 = 1092.8; the
    // frame's 2 pixels are 1.33, 1.14 and 1.6.
    QTest::newRow("1.5") << "a" << QRect(0, 0, 911, 512) << QMargins(1, 1, 1, 1);
    QTest::newRow("1.75") << "b" << QRect(1366, 0, 781, 439) << QMargins(1, 1, 1, 1);
    QTest::newRow("1.25") << "c" << QRect(2732, 0, 1093, 614) << QMargins(2, 2, 2, 2);
}

// Device to logical: the screen, and a window's frame.
void TestEscala::ecras() {
    QFETCH(QString, nome);
    QScreen* ecra = Ecra(nome);
    QTEST(ecra->geometry(), "logico");
    QTEST(ecra->availableGeometry(), "logico");

    QWindow janela(ecra);
    janela.setGeometry(QRect(ecra->geometry().topLeft() + QPoint(100, 50), QSize(200, 100)));
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QTEST(janela.frameMargins(), "moldura");
}

void TestEscala::janelas_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QRect>("logico");
    QTest::addColumn<QRect>("dispositivo");
    // At 1.5, 101 is 151.5 and 201 is 301.5: both round up. At 1.75, 101 is
    // 176.75 from the origin 1366; 33 is 57.75, 7 is 12.25. At 1.25, 3 is 3.75
    // and 401 is 501.25.
    QTest::newRow("1.5") << "a" << QRect(101, 101, 201, 201) << QRect(152, 152, 302, 302);
    QTest::newRow("1.75") << "b" << QRect(1366 + 101, 33, 7, 201)
                          << QRect(1366 + 177, 58, 12, 352);
    QTest::newRow("1.25") << "c" << QRect(2732 + 3, 3, 401, 401) << QRect(2732 + 4, 4, 501, 501);
}

// Logical to device: a window's client rectangle as the platform gets it.
void TestEscala::janelas() {
    QFETCH(QString, nome);
    QFETCH(QRect, logico);
    QWindow janela(Ecra(nome));
    janela.setGeometry(logico);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QVERIFY(janela.handle());
    QTEST(janela.handle()->geometry(), "dispositivo");
    QCOMPARE(janela.geometry(), logico);
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VELKARO_ESCALA_JSON);
    qputenv("QT_SCREEN_SCALE_FACTORS", "a=1.5;b=1.75;c=1.25");
    qunsetenv("QT_SCALE_FACTOR");
    QGuiApplication aplicacao(argc, argv);
    TestEscala teste;
    return QTest::qExec(&teste, argc, argv);
}
#include "test_escala.moc"
