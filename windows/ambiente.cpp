// SPDX-License-Identifier: MIT
#include "ambiente.h"

#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>
#include <cctype>
#include <cstring>

namespace velkaro::janelas {
namespace {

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

void PrepararAmbiente() {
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

}  // namespace velkaro::janelas
