#pragma once

#include <QtGlobal>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// The sanitizer runtime's allocator statistics; GCC does not install the header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace Kestrio::Soak {

//! The bytes the process's allocations hold now, in kB: what was asked for, without the allocator's
//! own overhead (under AddressSanitizer, without its shadow memory, red zones and quarantine).
inline qint64 liveHeapKb()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return static_cast<qint64>(mallinfo2().uordblks / 1024);
#endif
}

} // namespace Kestrio::Soak
