#include "app/options/DatabaseFolder.h"
#include "app/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testfiles;

TEST(DatabaseFolderTest, ProblemNamesUnusablePaths) {
    QTemporaryDir dir;
    writeFile(dir.path() + "/file", "x");
    struct Row {
        QString path;
        bool usable;
    } rows[] = {
        {dir.path(), true},
        {dir.path() + "/not/yet/there", true},
        {"  " + dir.path() + "/ ", true},
        {"", false},
        {"   ", false},
        {"relative/db", false},
        {"./db", false},
        {"~/db", false},
        {dir.path() + "/file", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(DatabaseFolder::problem(row.path).isEmpty(), row.usable) << row.path.toStdString();
}

TEST(DatabaseFolderTest, SameFolderWrittenDifferently) {
    QTemporaryDir dir;
    const QString db = dir.path() + "/db";
    QDir().mkpath(db + "/sub");
    ASSERT_TRUE(QFile::link(db, dir.path() + "/link"));
    struct Row {
        QString other;
        bool same;
    } rows[] = {
        {db, true},
        {db + "/", true},
        {db + "//", true},
        {db + "/sub/..", true},
        {dir.path() + "/./db", true},
        {dir.path() + "/link", true},
        {dir.path() + "/link/", true},
        {dir.path() + "/DB", false},
        {db + "/sub", false},
        {dir.path() + "/db2", false},
        {"", false},
        {"db", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(DatabaseFolder::isSameFolder(db, row.other), row.same) << row.other.toStdString();
    // Folders that do not exist yet compare through their nearest existing parent.
    EXPECT_TRUE(DatabaseFolder::isSameFolder(dir.path() + "/link/new", db + "/new/"));
    EXPECT_TRUE(DatabaseFolder::isSameFolder("", "relative")) << "both name nothing";
}

TEST(DatabaseFolderTest, RemovesOnlyTheFilesTheIndexWrote) {
    QTemporaryDir dir;
    const QString db = dir.path() + "/old/DB";
    writeFile(db + "/1a2b3c", kDatabaseStart);
    writeFile(db + "/ffffffff", QByteArray("\xff\xff\xff\xff", 4) + "rest");
    writeFile(db + "/notes.txt", kDatabaseStart); // not a serial number
    writeFile(db + "/0a2b", kDatabaseStart);      // serials are written without leading zeros
    writeFile(db + "/ABCD", kDatabaseStart);      // nor in capitals
    writeFile(db + "/123456789", kDatabaseStart); // more than 32 bits
    writeFile(db + "/abcd", "user's own bytes");  // not a database file
    writeFile(dir.path() + "/elsewhere", kDatabaseStart);
    ASSERT_TRUE(QFile::link(dir.path() + "/elsewhere", db + "/beef"));

    EXPECT_EQ(DatabaseFolder::removeDatabaseFiles(dir.path() + "/old/"), 2);
    const QStringList left = QDir(db).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    EXPECT_EQ(left, QStringList({"0a2b", "123456789", "ABCD", "abcd", "beef", "notes.txt"}));
    EXPECT_TRUE(QFile::exists(dir.path() + "/elsewhere")) << "a link is neither removed nor followed";

    // With only database files, the folder goes too; nothing happens for unusable paths.
    writeFile(dir.path() + "/only/DB/77", kDatabaseStart);
    EXPECT_EQ(DatabaseFolder::removeDatabaseFiles(dir.path() + "/only"), 1);
    EXPECT_FALSE(QDir(dir.path() + "/only/DB").exists());
    EXPECT_EQ(DatabaseFolder::removeDatabaseFiles(""), 0);
    EXPECT_EQ(DatabaseFolder::removeDatabaseFiles("old"), 0);
}

// Regression: the files of drives that were gone for good piled up in DB (44 files, 122 MB). A
// file the index has not rewritten for the given number of days goes; newer files, files that
// are not the index's, and links stay.
TEST(DatabaseFolderTest, RemovesTheFilesOfDrivesNotSeenForLong) {
    QTemporaryDir dir;
    const QString db = dir.path() + "/DB";
    const QDateTime now = QDateTime::currentDateTime();
    struct Row {
        const char* name;
        QByteArray content;
        int daysOld;
        bool removed;
    };
    const Row rows[] = {
        {"1a2b3c", kDatabaseStart, 120, true},     {"ffffffff", QByteArray("\xff\xff\xff\xff", 4), 90, true},
        {"77", kDatabaseStart, 89, false},         // a drive seen lately
        {"abcd", "user's own bytes", 400, false},  // not a database file
        {"notes.txt", kDatabaseStart, 400, false}, // not named by a serial number
    };
    for (const Row& row : rows) {
        const QString file = db + "/" + row.name;
        writeFile(file, row.content);
        QFile handle(file);
        ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
        ASSERT_TRUE(handle.setFileTime(now.addDays(-row.daysOld), QFileDevice::FileModificationTime));
    }
    writeFile(dir.path() + "/elsewhere", kDatabaseStart);
    ASSERT_TRUE(QFile::link(dir.path() + "/elsewhere", db + "/beef"));

    const QStringList removed = DatabaseFolder::removeStaleDatabaseFiles(dir.path(), 90, now);
    EXPECT_EQ(removed, QStringList({"1a2b3c", "ffffffff"}));
    for (const Row& row : rows)
        EXPECT_EQ(QFile::exists(db + "/" + row.name), !row.removed) << row.name;
    EXPECT_TRUE(QFile::exists(db + "/beef"));
    EXPECT_TRUE(DatabaseFolder::removeStaleDatabaseFiles("relative", 90, now).isEmpty());
}
