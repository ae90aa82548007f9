#include <QApplication>

#include "ecra.h"
#include "programa.h"
#include "sessao.h"

int main(int argc, char** argv) {
    // Before Qt makes any global: its threads are gone before the process ends.
    velkaro::janelas::PrepararFimDoProcesso();
    velkaro::janelas::PrepararPlataforma();
    // Without a display the program says so in one line and ends with status 1.
    velkaro::janelas::VigiarArranque(argc, argv);
    QApplication aplicacao(argc, argv);
    velkaro::janelas::ArranqueFeito();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velkaro.Velkaro"));
    // The program ends only by SAIR (or the start window's close button);
    // hiding every window or closing a dialog must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    velkaro::janelas::Arrancar();
    const int estado = QApplication::exec();
    // Windows live for the whole run; they go before the application does.
    velkaro::janelas::DestruirJanelas();
    return estado;
}
