#pragma once
// A property the target checks that does not hold: the fuzzer keeps the input as a crash.
#include <cstdio>
#include <cstdlib>

#define FUZZ_SPRAWDZ(warunek, ...)                                                   \
    do {                                                                             \
        if (!(warunek)) {                                                            \
            std::fprintf(stderr, "%s:%d: nie zachodzi %s: ", __FILE__, __LINE__, #warunek); \
            std::fprintf(stderr, __VA_ARGS__);                                       \
            std::fprintf(stderr, "\n");                                              \
            std::abort();                                                            \
        }                                                                            \
    } while (0)
