/*
 * Checks that FileDetails, built from a path and a match count, takes the name and parent folder
 * from the path and the kind, size and times from the file system. It also covers how the folder
 * part is cut from unusual paths, and what a missing file or a default-built value holds.
 */
#include "engine/search/FileDetails.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(FileDetailsTest, ReadsTheFactsOfFilesAndFolders) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("notes.txt");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("12345");
    }
    // The file holds the five bytes just written, so size is 5; the second argument comes back
    // unchanged as matchCount.
    const FileDetails details(file, 7);
    EXPECT_EQ(details.fileName, QStringLiteral("notes.txt"));
    EXPECT_EQ(details.dirPath, dir.path());
    EXPECT_FALSE(details.isDir);
    EXPECT_EQ(details.size, 5);
    EXPECT_TRUE(details.lastModified.isValid());
    EXPECT_TRUE(details.created.isValid());
    EXPECT_EQ(details.matchCount, 7);

    const FileDetails folder(dir.path(), 0);
    EXPECT_TRUE(folder.isDir);
}

TEST(FileDetailsTest, FolderPartOfUnusualPaths) {
    const struct {
        QString path;
        QString dirPath;
    } cases[] = {
        {"/gone/away.txt", "/gone"},
        {"/usr", "/"},           // an entry of the root keeps the root as its folder
        {"plain", "plain"},      // no "/": taken whole
        {"/a\\b/c\\d", "/a\\b"}, // "\" is an ordinary character
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileDetails(c.path, 0).dirPath, c.dirPath) << c.path.toStdString();

    // A path that names no file still builds a value: size 0 and invalid times, with no error
    // raised.
    const FileDetails gone("/no/such/file", 0);
    EXPECT_EQ(gone.size, 0);
    EXPECT_FALSE(gone.lastModified.isValid());
    EXPECT_FALSE(gone.created.isValid());

    const FileDetails empty;
    EXPECT_TRUE(empty.fileName.isEmpty());
    EXPECT_EQ(empty.size, 0);
    EXPECT_FALSE(empty.lastRead.isValid());
}
