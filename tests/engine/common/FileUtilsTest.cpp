/*
 * Checks how FileUtils splits a table of Linux paths into name, folder and extension. Also checks
 * that it creates nested folders and removes a folder tree inside a temporary directory.
 */
#include "engine/common/FileUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(FileUtilsTest, SplitsPathsOnSlashOnly) {
    struct Case {
        const char* path;
        const char* fileName;
        const char* directoryName;
        const char* extension;
    };
    // The extension follows the last dot of the file name, so "archive.tar.gz" gives "gz" and
    // ".bashrc" gives "bashrc". A trailing slash gives an empty name, with the folder ending
    // before that slash. "/usr" gives an empty folder, so the root slash is not kept as a
    // directory.
    const Case cases[] = {
        {"/", "", "", ""},
        {"/usr", "usr", "", ""},
        {"/home/user/file.txt", "file.txt", "/home/user", "txt"},
        {"/home/dir.d/file", "file", "/home/dir.d", ""},
        {"/home/dir/archive.tar.gz", "archive.tar.gz", "/home/dir", "gz"},
        {"file.txt", "", "", ""}, // a bare name has no separator
        {"", "", "", ""},
        // A backslash is an ordinary name character on Linux.
        {"/data/a\\b.x/c", "c", "/data/a\\b.x", ""},
        {"/data/a\\b/c.txt", "c.txt", "/data/a\\b", "txt"},
        {"/data/back\\slash.md", "back\\slash.md", "/data", "md"},
        {"/home/.bashrc", ".bashrc", "/home", "bashrc"},
        {"/home/dir/", "", "/home/dir", ""},
    };
    // Each expectation streams the raw path, so a failure names the row it came from.
    for (const Case& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(FileUtils::fileName(path), QString::fromUtf8(c.fileName)) << c.path;
        EXPECT_EQ(FileUtils::directoryName(path), QString::fromUtf8(c.directoryName)) << c.path;
        EXPECT_EQ(FileUtils::fileExtension(path), QString::fromUtf8(c.extension)) << c.path;
    }
}

TEST(FileUtilsTest, MakesAndRemovesFolderTrees) {
    QTemporaryDir dir;
    const QString deep = dir.path() + QStringLiteral("/a/b/c");
    EXPECT_TRUE(FileUtils::makePath(deep));
    EXPECT_TRUE(QDir(deep).exists());
    EXPECT_TRUE(FileUtils::makePath(deep)); // an existing folder is fine
    QFile file(deep + QStringLiteral("/f.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The folder a still holds b/c and a file, so removal must be recursive for the check below to
    // pass.
    FileUtils::removeDirectory(dir.path() + QStringLiteral("/a"));
    EXPECT_FALSE(QDir(dir.path() + QStringLiteral("/a")).exists());
}
