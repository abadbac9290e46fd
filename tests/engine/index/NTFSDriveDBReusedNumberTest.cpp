// A folder removed and another made at once takes its number on ext4 and xfs: the index must tell
// the new folder's names from the old one's, however fast the changes come.

#include "engine/index/NTFSDriveDB.h"

#include "RealDriveTestUtils.h"
#include "tests/platform/Ext4Image.h"

#include <QByteArray>
#include <QDir>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

void makeFile(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0)
        ::close(fd);
}

} // namespace

// Regression: in a folder D, `mkdir D/x; touch D/x/b; rm D/x/b; rmdir D/x; mkdir D/q; touch D/q/b`
// as fast as a script runs: q takes x's number, and q/b was missing from the index for good (seen
// here: in 209 to 256 of 300 tries on ext4, 255 of 300 on xfs), also with x made again under its
// own name. The journal looked up the name "b" through x's own handle, which had gone stale, took
// that for "no b in the folder of that number" and recorded the new b as removed. Each sequence
// runs in a folder of its own, a few hundred times per case (about a second in all), and the index
// ends equal to the volume.
TEST(NTFSDriveDBReusedNumberTest, NamesOfAFolderThatTookARemovedFoldersNumberAreIndexed) {
    struct Case {
        const char* label;
        const char* newFolder; // made in place of x, which held a file b
        const char* newFile;   // made in it
    };
    const Case cases[] = {
        {"a new folder under a new name, its file under the removed file's name", "q", "b"},
        {"a new folder under a new name, its file under a new name", "q", "c"},
        {"the folder made again under its own name", "x", "b"},
    };
    constexpr int kRuns = 300;
    struct FileSystem {
        const char* type;
        qint64 size;
        QStringList mkfsOptions;
        // Folders made elsewhere between the removal and the new folder: xfs puts each new folder
        // in the next of its allocation groups, so the new one lands in x's group (and may take
        // its number) only after one folder for each other group.
        int otherFolders;
        // xfs frees a removed object's number in the background, soon but not at once on a busy
        // machine; asking for the file system's counts frees those waiting.
        bool askCounts;
    };
    const FileSystem fileSystems[] = {
        {"ext4", 64LL << 20, {}, 0, false},
        {"xfs", 300LL << 20, {QStringLiteral("-d"), QStringLiteral("agcount=4")}, 3, true},
    };
    for (const FileSystem& fs : fileSystems) {
        SCOPED_TRACE(fs.type);
        for (const Case& test : cases) {
            SCOPED_TRACE(test.label);
            LoopImage image(QString::fromLatin1(fs.type), fs.size, fs.mkfsOptions);
            if (!image.mounted()) {
                std::cout << "Skipped on " << fs.type << ": " << image.error().toStdString() << std::endl;
                break;
            }
            const QString mount = image.mountPoint();
            for (int run = 0; run < kRuns; ++run)
                ASSERT_TRUE(QDir(mount).mkpath(QStringLiteral("d%1").arg(run)));
            IndexedDrive drive(mount);
            if (!drive.db)
                GTEST_SKIP() << drive.why;
            drive.db->loadOrCreate(nullptr);
            int numbersTaken = 0;
            for (int run = 0; run < kRuns; ++run) {
                const QByteArray d = QFile::encodeName(QStringLiteral("%1/d%2").arg(mount).arg(run));
                const QByteArray x = d + "/x";
                const QByteArray newFolder = d + '/' + test.newFolder;
                struct stat before;
                struct stat after;
                ::mkdir(x.constData(), 0755);
                const bool seen = ::stat(x.constData(), &before) == 0;
                makeFile(x + "/b");
                ::unlink(QByteArray(x + "/b").constData());
                ::rmdir(x.constData());
                struct statfs counts;
                if (fs.askCounts)
                    ::statfs(d.constData(), &counts);
                for (int other = 0; other < fs.otherFolders; ++other)
                    ::mkdir(QByteArray(d + "/o" + QByteArray::number(other)).constData(), 0755);
                ::mkdir(newFolder.constData(), 0755);
                makeFile(newFolder + '/' + test.newFile);
                if (seen && ::stat(newFolder.constData(), &after) == 0 && after.st_ino == before.st_ino)
                    ++numbersTaken;
            }
            // Without it the runs show nothing.
            EXPECT_GT(numbersTaken, 0) << "the new folder never took the removed one's number";
            Entries expected;
            Entries indexed;
            EXPECT_TRUE(indexEqualsVolume(*drive.db, mount, &indexed, &expected))
                << mismatch(indexed, expected);
            EXPECT_FALSE(drive.journalFailed);
        }
    }
}
