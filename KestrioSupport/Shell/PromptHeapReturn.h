#pragma once

namespace Kestrio {

//! Has the C library give freed memory back to the system soon after it is freed. By default it
//! raises its thresholds each time the program frees a large block (paging 10,000 inbox rows frees
//! lists of megabytes as they grow) and from then on keeps that much freed memory for good. With
//! fixed thresholds it keeps at most a megabyte free at the heap's top, and gives blocks from
//! 256 KiB up mappings of their own, unmapped when freed. Nothing changes where the C library is
//! not glibc. For the program's start, before its bulk work.
void returnHeapPromptly();

} // namespace Kestrio
