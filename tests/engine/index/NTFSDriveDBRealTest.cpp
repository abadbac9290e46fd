#include "engine/index/NTFSDriveDB.h"

#include "DriveDBTestUtils.h"
#include "engine/common/FileSearchException.h"
#include "engine/index/NTFSUtils.h"
#include "tests/platform/Ext4Image.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

bool touch(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Polls until `rows` is what the search gives (the monitor applies changes on its own thread).
bool eventually(NTFSDriveDB& db, const QString& query, const QStringList& rows) {
    for (int i = 0; i < 500; ++i) {
        if (searchRows(db, query) == rows)
            return true;
        QThread::msleep(10);
    }
    return false;
}

} // namespace

// Build the index of a real volume, follow changes through its journal, save, load and search.
TEST(NTFSDriveDBRealTest, IndexOfAnExt4ImageFollowsChangesAndSurvivesSaveAndLoad) {
    Ext4Image image;
    if (!image.mounted())
        GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << image.error().toStdString() << ")";
    const QString mount = image.mountPoint();
    ASSERT_TRUE(QDir(mount).mkpath(QStringLiteral("projects/alpha")));
    ASSERT_TRUE(touch(image.path(QStringLiteral("projects/alpha/notes.txt"))));
    ASSERT_TRUE(touch(image.path(QStringLiteral("projects/old.txt"))));
    ASSERT_TRUE(touch(image.path(QStringLiteral("top \u00e9t\u00e9.txt"))));

    QTemporaryDir data;
    IndexingSettings settings;
    settings.dbPath = data.path();
    std::unique_ptr<NTFSDriveDB> db;
    try {
        db = std::make_unique<NTFSDriveDB>(mount, nullptr, settings);
    } catch (const FileSearchException& e) {
        GTEST_SKIP() << "Skipped: the kernel refuses fanotify on the image: " << e.what();
    }
    db->loadOrCreate(nullptr);
    const QString p = mount + QLatin1Char('/');
    EXPECT_EQ(searchRows(*db, QStringLiteral("txt")),
              (QStringList{QStringLiteral("F ") + p + QStringLiteral("projects/alpha/notes.txt"),
                           QStringLiteral("F ") + p + QStringLiteral("projects/old.txt"),
                           QStringLiteral("F ") + p + QStringLiteral("top \u00e9t\u00e9.txt")}));
    EXPECT_EQ(searchRows(*db, QStringLiteral("alpha")),
              QStringList{QStringLiteral("D ") + p + QStringLiteral("projects/alpha")});

    // Changes reach the index through the journal.
    ASSERT_TRUE(touch(image.path(QStringLiteral("projects/alpha/fresh.txt"))));
    ASSERT_TRUE(QFile::rename(image.path(QStringLiteral("projects/old.txt")),
                              image.path(QStringLiteral("projects/alpha/moved.txt"))));
    ASSERT_TRUE(QFile::remove(image.path(QStringLiteral("projects/alpha/notes.txt"))));
    const QStringList afterChanges{QStringLiteral("F ") + p + QStringLiteral("projects/alpha/fresh.txt"),
                                   QStringLiteral("F ") + p + QStringLiteral("projects/alpha/moved.txt"),
                                   QStringLiteral("F ") + p + QStringLiteral("top \u00e9t\u00e9.txt")};
    EXPECT_TRUE(eventually(*db, QStringLiteral("txt"), afterChanges))
        << searchRows(*db, QStringLiteral("txt")).join(QLatin1Char('|')).toStdString();

    const std::uint32_t serial = NTFSUtils::volumeSerialNumber(mount);
    db->save(serial);
    db.reset();
    // Made while nothing watched the index: replayed from the saved USN.
    ASSERT_TRUE(touch(image.path(QStringLiteral("late.txt"))));

    db = std::make_unique<NTFSDriveDB>(mount, nullptr, settings);
    ASSERT_TRUE(db->load(nullptr));
    QStringList afterReplay = QStringList(afterChanges)
                              << QStringLiteral("F ") + p + QStringLiteral("late.txt");
    afterReplay.sort();
    EXPECT_TRUE(eventually(*db, QStringLiteral("txt"), afterReplay))
        << searchRows(*db, QStringLiteral("txt")).join(QLatin1Char('|')).toStdString();

    FileSearchRequest request;
    request.includePath = QStringList{mount + QStringLiteral("/projects")};
    request.includeSubfolders = false;
    EXPECT_EQ(searchRows(*db, request),
              QStringList{QStringLiteral("D ") + p + QStringLiteral("projects/alpha")});
}
