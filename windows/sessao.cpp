#include "sessao.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#ifdef __linux__
#include <dirent.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define VELKARO_COM_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELKARO_COM_LSAN 1
#endif
#endif
#ifdef VELKARO_COM_LSAN
#include <sanitizer/lsan_interface.h>
#endif

#include "dialogos.h"

namespace velkaro::janelas {
namespace {

QPointer<QWidget> janelaDoManipulador;
std::vector<QPointer<QWidget>> ordemMostradas;
std::function<void()> fimDoPrograma;

// The X server's DestroyNotify event, as the protocol lays it out.
struct DestruicaoX {
    std::uint8_t tipo;
    std::uint8_t nada;
    std::uint16_t sequencia;
    std::uint32_t evento;  // the window whose structure is watched
    std::uint32_t janela;  // the window destroyed
};
constexpr std::uint8_t DestroyNotify = 17;

// Qt forgets a native window before it destroys it; one it still holds was
// destroyed by someone else.
void AoSerDestruida(QWidget* janela) {
    QWindow* nativa = janela->windowHandle();
    janela->close();
    if (!nativa || !nativa->handle()) return;
    const bool visivel = janela->isVisible();
    if (visivel) janela->hide();
    nativa->destroy();
    if (visivel) janela->show();
}

class VigiaDeDestruicoes final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
        if (tipo != "xcb_generic_event_t") return false;
        DestruicaoX e;
        std::memcpy(&e, mensagem, sizeof e);
        if ((e.tipo & 0x7F) != DestroyNotify || e.evento != e.janela) return false;
        for (QWidget* janela : QApplication::topLevelWidgets()) {
            const QWindow* nativa = janela->windowHandle();
            if (!nativa || !nativa->handle() || nativa->winId() != e.janela) continue;
            // After the event, so that Qt has seen it too.
            QTimer::singleShot(0, janela, [janela] { AoSerDestruida(janela); });
        }
        return false;
    }
};

// Qt names each QThread after its class (or its object name), and the
// threads of its global pool "Thread (pooled)"; the kernel keeps the first
// 15 bytes.
bool EhFioDoQt(const char* nome) {
    return nome[0] == 'Q' || std::strcmp(nome, "Thread (pooled)") == 0;
}

// The thread that reads the display: it ends by itself when the display goes.
bool NaoLeOEcra(const char* nome) {
    return std::strcmp(nome, "QXcbEventQueue") != 0;
}

// Runs after every exit handler registered later, among them the destructors
// of Qt's globals that stop its D-Bus and pool threads. LeakSanitizer stops
// every thread with ptrace for its check; a thread caught half-way through
// its end crashes it ("Tracer caught signal 11").
void AoSair() {
    EsperarFiosDoQt(std::chrono::seconds(2));
#ifdef VELKARO_COM_LSAN
    __lsan_do_leak_check();
#endif
}

}  // namespace

void VigiarJanelasDestruidas() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    static VigiaDeDestruicoes vigia;
    QCoreApplication::instance()->installNativeEventFilter(&vigia);
}

void Mostrar(QWidget& janela) {
    auto& ordem = ordemMostradas;
    ordem.erase(
        std::remove_if(ordem.begin(), ordem.end(),
                       [&](const QPointer<QWidget>& w) { return w.isNull() || w == &janela; }),
        ordem.end());
    ordem.emplace_back(&janela);
    janela.show();
    janela.raise();
}

void Esconder(QWidget& janela) {
    janela.hide();
}

ManipuladorEmCurso::ManipuladorEmCurso(QWidget* janela) : antes_(janelaDoManipulador) {
    janelaDoManipulador = janela;
}

ManipuladorEmCurso::~ManipuladorEmCurso() {
    janelaDoManipulador = antes_;
}

QWidget* JanelaDosDialogos() {
    if (janelaDoManipulador && janelaDoManipulador->isVisible()) return janelaDoManipulador;
    for (auto it = ordemMostradas.rbegin(); it != ordemMostradas.rend(); ++it) {
        if (*it && (*it)->isVisible()) return *it;
    }
    return janelaDoManipulador;
}

QString CaixaDeEntrada(const QString& pergunta, const QString& titulo) {
    return Dialogs::ask(JanelaDosDialogos(), pergunta, titulo);
}

void CaixaDeMensagem(const QString& texto) {
    Dialogs::tell(JanelaDosDialogos(), QStringLiteral("VELKARO"), texto);
}

void TerminarPrograma() {
    if (fimDoPrograma) {
        fimDoPrograma();
        return;
    }
    QCoreApplication::exit(0);
}

void DefinirFimDoPrograma(std::function<void()> fim) {
    fimDoPrograma = std::move(fim);
}

void EsquecerJanelas() {
    ordemMostradas.clear();
    janelaDoManipulador = nullptr;
}

// No Qt here: it may run after Qt's globals are gone.
int FiosDoQt(bool (*fica)(const char* nome)) {
    int n = 0;
#ifdef __linux__
    DIR* pasta = opendir("/proc/self/task");
    if (!pasta) return 0;
    const std::string eu = std::to_string(gettid());
    while (const dirent* entrada = readdir(pasta)) {
        if (entrada->d_name[0] == '.' || eu == entrada->d_name) continue;
        std::ifstream ficheiro(std::string("/proc/self/task/") + entrada->d_name + "/comm");
        std::string nome;
        // A thread that is gone by now has no file left to read.
        if (!std::getline(ficheiro, nome)) continue;
        if (EhFioDoQt(nome.c_str()) && !(fica && fica(nome.c_str()))) ++n;
    }
    closedir(pasta);
#else
    (void)fica;
#endif
    return n;
}

bool EsperarFiosDoQt(std::chrono::milliseconds prazo, bool (*fica)(const char* nome)) {
    const auto fim = std::chrono::steady_clock::now() + prazo;
    for (;;) {
        if (FiosDoQt(fica) == 0) return true;
        if (std::chrono::steady_clock::now() >= fim) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PrepararFimDoProcesso() {
    std::atexit(AoSair);
}

void AcabarJa(int estado) {
    EsperarFiosDoQt(std::chrono::seconds(2), NaoLeOEcra);
#ifdef VELKARO_COM_LSAN
    __lsan_do_leak_check();
#endif
    std::_Exit(estado);
}

}  // namespace velkaro::janelas
