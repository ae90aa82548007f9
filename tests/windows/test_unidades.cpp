// SPDX-License-Identifier: MIT
// The conversions from layout values: twips, points, &H..& colours, font
// faces and UTF-8 texts.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPalette>
#include <QTest>
#include <algorithm>

#include "unidades.h"

using namespace velkaro::janelas;

Q_DECLARE_METATYPE(QPalette::ColorRole)

class TestUnidades : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void retangulos_data();
    void retangulos();
    void pontos_data();
    void pontos();
    void coresFixas_data();
    void coresFixas();
    void coresDoSistema_data();
    void coresDoSistema();
    void fontes_data();
    void fontes();
    void faceInstalada_data();
    void faceInstalada();
    void faceInstaladaDasSubstitutas();
    void fontesPartilhadas();
    void textos();
};

void TestUnidades::retangulos_data() {
    QTest::addColumn<QList<int>>("twips");  // left, top, width, height
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("zero") << QList<int>{0, 0, 0, 0} << QRect(0, 0, 0, 0);
    QTest::newRow("whole pixels") << QList<int>{120, 1560, 2535, 615} << QRect(8, 104, 169, 41);
    QTest::newRow("remainders are cut") << QList<int>{14, 29, 3134, 374} << QRect(0, 1, 208, 24);
}

void TestUnidades::retangulos() {
    QFETCH(QList<int>, twips);
    QTEST(Retangulo(twips[0], twips[1], twips[2], twips[3]), "pixels");
}

void TestUnidades::pontos_data() {
    QTest::addColumn<double>("pontos");
    QTest::addColumn<int>("pixels");
    QTest::newRow("7.5") << 7.5 << 10;
    QTest::newRow("8.25") << 8.25 << 11;
    QTest::newRow("9.75") << 9.75 << 13;
    QTest::newRow("12") << 12.0 << 16;
    QTest::newRow("13.5") << 13.5 << 18;
    QTest::newRow("21.75") << 21.75 << 29;
    QTest::newRow("24") << 24.0 << 32;
}

void TestUnidades::pontos() {
    QFETCH(double, pontos);
    QTEST(PixelsDaFonte(pontos), "pixels");
}

void TestUnidades::coresFixas_data() {
    QTest::addColumn<CorVB>("cor");
    QTest::addColumn<QColor>("rgb");
    // &H00BBGGRR&: red is the low byte.
    QTest::newRow("white") << Branco << QColor(255, 255, 255);
    QTest::newRow("black") << Preto << QColor(0, 0, 0);
    QTest::newRow("dark grey") << CorVB{0x00404040u} << QColor(64, 64, 64);
    QTest::newRow("green") << CorVB{0x0000FF00u} << QColor(0, 255, 0);
    QTest::newRow("light grey") << CorVB{0x00E0E0E0u} << QColor(224, 224, 224);
    QTest::newRow("red is the low byte") << CorVB{0x0000007Fu} << QColor(127, 0, 0);
    QTest::newRow("blue is the high byte") << CorVB{0x00FF0000u} << QColor(0, 0, 255);
}

void TestUnidades::coresFixas() {
    QFETCH(CorVB, cor);
    QTEST(Cor(cor), "rgb");
}

void TestUnidades::coresDoSistema_data() {
    QTest::addColumn<CorVB>("cor");
    QTest::addColumn<QPalette::ColorRole>("papel");
    QTest::newRow("menu") << Menu << QPalette::Window;
    QTest::newRow("menu text") << TextoDeMenu << QPalette::WindowText;
    QTest::newRow("window text") << TextoDeJanela << QPalette::WindowText;
    QTest::newRow("workspace") << AreaDeTrabalho << QPalette::Dark;
    QTest::newRow("highlight") << Realce << QPalette::Highlight;
    QTest::newRow("highlighted text") << TextoRealcado << QPalette::HighlightedText;
    QTest::newRow("button face") << FaceDeBotao << QPalette::Button;
    QTest::newRow("button text") << TextoDeBotao << QPalette::ButtonText;
    QTest::newRow("one the layouts never use") << CorVB{0x80000001u} << QPalette::Window;
}

// Taken from the user's palette as it is now, so a scheme change shows.
void TestUnidades::coresDoSistema() {
    QFETCH(CorVB, cor);
    QFETCH(QPalette::ColorRole, papel);
    const QPalette antes = QApplication::palette();
    QPalette propria = antes;
    propria.setColor(QPalette::Active, papel, QColor(1, 2, 3));
    QApplication::setPalette(propria);
    const QColor vista = Cor(cor);
    QApplication::setPalette(antes);
    QCOMPARE(vista, QColor(1, 2, 3));
}

