// The first read of a real volume while other programs change it: the changes made while the
// volume is walked are replayed over what the walk saw, and the index must end equal to the disk.

#include "engine/index/NTFSDriveDB.h"

#include "RealDriveTestUtils.h"
#include "tests/platform/Ext4Image.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Folders full of files that give the first read of the volume some length, so that the changes
// the tests make meet it.
bool makePadding(const QString& mount, int folders, int files) {
    for (int d = 0; d < folders; ++d) {
        const QString folder = QStringLiteral("%1/pad/p%2").arg(mount).arg(d);
        if (!QDir().mkpath(folder))
            return false;
        for (int f = 0; f < files; ++f) {
            if (!touch(QStringLiteral("%1/f%2").arg(folder).arg(f)))
                return false;
        }
    }
    return true;
}

// An open folder, closed with the object.
struct Folder {
    explicit Folder(const QString& path)
        : fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~Folder() {
        if (fd >= 0)
            ::close(fd);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const int fd;
};

// Mixed changes by one writer until `stop`, or until the writers made `limit` changes together, as
// a user's programs make them: files, folders and symbolic links made and removed, new links to
// files there are, renames (over names that exist, of files with several names among them) and
// folder moves with everything below, over a namespace small enough that the writers meet on the
// same names. Counts the changes in `made`.
void writeMixedChanges(const QByteArray& root, int writer, const std::atomic<bool>& stop,
                       std::atomic<int>& made, int limit) {
    constexpr int kTops = 6;
    constexpr int kNames = 24;
    constexpr WriterChange kChanges[] = {
        WriterChange::MakeFile,     WriterChange::MakeFile,
        WriterChange::MakeFolder,   WriterChange::MakeSymbolicLink,
        WriterChange::Link,         WriterChange::Unlink,
        WriterChange::RemoveFolder, WriterChange::Rename,
        WriterChange::Rename,       WriterChange::Rename}; // a file or a folder (with all below it)
    WriterRandom random(0x9E3779B9u * std::uint32_t(writer + 7));
    // One or two levels below a top folder: a name in a folder the writers make themselves.
    const auto randomPath = [&] {
        const std::uint32_t r = random.next();
        QByteArray path =
            root + "/m" + QByteArray::number(r % kTops) + "/n" + QByteArray::number((r >> 4) % kNames);
        if ((r >> 12) % 3 == 0)
            path += "/n" + QByteArray::number((r >> 16) % kNames);
        return path;
    };
    while (!stop && made < limit) {
        const QByteArray a = randomPath();
        const QByteArray b = randomPath();
        makeChange(kChanges[random.next() % std::size(kChanges)], a, b);
        ++made;
    }
}

} // namespace

