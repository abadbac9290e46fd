/*
 * Checks DirWalker, which yields every entry below its start folders as a full path, one per
 * next() or advance() call, with an empty path from next() at the end. Excludes are tested both on
 * real walks and directly through isExcluded(): absolute ones match a path prefix on component
 * boundaries, bare ones match whole components anywhere, always in exact case. Further tests cover
 * breadth-first order, links listed but not followed, unreadable or vanished folders, separator
 * handling at "/" and trailing slashes, and trees too wide or too deep for a path.
 */
#include "engine/search/DirWalker.h"

#include "tests/helpers/DeepTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cstring>

namespace {

// Creates the files and folders (names ending in "/") below `root`.
void makeTree(const QString& root, const QStringList& entries) {
    // Files get their parent folders made first, so "sub/deep/c.txt" creates sub and sub/deep;
    // each file is left empty.
    for (const QString& entry : entries) {
        const QString path = root + QLatin1Char('/') + entry;
        if (entry.endsWith(QLatin1Char('/'))) {
            ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
        } else {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        }
    }
}

// Every entry of the walk, relative to `root`, folders marked with a trailing "/".
QStringList walk(DirWalker& walker, const QString& root) {
    QStringList entries;
    for (QString path = walker.next(); !path.isEmpty(); path = walker.next()) {
        // After each step, dirPath() and fileName() must rebuild exactly the path next() returned.
        EXPECT_EQ(walker.dirPath() + QLatin1Char('/') + walker.fileName(), path);
        entries << path.mid(root.size() + 1) + (walker.isDir() ? QStringLiteral("/") : QString());
    }
    return entries;
}

QSet<QString> toSet(const QStringList& list) {
    // Sets ignore the order of siblings, which these tests do not fix.
    return QSet<QString>(list.begin(), list.end());
}

class DirWalkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
    }
    QStringList walkRoot(const QStringList& excludes, bool recursive = true) {
        // The walker starts from root alone; root itself never appears in the list.
        DirWalker walker({root}, excludes, recursive);
        return walk(walker, root);
    }

    QTemporaryDir dir;
    QString root;
};

} // namespace

TEST_F(DirWalkerTest, WalksBreadthFirstAndReturnsSubfoldersButNotTheGivenFolder) {
    makeTree(root, {"a.txt", "sub/b.txt", "sub/deep/c.txt", "sub2/d.txt", "sub2/deep2/"});
    const QStringList entries = walkRoot({});
    EXPECT_EQ(toSet(entries), toSet({"a.txt", "sub/", "sub2/", "sub/b.txt", "sub/deep/", "sub/deep/c.txt",
                                     "sub2/d.txt", "sub2/deep2/"}));
    // The size check catches duplicates the sets hide. In the loop, slashes minus the folder mark
    // give the depth of the entry's parent: "sub/", "a.txt" give 0, "sub/deep/" and "sub/b.txt"
    // give 1.
    EXPECT_EQ(entries.size(), 8);
    // Breadth first: no entry comes before one that lies less deep.
    for (int i = 1; i < entries.size(); ++i)
        EXPECT_LE(entries[i - 1].count('/') - entries[i - 1].endsWith('/'),
                  entries[i].count('/') - entries[i].endsWith('/'))
            << entries.join(' ').toStdString();
}

TEST_F(DirWalkerTest, WithoutSubfoldersListsSubfoldersButNeitherWalksNorExcludesThem) {
    makeTree(root, {"a.txt", "sub/b.txt"});
    EXPECT_EQ(toSet(walkRoot({}, false)), toSet({"a.txt", "sub/"}));
    // The exclude "sub" matches, yet sub is still listed when it would not be walked.
    EXPECT_EQ(toSet(walkRoot({"sub"}, false)), toSet({"a.txt", "sub/"}));
}

TEST_F(DirWalkerTest, ExcludedFolderIsNeitherListedNorWalked) {
    makeTree(root, {"a.txt", "sub/b.txt", "other/c.txt"});
    EXPECT_EQ(toSet(walkRoot({"sub"})), toSet({"a.txt", "other/", "other/c.txt"}));
    // A bare name and an absolute path both drop sub together with its content.
    EXPECT_EQ(toSet(walkRoot({root + "/sub"})), toSet({"a.txt", "other/", "other/c.txt"}));
}

