#include "engine/index/PointerSet.h"

#include <gtest/gtest.h>

#include <vector>

// Every pointer given is found and no other, for sets from empty to larger than its bitmap's
// first size, split over several lists.
TEST(PointerSetTest, HoldsExactlyThePointersGiven) {
    std::vector<char> bytes(200000);
    for (const std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(70), std::size_t(30000)}) {
        std::vector<std::vector<const char*>> lists(3);
        for (std::size_t i = 0; i < count; ++i)
            lists[i % 3].push_back(bytes.data() + i * 5 + (i % 4));
        PointerSet set;
        set.assign(lists);
        std::vector<bool> member(bytes.size(), false);
        for (const auto& list : lists)
            for (const char* p : list)
                member[std::size_t(p - bytes.data())] = true;
        int wrong = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            wrong += set.contains(bytes.data() + i) != member[i] ? 1 : 0;
        EXPECT_EQ(wrong, 0) << count << " pointers";
    }
}
