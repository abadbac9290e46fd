/*
 * Owns a heap block; lock only marks a pointer as out, and destruction frees the block unless
 * release handed it over.
 */
#include "engine/common/GlobalMemory.h"

#include <cstdlib>

GlobalMemory::GlobalMemory(void* block) : block(block) {}

GlobalMemory::~GlobalMemory() {
    if (locked)
        unlock();
    std::free(block);
}

void* GlobalMemory::allocate(std::size_t size) {
    // A zero size becomes one byte, so a non-null result always means success.
    return std::calloc(1, size == 0 ? 1 : size);
}

void* GlobalMemory::lock() {
    locked = block != nullptr;
    return block;
}

void GlobalMemory::unlock() {
    locked = false;
}

void* GlobalMemory::release() {
    void* taken = block;
    block = nullptr;
    locked = false;
    return taken;
}
