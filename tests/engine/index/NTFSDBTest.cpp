#include "engine/index/NTFSDB.h"

#include "engine/common/FileSearchCancelException.h"
#include "engine/common/FileSearchException.h"
#include "engine/index/NTFSDriveDB.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "platform/ScriptableVolume.h"
#include "tests/helpers/ChildCase.h"
#include "tests/helpers/Rescue.h"
#include "tests/helpers/WaitUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

using platform::ScriptableVolume;

namespace {

const QString kDriveA = QStringLiteral("/scripted/set/a");
const QString kDriveB = QStringLiteral("/scripted/set/b");
constexpr DWORD kSerialA = 0xA0A0;
constexpr DWORD kSerialB = 0xB0B0;
// Root, "docs" and "docs/a.txt": two folders and one file.
constexpr int kObjects = 3;

std::shared_ptr<ScriptableVolume> mountVolume(const QString& drive, DWORD serial, DWORD type = DRIVE_FIXED) {
    auto volume = ScriptableVolume::mount(drive);
    volume->setSerialNumber(serial);
    volume->setDriveType(type);
    volume->createJournal(0x1D00000000000000ULL + serial, 1000);
    volume->setJournalRange(1000, 5000);
    volume->addFile(10, 5, QStringLiteral("docs"), true);
    volume->addFile(20, 10, QStringLiteral("a.txt"), false);
    return volume;
}

// The drive set under test (the fixture's), whose queued mount work is waited for.
std::unique_ptr<NTFSDB>* g_db = nullptr;

// Lets the mount watch deliver what the scriptable volumes reported, and the drive set handle it.
void deliverMountReports() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    if (g_db && *g_db)
        (*g_db)->waitForQueuedWork();
}

class NTFSDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ScriptableVolume::setRealVolumesHidden(true);
        m_settings.dbPath = m_dir.path();
    }
    void TearDown() override {
        g_db = nullptr;
        m_db.reset();
        ScriptableVolume::unmount(kDriveA);
        ScriptableVolume::unmount(kDriveB);
        ScriptableVolume::setRealVolumesHidden(false);
        deliverMountReports();
    }

    NTFSDB& makeDB() {
        m_db = std::make_unique<NTFSDB>();
        g_db = &m_db;
        QObject::connect(m_db.get(), &NTFSDB::updateStarted, [this] { ++m_started; });
        QObject::connect(m_db.get(), &NTFSDB::updateFinished, [this] { ++m_finished; });
        return *m_db;
    }
    std::map<QString, int> counts() {
        std::map<QString, int> result;
        m_db->objectCounts(result);
        return result;
    }
    QStringList found(const QString& name) {
        FileSearchRequest request;
        request.includeName = name;
        FileSearchResults results;
        m_db->search(&request, &results);
        QStringList paths;
        for (int i = 0; i < results.count(); ++i)
            paths << results.fullPath(i);
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    bool fileOf(DWORD serial) const {
        return QFile::exists(NTFSDriveDB::dbFilePath(m_settings.dbPath, serial));
    }

    QTemporaryDir m_dir;
    IndexingSettings m_settings;
    std::unique_ptr<NTFSDB> m_db;
    int m_started = 0;
    int m_finished = 0;
};

} // namespace

