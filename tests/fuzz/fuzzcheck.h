#pragma once

#include <cstdio>
#include <cstdlib>

// A property that fails is a finding: libFuzzer keeps the input that broke it.
#define ZQ_FUZZ_CHECK(cond)                                                              \
    do {                                                                                 \
        if (!(cond)) {                                                                   \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                \
        }                                                                                \
    } while (0)
