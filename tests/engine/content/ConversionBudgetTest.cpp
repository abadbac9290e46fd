/*
 * Checks how a conversion budget splits a byte total into per-slot shares. It hands out slots
 * through leases that give them back when destroyed. A conversion waiting for a slot either takes
 * a freed one or gives up once cancelled.
 */
#include "engine/content/ConversionBudget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(ConversionBudgetTest, SlotsShareTheTotalAndAreHeldByLeases) {
    EXPECT_EQ(ConversionBudget::slotsFor(0), 1);
    EXPECT_EQ(ConversionBudget::slotsFor(2), 2);
    EXPECT_EQ(ConversionBudget::slotsFor(64), ConversionBudget::kMaxSlots);
    // However many threads convert, the shares add up to the total at most.
    EXPECT_EQ(ConversionBudget(qint64(4) << 30, 4).share(), qint64(1) << 30);
    EXPECT_EQ(ConversionBudget(qint64(4) << 30, 1).share(), ConversionBudget::kMaxShare);

    ConversionBudget budget(qint64(3) << 30, 2);
    ConversionBudget::Lease first = budget.tryAcquire();
    ConversionBudget::Lease second = budget.tryAcquire();
    ASSERT_TRUE(first && second);
    // 3 GiB over two slots: 3 << 29 is 1.5 GiB per lease.
    EXPECT_EQ(first.share(), qint64(3) << 29);
    EXPECT_FALSE(budget.tryAcquire()) << "a third conversion while two hold the budget";
    EXPECT_EQ(budget.inUse(), 2);
    {
        // Moving hands the slot over, leaving the source empty, so inUse stays 2 until the
        // moved-to lease leaves scope.
        ConversionBudget::Lease moved = std::move(first);
        EXPECT_FALSE(first);
        EXPECT_EQ(budget.inUse(), 2);
    }
    EXPECT_EQ(budget.inUse(), 1) << "a lease gives its slot back when it goes";
    EXPECT_TRUE(budget.tryAcquire());
}

// A conversion waiting for a slot gets one when another ends, and gives up when its search is
// cancelled.
TEST(ConversionBudgetTest, AWaitingConversionGetsTheFreedSlotOrStopsWhenCancelled) {
    ConversionBudget budget(qint64(1) << 30, 1);
    ConversionBudget::Lease held = budget.tryAcquire();
    ASSERT_TRUE(held);

    std::atomic<bool> canceled{false};
    std::atomic<bool> got{false};
    std::thread waiter([&] { got = bool(budget.acquire(&canceled)); });
    // Whether the waiter starts waiting before or after this store, acquire must come back with an
    // empty lease.
    canceled = true;
    waiter.join();
    EXPECT_FALSE(got);

    std::atomic<bool> never{false};
    std::thread second([&] {
        const ConversionBudget::Lease lease = budget.acquire(&never);
        got = bool(lease);
    });
    // Assigning an empty lease frees the held slot, which the blocked thread then takes; its lease
    // ends with that thread, so inUse returns to 0.
    held = ConversionBudget::Lease();
    second.join();
    EXPECT_TRUE(got);
    EXPECT_EQ(budget.inUse(), 0);
}

} // namespace
