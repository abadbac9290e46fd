/*
 * Checks how BlockAllocator reserves memory: a first block of FirstBlockSize, then blocks of
 * BlockSize, with any larger request in a block of its own size, and requests packed back to back
 * inside a block. Memory comes back only as a whole through freeBlocks, after which the allocator
 * starts over with a first block. Aligned requests, also made by a std::map through
 * BlockAllocatorAdapter, must stay aligned among unaligned byte requests.
 */
#include "engine/index/BlockAllocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace {

// One scenario: the byte counts requested in order, and the size each block must have afterwards
// in order of creation; the number of sizes is the expected block count.
struct BlockCase {
    const char* what;
    std::vector<int> requests;
    std::vector<int> blockSizes;
};

bool isAligned(const void* p, std::size_t alignment) {
    return reinterpret_cast<std::uintptr_t>(p) % alignment == 0;
}

} // namespace

TEST(BlockAllocatorTest, BlocksAreObtainedAsRequestsNeedThem) {
    const int MiB = BlockAllocator::BlockSize;
    // Traced from the cases: after 10 bytes the 1024-byte first block has 1014 left, so 1014 more
    // still fit while 1015 open a MiB block; MiB + 1 gets a block of exactly that size, and the
    // next 1 byte opens a fresh MiB block rather than sharing it.
    const BlockCase cases[] = {
        {"first small request", {10}, {1024}},
        {"first request larger than the first block", {5000}, {5000}},
        {"request that fits exactly", {10, 1014}, {1024}},
        {"request that no longer fits", {10, 1015}, {1024, MiB}},
        {"exactly one MiB is a normal request", {10, MiB}, {1024, MiB}},
        {"one MiB fits a fresh block exactly", {10, MiB, 1}, {1024, MiB, MiB}},
        {"larger than one MiB gets its own block", {10, MiB + 1}, {1024, MiB + 1}},
        {"request after a large block opens a fresh one", {10, MiB + 1, 1}, {1024, MiB + 1, MiB}},
        {"zero bytes", {0, 0}, {1024}},
    };
    for (const BlockCase& c : cases) {
        BlockAllocator allocator;
        for (int size : c.requests)
            ASSERT_NE(allocator.allocate(size), nullptr) << c.what;
        ASSERT_EQ(allocator.blockCount(), static_cast<int>(c.blockSizes.size())) << c.what;
        long long total = 0;
        for (int i = 0; i < allocator.blockCount(); ++i) {
            EXPECT_EQ(allocator.blockSize(i), c.blockSizes[i]) << c.what << ", block " << i;
            total += c.blockSizes[i];
        }
        EXPECT_EQ(allocator.bytesReserved(), total) << c.what;
    }
}

TEST(BlockAllocatorTest, RequestsArePackedBackToBackAndFreedAsAWhole) {
    BlockAllocator allocator;
    char* a = allocator.allocate(3);
    char* b = allocator.allocate(5);
    char* c = allocator.allocate(1);
    EXPECT_EQ(b, a + 3);
    EXPECT_EQ(c, b + 5);
    allocator.deallocate(b); // nothing comes back singly
    // The next request starts right after c, so b's 5 bytes were not handed out again.
    EXPECT_EQ(allocator.allocate(1), c + 1);

    allocator.freeBlocks();
    EXPECT_EQ(allocator.blockCount(), 0);
    EXPECT_EQ(allocator.bytesReserved(), 0);
    allocator.allocate(10); // usable again, starting with a first block
    EXPECT_EQ(allocator.blockSize(0), BlockAllocator::FirstBlockSize);
    EXPECT_THROW(allocator.allocate(-1), std::bad_alloc);
}

// Node-based containers store pointers and 64-bit keys in their nodes; packing them behind odd
// string lengths would hand out misaligned nodes.
TEST(BlockAllocatorTest, NodeRequestsAreAlignedForTheNodeType) {
    BlockAllocator allocator;
    allocator.allocate(3);
    char* aligned = allocator.allocateAligned(24, 8);
    EXPECT_TRUE(isAligned(aligned, 8));

    // Padding that would overrun the block opens a fresh, aligned block.
    BlockAllocator tight;
    tight.allocate(1021);
    // 1021 of the first block's 1024 bytes are used; with the block's start aligned, reaching a
    // multiple of 4 takes 3 bytes of padding, which leaves no room for the 3-byte node, so a
    // second block is opened.
    char* node = tight.allocateAligned(3, 4);
    EXPECT_EQ(tight.blockCount(), 2);
    EXPECT_TRUE(isAligned(node, 4));

    using Map = std::map<std::uint64_t, double, std::less<std::uint64_t>,
                         BlockAllocatorAdapter<std::pair<const std::uint64_t, double>>>;
    BlockAllocator shared;
    Map map{std::less<std::uint64_t>(),
            BlockAllocatorAdapter<std::pair<const std::uint64_t, double>>(shared)};
    for (std::uint64_t i = 0; i < 5000; ++i) {
        // One to seven bytes taken between nodes leave the next node at an odd offset unless the
        // adapter pads it; 5000 nodes fill more than one block, so block changes are covered too.
        shared.allocate(static_cast<int>(i % 7) + 1); // odd-length strings between the nodes
        map.emplace(i, static_cast<double>(i));
    }
    for (const auto& entry : map)
        ASSERT_TRUE(isAligned(&entry, alignof(Map::value_type))) << entry.first;
    EXPECT_GT(shared.blockCount(), 1);
}
