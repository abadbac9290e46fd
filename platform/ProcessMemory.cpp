/*
 * Reads the resident size from /proc/self/statm and the heap totals from glibc's mallinfo2, and
 * trims free heap back to the system.
 */
#include "platform/ProcessMemory.h"

#include <cstdio>

#include <malloc.h>
#include <unistd.h>

namespace platform {

long long ProcessMemory::residentBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "re");
    if (!statm)
        return 0;
    long long size = 0;
    long long resident = 0;
    const int read = std::fscanf(statm, "%lld %lld", &size, &resident);
    std::fclose(statm);
    // statm counts pages and its second field is the resident count, so 2500 pages of 4096 bytes
    // give 10,240,000.
    return read == 2 ? resident * ::sysconf(_SC_PAGESIZE) : 0;
}

long long ProcessMemory::heapInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

void ProcessMemory::releaseFreeHeap() {
    ::malloc_trim(0);
}

} // namespace platform
