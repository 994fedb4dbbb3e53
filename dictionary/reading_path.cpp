#include "dictionary/reading_path.h"

#if defined(__i386__)
#include <cpuid.h>
#endif

namespace dictionary {

ReadingPath FastestReadingPath() {
#if defined(__x86_64__)
  return ReadingPath::Vector;  // SSE2 is part of x86_64
#elif defined(__i386__)
  // Asked of the processor once (a CPUID is slow in a virtual machine). __get_cpuid
  // also answers false on a processor too old to have CPUID at all.
  static const ReadingPath fastest = [] {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    const bool sse2 = __get_cpuid(1, &eax, &ebx, &ecx, &edx) && (edx & bit_SSE2);
    return sse2 ? ReadingPath::Vector : ReadingPath::Scalar;
  }();
  return fastest;
#else
  return ReadingPath::Scalar;
#endif
}

}  // namespace dictionary
