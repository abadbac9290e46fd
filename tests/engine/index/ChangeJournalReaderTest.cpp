/*
 * Drives ChangeJournalReader against a ScriptableVolume mounted under a scripted drive path, which
 * lets each test create or delete a journal, append USN records, make the next call of a control
 * code fail and count calls. Recorder turns every signal the reader emits into one line of text,
 * so a test can compare the whole sequence of events with the lines it expects. The cases cover
 * how record reasons become added, renamed, moved, unlinked and deleted signals, malformed
 * records, cancellation, and the errors of querying, creating and waiting on a journal. A last
 * test runs the reader on a real ext4 image and is skipped where the image cannot be mounted or
 * fanotify is refused.
 */
#include "engine/index/ChangeJournalReader.h"

#include "engine/common/FileSearchException.h"
#include "engine/index/NTFSUtils.h"
#include "platform/ScriptableVolume.h"
#include "platform/UsnJournal.h"
#include "tests/helpers/WaitUntil.h"
#include "tests/platform/Ext4Image.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

using platform::ScriptableVolume;

namespace {

const QString kDrive = QStringLiteral("/scripted/c");

// Collects the reader's signals as text, one line per record, from whichever thread reads.
class Recorder {
public:
    // The connections have no context object, so each lambda runs directly in the thread that
    // emits, which is the monitor thread in the threaded tests.
    explicit Recorder(ChangeJournalReader& reader) {
        // The signals with a folder and a name: "<what> frn parent name folder next".
        const auto named = [this](const char* what) {
            return [this, what](FRN frn, FRN parent, const QString& name, bool folder, USN next) {
                add(QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(QLatin1String(what))
                        .arg(frn)
                        .arg(parent)
                        .arg(name)
                        .arg(folder)
                        .arg(next));
            };
        };
        QObject::connect(&reader, &ChangeJournalReader::fileAdded, named("added"));
        QObject::connect(&reader, &ChangeJournalReader::fileRenamed, named("renamed"));
        QObject::connect(&reader, &ChangeJournalReader::nameRemoved, named("unlinked"));
        // A deletion gives "deleted frn folder next"; a move gives "moved frn oldParent oldName
        // parent name folder next", the folder flag appearing as 0 or 1.
        QObject::connect(&reader, &ChangeJournalReader::fileDeleted, [this](FRN frn, bool folder, USN next) {
            add(QStringLiteral("deleted %1 %2 %3").arg(frn).arg(folder).arg(next));
        });
        QObject::connect(&reader, &ChangeJournalReader::fileMoved,
                         [this](FRN frn, FRN oldParent, const QString& oldName, FRN parent,
                                const QString& name, bool folder, USN next) {
                             add(QStringLiteral("moved %1 %2 %3 %4 %5 %6 %7")
                                     .arg(frn)
                                     .arg(oldParent)
                                     .arg(oldName)
                                     .arg(parent)
                                     .arg(name)
                                     .arg(folder)
                                     .arg(next));
                         });
    }
    // Locked because the monitor thread may add while the test thread polls count; the tests read
    // events directly only when reading happened on their own thread or the monitor has been
    // joined.
    void add(const QString& line) {
        std::lock_guard<std::mutex> lock(mutex);
        events << line;
    }
    // Polled by waitUntil while another thread may still be adding lines.
    int count() {
        std::lock_guard<std::mutex> lock(mutex);
        return events.size();
    }
    std::mutex mutex;
    QStringList events; // guarded by mutex
};

class ChangeJournalReaderTest : public ::testing::Test {
protected:
    // Every test starts on a fresh scripted volume holding journal 0xABC; the tests read from USN
    // 4096, which read returns when nothing is pending.
    void SetUp() override {
        m_volume = ScriptableVolume::mount(kDrive);
        m_volume->createJournal(0xABC, 4096);
    }
    // Unmounting lets the next test, and each remount below, start without earlier records,
    // failures or call counts.
    void TearDown() override { ScriptableVolume::unmount(kDrive); }

    std::shared_ptr<ScriptableVolume> m_volume;
};

} // namespace

