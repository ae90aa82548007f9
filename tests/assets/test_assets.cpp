// The ten built-in pictures, read from the program's compiled-in resources:
// sizes, the JPEG encoding read from the bytes, the icon's directory and masks,
// and the pips found on each die face.

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QTest>
#include <QVector>
#include <QtEndian>
#include <cstdint>
#include <optional>

#include "velkaro/recursos.h"

namespace {

QByteArray lerRecurso(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

quint8 byteEm(const QByteArray& d, qsizetype i) {
    return static_cast<quint8>(d.at(i));
}
quint16 be16(const QByteArray& d, qsizetype i) {
    return static_cast<quint16>(byteEm(d, i) << 8 | byteEm(d, i + 1));
}
quint16 le16(const QByteArray& d, qsizetype i) {
    return qFromLittleEndian<quint16>(d.constData() + i);
}
quint32 le32(const QByteArray& d, qsizetype i) {
    return qFromLittleEndian<quint32>(d.constData() + i);
}

// What the JPEG's markers say, up to the start of the scan.
struct JpegInfo {
    int sof = -1;  // marker byte of the frame header: 0xC0 baseline, 0xC2 progressive, ...
    int width = 0, height = 0;
    QVector<int> sampling;  // (h << 4 | v) of each component
    bool iccProfile = false;
};

std::optional<JpegInfo> lerJpeg(const QByteArray& d) {
    if (d.size() < 4 || byteEm(d, 0) != 0xFF || byteEm(d, 1) != 0xD8) return std::nullopt;
    JpegInfo info;
    qsizetype i = 2;
    while (i + 4 <= d.size()) {
        if (byteEm(d, i) != 0xFF) return std::nullopt;
        const int marker = byteEm(d, i + 1);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0xDA) return info;  // start of scan: the headers are over
        const qsizetype len = be16(d, i + 2);
        const qsizetype seg = i + 4;  // first byte after the length
        if (len < 2 || i + 2 + len > d.size()) return std::nullopt;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (info.sof != -1) return std::nullopt;  // two frames
            info.sof = marker;
            info.height = be16(d, seg + 1);
            info.width = be16(d, seg + 3);
            const int n = byteEm(d, seg + 5);
            for (int c = 0; c < n; ++c) info.sampling.append(byteEm(d, seg + 6 + 3 * c + 1));
        } else if (marker == 0xE2 && d.mid(seg, 12) == QByteArray("ICC_PROFILE\0", 12)) {
            info.iccProfile = true;
        }
        i += 2 + len;
    }
    return std::nullopt;
}

// A white blob on a die face: its centroid and bounding box.
struct Mancha {
    QPointF centro;
    int largura = 0, altura = 0;
};

QVector<Mancha> manchasBrancas(const QImage& img) {
    const int w = img.width(), h = img.height();
    QVector<int> rotulo(w * h, -1);
    QVector<Mancha> manchas;
    auto branco = [&](int x, int y) { return qGray(img.pixel(x, y)) >= 128; };
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (rotulo[y0 * w + x0] != -1 || !branco(x0, y0)) continue;
            const int id = static_cast<int>(manchas.size());
            QVector<QPoint> pilha{QPoint(x0, y0)};
            rotulo[y0 * w + x0] = id;
            double sx = 0, sy = 0;
            int n = 0, xmin = x0, xmax = x0, ymin = y0, ymax = y0;
            while (!pilha.isEmpty()) {
                const QPoint p = pilha.takeLast();
                sx += p.x();
                sy += p.y();
                ++n;
                xmin = qMin(xmin, p.x());
                xmax = qMax(xmax, p.x());
                ymin = qMin(ymin, p.y());
                ymax = qMax(ymax, p.y());
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx, y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h) continue;
                        if (rotulo[y * w + x] != -1 || !branco(x, y)) continue;
                        rotulo[y * w + x] = id;
                        pilha.append(QPoint(x, y));
                    }
                }
            }
            manchas.append({QPointF(sx / n, sy / n), xmax - xmin + 1, ymax - ymin + 1});
        }
    }
    return manchas;
}

using Centros = QVector<QPoint>;

}  // namespace

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void imagens_data();
    void imagens();
    void faces_data();
    void faces();
    void icone();
    void iconeLidoPeloQt();
    void iconesDoTema_data();
    void iconesDoTema();
};

void TestAssets::imagens_data() {
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QSize>("tamanho");
    QTest::addColumn<bool>("comPerfil");

    for (int i = 0; i < 6; ++i)
        QTest::newRow(qPrintable(QString("face%1").arg(i + 1)))
            << QString(velkaro::recursos::FacesDoDado[static_cast<std::size_t>(i)]) << QSize(65, 67)
            << false;
    QTest::newRow("jogo") << QString(velkaro::recursos::FundoJogo) << QSize(283, 353) << true;
    QTest::newRow("inicio") << QString(velkaro::recursos::FundoInicio) << QSize(450, 359) << false;
    QTest::newRow("decoracao") << QString(velkaro::recursos::Decoracao) << QSize(250, 325) << false;
}

