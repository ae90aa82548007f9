// SPDX-License-Identifier: MIT
#include "ecra.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "fim.h"
#include "opcoes.h"

namespace velkaro::janelas {
namespace {

// "xcb:option=value" is the platform xcb.
QString Base(const QString& plataforma) {
    return plataforma.section(u':', 0, 0);
}
bool EhX(const QString& base) {
    return base == u"xcb";
}
bool EhWayland(const QString& base) {
    return base.startsWith(u"wayland");
}

// How a line names what a platform opens: "':5'", "Wayland 'wayland-0'",
// "'vnc'"; empty for X with no display set.
QString Nome(const QString& base, const PedidoDeEcra& p) {
    if (EhX(base)) return p.ecraX.isEmpty() ? QString() : QStringLiteral("'%1'").arg(p.ecraX);
    if (EhWayland(base)) {
        // libwayland's own default when WAYLAND_DISPLAY is unset
        return QStringLiteral("Wayland '%1'")
            .arg(p.ecraWayland.isEmpty() ? QStringLiteral("wayland-0") : p.ecraWayland);
    }
    return QStringLiteral("'%1'").arg(base);
}

QString NaoAbriu(const QString& base, const PedidoDeEcra& p) {
    if (EhX(base) && p.ecraX.isEmpty())
        return QStringLiteral("um ecrã (a variável DISPLAY não está definida)");
    if (EhX(base) || EhWayland(base)) return QStringLiteral("o ecrã ") + Nome(base, p);
    return QStringLiteral("a plataforma gráfica ") + Nome(base, p);
}

struct Retida {
    QtMsgType tipo;
    QByteArray ficheiro, funcao, categoria;
    int linha;
    QString texto;
};

struct Vigia {
    std::mutex trinco;
    QtMessageHandler anterior = nullptr;
    PedidoDeEcra pedido;
    QString plataforma;
    bool arrancando = false;
    std::vector<Retida> retidas;
};

// Never destroyed: Qt may still warn while the exit handlers run.
Vigia& vigia() {
    static Vigia* const v = new Vigia;
    return *v;
}

void Escrever(const QString& linha) {
    const QByteArray bytes = (linha + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

// Qt's X11 and Wayland platforms warn so, then end the program.
bool LigacaoPerdida(QtMsgType tipo, const QString& texto) {
    return tipo == QtWarningMsg &&
           (texto.startsWith(u"The X11 connection broke") ||
            texto.startsWith(u"The Wayland connection broke") ||
            texto.startsWith(u"The Wayland connection experienced a fatal error"));
}

// Qt 6.8's Wayland platform destroys a window's surface when the window
// hides; the compositor's text-input leave for that surface then arrives
// naming no surface, and Qt warns and changes nothing: the next window's
// enter sets the input method's focus as before. It says so at every hide of
// a window with a text box focused, so this one message, exactly, is dropped.
// Silencing the category, or choosing another input method, would hide more
// or turn the desktop's input method off in the name fields.
bool SaidaDoCampoSemSuperficie(QtMsgType tipo, const QMessageLogContext& contexto,
                               const QString& texto) {
    static const QRegularExpression forma(QStringLiteral(
        R"(^(virtual )?void QtWaylandClient::QWaylandTextInputv3::zwp_text_input_v3_leave)"
        R"(\(wl_surface\*\) Got leave event for surface 0x0 focused surface 0x[0-9a-f]+$)"));
    return tipo == QtWarningMsg && contexto.category &&
           qstrcmp(contexto.category, "qt.qpa.wayland.textinput") == 0 &&
           forma.match(texto).hasMatch();
}

void Tratar(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (SaidaDoCampoSemSuperficie(tipo, contexto, texto)) return;
    auto& v = vigia();
    std::unique_lock trinco(v.trinco);
    if (v.arrancando) {
        if (tipo == QtFatalMsg) {
            // No platform could start; Qt would abort next.
            Escrever(LinhaSemEcra(v.pedido));
            std::_Exit(1);
        }
        v.retidas.push_back(
            {tipo, contexto.file, contexto.function, contexto.category, contexto.line, texto});
        return;
    }
    if (LigacaoPerdida(tipo, texto)) {
        Escrever(LinhaEcraPerdido(v.plataforma, v.pedido));
        // Qt would call exit(1) next, whose handlers destroy Qt's globals while
        // its other threads (event reader, D-Bus, thread pool) still run. The
        // program has nothing to save: it ends here, with the same status.
        // The event reader may still warn as it ends.
        trinco.unlock();
        AcabarJa(1);
    }
    const QtMessageHandler anterior = v.anterior;
    trinco.unlock();
    anterior(tipo, contexto, texto);
}

}  // namespace

PedidoDeEcra PedidoDoAmbiente(int argc, const char* const* argv) {
    PedidoDeEcra p;
    p.plataforma = ValorDaOpcaoDoQt(argc, argv, "platform");
    if (p.plataforma.isEmpty()) p.plataforma = qEnvironmentVariable("QT_QPA_PLATFORM");
    p.ecraX = ValorDaOpcaoDoQt(argc, argv, "display");
    if (p.ecraX.isEmpty()) p.ecraX = qEnvironmentVariable("DISPLAY");
    p.ecraWayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    p.sessaoWayland = qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland";
    return p;
}

QString LinhaSemEcra(const PedidoDeEcra& pedido) {
    QStringList tentadas;
    if (!pedido.plataforma.isEmpty()) {
        for (const QString& plataforma : pedido.plataforma.split(u';', Qt::SkipEmptyParts))
            tentadas << NaoAbriu(Base(plataforma), pedido);
    } else {
        // Qt's own order: Wayland first where a session asks for it, then X.
        if (!pedido.ecraWayland.isEmpty() || pedido.sessaoWayland)
            tentadas << NaoAbriu(QStringLiteral("wayland"), pedido);
        tentadas << NaoAbriu(QStringLiteral("xcb"), pedido);
    }
    return QStringLiteral("velkaro: não foi possível abrir %1.").arg(tentadas.join(u" nem "));
}

QString LinhaEcraPerdido(const QString& plataforma, const PedidoDeEcra& pedido) {
    const QString nome = Nome(Base(plataforma), pedido);
    return QStringLiteral("velkaro: perdeu-se a ligação ao ecrã%1.")
        .arg(nome.isEmpty() ? QString() : u' ' + nome);
}

void VigiarArranque(int argc, const char* const* argv) {
    auto& v = vigia();
    const std::lock_guard trinco(v.trinco);
    v.pedido = PedidoDoAmbiente(argc, argv);
    v.arrancando = true;
    v.anterior = qInstallMessageHandler(Tratar);
}

void ArranqueFeito() {
    auto& v = vigia();
    std::vector<Retida> retidas;
    QtMessageHandler anterior = nullptr;
    {
        const std::lock_guard trinco(v.trinco);
        v.arrancando = false;
        v.plataforma = QGuiApplication::platformName();
        retidas.swap(v.retidas);
        anterior = v.anterior;
    }
    // A context without a file, function or category keeps null pointers there.
    const auto ou = [](const QByteArray& b) { return b.isNull() ? nullptr : b.constData(); };
    for (const Retida& r : retidas) {
        const QMessageLogContext contexto(ou(r.ficheiro), r.linha, ou(r.funcao), ou(r.categoria));
        anterior(r.tipo, contexto, r.texto);
    }
}

}  // namespace velkaro::janelas
