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
    QCOMPARE(UmPontoEmTres(), QStringList({"3", "33" + esperado + "33", "0"}));
}

QTEST_MAIN(TestLocale)
#include "test_locale.moc"
