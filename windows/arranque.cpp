// SPDX-License-Identifier: MIT
#include "arranque.h"

#include <QApplication>
#include <QIcon>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Form1.h"
#include "Inicio.h"
#include "Ins.h"
#include "Jogo.h"
#include "ambiente.h"
#include "destruidas.h"
#include "ecra.h"
#include "fim.h"
#include "icone.h"
#include "lugar.h"
#include "mostradas.h"
#include "opcoes.h"
#include "registo.h"

namespace velkaro::janelas {
namespace {

bool arranquePorAcabar = false;

// Every layout's client area, for the factor the windows are drawn at; when
// it changes, the windows that exist are laid out again.
void AjustarJanelasAosEcras() {
    std::vector<QSize> clientes;
    for (const Moldura& m : {JanelaJogo::Desenho(), JanelaInicio::Desenho(), JanelaIns::Desenho(),
                             JanelaForm1::Desenho()})
        clientes.push_back(Retangulo(m.esquerda, m.topo, m.largura, m.altura).size());
    AjustarAosEcras(std::move(clientes),
                    [] { ParaCadaJanela([](Janela& janela) { janela.Reescalar(); }); });
}

// The start-up's second half. The icon comes first: once the game window
// exists, start-up is over.
void AcabarArranque() {
    if (!std::exchange(arranquePorAcabar, false)) return;
    QApplication::setWindowIcon(IconeDoPrograma());
    Jogo();
}

}  // namespace

int Executar(int argc, char** argv) {
    // Before Qt makes any global: its threads are gone before the process ends.
    PrepararFimDoProcesso();
    // --help, --version and a wrong option are answered here, with no display.
    const auto linha = LerLinhaDeComando(argc, argv);
    if (linha.pedido != LinhaDeComando::Pedido::Jogar) return Responder(linha);
    PrepararAmbiente();
    // Without a display the program says so in one line and ends with status 1.
    VigiarArranque(argc, argv);
    QApplication aplicacao(argc, argv);
    ArranqueFeito();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velkaro.Velkaro"));
    // The program ends only by SAIR (or the start window's close button);
    // hiding every window or closing a dialog must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    VigiarJanelasDestruidas();
    Arrancar();
    const int estado = QApplication::exec();
    // Windows live for the whole run; they go before the application does,
    // after the screens' watcher that lays them out.
    EsquecerLugares();
    DestruirJanelas();
    return estado;
}

void Arrancar() {
    AjustarJanelasAosEcras();
    // The game window's text boxes lay out their text as they are made, which
    // loads fonts the start window does not show; none of it may delay the
    // start window.
    arranquePorAcabar = true;
    Mostrar(Inicio());
    Inicio().DepoisDoPrimeiroQuadro(AcabarArranque);
}

void EsquecerArranque() {
    arranquePorAcabar = false;
}

}  // namespace velkaro::janelas
