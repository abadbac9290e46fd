/*
 * Checks that the cache keeps at most DefaultLimit records and drops the row added earliest when
 * full, that adding a row again replaces its record, that clear empties it, and that a cache built
 * with false stores nothing.
 */
#include "workspace/results/RowCache.h"

#include <gtest/gtest.h>

namespace {

RowRecord recordNamed(const QString& name) {
    RowRecord record;
    record.fullPath = QStringLiteral("/d/") + name;
    return record;
}

} // namespace

TEST(RowCacheTest, KeepsTheNewestRowsUpToItsLimit) {
    RowCache cache(true);
    // Adds rows 0 to DefaultLimit, one more than the limit, so exactly row 0 must be pushed out.
    for (int row = 0; row <= RowCache::DefaultLimit; ++row)
        cache.add(row, recordNamed(QString::number(row)));
    EXPECT_EQ(cache.size(), RowCache::DefaultLimit);
    EXPECT_EQ(cache.find(0), nullptr); // the first row added is gone
    for (int row = 1; row <= RowCache::DefaultLimit; ++row) {
        const RowRecord* found = cache.find(row);
        ASSERT_NE(found, nullptr) << row;
        EXPECT_EQ(found->fullPath, "/d/" + QString::number(row));
    }
    // A row added again is found with its newest record.
    cache.add(5, recordNamed(QStringLiteral("five")));
    EXPECT_EQ(cache.find(5)->fullPath, QStringLiteral("/d/five"));

    cache.clear();
    EXPECT_EQ(cache.size(), 0);
    EXPECT_EQ(cache.find(5), nullptr);
}

TEST(RowCacheTest, DisabledCacheKeepsNothing) {
    RowCache cache(false);
    cache.add(1, recordNamed(QStringLiteral("a")));
    EXPECT_EQ(cache.find(1), nullptr);
    EXPECT_EQ(cache.size(), 0);
}
