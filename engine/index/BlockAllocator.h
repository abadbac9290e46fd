#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Bump allocator over large heap blocks that frees only as a whole: the memory of every
// `StringPool`, and node storage for node-based containers (`BlockAllocatorAdapter`). Requests are packed
// back to back without gaps; `allocateAligned` pads to an alignment first (map nodes need it). Nothing is
// freed singly: `deallocate` does nothing, and every block goes back to the heap in `freeBlocks` or on
// destruction, which invalidates every pointer handed out. Not locked: one thread at a time, under
// the owner's lock. A refused heap block and a negative size raise std::bad_alloc.
class BlockAllocator {
public:
    static constexpr int FirstBlockSize = 1024;
    static constexpr int BlockSize = 1048576;

    BlockAllocator() = default;
    ~BlockAllocator();
    BlockAllocator(const BlockAllocator&) = delete;
    BlockAllocator& operator=(const BlockAllocator&) = delete;

    // `size` bytes directly behind the previous request (no alignment).
    char* allocate(int size);
    // `size` bytes at the next multiple of `alignment` (a power of two, at most that of
    // std::max_align_t, which every block start has).
    char* allocateAligned(int size, int alignment);
    void deallocate(void*) {}
    // Obtains a block of exactly `size` bytes; the tail of the previous block is abandoned.
    void addBlock(int size);
    void freeBlocks();

    int blockCount() const { return static_cast<int>(blocks.size()); }
    int blockSize(int i) const { return blocks[static_cast<std::size_t>(i)].size; }
    const char* blockStart(int i) const { return blocks[static_cast<std::size_t>(i)].start; }
    // Bytes taken from the heap so far.
    long long bytesReserved() const;

private:
    struct Block {
        char* start;
        int size;
    };

    std::vector<Block> blocks;
    char* current = nullptr; // next free byte of the last block
};

// Standard-library allocator over a `BlockAllocator`, for node-based containers. A single object
// (a node) comes from the blocks, aligned for T, and is never returned singly; an array (a hash
// table's buckets, replaced as the table grows) comes from the heap and goes back when the
// container drops it, so that growing tables do not strand their old arrays in the blocks.
template <typename T>
class BlockAllocatorAdapter {
public:
    using value_type = T;

    explicit BlockAllocatorAdapter(BlockAllocator& allocator) noexcept : blocks(&allocator) {}
    template <typename U>
    BlockAllocatorAdapter(const BlockAllocatorAdapter<U>& other) noexcept : blocks(other.blocks) {}

    T* allocate(std::size_t n) {
        if (n != 1)
            return std::allocator<T>().allocate(n);
        return reinterpret_cast<T*>(blocks->allocateAligned(static_cast<int>(sizeof(T)), alignof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1)
            std::allocator<T>().deallocate(p, n);
        else
            blocks->deallocate(p);
    }

    template <typename U>
    bool operator==(const BlockAllocatorAdapter<U>& other) const noexcept {
        return blocks == other.blocks;
    }
    template <typename U>
    bool operator!=(const BlockAllocatorAdapter<U>& other) const noexcept {
        return blocks != other.blocks;
    }

private:
    template <typename U>
    friend class BlockAllocatorAdapter;
    BlockAllocator* blocks;
};
