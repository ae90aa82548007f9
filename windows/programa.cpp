#include "programa.h"

#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <cctype>
#include <cstring>
#include <memory>
#include <utility>

#include "Form1.h"
#include "Inicio.h"
#include "Ins.h"
#include "Jogo.h"
#include "icone.h"
#include "lugar.h"
#include "sessao.h"

namespace velkaro::janelas {
namespace {

struct Estado {
    Partida partida;
    GeradorDoSistema geradorDoSistema;
    GeradorAleatorio* gerador = nullptr;
    std::unique_ptr<JanelaJogo> jogo;
    std::unique_ptr<JanelaInicio> inicio;
    std::unique_ptr<JanelaIns> ins;
    std::unique_ptr<JanelaForm1> form1;
    bool arranquePorAcabar = false;
};

// Never destroyed by the exit handlers: when the display goes away Qt ends
// the program with exit(), and no widget may be touched then. The normal end
// destroys the windows itself (DestruirJanelas); this pointer keeps what is
// left reachable until the process is gone.
Estado& estado() {
    static Estado* const e = new Estado;
    return *e;
}

// First use creates the window and runs its load step, then the caller's
// operation goes on. The pointer is kept before the load step so that the step
// can reach its own window by name.
template <typename T>
T& PorNome(std::unique_ptr<T>& janela) {
    if (!janela) {
        janela = std::make_unique<T>();
        janela->Carregar();
    }
    return *janela;
}

// The start-up's second half. The icon comes first: once the game window
// exists, start-up is over.
void AcabarArranque() {
    if (!std::exchange(estado().arranquePorAcabar, false)) return;
    QApplication::setWindowIcon(IconeDoPrograma());
    Jogo();
}

// unix:path= and the per-user runtime folder's "bus", escaped as D-Bus
// addresses are.
QByteArray EnderecoDoBarramentoDoUtilizador() {
    QByteArray pasta = qgetenv("XDG_RUNTIME_DIR");
    if (pasta.isEmpty()) pasta = "/run/user/" + QByteArray::number(getuid());
    const QByteArray caminho = pasta + "/bus";
    QByteArray endereco = "unix:path=";
    for (const char c : caminho) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || std::strchr("-_/.\\*", c)) {
            endereco += c;
        } else {
            endereco += '%' + QByteArray::number(u, 16).rightJustified(2, '0');
        }
    }
    return endereco;
}

}  // namespace

Partida& APartida() {
    return estado().partida;
}

GeradorAleatorio& OGerador() {
    auto& e = estado();
    return e.gerador ? *e.gerador : e.geradorDoSistema;
}

void UsarGerador(GeradorAleatorio* gerador) {
    estado().gerador = gerador;
}

JanelaJogo& Jogo() {
    return PorNome(estado().jogo);
}
JanelaInicio& Inicio() {
    return PorNome(estado().inicio);
}
JanelaIns& Ins() {
    return PorNome(estado().ins);
}
JanelaForm1& Form1() {
    return PorNome(estado().form1);
}

bool Existe(NomeDeJanela nome) {
    const auto& e = estado();
    switch (nome) {
        case NomeDeJanela::Jogo:
            return e.jogo != nullptr;
        case NomeDeJanela::Inicio:
            return e.inicio != nullptr;
        case NomeDeJanela::Ins:
            return e.ins != nullptr;
        case NomeDeJanela::Form1:
            return e.form1 != nullptr;
    }
    return false;
}

void PrepararPlataforma() {
    // The GTK platform theme of GNOME-like desktops brings the user's font; the
    // program shows no GTK window, so GTK's OpenGL set-up (a software driver
    // where no GTK program has run yet) and its accessibility bridge, beside
    // the one of Qt, are only cost. The user's own settings win.
    if (!qEnvironmentVariableIsSet("GDK_GL")) qputenv("GDK_GL", "disable");
    if (!qEnvironmentVariableIsSet("NO_AT_BRIDGE")) qputenv("NO_AT_BRIDGE", "1");
    // With no session bus named, libdbus would launch one (dbus-launch): a bus
    // daemon that outlives the game and a file under the user's home. The
    // per-user bus is where a desktop without that variable keeps its bus;
    // where there is none, the program goes on without one.
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", EnderecoDoBarramentoDoUtilizador());
}

// Every layout's client area, for the factor the windows are drawn at; when
// it changes, the windows that exist are laid out again.
void AjustarJanelasAosEcras() {
    std::vector<QSize> clientes;
    for (const Moldura& m : {JanelaJogo::Desenho(), JanelaInicio::Desenho(), JanelaIns::Desenho(),
                             JanelaForm1::Desenho()})
        clientes.push_back(Retangulo(m.esquerda, m.topo, m.largura, m.altura).size());
    AjustarAosEcras(std::move(clientes), [] {
        auto& e = estado();
        for (Janela* janela : std::initializer_list<Janela*>{e.jogo.get(), e.inicio.get(),
                                                             e.ins.get(), e.form1.get()}) {
            if (janela) janela->Reescalar();
        }
    });
}

void Arrancar() {
    AjustarJanelasAosEcras();
    // The game window's text boxes lay out their text as they are made, which
    // loads fonts the start window does not show; none of it may delay the
    // start window.
    estado().arranquePorAcabar = true;
    Mostrar(Inicio());
    Inicio().DepoisDoPrimeiroQuadro(AcabarArranque);
    AntesDoProximoManipulador(AcabarArranque);
}

void DestruirJanelas() {
    auto& e = estado();
    e.arranquePorAcabar = false;
    EsquecerJanelas();
    EsquecerLugares();
    e.form1.reset();
    e.ins.reset();
    e.inicio.reset();
    e.jogo.reset();
}

void RecomecarParaTestes() {
    DestruirJanelas();
    QApplication::setWindowIcon(QIcon());
    estado().partida = Partida{};
    estado().gerador = nullptr;
}

}  // namespace velkaro::janelas
