// SPDX-License-Identifier: MIT
// Floor A of the start-up benchmark: the least a Qt Widgets program does to
// map one window. Same size as the start window, nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("VELKARO-FLOOR"));
    window.setGeometry(263, 158, 450, 359);
    window.show();
    return app.exec();
}
