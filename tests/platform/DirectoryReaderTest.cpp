/*
 * Checks that DirectoryReader lists a folder's entries with their folder and link flags and skips
 * the dot entries, that it refuses a link when asked and reports why, and that mountPointOf picks
 * the deepest mount that holds a path. The tests use only temporary folders, plus /proc as a known
 * mount.
 */
#include "platform/DirectoryReader.h"
#include "platform/Volume.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

namespace {

// Holds both flags of an entry so that the whole kind can be compared in one check.
struct Kind {
    bool isDir;
    bool isLink;
    bool operator==(const Kind& other) const { return isDir == other.isDir && isLink == other.isLink; }
};

} // namespace

TEST(DirectoryReaderTest, ReportsEachEntryKindAndSkipsDotEntries) {
    QTemporaryDir dir;
    const QString root = dir.path();
    ASSERT_TRUE(QDir(root).mkdir("folder"));
    QFile file(root + "/file");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(root + "/folder", root + "/folder-link"));
    ASSERT_TRUE(QFile::link(root + "/file", root + "/file-link"));
    // A link to nothing counts as a link but not as a folder.
    ASSERT_TRUE(QFile::link(root + "/nowhere", root + "/broken-link"));

    platform::DirectoryReader reader;
    // With true the reader may follow a link, as the next test shows by refusing one with false.
    ASSERT_TRUE(reader.open(root, true));
    QMap<QString, Kind> kinds;
    platform::DirectoryReader::Entry entry;
    while (reader.next(entry)) {
        // The name ends at nameSize, so it holds no embedded NUL.
        ASSERT_EQ(int(qstrlen(entry.name)), entry.nameSize);
        kinds.insert(QString::fromUtf8(entry.name, entry.nameSize), {entry.isDir, entry.isLink});
    }
    const QMap<QString, Kind> expected = {
        {"folder", {true, false}},    {"file", {false, false}},       {"folder-link", {true, true}},
        {"file-link", {false, true}}, {"broken-link", {false, true}},
    };
    // Equal keys prove that "." and ".." never appear and that no entry is missed.
    EXPECT_EQ(kinds.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_TRUE(kinds.value(it.key()) == it.value()) << it.key().toStdString();
    EXPECT_FALSE(reader.next(entry)); // stays at the end
    EXPECT_FALSE(reader.failed());    // the end of a folder is no failure
}

TEST(DirectoryReaderTest, RefusesLinksWhenAskedAndNamesTheError) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_TRUE(QFile::link(dir.path() + "/folder", dir.path() + "/link"));
    platform::DirectoryReader reader;
    EXPECT_TRUE(reader.open(dir.path() + "/link", true));
    // A refused open leaves the reader closed and failed, even after an earlier open succeeded.
    EXPECT_FALSE(reader.open(dir.path() + "/link", false));
    EXPECT_FALSE(reader.isOpen());
    EXPECT_TRUE(reader.failed());
    EXPECT_FALSE(reader.errorText().isEmpty());
    EXPECT_FALSE(reader.open(dir.path() + "/missing", true));
    platform::DirectoryReader::Entry entry;
    EXPECT_FALSE(reader.next(entry));
}

TEST(DirectoryReaderTest, MountPointIsTheLongestMountAboveThePath) {
    EXPECT_EQ(platform::mountPointOf("/"), "/");
    EXPECT_EQ(platform::mountPointOf("/proc/self"), "/proc");
    EXPECT_EQ(platform::mountPointOf("/proc"), "/proc");
    EXPECT_EQ(platform::mountPointOf("/proc/../proc/1"), "/proc");
    // The match goes by whole path parts, so "/procx" is not under "/proc".
    EXPECT_NE(platform::mountPointOf("/procx"), "/proc");
}