TEST_F(DirWalkerTest, ExcludeThatNamesTheGivenFolderReadsNothing) {
    makeTree(root, {"a.txt"});
    // An exclude equal to the start folder, as a full path or as its last name, leaves nothing to
    // read.
    EXPECT_TRUE(walkRoot({root}).isEmpty());
    EXPECT_TRUE(walkRoot({QFileInfo(root).fileName()}).isEmpty());
}

// The old test was a case-insensitive substring anywhere: "/a/tmp" also dropped "/a/tmp2".
TEST_F(DirWalkerTest, ExcludeFolderDoesNotDropSiblingThatSharesItsPrefix) {
    makeTree(root, {"tmp/x", "tmp2/y"});
    EXPECT_EQ(toSet(walkRoot({root + "/tmp"})), toSet({"tmp2/", "tmp2/y"}));
    // A trailing slash on the exclude changes nothing.
    EXPECT_EQ(toSet(walkRoot({root + "/tmp/"})), toSet({"tmp2/", "tmp2/y"}));

    // No start folders: the walker only answers isExcluded(). An absolute exclude is anchored at
    // the start, so "/b/a/tmp" and the parent "/a" stay in.
    const DirWalker walker({}, {"/a/tmp"}, true);
    struct Row {
        const char* path;
        bool excluded;
    };
    for (const Row& row : {Row{"/a/tmp", true}, Row{"/a/tmp/x", true}, Row{"/a/tmp2", false},
                           Row{"/a/tmp2/x", false}, Row{"/b/a/tmp", false}, Row{"/a", false}})
        EXPECT_EQ(walker.isExcluded(row.path), row.excluded) << row.path;
}

// The old test also dropped "cabinet" for the exclude "bin".
TEST_F(DirWalkerTest, ExcludeNameMatchesWholePathComponentsOnly) {
    makeTree(root, {"bin/x", "cabinet/y", "bins/z"});
    EXPECT_EQ(toSet(walkRoot({"bin"})), toSet({"cabinet/", "cabinet/y", "bins/", "bins/z"}));

    // Bare excludes match a run of whole components anywhere, "a/b" in "/x/a/b/c" but not in
    // "/x/aa/b" or "/x/a/bc"; a relative "bin" matches too.
    const DirWalker walker({}, {"bin", "a/b"}, true);
    struct Row {
        const char* path;
        bool excluded;
    };
    for (const Row& row : {Row{"/usr/bin", true}, Row{"/bin/x", true}, Row{"bin", true},
                           Row{"/cabinet", false}, Row{"/binx", false}, Row{"/x/a/b", true},
                           Row{"/x/a/b/c", true}, Row{"/x/aa/b", false}, Row{"/x/a/bc", false}})
        EXPECT_EQ(walker.isExcluded(row.path), row.excluded) << row.path;
}

TEST_F(DirWalkerTest, EmptyExcludeEntryExcludesNothing) {
    makeTree(root, {"a.txt", "sub/b.txt"});
    // Empty exclude entries are ignored rather than matching every path.
    EXPECT_EQ(toSet(walkRoot({"", ""})), toSet({"a.txt", "sub/", "sub/b.txt"}));
    const DirWalker walker({}, {""}, true);
    for (const char* path : {"/x", "x", "/", ""})
        EXPECT_FALSE(walker.isExcluded(path)) << path;
}

// Linux file systems tell "Sub" from "sub", so excludes do too.
TEST_F(DirWalkerTest, ExcludeComparesInExactCase) {
    makeTree(root, {"Sub/a", "sub/b"});
    // "SUB" names neither folder, so both stay; "Sub" drops only its own.
    EXPECT_EQ(toSet(walkRoot({"SUB"})), toSet({"Sub/", "Sub/a", "sub/", "sub/b"}));
    EXPECT_EQ(toSet(walkRoot({"Sub"})), toSet({"sub/", "sub/b"}));
}

// A link back up the tree used to be walked like a folder, without end.
TEST_F(DirWalkerTest, SymbolicLinkToFolderIsListedButNeverFollowed) {
    makeTree(root, {"sub/a.txt"});
    // sub/loop points back at root, so following it would repeat the tree.
    ASSERT_TRUE(QFile::link(root, root + "/sub/loop"));
    ASSERT_TRUE(QFile::link(root + "/sub", root + "/sub-link"));
    // Links show as folders but nothing below them is listed.
    EXPECT_EQ(toSet(walkRoot({})), toSet({"sub/", "sub-link/", "sub/a.txt", "sub/loop/"}));
}

