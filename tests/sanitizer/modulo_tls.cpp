// SPDX-License-Identifier: MIT
// A library with a thread-local variable, loaded with dlopen: each thread
// that touches the variable gets its own block of the heap for it.
extern "C" __attribute__((visibility("default"))) int* velkaro_endereco_tls() {
    static thread_local int valor = 0;
    return &valor;
}
