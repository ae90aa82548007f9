// SPDX-License-Identifier: MIT
// The nine built-in photographs and die faces, read from the program's
// compiled-in resources: sizes, the JPEG encoding read from the bytes, and the
// pips found on each die face. The icon has a test of its own, beside the
// windows that carry it.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QTest>
#include <QVector>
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

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