TEST_F(DirWalkerTest, GivenFolderThatIsALinkIsRead) {
    makeTree(root, {"real/a.txt"});
    ASSERT_TRUE(QFile::link(root + "/real", root + "/link"));
    // A start folder given as a link is read through the link, and entries keep the link's path.
    DirWalker walker({root + "/link"}, {}, true);
    EXPECT_EQ(walker.next(), root + "/link/a.txt");
    EXPECT_TRUE(walker.next().isEmpty());
}

// An unreadable folder used to end the walk with an error; it is passed over with a log line.
TEST_F(DirWalkerTest, UnreadableFolderIsSkippedAndTheWalkGoesOn) {
    makeTree(root, {"a/x", "b/y"});
    // The missing start folder is passed over and root is still walked.
    DirWalker walker({root + "/missing", root}, {}, true);
    QStringList entries;
    for (QString path = walker.next(); !path.isEmpty(); path = walker.next()) {
        entries << path.mid(root.size() + 1);
        if (path == root + "/a") { // queued, then gone before it is read
            ASSERT_TRUE(QDir(path).removeRecursively());
        }
    }
    // "b" may come before "a" and be read, or after it; "a/x" can never be read.
    EXPECT_TRUE(entries.contains("a"));
    EXPECT_TRUE(entries.contains("b/y"));
    EXPECT_FALSE(entries.contains("a/x"));
}

TEST_F(DirWalkerTest, RootAndTrailingSlashGiveSinglePathSeparators) {
    makeTree(root, {"a.txt"});
    // The trailing slash on the start folder is not doubled in entries, and dirPath() comes back
    // without it.
    DirWalker walker({root + "/"}, {}, true);
    EXPECT_EQ(walker.next(), root + "/a.txt");
    EXPECT_EQ(walker.dirPath(), root);

    // Entries of "/" read "/name", never "//name"; no recursion keeps this short.
    DirWalker rootWalker({"/"}, {}, false);
    const QString first = rootWalker.next();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first, "/" + rootWalker.fileName());
    EXPECT_EQ(rootWalker.dirPath(), "/");
}

TEST_F(DirWalkerTest, ThousandsOfEmptyFoldersWalkWithoutNesting) {
    constexpr int siblings = 2000;
    for (int i = 0; i < siblings; ++i)
        ASSERT_TRUE(QDir(root).mkdir(QString::number(i)));
    QString deep = root;
    for (int i = 0; i < 200; ++i)
        deep += "/d";
    ASSERT_TRUE(QDir().mkpath(deep));
    DirWalker walker({root}, {}, true);
    int count = 0;
    // advance() is true once per entry: 2000 empty siblings plus the 200 nested "d" folders.
    while (walker.advance())
        ++count;
    EXPECT_EQ(count, siblings + 200);
}

// Regression: each folder was opened by its whole path, so everything deeper than PATH_MAX bytes
// (below about 2,030 levels of one-letter names) was missed.
TEST_F(DirWalkerTest, TreeDeeperThanAPathCanNameIsWalkedToItsBottom) {
    constexpr int kDepth = 5000;
    const QString top = root + QStringLiteral("/deep");
    ASSERT_TRUE(QDir().mkpath(top));
    const DeepTree tree(top, kDepth, "d", "bottom.txt");
    // The deep tree may not be buildable here; the test then skips rather than fails.
    if (!tree.made())
        GTEST_SKIP() << "Skipped: cannot mount a tmpfs for the deep tree here";
    DirWalker walker({top}, {}, true);
    int folders = 0;
    QString bottom;
    while (walker.advance()) {
        if (walker.isDir())
            ++folders;
        else
            bottom = walker.currentPath();
    }
    // Every level of the chain is one folder "d", so the count equals kDepth.
    EXPECT_EQ(folders, kDepth);
    // Each level adds "/d", two characters, so 5000 levels add 10000 and "/bottom.txt" 11 more:
    // currentPath() returns the whole path even when it is far longer than a path can be to open.
    EXPECT_EQ(bottom.size(), top.size() + 2 * kDepth + int(std::strlen("/bottom.txt")));
    EXPECT_TRUE(bottom.endsWith(QStringLiteral("/d/bottom.txt")));
}