// Each JPEG: its pixel size as decoded, and a baseline 4:2:0 colour encoding
// with a colour profile on the game window's picture only.
void TestAssets::imagens() {
    QFETCH(QString, caminho);
    QFETCH(QSize, tamanho);
    QFETCH(bool, comPerfil);

    const QByteArray bytes = lerRecurso(caminho);
    QVERIFY2(!bytes.isEmpty(), qPrintable(caminho + " is not in the resources"));

    const QImage img = QImage::fromData(bytes);
    QVERIFY(!img.isNull());
    QCOMPARE(img.size(), tamanho);

    const auto info = lerJpeg(bytes);
    QVERIFY2(info.has_value(), "not a well-formed JPEG");
    QCOMPARE(info->sof, 0xC0);  // baseline, not progressive
    QCOMPARE(QSize(info->width, info->height), tamanho);
    QCOMPARE(info->sampling, (QVector<int>{0x22, 0x11, 0x11}));  // three components, 4:2:0
    QCOMPARE(info->iccProfile, comPerfil);
}

void TestAssets::faces_data() {
    QTest::addColumn<int>("valor");
    QTest::addColumn<Centros>("centros");
    QTest::addColumn<int>("diametroMaximo");

    const Centros cantos{{16, 16}, {50, 18}, {18, 53}, {50, 54}};
    QTest::newRow("1") << 1 << Centros{{30, 31}} << 21;
    QTest::newRow("2") << 2 << Centros{{15, 16}, {48, 52}} << 21;
    QTest::newRow("3") << 3 << Centros{{15, 16}, {32, 36}, {48, 52}} << 21;
    QTest::newRow("4") << 4 << cantos << 21;
    QTest::newRow("5") << 5 << (cantos + Centros{{35, 36}}) << 21;
    QTest::newRow("6") << 6 << Centros{{11, 11}, {42, 13}, {10, 34}, {43, 35}, {11, 55}, {43, 55}}
                       << 19;
}

// The face for value d has exactly d white pips, each within 2 pixels of its
// place and 17 pixels or more across, on a plain black ground.
void TestAssets::faces() {
    QFETCH(int, valor);
    QFETCH(Centros, centros);
    QFETCH(int, diametroMaximo);

    const QString caminho(velkaro::recursos::FacesDoDado[static_cast<std::size_t>(valor - 1)]);
    const QImage img = QImage::fromData(lerRecurso(caminho)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!img.isNull());

    const QVector<Mancha> manchas = manchasBrancas(img);
    QCOMPARE(manchas.size(), centros.size());

    QVector<bool> usada(manchas.size(), false);
    for (const QPoint& c : centros) {
        qsizetype achada = -1;
        for (qsizetype m = 0; m < manchas.size(); ++m) {
            const QPointF d = manchas[m].centro - QPointF(c);
            if (!usada[m] && qAbs(d.x()) <= 2.0 && qAbs(d.y()) <= 2.0) achada = m;
        }
        QVERIFY2(achada >= 0, qPrintable(QString("no pip at %1,%2").arg(c.x()).arg(c.y())));
        usada[achada] = true;
        const Mancha& pip = manchas[achada];
        QVERIFY2(pip.largura >= 17 && pip.largura <= diametroMaximo && pip.altura >= 17 &&
                     pip.altura <= diametroMaximo,
                 qPrintable(QString("pip at %1,%2 is %3 x %4 pixels")
                                .arg(c.x())
                                .arg(c.y())
                                .arg(pip.largura)
                                .arg(pip.altura)));
    }

    // No colour anywhere, and black wherever no pip reaches.
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            QVERIFY(qAbs(qRed(p) - qGreen(p)) <= 24 && qAbs(qGreen(p) - qBlue(p)) <= 24);
            bool pertoDePip = false;
            for (const QPoint& c : centros)
                pertoDePip = pertoDePip || QPoint(x - c.x(), y - c.y()).manhattanLength() <= 20;
            if (!pertoDePip)
                QVERIFY2(qGray(p) < 40,
                         qPrintable(QString("pixel %1,%2 is not black").arg(x).arg(y)));
        }
    }
}

