#pragma once

#include <cstddef>

// Owner of a movable memory block handed to the clipboard. The block is heap memory; lock and
// unlock only track whether a pointer is out. Destruction frees the block unless released.
class GlobalMemory {
public:
    explicit GlobalMemory(void* block);
    ~GlobalMemory();
    GlobalMemory(const GlobalMemory&) = delete;
    GlobalMemory& operator=(const GlobalMemory&) = delete;

    // Allocates a zero-filled block of `size` bytes; null on failure.
    static void* allocate(std::size_t size);

    void* lock();
    void unlock();
    void* get() const { return block; }
    bool isNull() const { return block == nullptr; }
    // Returns the block and forgets it, once another owner has taken it.
    void* release();

private:
    void* block;
    bool locked = false;
};
