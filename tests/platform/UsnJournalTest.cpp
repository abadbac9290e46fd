/*
 * Tests the in-memory USN journal and the enumeration filler without any volume: records are
 * appended directly and read back in the layout a control call returns, an 8-byte cursor followed
 * by version-2 records, which parse splits and checks. Reads are checked for skipping records not
 * yet closed, for the cursor they leave, for buffer limits and wrong journal ids, for a small ring
 * that wraps, and for a waiting read ended by a record, a cancel or retire. Enumeration of a table
 * is walked across many small buffers.
 */
#include "platform/UsnJournal.h"

#include <QSet>
#include <cstring>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct ParsedRecord {
    std::uint64_t frn;
    std::uint64_t parent;
    USN usn;
    DWORD reason;
    DWORD attributes;
    QString name;
};

// Splits a control call's output into its leading cursor and its version-2 records.
std::vector<ParsedRecord> parse(const char* buffer, DWORD length, std::int64_t* cursor) {
    // The leading cursor is where the next call should start: a USN for reads, a file reference
    // number for enumeration.
    std::memcpy(cursor, buffer, 8);
    std::vector<ParsedRecord> records;
    for (DWORD offset = 8; offset < length;) {
        USN_RECORD_V2 r;
        // Only the fixed part before FileName is copied; the name is read in place at
        // FileNameOffset, its byte length halved to UTF-16 units.
        std::memcpy(&r, buffer + offset, offsetof(USN_RECORD_V2, FileName));
        EXPECT_EQ(r.MajorVersion, 2);
        // Record lengths are multiples of 8, so each following record starts 8-aligned.
        EXPECT_EQ(r.RecordLength % 8, 0u);
        EXPECT_EQ(r.FileNameOffset, 60);
        records.push_back(
            {r.FileReferenceNumber, r.ParentFileReferenceNumber, r.Usn, r.Reason, r.FileAttributes,
             QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer + offset + r.FileNameOffset),
                                r.FileNameLength / 2)});
        // RecordLength covers the fixed part, the name and the padding; the loop ends when the
        // offset reaches the returned length.
        offset += r.RecordLength;
    }
    return records;
}

// Builds a read for every reason, closed records only, carrying the journal's own id; the tests
// pass 9 as bytesToWait for reads that must wait while nothing is new.
READ_USN_JOURNAL_DATA readRequest(const UsnJournal& journal, USN start, std::uint64_t bytesToWait = 0) {
    READ_USN_JOURNAL_DATA request{};
    request.StartUsn = start;
    request.ReasonMask = 0xFFFFFFFF;
    request.ReturnOnlyOnClose = 1;
    request.BytesToWaitFor = bytesToWait;
    request.UsnJournalID = journal.id();
    return request;
}

} // namespace

