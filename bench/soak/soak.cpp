// One match of a million "LANÇAR" clicks with the real random source,
// offscreen: both players pass 32767 points. Prints the final counts, the
// mean cost of one click and the resident memory before and after.
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "Inicio.h"
#include "Jogo.h"
#include "dialogos.h"
#include "programa.h"

namespace {

double MiBResidentes() {
    std::ifstream statm("/proc/self/statm");
    long total = 0;
    long residentes = 0;
    statm >> total >> residentes;
    return static_cast<double>(residentes) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    using namespace velkaro;
    using namespace velkaro::janelas;

    constexpr long Cliques = 1'000'000;
    constexpr long Aquecimento = 1'000;
    constexpr long CadaPintura = 100;  // let the windows repaint now and then

    Arrancar();
    Dialogs::setNextAnswer(QStringLiteral("Ana"));
    Dialogs::setNextAnswer(QStringLiteral("Rui"));
    Inicio().CmdJogar->click();
    QPushButton* lancar = Jogo().CmdGerar1;
    if (!Jogo().isVisible()) {
        std::fprintf(stderr, "the game window did not open\n");
        return 1;
    }

    for (long i = 0; i < Aquecimento; ++i) lancar->click();
    QApplication::processEvents();
    const double antes = MiBResidentes();

    const auto inicio = std::chrono::steady_clock::now();
    for (long i = Aquecimento; i < Cliques; ++i) {
        lancar->click();
        if (i % CadaPintura == 0) QApplication::processEvents();
    }
    QApplication::processEvents();
    const auto fim = std::chrono::steady_clock::now();
    const double depois = MiBResidentes();

    const Partida& p = APartida();
    const double micros = std::chrono::duration<double, std::micro>(fim - inicio).count() /
                          static_cast<double>(Cliques - Aquecimento);
    std::printf("clicks:               %ld\n", Cliques);
    std::printf("Jogadas:              %s\n", TextoDeValor(p.Jogadas).c_str());
    std::printf("VitoriasA:            %s\n", TextoDeValor(p.VitoriasA).c_str());
    std::printf("VitoriasB:            %s\n", TextoDeValor(p.VitoriasB).c_str());
    std::printf("TxtPont shows:        %s\n", qPrintable(Jogo().TxtPont->text()));
    std::printf("TxtPont2 shows:       %s\n", qPrintable(Jogo().TxtPont2->text()));
    std::printf("mean cost of a click: %.2f us (target <= 50)\n", micros);
    std::printf("resident before:      %.2f MiB\n", antes);
    std::printf("resident after:       %.2f MiB\n", depois);
    std::printf("growth:               %.3f MiB (target < 1)\n", depois - antes);

    DestruirJanelas();
    return 0;
}
