#include "engine/index/NTFSDB.h"

#include "engine/index/NTFSDriveDB.h"
#include "engine/index/NTFSUtils.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "tests/platform/Ext4Image.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include <gtest/gtest.h>

namespace {

bool touch(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Runs the event loop (which delivers the mount watch's reports) until `done` holds.
bool eventually(const std::function<bool()>& done) {
    for (int i = 0; i < 500; ++i) {
        QCoreApplication::processEvents();
        if (done())
            return true;
        QThread::msleep(10);
    }
    return false;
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
    ASSERT_TRUE(eventually([&] { return !indexed(db, mount); })) << "the removal was not handled";
    EXPECT_TRUE(QFile::exists(NTFSDriveDB::dbFilePath(data.path(), serial))) << "a removed drive is saved";
    EXPECT_TRUE(found(db, QStringLiteral("notes")).isEmpty());

    ASSERT_TRUE(image.mount());
    ASSERT_TRUE(eventually([&] { return indexed(db, mount); })) << "the arrival was not handled";
    EXPECT_EQ(found(db, QStringLiteral("notes")), notes);
    EXPECT_EQ(db.indexingSettings().indexDrives, QList<std::uint32_t>{serial});
}
