// SPDX-License-Identifier: MIT
// What the user's locale changes: the decimal separator of the statistics.
// CTest runs this once for each environment, with the separator that
// environment must give in VELKARO_SEPARADOR_ESPERADO; the locale need not be
// installed.
#include "apoio.h"

using namespace apoio;

class TestLocale : public QObject {
    Q_OBJECT

private slots:
    void init() { Comecar(); }
    void cleanup() { Acabar(); }
    void separadorDoUtilizador();
};

// One point for A in three plays: 33.33 % with the user's separator; the
// counts, whole numbers, show no separator at all.
void TestLocale::separadorDoUtilizador() {
    const QString esperado = qEnvironmentVariable("VELKARO_SEPARADOR_ESPERADO");
    QVERIFY2(esperado.size() == 1, "VELKARO_SEPARADOR_ESPERADO must name one character");
    // The tests' fixture pins the C locale; here the program keeps the user's.
    QLocale::setDefault(QLocale::system());
    gerador.faces = {3, 3, 4, 1, 1, 1, 1, 1, 2};
    QVERIFY(NovoJogo());
    for (int i = 0; i < 3; ++i) QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdGerar1")));
    QVERIFY(Clicar(ControloDe<QPushButton>(Jogo(), "CmdTer")));
    QCOMPARE(ControloDe<QLineEdit>(Form1(), "Text4")->text(), "33" + esperado + "33");
    QCOMPARE(ControloDe<QLineEdit>(Form1(), "Text5")->text(), QString("0"));
    QCOMPARE(ControloDe<QLineEdit>(Form1(), "Text1")->text(), QString("3"));
}

QTEST_MAIN(TestLocale)
#include "test_locale.moc"