TEST(UsnJournalTest, ReadReturnsClosedRecordsInOrderAndCursorPastThem) {
    UsnJournal journal(42, 1 << 20);
    const USN first = journal.append(10, 5, QStringLiteral("a.txt"),
                                     USN_REASON_FILE_CREATE | USN_REASON_CLOSE, FILE_ATTRIBUTE_NORMAL);
    // Without USN_REASON_CLOSE this record is skipped by a read that asks for closed records only.
    journal.append(11, 5, QStringLiteral("open"), USN_REASON_FILE_CREATE,
                   FILE_ATTRIBUTE_NORMAL); // not closed
    const USN third = journal.append(12, 10, QStringLiteral("Ordner \u00e9"),
                                     USN_REASON_RENAME_NEW_NAME | USN_REASON_CLOSE, FILE_ATTRIBUTE_DIRECTORY);
    alignas(8) char buffer[4096];
    DWORD returned = 0;
    // Start 0 reads from the journal's first record.
    ASSERT_EQ(journal.read(1, readRequest(journal, 0), buffer, sizeof(buffer), &returned), ERROR_SUCCESS);
    std::int64_t cursor = 0;
    const auto records = parse(buffer, returned, &cursor);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].usn, first);
    EXPECT_EQ(records[0].name, QStringLiteral("a.txt"));
    EXPECT_EQ(records[1].usn, third);
    EXPECT_EQ(records[1].frn, 12u);
    EXPECT_EQ(records[1].parent, 10u);
    EXPECT_EQ(records[1].attributes, FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(records[1].name, QStringLiteral("Ordner \u00e9"));
    // The cursor is past all three records, the skipped open one included.
    EXPECT_EQ(cursor, journal.data().NextUsn);

    // A buffer with room for one record stops after it; the cursor names the next record.
    ASSERT_EQ(journal.read(1, readRequest(journal, 0), buffer, 8 + 72, &returned), ERROR_SUCCESS);
    // The 80 bytes held the cursor and a.txt's 72-byte record (60 fixed plus 10 name bytes,
    // rounded to 8), so one record comes back.
    EXPECT_EQ(parse(buffer, returned, &cursor).size(), 1u);
    EXPECT_GT(cursor, first);
    EXPECT_LE(cursor, third);
    // Not even one record fits.
    EXPECT_EQ(journal.read(1, readRequest(journal, 0), buffer, 16, &returned), ERROR_INSUFFICIENT_BUFFER);
    // Another journal's id.
    READ_USN_JOURNAL_DATA wrongId = readRequest(journal, 0);
    // Any id other than the journal's own, 42, is refused.
    wrongId.UsnJournalID = 43;
    EXPECT_EQ(journal.read(1, wrongId, buffer, sizeof(buffer), &returned), ERROR_INVALID_PARAMETER);
}

TEST(UsnJournalTest, WrappingMovesFirstUsnAndOlderStartsFail) {
    // A 1000-byte ring cannot keep forty records of 72 bytes each (2880 bytes), so the oldest are
    // dropped and FirstUsn moves on.
    UsnJournal journal(1, 1000);
    std::vector<USN> usns;
    for (int i = 0; i < 40; ++i)
        usns.push_back(journal.append(100 + i, 5, QStringLiteral("file%1").arg(i),
                                      USN_REASON_FILE_CREATE | USN_REASON_CLOSE, FILE_ATTRIBUTE_NORMAL));
    const USN_JOURNAL_DATA data = journal.data();
    EXPECT_GT(data.FirstUsn, usns.front());
    EXPECT_EQ(data.NextUsn, usns.back() + 72); // 60 + at most 12 name bytes, rounded up to 8
    alignas(8) char buffer[4096];
    DWORD returned = 0;
    // One below FirstUsn lies in the dropped part, so the read reports ERROR_JOURNAL_ENTRY_DELETED
    // instead of skipping ahead.
    EXPECT_EQ(journal.read(1, readRequest(journal, data.FirstUsn - 1), buffer, sizeof(buffer), &returned),
              ERROR_JOURNAL_ENTRY_DELETED);
    ASSERT_EQ(journal.read(1, readRequest(journal, data.FirstUsn), buffer, sizeof(buffer), &returned),
              ERROR_SUCCESS);
    std::int64_t cursor = 0;
    const auto records = parse(buffer, returned, &cursor);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().usn, data.FirstUsn);
    // The last record appended has frn 100 + 39.
    EXPECT_EQ(records.back().frn, 139u);
}

