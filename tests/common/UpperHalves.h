// What the tests need to see whether the upper halves of the 256-bit vector registers are
// in use on the calling thread, and to leave them so, as some libraries do.
#pragma once

#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace TestSupport {

// Whether this processor and system report which register states are in use.
inline bool CanTellUpperHalvesInUse() {
#if defined(__x86_64__) || defined(__i386__)
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (!__builtin_cpu_supports("avx") || __get_cpuid_max(0, nullptr) < 0xD) {
    return false;
  }
  __cpuid_count(0xD, 1, eax, ebx, ecx, edx);
  return (eax & (1u << 2)) != 0;  // XGETBV with ECX = 1
#else
  return false;
#endif
}

// Only where CanTellUpperHalvesInUse().
inline bool UpperHalvesInUse() {
#if defined(__x86_64__) || defined(__i386__)
  std::uint32_t low = 0, high = 0;
  asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
  return (low & (1u << 2)) != 0;  // the upper halves of YMM0-15
#else
  return false;
#endif
}

// Only where CanTellUpperHalvesInUse(). A 256-bit instruction, without the clearing that a
// compiler adds where its own code returns.
inline void LeaveUpperHalvesInUse() {
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("vaddpd %%ymm1, %%ymm1, %%ymm1" ::: "xmm1");
#endif
}

}  // namespace TestSupport
