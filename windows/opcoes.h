// SPDX-License-Identifier: MIT
// The command line. Qt takes its own options out of argv when QApplication is
// built, and that needs a display; the program reads the whole line first, so
// that --help, --version and a mistyped option are answered without one.
#pragma once

#include <QString>

namespace velkaro::janelas {

struct LinhaDeComando {
    enum class Pedido {
        Jogar,   // only Qt's options, if any: the game starts
        Ajuda,   // -h, --help: usage on standard output, status 0
        Versao,  // -v, --version: "velkaro 1.0.0" on standard output, status 0
        Erro,    // an unknown option, a stray argument, a missing value: one line
                 // on standard error, status 2
    };
    Pedido pedido = Pedido::Jogar;
    QString texto;  // what is printed, with its newline; empty for Jogar
};

// The first of --help, --version or a fault decides; Qt's options and their
// values are passed over.
LinhaDeComando LerLinhaDeComando(int argc, const char* const* argv);

// Prints what the line asked for where it belongs and gives the exit status.
int Responder(const LinhaDeComando& linha);

// The value given to one of Qt's options ("platform" for -platform or
// --platform), the last one if given twice; empty when absent or without a
// value. The values of other options are never taken for options.
QString ValorDaOpcaoDoQt(int argc, const char* const* argv, const char* nome);

}  // namespace velkaro::janelas
