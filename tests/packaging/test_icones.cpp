// The menu and the task switcher show the hicolor PNGs; the title bars show
// the icon built into the program. They must be the same picture: each PNG is
// compared with the built-in icon's image of its size (PNGs larger than the
// icon's largest image are reduced to that size first).

#include <QImage>
#include <QImageReader>
#include <QList>
#include <QString>
#include <QTest>
#include <cmath>
#include <cstdlib>

#include "velkaro/recursos.h"

namespace {

// Mean difference of two equal-sized pictures, 0 (identical) to 1, over the
// premultiplied channels, so that colour under a transparent pixel is ignored.
double Diferenca(const QImage& a, const QImage& b) {
    const QImage pa = a.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    long long soma = 0;
    for (int y = 0; y < pa.height(); ++y) {
        const uchar* la = pa.constScanLine(y);
        const uchar* lb = pb.constScanLine(y);
        for (int i = 0; i < pa.width() * 4; ++i) soma += std::abs(int{la[i]} - int{lb[i]});
    }
    return static_cast<double>(soma) / (255.0 * pa.width() * pa.height() * 4);
}

QList<QImage> ImagensDoIcone() {
    QImageReader leitor(QString::fromLatin1(velkaro::recursos::Icone));
    QList<QImage> imagens;
    for (int i = 0; i < leitor.imageCount(); ++i) {
        if (!leitor.jumpToImage(i)) break;
        imagens << leitor.read();
    }
    return imagens;
}

}  // namespace

class IconesDoMenu : public QObject {
    Q_OBJECT

private slots:
    void mesmoDesenhoQueOIconeDaJanela_data();
    void mesmoDesenhoQueOIconeDaJanela();
};

void IconesDoMenu::mesmoDesenhoQueOIconeDaJanela_data() {
    QTest::addColumn<int>("tamanho");
    for (int tamanho : {16, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(tamanho))) << tamanho;
}

void IconesDoMenu::mesmoDesenhoQueOIconeDaJanela() {
    QFETCH(int, tamanho);
    const QList<QImage> icone = ImagensDoIcone();
    QVERIFY2(!icone.isEmpty(), "the built-in icon cannot be read");
    int maior = 0;
    for (const QImage& i : icone) maior = std::max(maior, i.width());

    const QString caminho = QStringLiteral(VELKARO_ICON_DIR "/velkaro-%1.png").arg(tamanho);
    QImage png(caminho);
    QVERIFY2(!png.isNull(), qPrintable(caminho + QStringLiteral(" cannot be read")));
    // Its size is the assets' test's; here only the drawing counts.
    const int lado = std::min(tamanho, maior);
    if (png.size() != QSize(lado, lado))
        png = png.scaled(lado, lado, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // The icon holds each size at two colour depths; the PNG must match one.
    double melhor = 1.0;
    for (const QImage& i : icone)
        if (i.width() == lado && i.height() == lado) melhor = std::min(melhor, Diferenca(png, i));
    QVERIFY2(melhor < 1.0, qPrintable(QStringLiteral("the icon has no %1x%1 image").arg(lado)));
    // PNGs reduced from the icon's own rendering differ by about 0.01, the
    // icon's 16- and 256-colour images from each other by 0.02; a different
    // picture gives 0.25 and more.
    QVERIFY2(melhor < 0.08, qPrintable(QStringLiteral("%1 differs from the window icon by %2")
                                           .arg(caminho)
                                           .arg(melhor, 0, 'f', 3)));
}

QTEST_GUILESS_MAIN(IconesDoMenu)
#include "test_icones.moc"
