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
