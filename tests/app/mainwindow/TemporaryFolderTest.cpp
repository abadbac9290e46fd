#include "platform/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString expectedFolder(const QString& parent) {
    return parent + QStringLiteral("/Quillonbeck-") + QString::number(::geteuid());
}

mode_t modeOf(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
}

} // namespace

// The folder converted documents go to: made private when missing, narrowed when it is ours with
// wider rights, and refused when another user could swap what is converted into it.
TEST(TemporaryFolder, IsMadePrivateAndRefusedWhenUnsafe) {
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    const QString folder = expectedFolder(parent.path());
    QString error;

    EXPECT_EQ(platform::UserFolders::temporaryFolder(parent.path(), &error), folder) << qPrintable(error);
    EXPECT_EQ(modeOf(folder), mode_t(0700));

    ::chmod(QFile::encodeName(folder).constData(), 0777);
    EXPECT_EQ(platform::UserFolders::temporaryFolder(parent.path(), &error), folder);
    EXPECT_EQ(modeOf(folder), mode_t(0700)) << "our own folder is narrowed";
    QDir(folder).removeRecursively();

    // A link planted by someone else to a folder of their choosing.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder));
    error.clear();
    EXPECT_TRUE(platform::UserFolders::temporaryFolder(parent.path(), &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("symbolic link"))) << qPrintable(error);
    QFile::remove(folder);

    // A file in its place.
    QFile file(folder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(platform::UserFolders::temporaryFolder(parent.path(), &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("not a folder"))) << qPrintable(error);
    QFile::remove(folder);

    // A folder that belongs to another user.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the folder to another user";
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
    error.clear();
    EXPECT_TRUE(platform::UserFolders::temporaryFolder(parent.path(), &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("another user"))) << qPrintable(error);
}
