// SPDX-License-Identifier: MIT
// One match of a million "LANÇAR" clicks with the real random source,
// offscreen: both players pass 32767 points. Prints the final counts, the
// mean cost of one click and the resident memory before and after. Then a
// match of as many clicks with a 100000-character name for each player, and
// its cost of a click beside the first.
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "Form1.h"
#include "Inicio.h"
#include "Jogo.h"
#include "arranque.h"
#include "guiao.h"
#include "partida_atual.h"
#include "registo.h"
#include "velkaro/formato.h"
#include "velkaro/lancamento.h"

namespace {

double MiBResidentes() {
    std::ifstream statm("/proc/self/statm");
    long total = 0;
    long residentes = 0;
    statm >> total >> residentes;
    return static_cast<double>(residentes) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// A window's button or box by its layout name, as a player finds it.
template <typename T>
T* ControloDe(QWidget& janela, const char* nome) {
    return janela.findChild<T*>(QLatin1String(nome));
}

// Starts a new match from the start window with the given names.
bool NovoJogo(const QString& nomeA, const QString& nomeB) {
    using namespace velkaro::janelas;
    Guiao::Responder(nomeA);
    Guiao::Responder(nomeB);
    ControloDe<QPushButton>(Inicio(), "CmdJogar")->click();
    if (Jogo().isVisible()) return true;
    std::fprintf(stderr, "the game window did not open\n");
    return false;
}

double SegundosDeProcessador() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Medida {
    double micros;       // mean cost of a click, in time passed
    double processador;  // and in processor time, which other programs on the machine disturb less
    double antes;        // resident MiB after the warm-up
    double depois;
};

// Clicks LANÇAR `cliques` times in the match in play.
Medida Lancar(long cliques) {
    using namespace velkaro::janelas;
    constexpr long Aquecimento = 1'000;
    constexpr long CadaPintura = 100;  // let the windows repaint now and then
    QPushButton* lancar = ControloDe<QPushButton>(Jogo(), "CmdGerar1");

    for (long i = 0; i < Aquecimento; ++i) lancar->click();
    QApplication::processEvents();
    const double antes = MiBResidentes();

    const auto inicio = std::chrono::steady_clock::now();
    const double inicioCpu = SegundosDeProcessador();
    for (long i = Aquecimento; i < cliques; ++i) {
        lancar->click();
        if (i % CadaPintura == 0) QApplication::processEvents();
    }
    QApplication::processEvents();
    const double fimCpu = SegundosDeProcessador();
    const auto fim = std::chrono::steady_clock::now();
    const auto n = static_cast<double>(cliques - Aquecimento);
    return {std::chrono::duration<double, std::micro>(fim - inicio).count() / n,
            (fimCpu - inicioCpu) * 1e6 / n, antes, MiBResidentes()};
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    using namespace velkaro;
    using namespace velkaro::janelas;

    constexpr long Cliques = 1'000'000;
    constexpr qsizetype NomeEnorme = 100'000;

    Arrancar();
    if (!NovoJogo(QStringLiteral("Ana"), QStringLiteral("Rui"))) return 1;
    const Medida curtos = Lancar(Cliques);

    const Partida& p = APartida();
    std::printf("clicks:               %ld\n", Cliques);
    std::printf("Jogadas:              %s\n", TextoDeValor(p.Jogadas).c_str());
    std::printf("VitoriasA:            %s\n", TextoDeValor(p.VitoriasA).c_str());
    std::printf("VitoriasB:            %s\n", TextoDeValor(p.VitoriasB).c_str());
    std::printf("TxtPont shows:        %s\n",
                qPrintable(ControloDe<QLineEdit>(Jogo(), "TxtPont")->text()));
    std::printf("TxtPont2 shows:       %s\n",
                qPrintable(ControloDe<QLineEdit>(Jogo(), "TxtPont2")->text()));
    std::printf("mean cost of a click: %.2f us (target <= 50)\n", curtos.micros);
    std::printf("resident before:      %.2f MiB\n", curtos.antes);
    std::printf("resident after:       %.2f MiB\n", curtos.depois);
    std::printf("growth:               %.3f MiB (target < 1)\n", curtos.depois - curtos.antes);

    // A new match: TERMINAR, the statistics' MENU, JOGAR.
    ControloDe<QPushButton>(Jogo(), "CmdTer")->click();
    ControloDe<QPushButton>(Form1(), "Command1")->click();
    if (!NovoJogo(QString(NomeEnorme, u'a'), QString(NomeEnorme, u'b'))) return 1;
    const Medida enormes = Lancar(Cliques);
    std::printf("\nmean cost of a click           time passed   processor time\n");
    std::printf("  names of 3 letters:          %8.2f us    %8.2f us\n", curtos.micros,
                curtos.processador);
    std::printf("  names of %lld letters:     %8.2f us    %8.2f us\n",
                static_cast<long long>(NomeEnorme), enormes.micros, enormes.processador);
    std::printf("  ratio:                       %8.2f       %8.2f    (target <= 2)\n",
                enormes.micros / curtos.micros, enormes.processador / curtos.processador);
    std::printf("  growth with long names:      %.3f MiB (target < 1)\n",
                enormes.depois - enormes.antes);

    DestruirJanelas();
    return 0;
}
