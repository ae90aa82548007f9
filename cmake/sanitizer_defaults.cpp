// SPDX-License-Identifier: MIT
// The sanitizer build's defaults for the sanitizers' runtime, compiled into
// every program of that build; ASAN_OPTIONS still override them.
//
// Up to GCC 13 and LLVM 16, the runtime's __tls_get_addr interceptor takes a
// dynamic TLS block that starts 16 bytes into a page for one that carries the
// header of glibc 2.19, and reads the two words before it (the allocator's
// header of the block) as the block's start and size. LeakSanitizer's check
// at exit then scans that range and crashes ("Tracer caught signal 11 ...
// LeakSanitizer has encountered a fatal error"). Whether a run meets it
// depends only on where the allocator puts the TLS blocks of the libraries
// loaded with dlopen, such as Qt's plugins. Without the interceptor the check
// still finds those blocks through the thread's own TLS, as heap blocks.
#if defined(__clang__)
#define VELKARO_TLS_GET_ADDR_FIXED (__clang_major__ >= 17)
#else
#define VELKARO_TLS_GET_ADDR_FIXED (__GNUC__ >= 14)
#endif

extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
#if VELKARO_TLS_GET_ADDR_FIXED
    return "";
#else
    return "intercept_tls_get_addr=0";
#endif
}
