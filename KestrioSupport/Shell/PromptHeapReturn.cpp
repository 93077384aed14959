/*
 * Sets glibc's trim and mmap thresholds, in bytes, through mallopt.
 */
#include "Shell/PromptHeapReturn.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Kestrio {

namespace {

constexpr int keptAtTop = 1024 * 1024;
constexpr int ownMappingFrom = 256 * 1024;

} // namespace

void returnHeapPromptly()
{
#if defined(__GLIBC__)
    // Setting either threshold explicitly stops glibc from adjusting both as blocks are freed.
    mallopt(M_TRIM_THRESHOLD, keptAtTop);
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
#endif
}

} // namespace Kestrio