// Regression: the names renames gave while the volume was first read are checked against the disk
// once the replay has passed the end of the read; each was looked up by the path the index gave
// it, and a path that failed was taken for a name gone. While the folder that holds the renamed
// files moved, its path in the index was out of date and every one of those files left the index
// for good (seen: 2,000 of 2,000, with the folder renamed every 2 ms; 772 of 2,000 with one rename
// of it as the index became ready).
TEST(NTFSDriveDBFirstReadTest, FilesRenamedDuringTheReadStayWhileTheirFolderMoves) {
    struct Case {
        const char* label;
        bool everyFewMs; // else once, as soon as the index is ready
    };
    constexpr int kFiles = 400;
    // Bounds of the changes, far within what the journal holds, however long a sanitizer makes
    // the read: a journal that lost records ends the drive's monitoring.
    constexpr int kMaxSweeps = 30;
    constexpr int kMaxFolderMoves = 5000;
    for (const Case& test : {Case{"the folder renamed over and over during the read and after it", true},
                             Case{"the folder renamed once as soon as the index is ready", false}}) {
        SCOPED_TRACE(test.label);
        Ext4Image image(128 * 1024 * 1024, {QStringLiteral("-N"), QStringLiteral("65536")});
        if (!image.mounted())
            GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << image.error().toStdString()
                         << ")";
        const QString mount = image.mountPoint();
        ASSERT_TRUE(makePadding(mount, 40, 250));
        ASSERT_TRUE(QDir(mount).mkpath(QStringLiteral("a/box0")));
        for (int i = 0; i < kFiles; ++i)
            ASSERT_TRUE(touch(image.path(QStringLiteral("a/box0/f%1").arg(i))));
        // Reached through descriptors: the names hold whatever the folder is called by then.
        const Folder above(image.path(QStringLiteral("a")));
        const Folder box(image.path(QStringLiteral("a/box0")));
        ASSERT_GE(above.fd, 0);
        ASSERT_GE(box.fd, 0);
        IndexedDrive drive(mount);
        if (!drive.db)
            GTEST_SKIP() << drive.why;
        NTFSDriveDB* const db = drive.db.get();

        std::atomic<bool> ready{false};
        std::atomic<bool> stop{false};
        int boxName = 0;
        const auto moveBox = [&] {
            const QByteArray from = "box" + QByteArray::number(boxName);
            boxName ^= 1;
            const QByteArray to = "box" + QByteArray::number(boxName);
            return ::renameat(above.fd, from.constData(), above.fd, to.constData()) == 0;
        };
        std::thread mover([&] {
            if (test.everyFewMs) {
                for (int moves = 0; !stop && moves < kMaxFolderMoves; ++moves) {
                    moveBox();
                    QThread::usleep(200);
                }
            } else {
                while (!ready)
                    std::this_thread::yield();
                moveBox();
            }
        });
        // The files are renamed back and forth until the index is ready: the last rename of
        // each is made while the volume is read.
        std::thread renamer([&] {
            for (int sweep = 0; sweep < kMaxSweeps && !ready; ++sweep) {
                const QByteArray from = sweep % 2 ? "g" : "f";
                const QByteArray to = sweep % 2 ? "f" : "g";
                for (int i = 0; i < kFiles && !ready; ++i)
                    ::renameat(box.fd, QByteArray(from + QByteArray::number(i)).constData(), box.fd,
                               QByteArray(to + QByteArray::number(i)).constData());
            }
        });
        db->create(nullptr);
        ready = true;
        renamer.join();
        if (test.everyFewMs)
            QThread::msleep(300); // while the replay ends and its names are checked
        stop = true;
        mover.join();

        Entries expected;
        Entries indexed;
        EXPECT_TRUE(indexEqualsVolume(*db, mount, &indexed, &expected)) << mismatch(indexed, expected);
        EXPECT_FALSE(drive.journalFailed) << "the journal failed: the index is no longer followed";
    }
}

// Regression: with four writers making mixed changes from before the first read of the volume
// until after it, files and symbolic links that existed were missing from the index at the end
// (seen: 119, 70 and 38 in three runs), each one a name a rename gave during the read whose path
// in the index failed to open once the replay was over. And a folder whose number a file took at
// once stayed in the index beside that file (1 to 5 a run here): the file's name made and removed
// came right behind the folder's end and was taken for the removal of the folder's last name.
// The index ends equal to the volume.
TEST(NTFSDriveDBFirstReadTest, IndexEqualsTheVolumeAfterFourWritersDuringTheFirstRead) {
    Ext4Image image(128 * 1024 * 1024, {QStringLiteral("-N"), QStringLiteral("65536")});
    if (!image.mounted())
        GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << image.error().toStdString() << ")";
    const QString mount = image.mountPoint();
    ASSERT_TRUE(makePadding(mount, 40, 250));
    for (int t = 0; t < 6; ++t)
        ASSERT_TRUE(QDir(mount).mkpath(QStringLiteral("m%1").arg(t)));
    IndexedDrive drive(mount);
    if (!drive.db)
        GTEST_SKIP() << drive.why;
    NTFSDriveDB* const db = drive.db.get();

    // Far within what the journal holds, however long a sanitizer makes the read.
    constexpr int kMaxChanges = 60000;
    std::atomic<bool> stop{false};
    std::atomic<int> made{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w)
        writers.emplace_back(
            [&, w] { writeMixedChanges(QFile::encodeName(mount), w, stop, made, kMaxChanges); });
    // The writers are under way before the read starts, and go on for a while after it.
    while (made < 500)
        std::this_thread::yield();
    db->create(nullptr);
    const int afterRead = qMin(made + 4000, kMaxChanges);
    while (made < afterRead)
        std::this_thread::yield();
    stop = true;
    for (std::thread& writer : writers)
        writer.join();

    Entries expected;
    Entries indexed;
    EXPECT_TRUE(indexEqualsVolume(*db, mount, &indexed, &expected)) << mismatch(indexed, expected);
    EXPECT_FALSE(drive.journalFailed) << "the journal failed: the index is no longer followed";
}