void TestUnidades::fontes_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("negrito");
    QTest::addColumn<QString>("familia");
    QTest::addColumn<bool>("negritoVisto");
    QTest::newRow("sans serif") << "MS Sans Serif" << false << "Liberation Sans" << false;
    QTest::newRow("sans serif bold") << "MS Sans Serif" << true << "Liberation Sans" << true;
    QTest::newRow("unicode") << "Arial Unicode MS" << true << "Liberation Sans" << true;
    QTest::newRow("vertical unicode") << "@Arial Unicode MS" << false << "Liberation Sans" << false;
    QTest::newRow("script is always bold") << "Script MT Bold" << false << "Dancing Script" << true;
    QTest::newRow("poor richard") << "Poor Richard" << false << "Averia Serif GWF" << false;
}

void TestUnidades::fontes() {
    QFETCH(QString, face);
    QFETCH(bool, negrito);
    QFETCH(QString, familia);
    const QByteArray latin1 = face.toLatin1();
    const QFont fonte = Fonte({latin1.constData(), 12, negrito});
    QCOMPARE(fonte.families(), QStringList{familia});
    QCOMPARE(fonte.pixelSize(), 16);
    QTEST(fonte.bold(), "negritoVisto");
    QVERIFY(!fonte.italic() && !fonte.underline() && !fonte.strikeOut());
    // The stand-in is installed, so the face asked for is the face drawn.
    QVERIFY2(QFontInfo(fonte).family().contains(familia), qPrintable(QFontInfo(fonte).family()));
}

void TestUnidades::faceInstalada_data() {
    QTest::addColumn<QStringList>("familias");
    QTest::addColumn<QStringList>("escolhidas");
    const QString nenhuma = QStringLiteral("Face Que Nao Existe");
    const QString outra = QStringLiteral("Outra Face Que Nao Existe");
    // Two faces this machine has, whichever they are.
    const QStringList instaladas = QFontDatabase::families();
    QVERIFY2(instaladas.size() >= 2, "fewer than two font families installed");
    const QString uma = instaladas[0], segunda = instaladas[1];
    QTest::newRow("first installed") << QStringList{uma, segunda} << QStringList{uma};
    QTest::newRow("first missing") << QStringList{nenhuma, segunda, uma} << QStringList{segunda};
    QTest::newRow("none installed") << QStringList{nenhuma, outra} << QStringList{nenhuma, outra};
}

void TestUnidades::faceInstalada() {
    QFETCH(QStringList, familias);
    QFont pedida;
    pedida.setPixelSize(13);
    pedida.setBold(true);
    const QFont escolhida = PrimeiraInstalada(pedida, familias);
    QTEST(escolhida.families(), "escolhidas");
    QCOMPARE(escolhida.pixelSize(), 13);
    QVERIFY(escolhida.bold());
}

void TestUnidades::faceInstaladaDasSubstitutas() {
    // A font whose stand-in is installed stays as it is; otherwise it gets the
    // first installed face of the table's, at the same size and weight, or
    // all of them where none is.
    const QStringList instaladas = QFontDatabase::families();
    const auto instalada = [&](const QString& f) {
        return instaladas.contains(f, Qt::CaseInsensitive);
    };
    for (const QFont& fonte : {FontePadrao(), Fonte({"Script MT Bold", 12, false})}) {
        const QFont escolhida = FaceInstalada(fonte);
        const QString onde = fonte.families().join(',') + " -> " + escolhida.families().join(',');
        QVERIFY2(!instalada(fonte.families().first()) || escolhida == fonte, qPrintable(onde));
        QVERIFY2(escolhida.families().size() > 1 || instalada(escolhida.families().first()),
                 qPrintable(onde));
        QVERIFY2(
            escolhida.families().size() == 1 ||
                std::none_of(escolhida.families().begin(), escolhida.families().end(), instalada),
            qPrintable(onde));
        QCOMPARE(escolhida.pixelSize(), fonte.pixelSize());
        QCOMPARE(escolhida.bold(), fonte.bold());
    }
    // A family the table does not start with, or a font of several, is left alone.
    QFont outra;
    outra.setFamilies({"Arimo"});
    QCOMPARE(FaceInstalada(outra).families(), QStringList{"Arimo"});
    outra.setFamilies({"Face Que Nao Existe", "Liberation Sans"});
    QCOMPARE(FaceInstalada(outra).families(), outra.families());
}

void TestUnidades::fontesPartilhadas() {
    QCOMPARE(FontePadrao().families().first(), QString("Liberation Sans"));
    QCOMPARE(FontePadrao().pixelSize(), 10);
    QVERIFY(!FontePadrao().bold());
    QCOMPARE(Fonte(Negrito8).pixelSize(), 11);
    QVERIFY(Fonte(Negrito8).bold());
}

void TestUnidades::textos() {
    const std::string utf8 = "Zé 🎲 \u202Ex";
    QCOMPARE(Q(utf8), QString::fromUtf8("Zé 🎲 \u202Ex"));
    QCOMPARE(U8(Q(utf8)), utf8);
    const std::string comNulo("a\0b", 3);
    QCOMPARE(Q(comNulo).size(), 3);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    QCOMPARE(SeparadorDecimal(), std::string(","));
    QLocale::setDefault(QLocale::c());
    QCOMPARE(SeparadorDecimal(), std::string("."));
}

QTEST_MAIN(TestUnidades)
#include "test_unidades.moc"
