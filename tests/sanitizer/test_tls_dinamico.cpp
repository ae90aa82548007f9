// SPDX-License-Identifier: MIT
// LeakSanitizer's check at exit meets a dynamic TLS block that starts 16
// bytes into a page, as the TLS of a Qt plugin can. A runtime that mistakes
// such a block for one of old glibc's crashes in its check; the sanitizer
// build's defaults must keep the check running and the status 0.
//
//   test_tls_dinamico <library with velkaro_endereco_tls>
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Reachable for the leak check: a global holds them.
void* guardados[1 << 18];
std::size_t nGuardados = 0;

using Endereco = int* (*)();
Endereco endereco = nullptr;
std::atomic<std::uintptr_t> visto{0};

void* Tocar(void*) {
    visto = reinterpret_cast<std::uintptr_t>(endereco());
    visto.notify_one();
    // The thread stays: the check at exit scans its TLS.
    for (;;) pause();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    void* modulo = dlopen(argv[1], RTLD_NOW);
    if (!modulo) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    endereco = reinterpret_cast<Endereco>(dlsym(modulo, "velkaro_endereco_tls"));
    if (!endereco) return 2;
    for (int tentativa = 0; tentativa < 64; ++tentativa) {
        // Small blocks until one a few blocks ahead (where the next small
        // allocation may go) starts 16 bytes into a page.
        const std::uintptr_t adiante = 32U * static_cast<std::uintptr_t>(1 + tentativa % 4);
        do {
            if (nGuardados == sizeof guardados / sizeof guardados[0]) return 77;
            guardados[nGuardados] = std::malloc(16);
        } while ((reinterpret_cast<std::uintptr_t>(guardados[nGuardados++]) + adiante) % 4096 != 16);
        visto = 0;
        pthread_t fio;
        if (pthread_create(&fio, nullptr, Tocar, nullptr) != 0) return 2;
        pthread_detach(fio);
        visto.wait(0);
        if (visto % 4096 == 16) {
            std::printf("a thread's TLS block at %#jx\n", static_cast<std::uintmax_t>(visto.load()));
            return 0;
        }
    }
    std::printf("no TLS block fell 16 bytes into a page\n");
    return 77;
}
