/*
 * Checks the folder-walking search against a tree built fresh for each test: the fixture writes
 * empty files data/a.txt and data/sub/b.txt below a temporary folder and points the request's
 * include path at data. search() runs DirFileSearcher into a new FileSearchResults and turns each
 * row into a path relative to data. Tests change request fields or the set of served mount points
 * between calls and compare the rows in order.
 */
#include "engine/search/DirFileSearcher.h"

#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "platform/DirectoryReader.h"
#include "platform/Volume.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class DirFileSearcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        data = dir.path() + "/data";
        ASSERT_TRUE(QDir().mkpath(data + "/sub"));
        for (const QString& file : {data + "/a.txt", data + "/sub/b.txt"}) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // Each test starts from a request that covers data alone; tests that clear or pad
        // includePath do so themselves.
        request.includePath = QStringList{data};
    }

    // The rows of the store relative to `data`: folders first, each marked with a trailing "/".
    QStringList search(const QSet<QString>& served = {}) {
        FileSearchResults results;
        DirFileSearcher().search(request, results, served);
        QStringList rows;
        // mid(data.size() + 1) drops data and its separator, so data + "/sub/b.txt" becomes
        // "sub/b.txt".
        for (int row = 0; row < results.count(); ++row)
            rows << results.fullPath(row).mid(data.size() + 1) + (results.isDir(row) ? "/" : "");
        return rows;
    }

    QTemporaryDir dir;
    QString data;
    FileSearchRequest request;
};

} // namespace

TEST_F(DirFileSearcherTest, EmptyQueryListsEveryEntryUnderItsHoldingFolder) {
    EXPECT_EQ(search(), QStringList({"sub/", "a.txt", "sub/b.txt"}));
    request.includeSubfolders = false;
    // Without subfolders, sub is still listed but b.txt inside it is not read.
    EXPECT_EQ(search(), QStringList({"sub/", "a.txt"}));
    request.includeSubfolders = true;
    request.excludePath = QStringList{"sub"};
    EXPECT_EQ(search(), QStringList({"a.txt"}));
}

TEST_F(DirFileSearcherTest, NameQueryIsMatchedAgainstTheNameAlone) {
    request.includeName = "b.txt";
    EXPECT_EQ(search(), QStringList({"sub/b.txt"}));
    request.includeName = "data"; // in every path, in no name
    EXPECT_TRUE(search().isEmpty());
}

TEST_F(DirFileSearcherTest, FoldersOnServedDrivesAreNotWalked) {
    EXPECT_TRUE(search({platform::mountPointOf(data)}).isEmpty());
    // A served set naming no mount that holds data leaves all three rows.
    EXPECT_EQ(search({"/no/such/mount"}).size(), 3);
    // Empty include entries are passed over and give the same three rows as data alone.
    request.includePath = QStringList{"", data, ""};
    EXPECT_EQ(search().size(), 3);
    request.includePath.clear();
    EXPECT_TRUE(search().isEmpty());
}

TEST_F(DirFileSearcherTest, CancelledRequestAppendsNothingAndReturns) {
    request.canceled = true;
    EXPECT_TRUE(search().isEmpty());
}
