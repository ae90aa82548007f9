// SPDX-License-Identifier: MIT
// Qt ends the program with exit() from inside its event loop, even inside a
// modal dialog (its X11 platform does so when the display goes away). The
// exit handlers must then touch no window: each case runs the program in a
// child process up to a state, calls exit(3) there and expects exactly that
// status back, not a signal or a sanitizer's report.
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <semaphore>
#include <string_view>
#include <thread>

#include "apoio.h"
#include "fim.h"

using namespace apoio;

class TestSaida : public QObject {
    Q_OBJECT

private slots:
    void exitDuranteUmEstado_data();
    void exitDuranteUmEstado();
    void fiosDoQtAcabados();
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
    Guiao::Responder(QStringLiteral("Ana"));
    Guiao::Responder(QStringLiteral("Rui"));
    if (!Percorrer(lista.join(u' '))) std::_Exit(90);
    QTimer::singleShot(0, [] { std::exit(Estado); });
    if (ultimoComDialogoReal) {
        Guiao::Recomecar();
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

namespace {

// Holds a thread in its own end, after its run() is over, until the test
// lets it go. Before Qt 6.8 QThread::wait() returns then; from 6.8 on it
// waits for the thread's thread-local destructors too, so the test waits for
// run() itself.
std::binary_semaphore soltar{0};
std::atomic<bool> runAcabou{false};
struct Retem {
    ~Retem() { soltar.acquire(); }
};
class FioLento final : public QThread {
    void run() override {
        thread_local Retem retem;
        (void)retem;
        runAcabou = true;
    }
};

// The names of the process's threads, for a failure's message.
QString Fios() {
    QStringList nomes;
    for (const QString& fio : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm("/proc/self/task/" + fio + "/comm");
        if (comm.open(QIODevice::ReadOnly)) nomes << QString::fromUtf8(comm.readAll()).trimmed();
    }
    return nomes.join(", ");
}

// QtTest's own watchdog lives as long as the test does.
bool FicaOVigia(const char* nome) {
    return std::string_view(nome) == "QtTest Watchdog";
}
bool FicamOVigiaEOLento(const char* nome) {
    return FicaOVigia(nome) || std::string_view(nome) == "QFioLento";
}

}  // namespace

// The end of the process waits for Qt's threads to be gone, not only for
// their run() to be over; threads of other libraries are not waited for.
void TestSaida::fiosDoQtAcabados() {
    using namespace std::chrono_literals;
    QVERIFY2(FiosDoQt(FicaOVigia) == 0, qPrintable(Fios()));
    std::binary_semaphore pararOutro{0};
    std::thread outro([&] {
        pthread_setname_np(pthread_self(), "gmain");
        pararOutro.acquire();
    });
    FioLento fio;
    fio.setObjectName(QStringLiteral("QFioLento"));
    fio.start();
    QVERIFY(QTest::qWaitFor([] { return runAcabou.load(); }, 10000));
    // run() is over; the thread is not.
    QVERIFY2(FiosDoQt(FicaOVigia) == 1, qPrintable(Fios()));
    QVERIFY2(FiosDoQt(FicamOVigiaEOLento) == 0, qPrintable(Fios()));
    QVERIFY(!EsperarFiosDoQt(20ms, FicaOVigia));
    soltar.release();
    QVERIFY2(EsperarFiosDoQt(20s, FicaOVigia), qPrintable(Fios()));
    QVERIFY(fio.wait(QDeadlineTimer(10s)));
    pararOutro.release();
    outro.join();
}

QTEST_APPLESS_MAIN(TestSaida)
#include "test_saida.moc"
