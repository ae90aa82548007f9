#include <QApplication>

#include "ecra.h"
#include "opcoes.h"
#include "programa.h"
#include "sessao.h"

int main(int argc, char** argv) {
    // Before Qt makes any global: its threads are gone before the process ends.
    velkaro::janelas::PrepararFimDoProcesso();
    // --help, --version and a wrong option are answered here, with no display.
    const auto linha = velkaro::janelas::LerLinhaDeComando(argc, argv);
    if (linha.pedido != velkaro::janelas::LinhaDeComando::Pedido::Jogar)
        return velkaro::janelas::Responder(linha);
    velkaro::janelas::PrepararPlataforma();
    // Without a display the program says so in one line and ends with status 1.
    velkaro::janelas::VigiarArranque(argc, argv);
    QApplication aplicacao(argc, argv);
    velkaro::janelas::ArranqueFeito();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velkaro.Velkaro"));
    // The program ends only by SAIR (or the start window's close button);
    // hiding every window or closing a dialog must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    velkaro::janelas::VigiarJanelasDestruidas();
    velkaro::janelas::Arrancar();
    const int estado = QApplication::exec();
    // Windows live for the whole run; they go before the application does.
    velkaro::janelas::DestruirJanelas();
    return estado;
}
