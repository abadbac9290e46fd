/*
 * Implements bump allocation: each request is carved from the last heap block at `current`, and a
 * block is opened when it does not fit. The first block is small (1024 bytes, or the request if
 * larger), later ones are 1 MiB, and a request above 1 MiB gets a block of exactly its size.
 * Blocks stay listed so that `freeBlocks` and `bytesReserved` walk them all.
 */
#include "engine/index/BlockAllocator.h"

#include <QtGlobal>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

BlockAllocator::~BlockAllocator() {
    freeBlocks();
}

char* BlockAllocator::allocate(int size) {
    if (size < 0) // a length that overflowed on the way here
        throw std::bad_alloc();
    if (blocks.empty()) {
        addBlock(std::max(size, FirstBlockSize));
    } else if (size > BlockSize) {
        addBlock(size);
    } else {
        const Block& last = blocks.back();
        // With 100 bytes left in the last block, a 200-byte request abandons those 100 bytes and
        // opens a fresh 1 MiB block.
        if (size > last.start + last.size - current)
            addBlock(BlockSize);
    }
    char* result = current;
    current += size;
    return result;
}

char* BlockAllocator::allocateAligned(int size, int alignment) {
    Q_ASSERT(alignment > 0 && (alignment & (alignment - 1)) == 0);
    Q_ASSERT(alignment <= static_cast<int>(alignof(std::max_align_t)));
    // With no block yet, or a request over BlockSize, `allocate` opens a fresh malloc'd block
    // whose start is already aligned, so no padding is computed.
    if (!blocks.empty() && size <= BlockSize) {
        const auto address = reinterpret_cast<std::uintptr_t>(current);
        const int padding = static_cast<int>((alignment - address % alignment) % alignment);
        const Block& last = blocks.back();
        // A request that does not fit behind its padding opens a fresh block, whose start is
        // aligned for any fundamental type.
        if (padding + size <= last.start + last.size - current)
            current += padding;
        else
            addBlock(BlockSize);
    }
    return allocate(size);
}

void BlockAllocator::addBlock(int size) {
    char* start = static_cast<char*>(std::malloc(static_cast<std::size_t>(size)));
    if (!start && size > 0)
        throw std::bad_alloc();
    blocks.push_back(Block{start, size});
    current = start;
}

void BlockAllocator::freeBlocks() {
    for (const Block& block : blocks)
        std::free(block.start);
    blocks.clear();
    current = nullptr;
}

long long BlockAllocator::bytesReserved() const {
    long long total = 0;
    for (const Block& block : blocks)
        total += block.size;
    return total;
}
