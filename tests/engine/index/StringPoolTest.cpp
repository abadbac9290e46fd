/*
 * Checks a pool that keeps one stored copy of each distinct byte text and hands back a pointer to
 * it. Equal texts must give the same pointer, different bytes give different copies, and each
 * pointer must keep its text while the pool grows. The tests compare intern results with the
 * static hash, with insert under a chosen hash, with count and bytesReserved, and with a scoped
 * Batch. Several tests call intern from many threads through internOnThreads, then compare the
 * pointers across threads and with later single-thread interns.
 */
#include "engine/index/StringPool.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <thread>
#include <vector>

// Each of `threads` threads interns the numbers 0 to count-1 as texts; the pointers each got.
std::vector<std::vector<const char*>> internOnThreads(StringPool& pool, int threads, int count) {
    // There is one inner vector per thread, sized before any thread starts, so each thread pushes
    // only into its own element and the outer vector is never resized while others write.
    std::vector<std::vector<const char*>> results(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // The lambda takes t and count by value because the loop variable changes. pool and
        // results are taken by reference, which holds because every worker is joined before the
        // function returns.
        workers.emplace_back([&pool, &results, t, count] {
            for (int i = 0; i < count; ++i)
                results[t].push_back(pool.intern(QByteArray::number(i).constData()));
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    return results;
}

// Exact values pin the hash, so any change in how bytes are mixed, or in whether a byte counts as
// signed, fails here. The hex of the text is printed on failure.
TEST(StringPoolTest, HashIsFnv1MultiplyThenXor) {
    const struct {
        QByteArray text;
        uint hash;
    } cases[] = {
        {"", 0x811C9DC5u},         {"a", 0x050C5D7Eu},    // FNV-1a would give 0xE40C292C
        {"foobar", 0x31F0B262u},   {"\xff", 0x050C5DE0u}, // bytes are unsigned
        {"\xc3\xa9", 0xCE77C1FDu},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringPool::hash(c.text.constData(), c.text.size()), c.hash) << c.text.toHex().constData();
}

TEST(StringPoolTest, InterningIsByteExact) {
    StringPool pool;
    const char* empty = pool.intern("");
    EXPECT_STREQ(empty, "");
    EXPECT_EQ(pool.intern(""), empty);

    const char* name = pool.intern("Report.txt");
    EXPECT_STREQ(name, "Report.txt");
    EXPECT_EQ(pool.intern("Report.txt"), name);
    // The comparison is byte-exact, so a text that differs only in case gets a second copy.
    const char* lower = pool.intern("report.txt");
    EXPECT_NE(lower, name);
    EXPECT_STREQ(lower, "report.txt");

    char buffer[] = "Report.txt";
    EXPECT_NE(name, buffer);
    EXPECT_EQ(pool.intern(buffer), name); // the pool keeps its own copy
    // Changing the caller's buffer after interning must leave the pooled text unchanged.
    buffer[0] = 'X';
    EXPECT_STREQ(name, "Report.txt");
}

TEST(StringPoolTest, TextsSharingAHashAreToldApartByComparison) {
    StringPool pool;
    // insert stores "second" under the hash of "first", forcing a collision. intern("first") must
    // then compare bytes, not only hashes, or it would return the other copy.
    const uint shared = StringPool::hash("first", 5);
    const char* other = pool.insert("second", shared);
    const char* first = pool.intern("first");
    EXPECT_NE(first, other);
    EXPECT_STREQ(first, "first");
    EXPECT_EQ(pool.intern("first"), first);
    EXPECT_STREQ(other, "second");
}

TEST(StringPoolTest, PointersStayValidAcrossManyBlocks) {
    StringPool pool;
    std::vector<QByteArray> texts;
    std::vector<const char*> pointers;
    // There are 60,000 names with a suffix of 0 to 12 'x' characters. They push the pool past the
    // 2 MiB checked below, so earlier pointers must survive later block allocations.
    for (int i = 0; i < 60000; ++i) {
        texts.push_back(QByteArray("name-") + QByteArray::number(i) + QByteArray(i % 13, 'x'));
        pointers.push_back(pool.intern(texts.back().constData()));
    }
    EXPECT_GT(pool.bytesReserved(), 2LL * 1048576);
    // Every pointer is read back only after all inserts, so a pool that moved text when it grew
    // would fail here.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ASSERT_STREQ(pointers[i], texts[i].constData());
        ASSERT_EQ(pool.intern(texts[i].constData()), pointers[i]);
    }
}

TEST(StringPoolTest, ConcurrentInternsGiveValidCopies) {
    StringPool pool;
    constexpr int Threads = 4;
    constexpr int Count = 5000;
    const std::vector<std::vector<const char*>> results = internOnThreads(pool, Threads, Count);
    for (int i = 0; i < Count; ++i) {
        // settled is whichever copy the pool kept after the race, and asking again must give that
        // same pointer.
        const char* settled = pool.intern(QByteArray::number(i).constData());
        EXPECT_EQ(pool.intern(QByteArray::number(i).constData()), settled);
        for (int t = 0; t < Threads; ++t)
            ASSERT_STREQ(results[t][i], QByteArray::number(i).constData());
    }
}

TEST(StringPoolTest, InterningBytesTakesTheGivenLengthUpToANul) {
    StringPool pool;
    const char* abc = pool.intern("abc");
    const struct {
        QByteArray bytes;
        int length;
        const char* expected;
        bool sameAsAbc;
    } cases[] = {
        {"abcd", 3, "abc", true},                   // no NUL needed behind the bytes
        {QByteArray("abc\0zz", 6), 6, "abc", true}, // a NUL ends the text
        {"ab", 2, "ab", false},                     // a prefix of a stored copy is another text
        {"abcd", 4, "abcd", false},                 // so is an extension of one
        {"", 0, "", false},
    };
    for (const auto& c : cases) {
        const char* pooled = pool.intern(c.bytes.constData(), c.length);
        EXPECT_STREQ(pooled, c.expected) << c.expected;
        EXPECT_EQ(pooled == abc, c.sameAsAbc) << c.expected;
        // Interning the expected text as a NUL-terminated string must reach the same entry, tying
        // both forms of intern together.
        EXPECT_EQ(pool.intern(c.expected), pooled) << c.expected;
    }
    // There are four distinct texts: abc, ab, abcd and the empty text. The first two cases land on
    // abc and add nothing.
    EXPECT_EQ(pool.count(), 4);
}

TEST(StringPoolTest, ConcurrentInternsOfOneNewTextStoreOneCopy) {
    StringPool pool;
    constexpr int Threads = 4;
    constexpr int Count = 20000;
    const std::vector<std::vector<const char*>> results = internOnThreads(pool, Threads, Count);
    // All four threads intern the same 20,000 texts at once. A count of exactly 20,000 means no
    // race stored a second copy, and every thread must hold thread 0's pointer.
    EXPECT_EQ(pool.count(), Count);
    for (int i = 0; i < Count; ++i) {
        for (int t = 1; t < Threads; ++t)
            ASSERT_EQ(results[t][i], results[0][i]) << i;
    }
}

// A batch holds the write lock while readers on other threads wait, and the table grows under it.
TEST(StringPoolTest, BatchInternsAgreeWithSingleInterns) {
    StringPool pool;
    // This text is interned before the batch, so the batch must find it rather than add another,
    // which makes batched[5] ("n5") equal to it.
    const char* early = pool.intern("n5");
    std::vector<const char*> batched;
    std::vector<QByteArray> texts;
    for (int i = 0; i < 50000; ++i)
        texts.push_back("n" + QByteArray::number(i));
    {
        // The batch lives in its own scope, so it is destroyed before the count check and before
        // the reader thread starts.
        StringPool::Batch batch(pool);
        for (const QByteArray& text : texts)
            batched.push_back(batch.intern(text.constData(), text.size()));
    }
    EXPECT_EQ(batched[5], early);
    EXPECT_EQ(pool.count(), 50000);
    // A separate thread reads back every text after the batch, so entries added under the batch
    // must be found by ordinary interns on another thread.
    std::thread reader([&] {
        for (std::size_t i = 0; i < texts.size(); ++i)
            ASSERT_EQ(pool.intern(texts[i].constData()), batched[i]);
    });
    reader.join();
}