TEST(UsnJournalTest, WaitingReadEndsOnRecordOrCancelOrRetire) {
    UsnJournal journal(7, 1 << 20);
    // Starting at NextUsn leaves nothing to read, so the read below has to wait.
    const USN start = journal.data().NextUsn;
    alignas(8) char buffer[1024];

    // No read waits: nothing to cancel.
    EXPECT_FALSE(journal.cancel(3));

    DWORD error = 0, returned = 0;
    std::thread reader(
        [&] { error = journal.read(3, readRequest(journal, start, 9), buffer, sizeof(buffer), &returned); });
    // The append must come after the read is waiting; appended earlier, the record would be found
    // at once and the wake-up would go untested.
    while (!journal.hasWaitingRead())
        std::this_thread::yield();
    journal.append(9, 5, QStringLiteral("x"), USN_REASON_FILE_CREATE | USN_REASON_CLOSE, 0);
    reader.join();
    EXPECT_EQ(error, ERROR_SUCCESS);
    // More than the 8-byte cursor came back, so the appended record was delivered.
    EXPECT_GT(returned, 8u);

    const USN next = journal.data().NextUsn;
    reader = std::thread(
        [&] { error = journal.read(3, readRequest(journal, next, 9), buffer, sizeof(buffer), &returned); });
    while (!journal.hasWaitingRead())
        std::this_thread::yield();
    EXPECT_FALSE(journal.cancel(4)); // another handle's reads are not touched
    // The wait belongs to handle 3, so this cancel ends it with ERROR_OPERATION_ABORTED.
    EXPECT_TRUE(journal.cancel(3));
    reader.join();
    EXPECT_EQ(error, ERROR_OPERATION_ABORTED);

    reader = std::thread(
        [&] { error = journal.read(3, readRequest(journal, next, 9), buffer, sizeof(buffer), &returned); });
    while (!journal.hasWaitingRead())
        std::this_thread::yield();
    // Retiring the journal ends the wait with ERROR_JOURNAL_NOT_ACTIVE.
    journal.retire();
    reader.join();
    EXPECT_EQ(error, ERROR_JOURNAL_NOT_ACTIVE);
}

TEST(UsnJournalTest, EnumerationVisitsEveryNameOnceAcrossSmallBuffers) {
    // Frns 20, 23 and so on up to 119 give 34 entries; the even ones are marked as folders.
    EnumerationTable table;
    for (std::uint64_t frn = 20; frn < 120; frn += 3)
        table.emplace(frn, EnumerationEntry{5, QStringLiteral("entry%1").arg(frn), frn % 2 == 0});
    // A file with three names: more than one buffer holds.
    for (const char* link : {"link-a", "link-b"})
        table.emplace(41, EnumerationEntry{5, QLatin1String(link), false});
    MFT_ENUM_DATA request{0, 0, 0x7FFFFFFFFFFFFFFFLL};
    // Each record takes at most 80 bytes ("entry119" is 16 name bytes, 76 rounded to 80), so a
    // call returns at most two records and frn 41's three names cannot come in one call.
    alignas(8) char buffer[8 + 2 * 80];
    QSet<QString> seen;
    int calls = 0;
    DWORD returned = 0;
    while (fillEnumeration(table, request, buffer, sizeof(buffer), &returned) == ERROR_SUCCESS) {
        ASSERT_LT(++calls, 100);
        std::int64_t cursor = 0;
        for (const ParsedRecord& record : parse(buffer, returned, &cursor)) {
            const QString key = QStringLiteral("%1 %2").arg(record.frn).arg(record.name);
            EXPECT_FALSE(seen.contains(key)) << key.toStdString();
            seen.insert(key);
            EXPECT_EQ(record.parent, 5u);
            EXPECT_EQ(record.attributes,
                      record.frn % 2 == 0 ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL);
        }
        // A cursor that failed to move would repeat the same records without end; the count above
        // stops the loop at 100 calls as well.
        ASSERT_GT(std::uint64_t(cursor), request.StartFileReferenceNumber) << "the cursor moves on";
        request.StartFileReferenceNumber = static_cast<std::uint64_t>(cursor);
    }
    // Every frn and name pair, 36 in all, arrived exactly once.
    EXPECT_EQ(seen.size(), static_cast<int>(table.size()));
    for (const QString& name :
         {QStringLiteral("41 entry41"), QStringLiteral("41 link-a"), QStringLiteral("41 link-b")})
        EXPECT_TRUE(seen.contains(name)) << name.toStdString();
    EXPECT_GT(calls, 1);
    // The loop ended on this error: one more call from the final cursor finds nothing left and
    // reports ERROR_HANDLE_EOF.
    EXPECT_EQ(fillEnumeration(table, request, buffer, sizeof(buffer), &returned), ERROR_HANDLE_EOF);
}
