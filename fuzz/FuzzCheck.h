#pragma once

#include <cstdio>
#include <cstdlib>

// A harness's own property check: it holds in release builds too, and a failure aborts so that the
// fuzzer keeps the input.
#define CHECK(condition)                                                                 \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)
