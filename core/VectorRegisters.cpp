#include "core/VectorRegisters.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace {

// Built for AVX alone: the rest of the program runs on processors without it.
__attribute__((target("avx"))) void ZeroUpperHalves() {
  _mm256_zeroupper();
}

bool HasAvx() {
  // Checks that the system saves the registers too, not only that the processor has them.
  static const bool hasAvx = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
  }();
  return hasAvx;
}

}  // namespace

void VectorRegisters::ClearUpperHalves() {
  if (HasAvx()) {
    ZeroUpperHalves();
  }
}

#else

void VectorRegisters::ClearUpperHalves() {}

#endif