// The icon file itself: eight palette bitmaps in a fixed order, each with an
// AND mask that lets the desktop show through outside the tile.
void TestAssets::icone() {
    const QByteArray d = lerRecurso(velkaro::recursos::Icone);
    QCOMPARE(d.size(), 12390);
    QCOMPARE(le16(d, 0), quint16(0));
    QCOMPARE(le16(d, 2), quint16(1));  // an icon, not a cursor
    QCOMPARE(le16(d, 4), quint16(8));

    struct Esperado {
        int lado, bits;
        quint32 bytes;
    };
    const Esperado esperados[8] = {{16, 4, 296}, {16, 8, 1384}, {24, 4, 488},  {24, 8, 1736},
                                   {32, 4, 744}, {32, 8, 2216}, {48, 4, 1640}, {48, 8, 3752}};
    quint32 proximo = 6 + 16 * 8;
    for (int i = 0; i < 8; ++i) {
        const Esperado& e = esperados[i];
        const qsizetype ent = 6 + 16 * i;
        const QString onde = QString("image %1").arg(i);
        QCOMPARE(byteEm(d, ent), quint8(e.lado));
        QCOMPARE(byteEm(d, ent + 1), quint8(e.lado));
        QCOMPARE(byteEm(d, ent + 2), quint8(e.bits == 4 ? 16 : 0));
        QCOMPARE(le16(d, ent + 6), quint16(e.bits));
        QCOMPARE(le32(d, ent + 8), e.bytes);
        const quint32 inicio = le32(d, ent + 12);
        QCOMPARE(inicio, proximo);
        proximo += e.bytes;

        // BITMAPINFOHEADER: twice the height (colour rows, then the mask), no compression.
        QCOMPARE(le32(d, inicio), quint32(40));
        QCOMPARE(qint32(le32(d, inicio + 4)), qint32(e.lado));
        QCOMPARE(qint32(le32(d, inicio + 8)), qint32(2 * e.lado));
        QCOMPARE(le16(d, inicio + 14), quint16(e.bits));
        QCOMPARE(le32(d, inicio + 16), quint32(0));

        const int linhaCor = (e.lado * e.bits / 8 + 3) / 4 * 4;
        const int linhaMascara = ((e.lado + 7) / 8 + 3) / 4 * 4;
        const qsizetype mascara = inicio + 40 + 4 * (1 << e.bits) + linhaCor * e.lado;
        QCOMPARE(mascara + linhaMascara * e.lado, qsizetype(inicio + e.bytes));
        int transparentes = 0;
        for (int y = 0; y < e.lado; ++y)
            for (int x = 0; x < e.lado; ++x)
                if (byteEm(d, mascara + y * linhaMascara + x / 8) & (0x80 >> (x % 8)))
                    ++transparentes;
        QVERIFY2(transparentes > 0, qPrintable(onde + " has no transparent pixel"));
        QVERIFY2(transparentes < e.lado * e.lado / 4, qPrintable(onde + " is mostly transparent"));
    }
    QCOMPARE(proximo, quint32(d.size()));
}

// As the windows will get it: Qt reads all eight images, transparent in the
// corners and opaque in the middle.
void TestAssets::iconeLidoPeloQt() {
    QImageReader leitor(velkaro::recursos::Icone);
    QCOMPARE(leitor.imageCount(), 8);
    const int lados[8] = {16, 16, 24, 24, 32, 32, 48, 48};
    for (int i = 0; i < 8; ++i) {
        QVERIFY(leitor.jumpToImage(i));
        const QImage img = leitor.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!img.isNull(), qPrintable(leitor.errorString()));
        QCOMPARE(img.size(), QSize(lados[i], lados[i]));
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(img.pixel(lados[i] - 1, lados[i] - 1)), 0);
        QCOMPARE(qAlpha(img.pixel(lados[i] / 2, lados[i] / 2)), 255);
    }

    const QIcon icone(velkaro::recursos::Icone);
    const QList<QSize> tamanhos = icone.availableSizes();
    for (int lado : {16, 24, 32, 48}) QVERIFY(tamanhos.contains(QSize(lado, lado)));
}

void TestAssets::iconesDoTema_data() {
    QTest::addColumn<int>("lado");
    for (int lado : {16, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(lado))) << lado;
}

// The emblem rendered for the icon theme: velkaro-N.png is N x N pixels, with
// the same transparent corners and opaque middle as the icon.
void TestAssets::iconesDoTema() {
    QFETCH(int, lado);
    const QString caminho = QString(VELKARO_ICONES_DIR "/velkaro-%1.png").arg(lado);
    QImage img(caminho);
    QVERIFY2(!img.isNull(), qPrintable(caminho));
    QCOMPARE(img.size(), QSize(lado, lado));
    QVERIFY(img.hasAlphaChannel());
    img = img.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(img.pixel(lado - 1, 0)), 0);
    QCOMPARE(qAlpha(img.pixel(lado - 1, lado - 1)), 0);
    QCOMPARE(qAlpha(img.pixel(lado / 2, lado / 2)), 255);
}

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
