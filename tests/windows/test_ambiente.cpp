// SPDX-License-Identifier: MIT
// The environment read before Qt is: the count of open file descriptors that
// decides whether a game can run.
#include <fcntl.h>
#include <unistd.h>

#include <QTest>
#include <initializer_list>

#include "ambiente.h"

using namespace velkaro::janelas;

class TestAmbiente : public QObject {
    Q_OBJECT

private slots:
    void descritoresAbertos();
};

// Counted in batches: descriptors at both edges of a batch count, one past
// the range does not, and one whose other end is gone (poll() reports it hung
// up) is still open.
void TestAmbiente::descritoresAbertos() {
    constexpr rlim_t Ate = 600;
    const std::initializer_list<int> altos = {255, 256, 511, 512, 599};
    for (int d : altos) QVERIFY2(fcntl(d, F_GETFD) == -1, "a descriptor the test needs is in use");
    QVERIFY(fcntl(static_cast<int>(Ate), F_GETFD) == -1);
    const rlim_t antes = DescritoresAbertos(Ate);

    int cano[2];
    QCOMPARE(pipe(cano), 0);
    QCOMPARE(DescritoresAbertos(Ate), antes + 2);
    QCOMPARE(close(cano[1]), 0);
    QCOMPARE(DescritoresAbertos(Ate), antes + 1);
    for (int d : altos) QCOMPARE(dup2(cano[0], d), d);
    QCOMPARE(dup2(cano[0], static_cast<int>(Ate)), static_cast<int>(Ate));
    QCOMPARE(DescritoresAbertos(Ate), antes + 1 + altos.size());
    QCOMPARE(DescritoresAbertos(256), antes + 2);

    for (int d : altos) close(d);
    close(static_cast<int>(Ate));
    close(cano[0]);
    QCOMPARE(DescritoresAbertos(Ate), antes);
}

QTEST_APPLESS_MAIN(TestAmbiente)
#include "test_ambiente.moc"
