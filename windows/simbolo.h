// SPDX-License-Identifier: MIT
// A function of a library some other part of the process has loaded, looked
// up by name: the program talks to the platform's own connection without
// linking the library itself.
#pragma once

#include <dlfcn.h>

namespace velkaro::janelas {

template <typename T>
bool Simbolo(void* biblioteca, const char* nome, T& destino) {
    destino = reinterpret_cast<T>(dlsym(biblioteca, nome));
    return destino != nullptr;
}

}  // namespace velkaro::janelas
