// SPDX-License-Identifier: MIT
// Floor C of the start-up benchmark: what any Qt Widgets window with text and
// a picture costs. Same size as the start window, with one label, one button
// and a 512x384 JPEG background from the compiled-in resources, decoded at the
// first paint.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

namespace {

class PictureWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (picture_.isNull()) picture_ = QPixmap(QStringLiteral(":/floor/floor_picture.jpg"));
        QPainter(this).drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PictureWindow window;
    window.setWindowTitle(QStringLiteral("VELKARO-FLOOR-C"));
    window.setGeometry(263, 158, 450, 359);
    QLabel label(QStringLiteral("JOGO DE DADOS"), &window);
    label.setGeometry(8, 0, 441, 41);
    QPushButton button(QStringLiteral("JOGAR"), &window);
    button.setGeometry(144, 104, 169, 41);
    window.show();
    return app.exec();
}