TEST_F(NTFSDBTest, AutomaticAdditionFollowsTheDriveKindAndNeverOverridesTheLists) {
    struct Row {
        const char* name;
        DWORD type;
        const char* fileSystem;
        bool substituted;
        bool autoAddFixed;
        bool autoAddRemovable;
        bool listedToIndex;
        bool listedNotToIndex;
        bool indexed;
    };
    const Row rows[] = {
        {"fixed, fixed on", DRIVE_FIXED, "NTFS", false, true, false, false, false, true},
        {"removable, removable off", DRIVE_REMOVABLE, "NTFS", false, true, false, false, false, false},
        {"removable, removable on", DRIVE_REMOVABLE, "NTFS", false, false, true, false, false, true},
        {"fixed, fixed off", DRIVE_FIXED, "NTFS", false, false, true, false, false, false},
        {"fixed, excluded by the user", DRIVE_FIXED, "NTFS", false, true, true, false, true, false},
        {"listed in both lists", DRIVE_FIXED, "NTFS", false, true, false, true, true, false},
        {"listed, fixed off", DRIVE_FIXED, "NTFS", false, false, false, true, false, true},
        {"not journal-capable", DRIVE_FIXED, "tmpfs", false, true, true, false, false, false},
        {"bind mount", DRIVE_FIXED, "NTFS", true, true, true, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto volume = mountVolume(kDriveA, kSerialA, row.type);
        volume->setFileSystemName(QString::fromLatin1(row.fileSystem));
        volume->setSubstituted(row.substituted);
        IndexingSettings settings = m_settings;
        settings.autoAddFixed = row.autoAddFixed;
        settings.autoAddRemovable = row.autoAddRemovable;
        if (row.listedToIndex)
            settings.indexDrives << kSerialA;
        if (row.listedNotToIndex)
            settings.noIndexDrives << kSerialA;

        NTFSDB& db = makeDB();
        db.init(nullptr, settings);
        const IndexingSettings after = db.indexingSettings();
        EXPECT_EQ(after.indexDrives.count(kSerialA), (row.indexed || row.listedToIndex) ? 1 : 0);
        EXPECT_EQ(after.noIndexDrives, settings.noIndexDrives);
        EXPECT_EQ(counts().count(kDriveA), row.indexed ? 1u : 0u);
        m_db.reset();
        ScriptableVolume::unmount(kDriveA);
        deliverMountReports();
    }
}

TEST_F(NTFSDBTest, DriveAddedAutomaticallyStaysWhenTheCallerHandsBackItsOwnLists) {
    mountVolume(kDriveA, kSerialA);
    NTFSDB& db = makeDB();
    db.init(nullptr, m_settings);
    ASSERT_EQ(counts(), (std::map<QString, int>{{kDriveA, kObjects}}));

    // Settings edited from a copy taken before the drive was added.
    IndexingSettings edited = m_settings;
    edited.excludePaths << QStringLiteral("docs");
    m_started = m_finished = 0;
    db.updateIndexing(nullptr, edited);
    EXPECT_EQ(counts(), (std::map<QString, int>{{kDriveA, kObjects}}));
    EXPECT_EQ(m_started, 0) << "the drive must not be removed and added again";
    EXPECT_EQ(db.indexingSettings().indexDrives, QList<std::uint32_t>{kSerialA});
    EXPECT_TRUE(found(QStringLiteral("a.txt")).isEmpty()) << "the new exclusions reach the drive";
}

TEST_F(NTFSDBTest, ExcludingOrUnlistingADriveTakesItOutOfTheIndex) {
    auto volume = mountVolume(kDriveA, kSerialA);
    mountVolume(kDriveB, kSerialB);
    m_settings.autoAddFixed = false;
    m_settings.indexDrives = {kSerialA, kSerialB};
    NTFSDB& db = makeDB();
    db.init(nullptr, m_settings);
    ASSERT_EQ(counts().size(), 2u);
    EXPECT_EQ(m_started, 1);
    EXPECT_EQ(m_finished, 1);

    // Listed as not to index: dropped without saving.
    IndexingSettings settings = m_settings;
    settings.indexDrives = {kSerialB};
    settings.noIndexDrives = {kSerialA};
    db.updateIndexing(nullptr, settings);
    EXPECT_EQ(counts(), (std::map<QString, int>{{kDriveB, kObjects}}));
    EXPECT_FALSE(fileOf(kSerialA));
    EXPECT_EQ(m_started, 2);
    EXPECT_EQ(m_finished, 2);

    // Simply left out of the list: saved, dropped, then its file deleted.
    settings.indexDrives.clear();
    settings.noIndexDrives.clear();
    settings.autoAddFixed = false;
    db.updateIndexing(nullptr, settings);
    EXPECT_TRUE(counts().empty());
    EXPECT_FALSE(fileOf(kSerialB));
    EXPECT_EQ(m_started, 3);
    EXPECT_EQ(m_finished, 3);
    EXPECT_EQ(volume->callCount(FSCTL_ENUM_USN_DATA) > 0, true);
}

TEST_F(NTFSDBTest, RemovedDriveIsSavedAndLoadedFromItsFileWhenItReturns) {
    m_settings.autoAddFixed = false;
    m_settings.indexDrives = {kSerialA, kSerialB};
    mountVolume(kDriveA, kSerialA);
    NTFSDB& db = makeDB();
    db.init(nullptr, m_settings);
    // B is listed but not connected: no drive, no error.
    ASSERT_EQ(counts(), (std::map<QString, int>{{kDriveA, kObjects}}));

    ScriptableVolume::unmount(kDriveA);
    deliverMountReports();
    EXPECT_TRUE(counts().empty());
    EXPECT_TRUE(fileOf(kSerialA)) << "a removed drive is saved";
    EXPECT_EQ(db.indexingSettings().indexDrives, (QList<std::uint32_t>{kSerialA, kSerialB}));

    // Back with the same journal: loaded from its file, the volume not enumerated again.
    auto again = mountVolume(kDriveA, kSerialA);
    auto other = mountVolume(kDriveB, kSerialB);
    deliverMountReports();
    EXPECT_EQ(counts(), (std::map<QString, int>{{kDriveA, kObjects}, {kDriveB, kObjects}}));
    EXPECT_EQ(again->callCount(FSCTL_ENUM_USN_DATA), 0);
    EXPECT_GT(other->callCount(FSCTL_ENUM_USN_DATA), 0);
    EXPECT_EQ(found(QStringLiteral("a.txt")), (QStringList{kDriveA + QStringLiteral("/docs/a.txt"),
                                                           kDriveB + QStringLiteral("/docs/a.txt")}));
}

TEST_F(NTFSDBTest, RebuildSavesDeletesAndReadsEveryDriveAgain) {
    auto a = mountVolume(kDriveA, kSerialA);
    auto b = mountVolume(kDriveB, kSerialB);
    NTFSDB& db = makeDB();
    db.init(nullptr, m_settings);
    ASSERT_EQ(counts().size(), 2u);
    const int enumeratedA = a->callCount(FSCTL_ENUM_USN_DATA);
    const int enumeratedB = b->callCount(FSCTL_ENUM_USN_DATA);
    b->addFile(30, 5, QStringLiteral("late.txt"), false); // not in the journal: only a new read sees it

    m_started = m_finished = 0;
    db.rebuildIndex(nullptr);
    EXPECT_GT(a->callCount(FSCTL_ENUM_USN_DATA), enumeratedA);
    EXPECT_GT(b->callCount(FSCTL_ENUM_USN_DATA), enumeratedB);
    EXPECT_FALSE(fileOf(kSerialA));
    EXPECT_FALSE(fileOf(kSerialB));
    EXPECT_EQ(counts(), (std::map<QString, int>{{kDriveA, kObjects}, {kDriveB, kObjects + 1}}));
    EXPECT_EQ(found(QStringLiteral("late")), QStringList{kDriveB + QStringLiteral("/late.txt")});
    EXPECT_EQ(m_started, 0) << "the engine front brackets a rebuild itself";
}

TEST_F(NTFSDBTest, DriveThatCannotBeBuiltIsLeftOutAndTriedAgainOnArrival) {
    mountVolume(kDriveA, kSerialA);
    auto broken = mountVolume(kDriveB, kSerialB);
    broken->setOpenFails(true);
    NTFSDB& db = makeDB();
    db.init(nullptr, m_settings);
    EXPECT_EQ(counts(), (std::map<QString, int>{{kDriveA, kObjects}}));
    EXPECT_TRUE(db.indexingSettings().indexDrives.contains(kSerialB));
    EXPECT_EQ(found(QStringLiteral("a.txt")), QStringList{kDriveA + QStringLiteral("/docs/a.txt")});

    ScriptableVolume::unmount(kDriveB);
    deliverMountReports();
    mountVolume(kDriveB, kSerialB);
    deliverMountReports();
    EXPECT_EQ(counts(), (std::map<QString, int>{{kDriveA, kObjects}, {kDriveB, kObjects}}));
}

TEST_F(NTFSDBTest, VolumeGoneBeforeItsRemovalIsReportedIsSavedAndForgotten) {
    mountVolume(kDriveA, kSerialA);
    NTFSDB& db = makeDB();
    db.init(nullptr, m_settings);
    ASSERT_EQ(counts().size(), 1u);

    // The worker applies new settings before the mount watch has told the drive set.
    ScriptableVolume::unmount(kDriveA);
    db.updateIndexing(nullptr, db.indexingSettings());
    EXPECT_TRUE(counts().empty());
    EXPECT_TRUE(fileOf(kSerialA));
    EXPECT_EQ(db.indexingSettings().indexDrives, QList<std::uint32_t>{kSerialA}) << "no serial 0 is added";
    EXPECT_TRUE(db.connectedDriveLetter(kSerialA).isEmpty());

    deliverMountReports(); // the late report changes nothing
    EXPECT_TRUE(counts().empty());
    EXPECT_EQ(db.indexingSettings().indexDrives, QList<std::uint32_t>{kSerialA});
}

TEST_F(NTFSDBTest, VolumeUnmountedWhileItsTableIsReadIsNotKeptAndReturnsWhole) {
    auto volume = mountVolume(kDriveA, kSerialA);
    constexpr int kFiles = 40000;
    for (int i = 0; i < kFiles; ++i)
        volume->addFile(100 + i, 10, QStringLiteral("f%1.bin").arg(i), false);
    NTFSDB& db = makeDB();
    std::thread init([&db, this] { db.init(nullptr, m_settings); });
    while (volume->callCount(FSCTL_ENUM_USN_DATA) == 0)
        std::this_thread::yield();
    ScriptableVolume::unmount(kDriveA);
    const int callsAtUnmount = volume->callCount(FSCTL_ENUM_USN_DATA);
    init.join();
    const bool unmountedMidway = callsAtUnmount < volume->callCount(FSCTL_ENUM_USN_DATA);
    deliverMountReports();
    // Whether the read ended before or after the unmount, no drive of a gone volume remains; one
    // read only in part was not kept, so nothing of it was saved.
    EXPECT_TRUE(counts().empty());
    if (unmountedMidway) {
        EXPECT_FALSE(fileOf(kSerialA));
    }
    EXPECT_EQ(db.indexingSettings().indexDrives, QList<std::uint32_t>{kSerialA});

    auto back = mountVolume(kDriveA, kSerialA);
    for (int i = 0; i < kFiles; ++i)
        back->addFile(100 + i, 10, QStringLiteral("f%1.bin").arg(i), false);
    deliverMountReports();
    EXPECT_EQ(counts(), (std::map<QString, int>{{kDriveA, kObjects + kFiles}}));
}

TEST_F(NTFSDBTest, FailedSaveOfARemovedDriveKeepsItAndEndsTheBracket) {
    // "DB" cannot be created under a plain file.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    m_settings.dbPath = blocker;
    mountVolume(kDriveA, kSerialA);
    NTFSDB& db = makeDB();
    db.init(nullptr, m_settings);
    ASSERT_EQ(counts().size(), 1u);

    m_started = m_finished = 0;
    EXPECT_THROW(db.updateDrives(nullptr, {}, {kSerialA}, {}), FileSearchException);
    EXPECT_EQ(counts().size(), 1u);
    EXPECT_EQ(m_started, 1);
    EXPECT_EQ(m_finished, 1);
    EXPECT_THROW(db.saveAll(), FileSearchException);

    // The slot logs the same failure instead of letting it into the event loop.
    ScriptableVolume::unmount(kDriveA);
    deliverMountReports();
    EXPECT_EQ(counts().size(), 1u);
    m_db.reset(); // the destructor's save fails too, and is only logged
}

TEST_F(NTFSDBTest, BindMountOfAnIndexedVolumeNeverNamesItsDrive) {
    mountVolume(kDriveA, kSerialA);
    NTFSDB& db = makeDB();
    db.init(nullptr, m_settings);
    ScriptableVolume::unmount(kDriveA);
    deliverMountReports();
    ASSERT_TRUE(counts().empty());

    // A folder of the same volume shown elsewhere, under the same serial.
    const QString bind = QStringLiteral("/scripted/set/0-bind");
    mountVolume(bind, kSerialA)->setSubstituted(true);
    deliverMountReports();
    EXPECT_TRUE(counts().empty());
    EXPECT_TRUE(db.connectedDriveLetter(kSerialA).isEmpty());
    ScriptableVolume::unmount(bind);
}

TEST_F(NTFSDBTest, SearchesRunWhileDrivesComeAndGo) {
    mountVolume(kDriveA, kSerialA);
    mountVolume(kDriveB, kSerialB);
    NTFSDB& db = makeDB();
    db.init(nullptr, m_settings);
    std::atomic<bool> stop{false};
    std::atomic<int> searches{0};
    std::thread searcher([&] {
        while (!stop) {
            FileSearchRequest request;
            request.includeName = QStringLiteral("a.txt");
            FileSearchResults results;
            db.search(&request, &results);
            // Each drive is searched whole or not at all.
            EXPECT_LE(results.count(), 2);
            ++searches;
        }
    });
    for (int round = 0; round < 20; ++round) {
        ScriptableVolume::unmount(kDriveA);
        deliverMountReports();
        mountVolume(kDriveA, kSerialA);
        deliverMountReports();
    }
    stop = true;
    searcher.join();
    EXPECT_GT(searches.load(), 0);
    EXPECT_EQ(counts(), (std::map<QString, int>{{kDriveA, kObjects}, {kDriveB, kObjects}}));
}

// Regression: the drive set emitted its update signals, and read an arriving drive's table,
// while it held its write lock: a receiver that asked for the counts deadlocked, and the counts
// (asked by the window) waited for a whole drive to be read.
TEST_F(NTFSDBTest, UpdateSignalsAndCountsNeverWaitForADriveBeingRead) {
    mountVolume(kDriveA, kSerialA);
    m_settings.autoAddFixed = false;
    m_settings.indexDrives = {kSerialA, kSerialB};
    NTFSDB& db = makeDB();
    // Each receiver asks for the counts on another thread and waits a while for the answer.
    auto asked = std::make_shared<std::atomic<int>>(0);
    auto answered = std::make_shared<std::atomic<int>>(0);
    const auto askCounts = [&db, asked, answered] {
        ++*asked;
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::thread([&db, done] {
            std::map<QString, int> counts;
            db.objectCounts(counts);
            *done = true;
        }).detach();
        QElapsedTimer timer;
        timer.start();
        while (!*done && timer.elapsed() < kPatienceMs)
            QThread::msleep(1);
        if (*done)
            ++*answered;
    };
    QObject::connect(&db, &NTFSDB::updateStarted, &db, askCounts, Qt::DirectConnection);
    QObject::connect(&db, &NTFSDB::updateFinished, &db, askCounts, Qt::DirectConnection);
    db.init(nullptr, m_settings);

    // B arrives; while its table is read, the window asks for the counts.
    auto b = mountVolume(kDriveB, kSerialB);
    b->holdCalls(FSCTL_ENUM_USN_DATA);
    std::map<QString, int> during;
    int heldWhenAnswered = -1;
    EXPECT_TRUE(returnsWithoutRescue(
        [&] {
            QElapsedTimer timer;
            timer.start();
            while (b->heldCalls() == 0 && timer.elapsed() < kPatienceMs)
                QCoreApplication::processEvents();
            db.objectCounts(during);
            heldWhenAnswered = b->heldCalls();
        },
        [&] { b->releaseCalls(FSCTL_ENUM_USN_DATA); }))
        << "the mount report or the counts waited for the drive being read";
    EXPECT_EQ(heldWhenAnswered, 1);
    EXPECT_EQ(during, (std::map<QString, int>{{kDriveA, kObjects}}));
    b->releaseCalls(FSCTL_ENUM_USN_DATA);
    deliverMountReports();
    EXPECT_EQ(counts(), (std::map<QString, int>{{kDriveA, kObjects}, {kDriveB, kObjects}}));
    EXPECT_GE(asked->load(), 4);
    EXPECT_EQ(answered->load(), asked->load()) << "a receiver of an update signal could not get the counts";
}

// Regression: a search waiting for the drive set behind a rebuild could not see its cancel, and
// the walk of a volume never looked at the cancel flag: a stop waited for whole walks.
TEST_F(NTFSDBTest, CancelReachesASearchWaitingBehindARebuildAndTheWalkItself) {
    auto a = mountVolume(kDriveA, kSerialA);
    NTFSDB& db = makeDB();
    db.init(nullptr, m_settings);
    a->holdCalls(FSCTL_ENUM_USN_DATA);
    std::atomic<bool> stopRebuild{false};
    std::thread rebuild([&] { db.rebuildIndex(&stopRebuild); });
    while (a->heldCalls() == 0)
        QThread::msleep(1);

    FileSearchRequest request;
    FileSearchResults results;
    bool cancelled = false;
    std::thread search([&] {
        try {
            db.search(&request, &results);
        } catch (const FileSearchCancelException&) {
            cancelled = true;
        }
    });
    QThread::msleep(20); // the search waits for the drive set now
    request.canceled = true;
    EXPECT_TRUE(returnsWithoutRescue([&] { search.join(); }, [&] { a->releaseCalls(FSCTL_ENUM_USN_DATA); }))
        << "the cancelled search waited for the rebuild";
    EXPECT_TRUE(cancelled);

    EXPECT_TRUE(returnsWithoutRescue(
        [&] {
            stopRebuild = true;
            rebuild.join();
        },
        [&] { a->releaseCalls(FSCTL_ENUM_USN_DATA); }))
        << "the walk did not look at the cancel flag";
    a->releaseCalls(FSCTL_ENUM_USN_DATA);
    EXPECT_TRUE(counts().empty()) << "a drive whose read was cancelled is not kept";
}

// Regression: an include folder above an indexed drive's mount point ("/", "/media") missed
// everything on that drive.
TEST_F(NTFSDBTest, IncludeFolderAboveAnIndexedDriveCoversIt) {
    mountVolume(kDriveA, kSerialA);
    mountVolume(kDriveB, kSerialB);
    NTFSDB& db = makeDB();
    db.init(nullptr, m_settings);
    const QString a = kDriveA + QStringLiteral("/docs/a.txt");
    const QString b = kDriveB + QStringLiteral("/docs/a.txt");
    struct Row {
        const char* label;
        QStringList include;
        QStringList exclude;
        bool subfolders;
        QStringList expected;
    } rows[] = {
        {"the folder holding both mount points", {"/scripted/set"}, {}, true, {a, b}},
        {"a folder further up", {"/scripted"}, {}, true, {a, b}},
        {"the drive itself", {kDriveA}, {}, true, {a}},
        {"without subfolders only direct children count", {"/scripted/set"}, {}, false, {}},
        {"an exclude folder above them", {}, {"/scripted"}, true, {}},
        {"an exclude folder above them, direct children only", {}, {"/scripted"}, false, {a, b}},
        {"a sibling folder", {"/scripted/other"}, {}, true, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        FileSearchRequest request;
        request.includeName = QStringLiteral("a.txt");
        request.includePath = row.include;
        request.excludePath = row.exclude;
        request.includeSubfolders = row.subfolders;
        FileSearchResults results;
        QSet<QString> served;
        db.search(&request, &results, &served);
        QStringList paths;
        for (int i = 0; i < results.count(); ++i)
            paths << results.fullPath(i);
        std::sort(paths.begin(), paths.end());
        EXPECT_EQ(paths, row.expected);
        EXPECT_EQ(served, (QSet<QString>{kDriveA, kDriveB}));
    }
}

// The child of the next test: its log goes to a file the parent reads.
TEST_F(NTFSDBTest, DISABLED_ChildJournalThatLostRecords) {
    auto a = mountVolume(kDriveA, kSerialA);
    NTFSDB& db = makeDB();
    db.init(nullptr, m_settings);
    const int enumerated = a->callCount(FSCTL_ENUM_USN_DATA);
    // Made while the journal lost its records: only a new read of the volume sees it.
    a->addFile(30, 5, QStringLiteral("late.txt"), false);
    a->setJournalRange(100000, 100000); // the ring wrapped past the monitor
    const QStringList late{kDriveA + QStringLiteral("/late.txt")};
    QElapsedTimer timer;
    timer.start();
    while (found(QStringLiteral("late")) != late && timer.elapsed() < kPatienceMs) {
        db.waitForQueuedWork();
        QThread::msleep(5);
    }
    EXPECT_EQ(found(QStringLiteral("late")), late);
    EXPECT_GT(a->callCount(FSCTL_ENUM_USN_DATA), enumerated);
    // The drive read again follows its journal from there on.
    a->appendRecord(31, 5, QStringLiteral("later.txt"), USN_REASON_FILE_CREATE | USN_REASON_CLOSE);
    timer.restart();
    waitUntil([&] { return !found(QStringLiteral("later")).isEmpty(); });
    EXPECT_EQ(found(QStringLiteral("later")), QStringList{kDriveA + QStringLiteral("/later.txt")});
}

// Regression: when the monitor fell behind the journal's ring (or a read failed), monitoring
// ended for good without a log line, and no later change ever reached the index. Now the drive
// is read again, and the loss is logged as a warning.
TEST_F(NTFSDBTest, JournalThatLostRecordsMakesTheDriveReadAgainWithAWarning) {
    const QStringList lines =
        logOfChildCase(QStringLiteral("NTFSDBTest.DISABLED_ChildJournalThatLostRecords"),
                       m_dir.filePath(QStringLiteral("test.log")));
    const QStringList reread = lines.filter(QStringLiteral("lost changes"));
    ASSERT_EQ(reread.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(reread[0].contains(QStringLiteral("\tWARNING\tNTFSDB\t")));
    EXPECT_TRUE(reread[0].contains(QStringLiteral("error = 1181"))) << "the cause is named";
}