TEST_F(ChangeJournalReaderTest, ClosedRecordsBecomeSignalsInCreateRenameDeleteOrder) {
    struct Case {
        const char* label;
        DWORD reason;
        DWORD attributes;
        QStringList expected; // %N stands for the batch's next USN
    };
    // Within one closed record the signals come as create, then rename, then delete; a hard link
    // change alone removes a name and with a create adds one; a record without USN_REASON_CLOSE,
    // or closed with none of these reasons, gives nothing.
    const Case cases[] = {
        {"create",
         USN_REASON_FILE_CREATE | USN_REASON_CLOSE,
         FILE_ATTRIBUTE_NORMAL,
         {"added 10 5 n\u00e4me 0 %N"}},
        {"created and deleted before close",
         USN_REASON_FILE_CREATE | USN_REASON_FILE_DELETE | USN_REASON_CLOSE,
         FILE_ATTRIBUTE_NORMAL,
         {"added 10 5 n\u00e4me 0 %N", "deleted 10 0 %N"}},
        {"created and renamed",
         USN_REASON_FILE_CREATE | USN_REASON_RENAME_NEW_NAME | USN_REASON_CLOSE,
         FILE_ATTRIBUTE_DIRECTORY,
         {"added 10 5 n\u00e4me 1 %N", "renamed 10 5 n\u00e4me 1 %N"}},
        {"rename, then delete",
         USN_REASON_RENAME_NEW_NAME | USN_REASON_FILE_DELETE | USN_REASON_CLOSE,
         FILE_ATTRIBUTE_DIRECTORY,
         {"renamed 10 5 n\u00e4me 1 %N", "deleted 10 1 %N"}},
        {"a name of a file removed, the file living on",
         USN_REASON_HARD_LINK_CHANGE | USN_REASON_CLOSE,
         FILE_ATTRIBUTE_NORMAL,
         {"unlinked 10 5 n\u00e4me 0 %N"}},
        {"a new link",
         USN_REASON_HARD_LINK_CHANGE | USN_REASON_FILE_CREATE | USN_REASON_CLOSE,
         FILE_ATTRIBUTE_NORMAL,
         {"added 10 5 n\u00e4me 0 %N"}},
        {"not closed", USN_REASON_FILE_CREATE, FILE_ATTRIBUTE_NORMAL, {}},
        {"closed, other reason", 0x4 | USN_REASON_CLOSE, FILE_ATTRIBUTE_NORMAL, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh journal and reader for each case, so a case sees only its own record.
        m_volume->createJournal(0xABC, 4096);
        ChangeJournalReader reader(kDrive);
        Recorder recorder(reader);
        m_volume->appendRecord(10, 5, QStringLiteral("n\u00e4me"), c.reason, c.attributes);
        const USN next = m_volume->journal()->data().NextUsn;
        // Every record is read (an old name comes unclosed); the reader passes over the others.
        EXPECT_EQ(reader.read(4096, false), next);
        QStringList expected;
        for (const QString& line : c.expected)
            expected << QString(line).replace(QStringLiteral("%N"), QString::number(next));
        // read ran on this thread, so every signal has already been recorded when it returns.
        EXPECT_EQ(recorder.events, expected);
    }
}

// A rename names the link it changes: its old name comes first in a record of its own, not closed.
TEST_F(ChangeJournalReaderTest, OldNameBeforeANewNameMakesAMoveOfThatLink) {
    ChangeJournalReader reader(kDrive);
    Recorder recorder(reader);
    m_volume->appendRecord(10, 5, QStringLiteral("old"), USN_REASON_RENAME_OLD_NAME);
    // Record 10's old name (parent 5, "old") waits for its new name; the closing record with
    // parent 6 and "new" for the same FRN turns both into one move, "moved 10 5 old 6 new".
    m_volume->appendRecord(10, 6, QStringLiteral("new"), USN_REASON_RENAME_NEW_NAME | USN_REASON_CLOSE);
    // An old name of another file does not pair: that rename's old name is not known.
    m_volume->appendRecord(11, 5, QStringLiteral("gone"), USN_REASON_RENAME_OLD_NAME);
    // FRN 12 has no old name of its own, and 11's old name is not taken for it, so 12 gives a
    // plain rename.
    m_volume->appendRecord(12, 6, QStringLiteral("other"), USN_REASON_RENAME_NEW_NAME | USN_REASON_CLOSE);
    const USN next = m_volume->journal()->data().NextUsn;
    EXPECT_EQ(reader.read(4096, false), next);
    EXPECT_EQ(recorder.events, QStringList({QStringLiteral("moved 10 5 old 6 new 0 %1").arg(next),
                                            QStringLiteral("renamed 12 6 other 0 %1").arg(next)}));
}

TEST_F(ChangeJournalReaderTest, EveryRecordOfABatchCarriesTheBatchNextUsn) {
    ChangeJournalReader reader(kDrive);
    Recorder recorder(reader);
    m_volume->appendRecord(10, 5, QStringLiteral("a"), USN_REASON_FILE_CREATE | USN_REASON_CLOSE);
    m_volume->appendRecord(11, 5, QStringLiteral("b"), USN_REASON_FILE_CREATE | USN_REASON_CLOSE);
    const USN next = m_volume->journal()->data().NextUsn;
    EXPECT_EQ(reader.read(4096, false), next);
    EXPECT_EQ(recorder.events, QStringList({QStringLiteral("added 10 5 a 0 %1").arg(next),
                                            QStringLiteral("added 11 5 b 0 %1").arg(next)}));
}

TEST_F(ChangeJournalReaderTest, ReadWithoutWaitReturnsStartAtOnceWhenNothingIsPending) {
    ChangeJournalReader reader(kDrive);
    Recorder recorder(reader);
    // An empty journal gives no events, and read returns the USN it started from.
    EXPECT_EQ(reader.read(4096, false), 4096);
    EXPECT_TRUE(recorder.events.isEmpty());
    // A cancelled reader reads nothing and returns its start.
    m_volume->appendRecord(10, 5, QStringLiteral("a"), USN_REASON_FILE_CREATE | USN_REASON_CLOSE);
    // cancel answers false because no read is waiting, yet the waiting read that follows returns
    // its start at once and leaves the appended record unread.
    EXPECT_FALSE(reader.cancel());
    EXPECT_EQ(reader.read(4096, true), 4096);
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(ChangeJournalReaderTest, MalformedRecordsEndTheirBatchWithoutHangingOrOverreading) {
    const QByteArray valid =
        platform::makeUsnRecord(10, 5, 0, QStringLiteral("ok"), USN_REASON_FILE_CREATE | USN_REASON_CLOSE, 0);
    QByteArray zeroLength = valid;
    zeroLength.replace(0, 4, QByteArray(4, '\0')); // record length 0 would loop for ever
    QByteArray longName = valid;
    // Offset 56 holds the file name length of a version 2 USN record; the two bytes make it 0x7000
    // in little-endian order, far longer than the record.
    longName.replace(56, 2, QByteArray("\x00\x70", 2)); // a name far beyond the record

    for (const QByteArray& bad : {zeroLength, longName}) {
        m_volume->createJournal(0xABC, 4096);
        ChangeJournalReader reader(kDrive);
        Recorder recorder(reader);
        m_volume->appendRawRecord(bad);
        const USN next = m_volume->journal()->data().NextUsn;
        // The malformed record ends its batch: read emits nothing for it yet returns the batch's
        // next USN, so the caller moves past it.
        EXPECT_EQ(reader.read(4096, false), next);
        EXPECT_TRUE(recorder.events.isEmpty());
        // Reading goes on after the bad batch.
        m_volume->appendRecord(11, 5, QStringLiteral("later"), USN_REASON_FILE_CREATE | USN_REASON_CLOSE);
        reader.read(next, false);
        // The recorder was not cleared, so a count of 1 means the bad record gave nothing and the
        // later record one event.
        EXPECT_EQ(recorder.events.size(), 1);
    }
}

// Regression: a read that failed (the journal wrapped past the reader, or could no longer be
// read) ended the loop without a word, and no later change ever reached the index.
TEST_F(ChangeJournalReaderTest, AFailingReadRaisesSoTheLossIsNeverSilent) {
    // One reader serves both cases, so a failed read does not leave it unable to raise again.
    ChangeJournalReader reader(kDrive);
    struct Case {
        const char* label;
        USN start;
        DWORD error; // made to fail the read; 0: the journal's own answer
        const char* text;
    } cases[] = {
        {"wrapped past the start", 100, 0, "error = 1181"},
        {"read failed", 4096, ERROR_INVALID_PARAMETER, "error = 87"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.error)
            m_volume->failNext(FSCTL_READ_USN_JOURNAL, c.error);
        try {
            reader.read(c.start, true);
            // Reached only when read returned instead of raising, which would let the lost changes
            // pass unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const FileSearchException& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(c.text))) << e.what();
        }
    }
}

TEST_F(ChangeJournalReaderTest, CancelInterruptsAWaitingRead) {
    ChangeJournalReader reader(kDrive);
    Recorder recorder(reader);
    USN result = 0;
    std::thread monitor([&] { result = reader.read(4096, true); });
    // Spinning until the volume holds a pending read makes cancel meet a waiting read, the only
    // case where it answers true; read then returns its start 4096 without events.
    while (!m_volume->hasPendingRead())
        std::this_thread::yield();
    EXPECT_TRUE(reader.cancel());
    monitor.join();
    EXPECT_EQ(result, 4096);
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(ChangeJournalReaderTest, JournalCheckFollowsTheQueryErrors) {
    struct Case {
        const char* label;
        bool journalExists;
        std::vector<std::pair<DWORD, DWORD>> failures; // control code, error
        const char* error;                             // expected exception text, or null
        int creates;
        int waits;
    };
    // creates counts FSCTL_CREATE_USN_JOURNAL calls and waits counts FSCTL_DELETE_USN_JOURNAL
    // calls, through which the reader waits out a deletion in progress. Traced: in "deletion in
    // progress, journal gone after it" the first query fails, one wait follows, no journal
    // remains, one is created, and its id is 0x222.
    const Case cases[] = {
        {"active journal", true, {}, nullptr, 0, 0},
        {"missing journal is created", false, {}, nullptr, 1, 0},
        {"deletion in progress, then recreated",
         true,
         {{FSCTL_QUERY_USN_JOURNAL, ERROR_JOURNAL_DELETE_IN_PROGRESS}},
         nullptr,
         0,
         1},
        {"deletion in progress, journal gone after it",
         false,
         {{FSCTL_QUERY_USN_JOURNAL, ERROR_JOURNAL_DELETE_IN_PROGRESS}},
         nullptr,
         1,
         1},
        {"deletion in progress, then another error",
         true,
         {{FSCTL_QUERY_USN_JOURNAL, ERROR_JOURNAL_DELETE_IN_PROGRESS},
          {FSCTL_QUERY_USN_JOURNAL, ERROR_ACCESS_DENIED}},
         "File: ChangeJournalReader, line: 90, error = 5",
         0,
         1},
        {"waiting for the deletion fails",
         true,
         {{FSCTL_QUERY_USN_JOURNAL, ERROR_JOURNAL_DELETE_IN_PROGRESS},
          {FSCTL_DELETE_USN_JOURNAL, ERROR_ACCESS_DENIED}},
         "File: ChangeJournalReader, line: 45, error = 5",
         0,
         1},
        {"creation fails",
         false,
         {{FSCTL_CREATE_USN_JOURNAL, ERROR_ACCESS_DENIED}},
         "File: ChangeJournalReader, line: 64, error = 5 (access denied: following the changes of a whole "
         "file system needs administrator rights (CAP_SYS_ADMIN))",
         1,
         0},
        {"query after creation fails",
         false,
         {{FSCTL_QUERY_USN_JOURNAL, ERROR_JOURNAL_NOT_ACTIVE},
          {FSCTL_QUERY_USN_JOURNAL, ERROR_ACCESS_DENIED}},
         "File: ChangeJournalReader, line: 114, ",
         1,
         0},
        {"other query error",
         true,
         {{FSCTL_QUERY_USN_JOURNAL, ERROR_ACCESS_DENIED}},
         "File: ChangeJournalReader, line: 107, Querying the journal information failed, error=5.",
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Remounting clears the previous case's journal, queued failures and call counts.
        m_volume = ScriptableVolume::mount(kDrive);
        if (c.journalExists)
            m_volume->createJournal(0x111);
        // Any journal the reader creates gets id 0x222, so the id read back tells a created
        // journal from the existing 0x111.
        m_volume->setNextCreatedJournalId(0x222);
        for (const auto& failure : c.failures)
            m_volume->failNext(failure.first, failure.second);
        try {
            ChangeJournalReader reader(kDrive);
            EXPECT_EQ(c.error, nullptr);
            JournalInfo info;
            ChangeJournalReader::queryJournal(kDrive, &info);
            EXPECT_EQ(info.journalID, c.journalExists ? 0x111u : 0x222u);
        } catch (const FileSearchException& e) {
            ASSERT_NE(c.error, nullptr) << e.what();
            // The message is compared whole, including the source position the reader puts in it,
            // so moving the reader's raising code changes these expected texts.
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_EQ(m_volume->callCount(FSCTL_CREATE_USN_JOURNAL), c.creates);
        EXPECT_EQ(m_volume->callCount(FSCTL_DELETE_USN_JOURNAL), c.waits);
    }
}

TEST_F(ChangeJournalReaderTest, ReaderStartsOnTheJournalMadeAfterADeletion) {
    // The journal is being deleted when the reader is made: it waits, creates a new one and reads
    // from that one (its id), not the old.
    m_volume->deleteJournal();
    m_volume->failNext(FSCTL_QUERY_USN_JOURNAL, ERROR_JOURNAL_DELETE_IN_PROGRESS);
    m_volume->setNextCreatedJournalId(0x333);
    ChangeJournalReader reader(kDrive);
    Recorder recorder(reader);
    m_volume->appendRecord(10, 5, QStringLiteral("a"), USN_REASON_FILE_CREATE | USN_REASON_CLOSE);
    reader.read(0, false);
    EXPECT_EQ(recorder.events.size(), 1);
    JournalInfo info;
    ChangeJournalReader::queryJournal(kDrive, &info);
    EXPECT_EQ(info.journalID, 0x333u);
}

TEST_F(ChangeJournalReaderTest, QueryFailureLeavesTheOutputUnchanged) {
    // Fields hold known values so the check can see that a failed query wrote nothing into
    // journalID or nextUsn.
    JournalInfo info{7, 8, 9};
    m_volume->failNext(FSCTL_QUERY_USN_JOURNAL, ERROR_ACCESS_DENIED);
    EXPECT_THROW(ChangeJournalReader::queryJournal(kDrive, &info), FileSearchException);
    EXPECT_EQ(info.journalID, 7u);
    EXPECT_EQ(info.nextUsn, 9);
}

TEST(ChangeJournalReaderRealTest, ChangesOnAnExt4ImageArriveWithInodeNumbersAndNames) {
    Ext4Image image;
    if (!image.mounted())
        GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << image.error().toStdString() << ")";
    // The reader is built inside try so that a kernel refusing fanotify skips the test instead of
    // failing it.
    std::unique_ptr<ChangeJournalReader> reader;
    try {
        reader = std::make_unique<ChangeJournalReader>(image.mountPoint());
    } catch (const FileSearchException& e) {
        GTEST_SKIP() << "Skipped: the kernel refuses fanotify on the image: " << e.what();
    }
    Recorder recorder(*reader);
    JournalInfo info;
    // The journal's nextUsn is where the monitor starts, so only the changes made below are read.
    ChangeJournalReader::queryJournal(image.mountPoint(), &info);

    // On ext4, fileReferenceNumber gives the inode number, which the expected lines compare with
    // the FRNs in the signals.
    const FRN root = NTFSUtils::fileReferenceNumber(image.mountPoint());
    ASSERT_TRUE(QDir(image.mountPoint()).mkdir(QStringLiteral("folder")));
    const FRN folder = NTFSUtils::fileReferenceNumber(image.path(QStringLiteral("folder")));
    QFile file(image.path(QStringLiteral("folder/file \u00fc.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const FRN fileFrn = NTFSUtils::fileReferenceNumber(file.fileName());
    // Renaming out of the folder into the root gives a move from folder to root, and removing it a
    // deletion of the file.
    ASSERT_TRUE(QFile::rename(file.fileName(), image.path(QStringLiteral("renamed"))));
    ASSERT_TRUE(QFile::remove(image.path(QStringLiteral("renamed"))));

    // Read with waiting on the monitor's behalf until the changes came, then stop it.
    std::atomic<bool> ended{false};
    std::thread monitor([&] {
        reader->read(info.nextUsn, true);
        ended = true;
    });
    // The first four events are the folder's and file's creation, the move and the file's
    // deletion.
    waitUntil([&] { return recorder.count() >= 4; });
    // The folder's removal is made only now: fanotify merges the creation and the removal of
    // the same name while both are queued, into one record with both reasons.
    ASSERT_TRUE(QDir(image.mountPoint()).rmdir(QStringLiteral("folder")));
    waitUntil([&] { return recorder.count() >= 5; });
    // cancel answers true only when a read is waiting, so it is retried every millisecond until it
    // lands or the monitor has ended on its own.
    while (!reader->cancel() && !ended)
        QThread::msleep(1);
    monitor.join();
    ASSERT_EQ(recorder.events.size(), 5);
    // section with -2 keeps every field but the last, the USN, which differs from run to run.
    auto strip = [](const QString& line) { return line.section(QLatin1Char(' '), 0, -2); }; // drop the USN
    EXPECT_EQ(strip(recorder.events[0]), QStringLiteral("added %1 %2 folder 1").arg(folder).arg(root));
    EXPECT_EQ(strip(recorder.events[1]),
              QStringLiteral("added %1 %2 file \u00fc.txt 0").arg(fileFrn).arg(folder));
    EXPECT_EQ(strip(recorder.events[2]),
              QStringLiteral("moved %1 %2 file \u00fc.txt %3 renamed 0").arg(fileFrn).arg(folder).arg(root));
    EXPECT_EQ(strip(recorder.events[3]), QStringLiteral("deleted %1 0").arg(fileFrn));
    EXPECT_EQ(strip(recorder.events[4]), QStringLiteral("deleted %1 1").arg(folder));
}
