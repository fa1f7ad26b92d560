// Asking the processor for a cache line ahead of its read, so that the reads of a name's many
// table probes overlap instead of waiting for each other.
#ifndef GLOSSMERE_SRC_PREFETCH_H_
#define GLOSSMERE_SRC_PREFETCH_H_

#if defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
#include <xmmintrin.h>
#endif

namespace glossmere {

// Brings the cache line of `p` in; `p` need not be read later. On x86 with GCC or Clang an asm
// statement: the compilers delete a loop whose body only prefetches (__builtin_prefetch has no
// effect they must keep), and a loop of prefetches ahead of the probes is the point.
inline void prefetchLine(const void* p) {
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
  __asm__ volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(p)));
#elif defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(p);
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
  _mm_prefetch(static_cast<const char*>(p), _MM_HINT_T0);
#else
  (void)p;
#endif
}

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_PREFETCH_H_
