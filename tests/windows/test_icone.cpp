// SPDX-License-Identifier: MIT
// The program's icon, size by size, from one table: the icon file (its
// directory, bitmaps and masks, as Qt reads it), the PNGs of the desktop's
// icon theme, which must be the same picture, and what the windows carry.
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QResource>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "apoio.h"
#include "velkaro/recursos.h"

using namespace apoio;

namespace {

// One size of the icon: the bytes of its 4- and 8-bit images in the icon file
// (0: none), and what the windows carry at that size ("ico": the icon file's
// own picture; "png": the icon theme's; empty: nothing).
struct Tamanho {
    int lado;
    quint32 bytes4;
    quint32 bytes8;
    const char* janelas;
};
constexpr std::array<Tamanho, 7> Tamanhos = {{
    {16, 296, 1384, "ico"},
    {24, 488, 1736, "ico"},
    {32, 744, 2216, "ico"},
    {48, 1640, 3752, "ico"},
    {64, 0, 0, "png"},
    {128, 0, 0, "png"},
    {256, 0, 0, ""},
}};
constexpr int ImagensNoFicheiro = 8;
constexpr qsizetype BytesDoFicheiro = 12390;

QByteArray Ficheiro() {
    QFile f(QStringLiteral(VELKARO_ICON_DIR "/velkaro.ico"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
quint8 Byte(const QByteArray& d, qsizetype i) {
    return static_cast<quint8>(d.at(i));
}
quint16 Le16(const QByteArray& d, qsizetype i) {
    return qFromLittleEndian<quint16>(d.constData() + i);
}
quint32 Le32(const QByteArray& d, qsizetype i) {
    return qFromLittleEndian<quint32>(d.constData() + i);
}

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

// Transparent in the corners, opaque in the middle.
bool Recortado(const QImage& imagem) {
    const QImage i = imagem.convertToFormat(QImage::Format_ARGB32);
    const int l = i.width() - 1;
    return qAlpha(i.pixel(0, 0)) == 0 && qAlpha(i.pixel(l, 0)) == 0 && qAlpha(i.pixel(l, l)) == 0 &&
           qAlpha(i.pixel(i.width() / 2, i.width() / 2)) == 255;
}

}  // namespace

class TestIcone : public QObject {
    Q_OBJECT

private slots:
    void init() { Comecar(); }
    void cleanup() { Acabar(); }

    void ficheiro();
    void tamanho_data();
    void tamanho();
    void semIconeNasEstatisticas();
};

// The icon file: an icon (not a cursor) of eight images, in the table's order
// (4 bits, then 8, smallest first), one after the other, up to its end.
void TestIcone::ficheiro() {
    const QByteArray d = Ficheiro();
    QCOMPARE(d.size(), BytesDoFicheiro);
    QCOMPARE(Le16(d, 0), quint16(0));
    QCOMPARE(Le16(d, 2), quint16(1));
    QCOMPARE(Le16(d, 4), quint16(ImagensNoFicheiro));
    quint32 proximo = 6 + 16 * ImagensNoFicheiro;
    int i = 0;
    for (const Tamanho& t : Tamanhos) {
        for (const quint32 bytes : {t.bytes4, t.bytes8}) {
            if (bytes == 0) continue;
            const qsizetype entrada = 6 + 16 * i++;
            QCOMPARE(Byte(d, entrada), quint8(t.lado));
            QCOMPARE(Le32(d, entrada + 8), bytes);
            QCOMPARE(Le32(d, entrada + 12), proximo);
            proximo += bytes;
        }
    }
    QCOMPARE(i, ImagensNoFicheiro);
    QCOMPARE(proximo, quint32(d.size()));
}

void TestIcone::tamanho_data() {
    QTest::addColumn<int>("lado");
    QTest::addColumn<quint32>("bytes4");
    QTest::addColumn<quint32>("bytes8");
    QTest::addColumn<QString>("janelas");
    for (const Tamanho& t : Tamanhos)
        QTest::newRow(qPrintable(QString("%1x%1").arg(t.lado)))
            << t.lado << t.bytes4 << t.bytes8 << QString::fromLatin1(t.janelas);
}

void TestIcone::tamanho() {
    QFETCH(int, lado);
    QFETCH(quint32, bytes4);
    QFETCH(quint32, bytes8);
    QFETCH(QString, janelas);
    const QSize quadrado(lado, lado);

    // The icon file's palette bitmaps of this size: BITMAPINFOHEADER with twice
    // the height (colour rows, then the AND mask), no compression; the mask
    // lets the desktop show through outside the tile, and only there.
    const QByteArray d = Ficheiro();
    QCOMPARE(d.size(), BytesDoFicheiro);
    QImageReader leitor(QStringLiteral(VELKARO_ICON_DIR "/velkaro.ico"));
    QCOMPARE(leitor.imageCount(), ImagensNoFicheiro);
    QList<QImage> doFicheiro;
    for (int i = 0; i < ImagensNoFicheiro; ++i) {
        const qsizetype entrada = 6 + 16 * i;
        if (Byte(d, entrada) != lado) continue;
        const int bits = Le16(d, entrada + 6);
        const quint32 bytes = Le32(d, entrada + 8);
        QCOMPARE(bytes, bits == 4 ? bytes4 : bits == 8 ? bytes8 : 0U);
        QCOMPARE(Byte(d, entrada + 1), quint8(lado));
        QCOMPARE(Byte(d, entrada + 2), quint8(bits == 4 ? 16 : 0));
        const quint32 inicio = Le32(d, entrada + 12);
        QCOMPARE(Le32(d, inicio), quint32(40));
        QCOMPARE(qint32(Le32(d, inicio + 4)), qint32(lado));
        QCOMPARE(qint32(Le32(d, inicio + 8)), qint32(2 * lado));
        QCOMPARE(Le16(d, inicio + 14), quint16(bits));
        QCOMPARE(Le32(d, inicio + 16), quint32(0));
        const int linhaCor = (lado * bits / 8 + 3) / 4 * 4;
        const int linhaMascara = ((lado + 7) / 8 + 3) / 4 * 4;
        const qsizetype mascara = inicio + 40 + 4 * (1 << bits) + linhaCor * lado;
        QCOMPARE(mascara + linhaMascara * lado, qsizetype(inicio + bytes));
        int transparentes = 0;
        for (int y = 0; y < lado; ++y)
            for (int x = 0; x < lado; ++x)
                if (Byte(d, mascara + y * linhaMascara + x / 8) & (0x80 >> (x % 8))) ++transparentes;
        const QString onde = QString("the %1-bit image").arg(bits);
        QVERIFY2(transparentes > 0, qPrintable(onde + " has no transparent pixel"));
        QVERIFY2(transparentes < lado * lado / 4, qPrintable(onde + " is mostly transparent"));
        // As Qt reads it.
        QVERIFY(leitor.jumpToImage(i));
        const QImage imagem = leitor.read();
        QVERIFY2(!imagem.isNull(), qPrintable(leitor.errorString()));
        QCOMPARE(imagem.size(), quadrado);
        QVERIFY2(Recortado(imagem), qPrintable(onde));
        doFicheiro << imagem;
    }
    QCOMPARE(doFicheiro.size(), int(bytes4 != 0) + int(bytes8 != 0));
    if (!doFicheiro.isEmpty())
        QVERIFY(QIcon(QStringLiteral(VELKARO_ICON_DIR "/velkaro.ico"))
                    .availableSizes()
                    .contains(quadrado));

    // The icon theme's PNG: that size, the same cut-out, and the same picture
    // as the icon file's image of its size (reduced to the largest one the
    // file has). PNGs reduced from the icon's own rendering differ by about
    // 0.01, the file's 16- and 256-colour images from each other by 0.02; a
    // different picture gives 0.25 and more.
    const QString caminho = QString(VELKARO_ICON_DIR "/velkaro-%1.png").arg(lado);
    QImage png(caminho);
    QVERIFY2(!png.isNull(), qPrintable(caminho));
    QCOMPARE(png.size(), quadrado);
    QVERIFY(png.hasAlphaChannel());
    QVERIFY2(Recortado(png), qPrintable(caminho));
    const int maior = Tamanhos[3].lado;
    const int comparado = std::min(lado, maior);
    if (lado > maior) png = png.scaled(maior, maior, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double melhor = 1.0;
    for (int i = 0; i < ImagensNoFicheiro; ++i) {
        QVERIFY(leitor.jumpToImage(i));
        const QImage imagem = leitor.read();
        if (imagem.width() == comparado) melhor = std::min(melhor, Diferenca(png, imagem));
    }
    QVERIFY2(melhor < 0.08,
             qPrintable(QString("%1 differs from the icon file by %2").arg(caminho).arg(melhor)));

    // What the windows carry: at every size the desktop may ask for, its own
    // picture; up to 48 pixels the very pictures of the icon file, above that
    // the icon theme's. Each is built in compressed: the six BMPs as they are
    // would make the program 72 KB larger than PNGs do.
    const auto comIcone = std::initializer_list<QWidget*>{&Inicio(), &Jogo(), &Ins()};
    if (janelas.isEmpty()) {
        for (QWidget* janela : comIcone)
            QVERIFY(!janela->windowIcon().availableSizes().contains(quadrado));
        return;
    }
    const auto& dasJanelas = velkaro::recursos::IconeDasJanelas;
    const auto imagem = std::find_if(dasJanelas.begin(), dasJanelas.end(),
                                     [lado](const auto& i) { return i.lado == lado; });
    QVERIFY(imagem != dasJanelas.end());
    const QResource recurso(QString::fromLatin1(imagem->recurso));
    QVERIFY2(recurso.isValid(), imagem->recurso);
    QVERIFY2(recurso.compressionAlgorithm() != QResource::NoCompression, imagem->recurso);
    const QString fonte =
        janelas == "ico" ? QStringLiteral(VELKARO_ICON_DIR "/velkaro.ico") : caminho;
    const QImage esperada = QIcon(fonte).pixmap(quadrado).toImage();
    QCOMPARE(esperada.size(), quadrado);
    for (QWidget* janela : comIcone) {
        const QIcon icone = janela->windowIcon();
        QVERIFY2(icone.availableSizes().contains(quadrado), qPrintable(janela->windowTitle()));
        QCOMPARE(icone.pixmap(quadrado).toImage().convertToFormat(esperada.format()), esperada);
    }
}

// The statistics window has no icon, and not the application's either.
void TestIcone::semIconeNasEstatisticas() {
    QVERIFY(Form1().windowIcon().isNull());
    QApplication::setWindowIcon(Jogo().windowIcon());
    const bool herdou = !Form1().windowIcon().isNull();
    QApplication::setWindowIcon(QIcon());
    QVERIFY(!herdou);
}

QTEST_MAIN(TestIcone)
#include "test_icone.moc"
