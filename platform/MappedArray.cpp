#include "platform/MappedArray.h"

#include <algorithm>
#include <cstring>
#include <sys/mman.h>

namespace platform {
namespace detail {

namespace {

// Faults the pages in with one call: the array is about to be written through, and one fault per
// page costs far more (notably in a virtual machine). Where the kernel cannot, the pages fault in
// one by one as before.
void populate(void* pages, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    ::madvise(pages, bytes, MADV_POPULATE_WRITE);
#else
    (void)pages;
    (void)bytes;
#endif
}

// Huge pages pay from a few of them on; below, the small pages' cost is small anyway.
constexpr std::size_t kLargeFrom = std::size_t(4) << 20;

void adviseLarge(void* pages, std::size_t bytes, bool large) {
#ifdef MADV_HUGEPAGE
    if (large && bytes >= kLargeFrom)
        ::madvise(pages, bytes, MADV_HUGEPAGE);
#else
    (void)pages;
    (void)bytes;
    (void)large;
#endif
}

} // namespace

void* mapPages(std::size_t bytes, bool large) {
    void* pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        return nullptr;
    adviseLarge(pages, bytes, large);
    populate(pages, bytes);
    return pages;
}

void* remapPages(void* pages, std::size_t oldBytes, std::size_t newBytes, bool large) {
#if defined(__SANITIZE_THREAD__)
    // The thread sanitizer does not follow mremap: a range that a move frees keeps the history of
    // the old writes, and another thread's array mapped there later looks like a race with them.
    // Under it the pages are copied into a new mapping and the old one is unmapped, which it
    // follows.
    void* copy = mapPages(newBytes, large);
    if (copy == nullptr)
        return nullptr;
    std::memcpy(copy, pages, std::min(oldBytes, newBytes));
    unmapPages(pages, oldBytes);
    return copy;
#else
    void* moved = ::mremap(pages, oldBytes, newBytes, MREMAP_MAYMOVE);
    if (moved == MAP_FAILED)
        return nullptr;
    if (newBytes > oldBytes) {
        adviseLarge(moved, newBytes, large);
        populate(static_cast<char*>(moved) + oldBytes, newBytes - oldBytes);
    }
    return moved;
#endif
}

void unmapPages(void* pages, std::size_t bytes) {
    ::munmap(pages, bytes);
}

} // namespace detail
} // namespace platform
