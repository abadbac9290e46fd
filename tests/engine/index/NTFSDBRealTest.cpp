#include "engine/index/NTFSDB.h"

#include "engine/content/ContentSearcher.h"
#include "engine/index/ChangeJournalReader.h"
#include "engine/index/DriveConnectionNotifier.h"
#include "engine/index/NTFSDriveDB.h"
#include "engine/index/NTFSFileSearcher.h"
#include "engine/index/NTFSUtils.h"
#include "engine/search/DirFileSearcher.h"
#include "engine/search/FileSearch.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "platform/ScriptableVolume.h"
#include "platform/Volume.h"
#include "tests/helpers/ChildCase.h"
#include "tests/helpers/Rescue.h"
#include "tests/helpers/StalledFuseMount.h"
#include "tests/helpers/ThreadCapabilities.h"
#include "tests/helpers/WaitUntil.h"
#include "tests/platform/Ext4Image.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

using platform::ScriptableVolume;

namespace {

bool touch(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

QStringList found(NTFSDB& db, const QString& name) {
    FileSearchRequest request;
    request.includeName = name;
    FileSearchResults results;
    db.search(&request, &results);
    QStringList paths;
    for (int i = 0; i < results.count(); ++i)
        paths << results.fullPath(i);
    paths.sort();
    return paths;
}

bool indexed(NTFSDB& db, const QString& mountPoint) {
    std::map<QString, int> counts;
    db.objectCounts(counts);
    return counts.count(mountPoint) != 0;
}

// Runs the disabled case `child` of this suite in a process of its own and gives the lines it
// logged; false, with `why` set, where no loop image can be mounted here (the caller skips).
bool logOfChild(const char* child, QStringList* lines, std::string* why) {
    Ext4Image probe;
    if (!probe.mounted()) {
        *why = "Skipped: cannot mount an ext4 image here (" + probe.error().toStdString() + ")";
        return false;
    }
    QTemporaryDir logs;
    *lines = logOfChildCase(QStringLiteral("NTFSDBRealTest.") + QLatin1String(child),
                            logs.filePath(QStringLiteral("test.log")));
    return true;
}

// Every folder and file below `mount`, as a search lists them.
QStringList volumePaths(const QString& mount) {
    QStringList paths;
    QDirIterator it(mount, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    paths.sort();
    return paths;
}

// Settings that index the volume of `serial` alone: the machine's own volumes are no business of
// these tests.
IndexingSettings onlyDrive(const QString& dbPath, std::uint32_t serial) {
    IndexingSettings settings;
    settings.dbPath = dbPath;
    settings.autoAddFixed = false;
    settings.indexDrives = {serial};
    return settings;
}

// The test's changes to the real backend's settings, undone however the test ends.
struct RealBackendSettings {
    explicit RealBackendSettings(std::uint64_t journalSize = 0) { platform::setJournalSize(journalSize); }
    ~RealBackendSettings() {
        platform::setJournalSize(0);
        platform::setWalkObserver({});
    }
    RealBackendSettings(const RealBackendSettings&) = delete;
    RealBackendSettings& operator=(const RealBackendSettings&) = delete;
};

// The file systems of the tests that run on each: ext4, and xfs where mkfs.xfs is installed.
struct FileSystem {
    const char* type;
    qint64 size;
};
constexpr FileSystem kFileSystems[] = {{"ext4", 64LL << 20}, {"xfs", 300LL << 20}};

} // namespace

// A real volume that is unmounted and mounted again while the drive set runs: the mount watch
// removes and saves its drive, then brings it back.
TEST(NTFSDBRealTest, Ext4ImageUnmountedAndMountedAgainWhileTheDriveSetRuns) {
    Ext4Image image;
    if (!image.mounted())
        GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << image.error().toStdString() << ")";
    const QString mount = image.mountPoint();
    ASSERT_TRUE(QDir(mount).mkpath(QStringLiteral("projects")));
    ASSERT_TRUE(touch(image.path(QStringLiteral("projects/notes.txt"))));
    const std::uint32_t serial = NTFSUtils::volumeSerialNumber(mount);
    ASSERT_NE(serial, 0u);

    QTemporaryDir data;
    IndexingSettings settings;
    settings.dbPath = data.path();
    // Only the image: the machine's own volumes are no business of this test.
    settings.autoAddFixed = false;
    settings.indexDrives = {serial};
    NTFSDB db;
    db.init(nullptr, settings);
    if (!indexed(db, mount))
        GTEST_SKIP() << "Skipped: the image could not be indexed (fanotify refused here?)";
    const QStringList notes{mount + QStringLiteral("/projects/notes.txt")};
    EXPECT_EQ(found(db, QStringLiteral("notes")), notes);

    // The drive set's open volume handles and its monitor, waiting for records, must not keep the
    // user from unmounting the drive.
    EXPECT_TRUE(image.unmount()) << "the indexed drive was busy: only a lazy unmount got through";
    ASSERT_TRUE(waitUntil([&] { return !indexed(db, mount); })) << "the removal was not handled";
    EXPECT_TRUE(QFile::exists(NTFSDriveDB::dbFilePath(data.path(), serial))) << "a removed drive is saved";
    EXPECT_TRUE(found(db, QStringLiteral("notes")).isEmpty());

    ASSERT_TRUE(image.mount()) << image.lastOutput().toStdString();
    ASSERT_TRUE(waitUntil([&] { return indexed(db, mount); })) << "the arrival was not handled";
    EXPECT_EQ(found(db, QStringLiteral("notes")), notes);
    EXPECT_EQ(db.indexingSettings().indexDrives, QList<std::uint32_t>{serial});
}

namespace {

// Delivers the mount watch's reports until `notifier` has seen `mountPoint` come (or go), and a
// little longer, so the drive set's own watch has had its turn.
bool seeMountReport(DriveConnectionNotifier& notifier, const QString& mountPoint, bool connected) {
    bool seen = false;
    const auto connection = QObject::connect(
        &notifier,
        connected ? &DriveConnectionNotifier::driveConnected : &DriveConnectionNotifier::driveDisconnected,
        [&](const QString& drive) { seen = seen || drive == mountPoint; });
    const bool ok = waitUntil([&] { return seen; });
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QObject::disconnect(connection);
    return ok;
}

} // namespace

// The child of the next test: its log goes to a file the parent reads.
TEST(NTFSDBRealTest, DISABLED_ChildDriveThatCannotBeIndexed) {
    Ext4Image image;
    ASSERT_TRUE(image.mounted()) << image.error().toStdString();
    ASSERT_TRUE(QDir(image.mountPoint()).mkpath(QStringLiteral("docs")));
    ASSERT_TRUE(touch(image.path(QStringLiteral("docs/report.txt"))));
    QTemporaryDir data;
    IndexingSettings settings;
    settings.dbPath = data.path();
    settings.autoAddFixed = false;
    settings.indexDrives = {NTFSUtils::volumeSerialNumber(image.mountPoint())};
    NTFSFileSearcher index;
    // Three attempts (start, new settings, new settings) without the right to watch the volume.
    std::thread capped([&] {
        ASSERT_TRUE(dropSysAdminForThisThread());
        index.init(nullptr, settings);
        index.updateIndexing(nullptr, settings);
        settings.excludePaths << QStringLiteral("nothing");
        index.updateIndexing(nullptr, settings);
    });
    capped.join();
    std::map<QString, int> counts;
    index.objectCounts(counts);
    EXPECT_TRUE(counts.empty());

    // A search under the drive's folders walks them.
    FileSearchRequest request;
    request.includePath = QStringList{image.mountPoint()};
    request.includeName = QStringLiteral("report");
    FileSearchResults results;
    DirFileSearcher walker;
    ContentSearcher content(nullptr, data.path());
    FileSearch search(&index, &walker, &content, nullptr, &request, &results);
    std::atomic<bool> finished{false};
    QObject::connect(&search, &FileSearch::finished, [&] { finished = true; });
    search.start();
    ASSERT_TRUE(waitUntil([&] { return finished.load(); }));
    ASSERT_EQ(results.count(), 1);
    EXPECT_EQ(results.fullPath(0), image.path(QStringLiteral("docs/report.txt")));
}

// Regression: a drive whose index failed to build (no right to watch its file system, as in a
// container without CAP_SYS_ADMIN) still counted as served, so a search under its folders found
// nothing, silently; and each new attempt logged the failure again.
TEST(NTFSDBRealTest, DriveThatCannotBeIndexedIsWalkedAndItsFailureLoggedOnce) {
    QStringList lines;
    std::string why;
    if (!logOfChild("DISABLED_ChildDriveThatCannotBeIndexed", &lines, &why))
        GTEST_SKIP() << why;
    const QStringList failures = lines.filter(QStringLiteral("cannot be indexed"));
    ASSERT_EQ(failures.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(failures[0].contains(QStringLiteral("\tWARNING\tNTFSDB\t")));
    EXPECT_TRUE(failures[0].contains(QStringLiteral("CAP_SYS_ADMIN"))) << "the cause is named";
}

// Regression: every mount report made the drive set ask the new file system for its serial on
// the GUI thread, network ones included: an unreachable server hung the program.
TEST(NTFSDBRealTest, NetworkMountIsNeverAskedAnything) {
    QTemporaryDir dir;
    const QString point = dir.filePath(QStringLiteral("share"));
    ASSERT_TRUE(QDir().mkpath(point));
    NTFSDB db;
    DriveConnectionNotifier notifier;
    notifier.start();
    // Made before the watchdog thread starts, which may have to abort it.
    const auto server = std::make_unique<StalledFuseMount>(point);
    const bool unblocked = returnsWithoutRescue(
        [&] {
            if (!server->mounted())
                return;
            EXPECT_TRUE(seeMountReport(notifier, point, true));
            db.waitForQueuedWork();
            // What the engine asks about drives: answered from the mount table alone.
            EXPECT_FALSE(NTFSUtils::ntfsDrives().contains(point));
            EXPECT_TRUE(NTFSUtils::isNetworkDrive(point));
            EXPECT_FALSE(NTFSUtils::isNTFSDrive(point));
            EXPECT_EQ(NTFSUtils::volumeSerialNumber(point), 0u);
        },
        [&] { server->abort(); });
    if (!server->mounted())
        GTEST_SKIP() << "Skipped: cannot mount a FUSE file system here (" << server->error().toStdString()
                     << ")";
    EXPECT_TRUE(unblocked) << "a call hung on the unreachable server";
    EXPECT_EQ(server->statfsRequests(), 0);
}

// Regression: a mount or unmount while the index was being loaded froze the window until the load
// ended: the drive slots ran on the GUI thread and waited for it.
TEST(NTFSDBRealTest, MountDuringTheFirstLoadNeverWaitsForIt) {
    const QString slowDrive = QStringLiteral("/scripted/slow");
    auto slow = ScriptableVolume::mount(slowDrive);
    slow->createJournal(0x5A, 0);
    slow->addFile(10, 5, QStringLiteral("a.txt"), false);
    slow->holdCalls(FSCTL_ENUM_USN_DATA);
    QTemporaryDir data;
    IndexingSettings settings;
    settings.dbPath = data.path();
    settings.autoAddFixed = false;
    settings.indexDrives = {0x1234ABCD};
    auto db = std::make_unique<NTFSDB>();
    DriveConnectionNotifier notifier;
    notifier.start();
    std::thread init([&] { db->init(nullptr, settings); });
    ASSERT_TRUE(waitUntil([&] { return slow->heldCalls() == 1; }));

    QTemporaryDir dir;
    const QString point = dir.filePath(QStringLiteral("t"));
    ASSERT_TRUE(QDir().mkpath(point));
    bool mounted = false;
    const bool unblocked = returnsWithoutRescue(
        [&] {
            QString output;
            mounted = Ext4Image::run(
                QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("tmpfs"), point}, &output);
            if (!mounted)
                return;
            EXPECT_TRUE(seeMountReport(notifier, point, true));
            EXPECT_TRUE(Ext4Image::run(QStringLiteral("umount"), {point}, &output)) << output.toStdString();
            EXPECT_TRUE(seeMountReport(notifier, point, false));
            EXPECT_EQ(slow->heldCalls(), 1) << "the load is still going on";
        },
        [&] { slow->releaseCalls(FSCTL_ENUM_USN_DATA); });
    slow->releaseCalls(FSCTL_ENUM_USN_DATA);
    init.join();
    if (!mounted) {
        db.reset();
        ScriptableVolume::unmount(slowDrive);
        GTEST_SKIP() << "Skipped: cannot mount a tmpfs here";
    }
    EXPECT_TRUE(unblocked) << "a mount report waited for the load";
    db->waitForQueuedWork();
    std::map<QString, int> counts;
    db->objectCounts(counts);
    EXPECT_EQ(counts, (std::map<QString, int>{{slowDrive, 2}}));
    db.reset();
    ScriptableVolume::unmount(slowDrive);
}

// The child of the next test: its log goes to a file the parent reads.
TEST(NTFSDBRealTest, DISABLED_ChildJournalOutrunDuringTheFirstRead) {
    constexpr int kFiles = 500;
    // Room for about 300 records: fewer than the changes made during the read.
    const RealBackendSettings small(16 * 1024);
    for (const FileSystem& fs : kFileSystems) {
        SCOPED_TRACE(fs.type);
        LoopImage image(QString::fromLatin1(fs.type), fs.size);
        if (!image.mounted()) {
            std::cout << "Skipped on " << fs.type << ": " << image.error().toStdString() << std::endl;
            continue;
        }
        const QString mount = image.mountPoint();
        ASSERT_TRUE(QDir(mount).mkpath(QStringLiteral("churn/probe")));
        for (int i = 0; i < kFiles; ++i)
            ASSERT_TRUE(touch(image.path(QStringLiteral("churn/old%1").arg(i))));
        // Once "churn" is listed, its files are replaced: only the journal tells, and it drops the
        // oldest of those records before the replay can read them.
        std::atomic<bool> changed{false};
        platform::setWalkObserver([&](const char* path) {
            if (std::strcmp(path, "churn/probe") != 0 || changed.exchange(true))
                return;
            JournalInfo info;
            ChangeJournalReader::queryJournal(mount, &info);
            const USN readStart = info.nextUsn; // or later
            for (int i = 0; i < kFiles; ++i) {
                QFile::remove(image.path(QStringLiteral("churn/old%1").arg(i)));
                touch(image.path(QStringLiteral("churn/new%1").arg(i)));
            }
            // Until the ring has dropped records made since the read began (the journal drains
            // the kernel's queue on a thread of its own).
            for (int waited = 0; waited < kPatienceMs && info.firstUsn <= readStart; ++waited) {
                ChangeJournalReader::queryJournal(mount, &info);
                QThread::msleep(1);
            }
            EXPECT_GT(info.firstUsn, readStart) << "the journal kept every change";
        });
        QTemporaryDir data;
        NTFSDB db;
        db.init(nullptr, onlyDrive(data.path(), NTFSUtils::volumeSerialNumber(mount)));
        platform::setWalkObserver({});
        ASSERT_TRUE(changed) << "the observer was not called";
        ASSERT_TRUE(indexed(db, mount));
        const QStringList expected = volumePaths(mount);
        EXPECT_TRUE(waitUntil([&] { return found(db, QString()) == expected; }))
            << found(db, QStringLiteral("old")).size() << " removed files indexed, "
            << found(db, QStringLiteral("new")).size() << " of " << kFiles << " new files indexed";
        // The drive read again follows its journal.
        ASSERT_TRUE(touch(image.path(QStringLiteral("later.txt"))));
        EXPECT_TRUE(waitUntil([&] { return found(db, QStringLiteral("later")).size() == 1; }));
    }
}

// Regression: more changes during the first read of a volume than its journal holds were lost
// without a word (seen: 25,702 to 29,221 removed entries kept in the index for good on a volume of
// 227,000 objects, nothing logged). The replay began at the position of a journal made moments
// before, 0, which a read takes for "the oldest record kept", so the records the ring dropped
// before the replay read them went unnoticed. Now the loss ends in a new read of the volume,
// logged as any other, and the index ends equal to the volume.
TEST(NTFSDBRealTest, JournalOutrunDuringTheFirstReadEndsInANewReadAndAnExactIndex) {
    QStringList lines;
    std::string why;
    if (!logOfChild("DISABLED_ChildJournalOutrunDuringTheFirstRead", &lines, &why))
        GTEST_SKIP() << why;
    QSet<QString> drives;
    for (const QString& line : lines.filter(QStringLiteral("Init DB for drive ")))
        drives.insert(line.section(QStringLiteral("Init DB for drive "), 1));
    const QStringList reread = lines.filter(QStringLiteral("lost changes"));
    EXPECT_FALSE(drives.isEmpty());
    EXPECT_EQ(reread.size(), drives.size()) << "one new read per file system\n"
                                            << lines.join(QLatin1Char('\n')).toStdString();
    for (const QString& line : reread) {
        EXPECT_TRUE(line.contains(QStringLiteral("\tWARNING\tNTFSDB\t")));
        EXPECT_TRUE(line.contains(QStringLiteral("error = 1181"))) << "the cause is named";
    }
}

// The child of the next test: its log goes to a file the parent reads.
TEST(NTFSDBRealTest, DISABLED_ChildLazyUnmountDuringTheFirstRead) {
    Ext4Image leaving;
    Ext4Image staying;
    ASSERT_TRUE(leaving.mounted() && staying.mounted()) << leaving.error().toStdString();
    ASSERT_TRUE(QDir(leaving.mountPoint()).mkpath(QStringLiteral("going/probe")));
    ASSERT_TRUE(touch(staying.path(QStringLiteral("kept.txt"))));
    QTemporaryDir data;
    IndexingSettings settings = onlyDrive(data.path(), NTFSUtils::volumeSerialNumber(leaving.mountPoint()));
    settings.indexDrives << NTFSUtils::volumeSerialNumber(staying.mountPoint()); // read second
    const RealBackendSettings observed;
    std::atomic<bool> detached{false};
    platform::setWalkObserver([&](const char* path) {
        if (std::strcmp(path, "going/probe") == 0 && !detached.exchange(true)) {
            EXPECT_TRUE(leaving.unmountLazily());
        }
    });
    NTFSDB db;
    db.init(nullptr, settings);
    ASSERT_TRUE(detached);
    EXPECT_FALSE(indexed(db, leaving.mountPoint()));
    EXPECT_EQ(found(db, QStringLiteral("kept")), QStringList{staying.path(QStringLiteral("kept.txt"))});
}

// A volume detached lazily (umount -l) while it is first read: its build fails, which is logged,
// and the next drive is read and indexed.
TEST(NTFSDBRealTest, LazyUnmountDuringTheFirstReadIsLoggedAndTheOtherDrivesGoOn) {
    QStringList lines;
    std::string why;
    if (!logOfChild("DISABLED_ChildLazyUnmountDuringTheFirstRead", &lines, &why))
        GTEST_SKIP() << why;
    const QStringList built = lines.filter(QStringLiteral("Init DB for drive "));
    ASSERT_EQ(built.size(), 2) << lines.join(QLatin1Char('\n')).toStdString();
    const QString leaving = built[0].section(QStringLiteral("Init DB for drive "), 1);
    const QStringList warnings = lines.filter(QStringLiteral("\tWARNING\tNTFSDB\t"));
    ASSERT_EQ(warnings.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings[0].endsWith(QStringLiteral("Drive %1 disappeared while it was read").arg(leaving)))
        << warnings[0].toStdString();
}
