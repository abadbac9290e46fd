#pragma once

// What the process holds in memory, for measuring it (benchmarks): its resident pages, the heap
// bytes in use, and a hand-back of the heap's free pages to the system.

namespace platform {

class ProcessMemory {
public:
    // Bytes of the process's pages in memory now; 0 when they cannot be read.
    static long long residentBytes();
    // Bytes the heap has handed out and not taken back (small blocks and large mapped ones).
    static long long heapInUse();
    // Returns the heap's free pages to the system, so that resident memory counts what is used.
    static void releaseFreeHeap();
};

} // namespace platform
