// SPDX-License-Identifier: MIT
#include "ambiente.h"

#include <poll.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace velkaro::janelas {
namespace {

// Where no runtime folder can be had without making one: a folder that is
// there on every Linux system, that Qt refuses as a runtime folder, and in
// which no one can make another.
constexpr char SemPasta[] = "/proc";

// A whole match, dialogs and statistics included, opens 13 descriptors beside
// the three standard ones; a few more for the accessibility bus or Wayland.
constexpr rlim_t DescritoresPrecisos = 16;

bool pastaFingida = false;
QByteArray temporariaDoUtilizador;  // TMPDIR as the user set it
bool temporariaDefinida = false;
QtMessageHandler seguinte = nullptr;

// What Qt takes as a runtime folder: a folder of this user that no one else
// may enter. Looked at only, never made or changed.
bool PastaDeExecucaoBoa(const QByteArray& pasta) {
    struct stat estado {};
    return !pasta.isEmpty() && stat(pasta.constData(), &estado) == 0 && S_ISDIR(estado.st_mode) &&
           estado.st_uid == geteuid() && (estado.st_mode & 07777) == 0700;
}

// The folder Qt makes when the runtime folder will not do.
QByteArray PastaDeRecursoDoQt() {
    const passwd* utilizador = getpwuid(geteuid());
    if (!utilizador) return {};
    QByteArray temporaria = qgetenv("TMPDIR");
    if (temporaria.isEmpty()) temporaria = "/tmp";
    return temporaria + "/runtime-" + utilizador->pw_name;
}

// unix:path= and the runtime folder's "bus", escaped as D-Bus addresses are.
QByteArray EnderecoDoBarramentoDoUtilizador(QByteArray pasta) {
    if (pasta.isEmpty()) pasta = "/run/user/" + QByteArray::number(geteuid());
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

// Qt's complaints about the stand-in folder name a folder the user never set.
void SemQueixasDaPasta(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (pastaFingida && texto.startsWith(u"QStandardPaths: ") &&
        texto.contains(QLatin1String(SemPasta)))
        return;
    seguinte(tipo, contexto, texto);
}

// Without a runtime folder Qt makes its own, runtime-<user> in the temporary
// folder, and leaves it: the program would write. A good folder that exists is
// taken instead; where there is none, Qt is shown a folder it refuses and a
// temporary folder it cannot make one in, until the application exists.
void EscolherPastaDeExecucao() {
    const QByteArray dada = qgetenv("XDG_RUNTIME_DIR");
    if (PastaDeExecucaoBoa(dada)) return;
    QByteArray escolhida;
    for (const QByteArray& pasta :
         {"/run/user/" + QByteArray::number(geteuid()), PastaDeRecursoDoQt()}) {
        if (PastaDeExecucaoBoa(pasta)) {
            escolhida = pasta;
            break;
        }
    }
    // Wayland's socket is named inside the folder the user gave.
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (!dada.isEmpty() && !wayland.isEmpty() && !wayland.startsWith('/'))
        qputenv("WAYLAND_DISPLAY", dada + '/' + wayland);
    if (!escolhida.isEmpty()) {
        qputenv("XDG_RUNTIME_DIR", escolhida);
        return;
    }
    struct stat estado {};
    if (stat(SemPasta, &estado) != 0 || !S_ISDIR(estado.st_mode)) return;
    pastaFingida = true;
    temporariaDefinida = qEnvironmentVariableIsSet("TMPDIR");
    temporariaDoUtilizador = qgetenv("TMPDIR");
    qputenv("XDG_RUNTIME_DIR", SemPasta);
    qputenv("TMPDIR", SemPasta);
    seguinte = qInstallMessageHandler(SemQueixasDaPasta);
}

}  // namespace

void PrepararAmbiente() {
    // The GTK platform theme of GNOME-like desktops brings the user's font; the
    // program shows no GTK window, so GTK's OpenGL set-up (a software driver
    // where no GTK program has run yet) and its accessibility bridge, beside
    // the one of Qt, are only cost. The user's own settings win.
    if (!qEnvironmentVariableIsSet("GDK_GL")) qputenv("GDK_GL", "disable");
    if (!qEnvironmentVariableIsSet("NO_AT_BRIDGE")) qputenv("NO_AT_BRIDGE", "1");
    // With no session bus named (unset, or set but empty, as some logins
    // leave it), libdbus would launch one (dbus-launch): a bus daemon that
    // outlives the game and a file under the user's home. The per-user bus is
    // where a desktop without that variable keeps its bus; where there is
    // none, the program goes on without one.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS",
                EnderecoDoBarramentoDoUtilizador(qgetenv("XDG_RUNTIME_DIR")));
    EscolherPastaDeExecucao();
}

rlim_t DescritoresAbertos(rlim_t ate) {
    // Counted without opening one (a folder listing would take a descriptor),
    // a batch a call: poll() marks each one that is not open POLLNVAL. Where
    // it fails, the batch counts as open.
    constexpr rlim_t Lote = 256;
    std::array<pollfd, Lote> lote{};
    rlim_t abertos = 0;
    for (rlim_t primeiro = 0; primeiro < ate; primeiro += Lote) {
        const rlim_t n = std::min(Lote, ate - primeiro);
        for (rlim_t i = 0; i < n; ++i) lote[i] = {static_cast<int>(primeiro + i), 0, 0};
        poll(lote.data(), static_cast<nfds_t>(n), 0);
        for (rlim_t i = 0; i < n; ++i) {
            if ((lote[i].revents & POLLNVAL) == 0) ++abertos;
        }
    }
    return abertos;
}

bool DescritoresBastam() {
    rlimit limite{};
    if (getrlimit(RLIMIT_NOFILE, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY) return true;
    const rlim_t precisos =
        DescritoresAbertos(std::min<rlim_t>(limite.rlim_cur, 4096)) + DescritoresPrecisos;
    if (limite.rlim_cur >= precisos) return true;
    rlimit maior = limite;
    maior.rlim_cur = std::min(precisos, limite.rlim_max);
    if (maior.rlim_cur >= precisos && setrlimit(RLIMIT_NOFILE, &maior) == 0) return true;
    const QByteArray linha = "velkaro: o limite de ficheiros abertos (" +
                             QByteArray::number(static_cast<qulonglong>(limite.rlim_cur)) +
                             ", ulimit -n) é pequeno demais; o jogo precisa de " +
                             QByteArray::number(static_cast<qulonglong>(precisos)) + ".\n";
    std::fwrite(linha.constData(), 1, static_cast<std::size_t>(linha.size()), stderr);
    return false;
}

void AmbienteDepoisDoArranque() {
    if (!pastaFingida) return;
    if (temporariaDefinida) {
        qputenv("TMPDIR", temporariaDoUtilizador);
    } else {
        qunsetenv("TMPDIR");
    }
}

}  // namespace velkaro::janelas
