// Qt ends the program with exit() from inside its event loop, even inside a
// modal dialog (its X11 platform does so when the display goes away). The
// exit handlers must then touch no window: each case runs the program in a
// child process up to a state, calls exit(3) there and expects exactly that
// status back, not a signal or a sanitizer's report.
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <cstdlib>

#include "apoio.h"

using namespace apoio;

class TestSaida : public QObject {
    Q_OBJECT

private slots:
    void exitDuranteUmEstado_data();
    void exitDuranteUmEstado();
};

namespace {

constexpr int Estado = 3;

// Clicks the steps with scripted names; the last step's dialogs, if any, are
// the real ones, and exit() comes from inside the first one.
[[noreturn]] void AteAoEstado(const QString& passos, bool ultimoComDialogoReal) {
    int argc = 1;
    char nome[] = "test_saida";
    char* argv[] = {nome, nullptr};
    QApplication aplicacao(argc, argv);
    Comecar();
    QStringList lista = passos.split(u' ', Qt::SkipEmptyParts);
    const QString ultimo = ultimoComDialogoReal ? lista.takeLast() : QString();
    Dialogs::setNextAnswer(QStringLiteral("Ana"));
    Dialogs::setNextAnswer(QStringLiteral("Rui"));
    if (!Percorrer(lista.join(u' '))) std::_Exit(90);
    QTimer::singleShot(0, [] { std::exit(Estado); });
    if (ultimoComDialogoReal) {
        Dialogs::reset();
        if (!Clicar(BotaoDoPasso(ultimo))) std::_Exit(91);
        std::_Exit(92);  // the dialog returned: exit() never came
    }
    QApplication::exec();
    std::_Exit(93);
}

}  // namespace

void TestSaida::exitDuranteUmEstado_data() {
    QTest::addColumn<QString>("passos");
    QTest::addColumn<bool>("dialogoReal");
    QTest::newRow("start window") << "" << false;
    QTest::newRow("mid-match") << "jogar lancar" << false;
    QTest::newRow("statistics shown") << "jogar lancar terminar" << false;
    QTest::newRow("name dialog open") << "jogar" << true;
    QTest::newRow("message open") << "jogar terminar" << true;
}

void TestSaida::exitDuranteUmEstado() {
    QFETCH(QString, passos);
    QFETCH(bool, dialogoReal);
    const pid_t filho = fork();
    QVERIFY(filho >= 0);
    if (filho == 0) AteAoEstado(passos, dialogoReal);
    int estado = 0;
    QCOMPARE(waitpid(filho, &estado, 0), filho);
    QVERIFY2(
        WIFEXITED(estado),
        qPrintable(
            QStringLiteral("killed by signal %1").arg(WIFSIGNALED(estado) ? WTERMSIG(estado) : 0)));
    QCOMPARE(WEXITSTATUS(estado), Estado);
}

QTEST_APPLESS_MAIN(TestSaida)
#include "test_saida.moc"
