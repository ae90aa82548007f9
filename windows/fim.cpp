// SPDX-License-Identifier: MIT
#include "fim.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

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

namespace velkaro::janelas {
namespace {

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
