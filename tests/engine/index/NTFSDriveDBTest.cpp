#include "engine/index/NTFSDriveDB.h"

#include "DriveDBTestUtils.h"
#include "engine/common/FileSearchCancelException.h"
#include "engine/common/FileSearchException.h"
#include "platform/ScriptableVolume.h"
#include "tests/helpers/WaitUntil.h"

#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <tuple>
#include <vector>

using platform::ScriptableVolume;

namespace {

const QString kDrive = QStringLiteral("/scripted/d");

// root 5
//   docs 10 / sub 11 / deep.txt 21
//   docs 10 / a.txt 20
//   top.txt 22
//   Ünïcode 12 / b.txt 23
class NTFSDriveDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_volume = ScriptableVolume::mount(kDrive);
        m_volume->createJournal(0x77, 0);
        m_volume->addFile(10, 5, QStringLiteral("docs"), true);
        m_volume->addFile(11, 10, QStringLiteral("sub"), true);
        m_volume->addFile(12, 5, QStringLiteral("\u00dcn\u00efcode"), true);
        m_volume->addFile(20, 10, QStringLiteral("a.txt"), false);
        m_volume->addFile(21, 11, QStringLiteral("deep.txt"), false);
        m_volume->addFile(22, 5, QStringLiteral("top.txt"), false);
        m_volume->addFile(23, 12, QStringLiteral("b.txt"), false);
    }
    void TearDown() override { ScriptableVolume::unmount(kDrive); }

    std::unique_ptr<NTFSDriveDB> filled(const IndexingSettings& settings = {}) {
        auto db = std::make_unique<NTFSDriveDB>(kDrive, nullptr, settings);
        db->create(nullptr);
        return db;
    }

    std::shared_ptr<ScriptableVolume> m_volume;
};

QString d(const QString& path) {
    return QStringLiteral("D /scripted/d/") + path;
}
QString f(const QString& path) {
    return QStringLiteral("F /scripted/d/") + path;
}

} // namespace

TEST_F(NTFSDriveDBTest, IncludeAndExcludeScopes) {
    const QStringList all{d("docs"),
                          d("docs/sub"),
                          d("\u00dcn\u00efcode"),
                          f("docs/a.txt"),
                          f("docs/sub/deep.txt"),
                          f("top.txt"),
                          f("\u00dcn\u00efcode/b.txt")};
    struct Case {
        const char* label;
        QStringList include;
        QStringList exclude;
        bool subfolders;
        QStringList expected;
    };
    const QString docs = kDrive + QStringLiteral("/docs");
    const Case cases[] = {
        {"no include folders: whole drive", {}, {}, true, all},
        {"root, no subfolders: direct children",
         {kDrive},
         {},
         false,
         {d("docs"), d("\u00dcn\u00efcode"), f("top.txt")}},
        {"root with subfolders: whole drive", {kDrive + QStringLiteral("/")}, {}, true, all},
        {"folder with subfolders: not itself",
         {docs},
         {},
         true,
         {d("docs/sub"), f("docs/a.txt"), f("docs/sub/deep.txt")}},
        {"folder without subfolders", {docs}, {}, false, {d("docs/sub"), f("docs/a.txt")}},
        {"other drive only", {QStringLiteral("/elsewhere/x")}, {}, true, {}},
        {"include names a file only", {kDrive + QStringLiteral("/top.txt")}, {}, true, {}},
        {"exclude folder with subfolders",
         {},
         {docs},
         true,
         {d("\u00dcn\u00efcode"), f("top.txt"), f("\u00dcn\u00efcode/b.txt")}},
        {"exclude folder without subfolders drops it and its children",
         {},
         {docs},
         false,
         {d("\u00dcn\u00efcode"), f("docs/sub/deep.txt"), f("top.txt"), f("\u00dcn\u00efcode/b.txt")}},
        {"exclude root", {}, {kDrive}, true, {}},
        {"exclude a file",
         {},
         {kDrive + QStringLiteral("/top.txt")},
         true,
         {d("docs"), d("docs/sub"), d("\u00dcn\u00efcode"), f("docs/a.txt"), f("docs/sub/deep.txt"),
          f("\u00dcn\u00efcode/b.txt")}},
        {"missing exclude path is skipped", {}, {kDrive + QStringLiteral("/gone")}, true, all},
    };
    auto db = filled();
    for (const Case& c : cases) {
        FileSearchRequest request;
        request.includePath = c.include;
        request.excludePath = c.exclude;
        request.includeSubfolders = c.subfolders;
        EXPECT_EQ(searchRows(*db, request), c.expected) << c.label;
    }
}

TEST_F(NTFSDriveDBTest, NameQuerySizeBoundAndExcludedNames) {
    auto db = filled();
    EXPECT_EQ(searchRows(*db, QStringLiteral("d")),
              (QStringList{d("docs"), d("\u00dcn\u00efcode"), f("docs/sub/deep.txt")}));

    FileSearchRequest sized;
    sized.minSize = 1;
    EXPECT_EQ(searchRows(*db, sized).filter(QStringLiteral("D ")), QStringList());
    EXPECT_EQ(searchRows(*db, sized).size(), 4);

    // Bare names hide entries of that name and everything beneath, ignoring case by Unicode rules;
    // an entry with "/" is a path.
    IndexingSettings settings;
    settings.excludePaths = QStringList{QStringLiteral("DOCS"), QStringLiteral("\u00fcN\u00cfCODE"),
                                        kDrive + QStringLiteral("/top.txt")};
    db->setIndexingSettings(settings);
    EXPECT_EQ(searchRows(*db), QStringList());
    settings.excludePaths = QStringList{QStringLiteral("sub")};
    db->setIndexingSettings(settings);
    EXPECT_EQ(searchRows(*db), (QStringList{d("docs"), d("\u00dcn\u00efcode"), f("docs/a.txt"), f("top.txt"),
                                            f("\u00dcn\u00efcode/b.txt")}));
}

TEST_F(NTFSDriveDBTest, ChangesOverwriteIgnoreAndSkipBrokenChains) {
    auto db = filled();
    db->addFile(22, 10, QStringLiteral("moved.txt"), false); // overwrite parent and name
    db->deleteFile(999, false);                              // absent: nothing
    db->addFile(50, 10, QString(), false);                   // empty name: ignored
    db->deleteFile(11, true);                                // deep.txt loses its parent
    db->addFile(30, 31, QStringLiteral("loopA"), true);      // a cycle of parents
    db->addFile(31, 30, QStringLiteral("loopB"), true);
    db->addFile(32, 30, QStringLiteral("inLoop.txt"), false);
    EXPECT_EQ(searchRows(*db, QStringLiteral(".txt")),
              (QStringList{f("docs/a.txt"), f("docs/moved.txt"), f("\u00dcn\u00efcode/b.txt")}));
    EXPECT_EQ(db->fileCount(), 5);
    EXPECT_EQ(db->folderCount(), 5);

    FileEntry rootChild{5, "x"};
    EXPECT_EQ(db->buildPath(rootChild), kDrive);
    EXPECT_TRUE(db->isInFolder(5, 21, FileEntry{10, "y"}));
    EXPECT_FALSE(db->isInFolder(10, 10, FileEntry{5, "docs"}));
    EXPECT_FALSE(db->isInFolder(10, 32, FileEntry{30, "inLoop.txt"}));
}

TEST_F(NTFSDriveDBTest, RootMountPointIsNotDoubled) {
    ScriptableVolume::unmount(kDrive);
    auto volume = ScriptableVolume::mount(QStringLiteral("/"));
    volume->createJournal(1, 0);
    volume->addFile(10, 5, QStringLiteral("usr"), true);
    volume->addFile(11, 10, QStringLiteral("bin"), true);
    NTFSDriveDB db(QStringLiteral("/"), nullptr, {});
    db.create(nullptr);
    EXPECT_EQ(searchRows(db, QStringLiteral("usr;bin")),
              (QStringList{QStringLiteral("D /usr"), QStringLiteral("D /usr/bin")}));
    ScriptableVolume::unmount(QStringLiteral("/"));
}

TEST_F(NTFSDriveDBTest, BadRequestAndCancellation) {
    auto db = filled();
    FileSearchResults results;
    EXPECT_THROW(db->search(nullptr, &results), FileSearchException);
    FileSearchRequest request;
    request.canceled = true;
    EXPECT_THROW(db->search(&request, &results), FileSearchCancelException);
    EXPECT_EQ(results.count(), 0);
    // The read lock was released on the way out.
    db->addFile(60, 5, QStringLiteral("after"), false);
    EXPECT_EQ(db->fileCount(), 5);
}

TEST_F(NTFSDriveDBTest, ConstructionFailsWithoutAVolume) {
    m_volume->setOpenFails(true);
    EXPECT_THROW(NTFSDriveDB(kDrive, nullptr, {}), FileSearchException);
}

// The enumeration is stored in runs of records: every record of a volume larger than one run
// lands whole, names longer than the file's cap and non-ASCII ones included, repeats shared.
TEST_F(NTFSDriveDBTest, LargeVolumeIsStoredWhole) {
    constexpr int Files = 9000;
    for (int i = 0; i < Files; ++i)
        m_volume->addFile(FRN(100 + i), i % 2 ? 10 : 11, QStringLiteral("f%1\u00e9").arg(i % 4500), false);
    const QString longName(2000, QLatin1Char('L'));
    m_volume->addFile(20000, 5, longName, false);
    auto pool = std::make_shared<StringPool>();
    NTFSDriveDB db(kDrive, pool, {});
    db.create(nullptr);
    EXPECT_EQ(db.folderCount(), 4);
    EXPECT_EQ(db.fileCount(), 4 + Files + 1);
    std::map<FRN, QString> names;
    db.forEachEntry(
        [&names](FRN frn, const FileEntry& entry, bool) { names[frn] = QString::fromUtf8(entry.name); });
    for (int i : {0, 4095, 4096, 4097, Files - 1})
        EXPECT_EQ(names[FRN(100 + i)], QStringLiteral("f%1\u00e9").arg(i % 4500)) << i;
    EXPECT_EQ(names[20000], longName);
    EXPECT_EQ(searchRows(db, QStringLiteral("f4499\u00e9")),
              QStringList({f(QStringLiteral("docs/f4499\u00e9")), f(QStringLiteral("docs/f4499\u00e9"))}));
    // The root, 3 folders, 4 files, 4500 distinct names and the long one.
    EXPECT_EQ(pool->count(), 1 + 3 + 4 + 4500 + 1);
}

// Regression: a name search held the drive's lock for its whole scan while every journal record
// waited for the exclusive lock, one record at a time, so searches run back to back kept the
// journal out for good (and its ring overflowed). Records now come in batches, and a scan lets a
// waiting batch in.
TEST_F(NTFSDriveDBTest, SearchesBackToBackDoNotHoldTheJournalUp) {
    constexpr int kEntries = 100000; // scans long enough to overlap one another
    for (int i = 0; i < kEntries; ++i)
        m_volume->addFile(1000 + std::uint64_t(i), 10, QStringLiteral("entry%1").arg(i), false);
    auto db = filled();
    const int before = db->fileCount();
    std::atomic<bool> stop{false};
    std::atomic<int> searches{0};
    std::vector<std::thread> searchers;
    for (int t = 0; t < 4; ++t) {
        searchers.emplace_back([&] {
            while (!stop) {
                FileSearchRequest request;
                request.includeName = QStringLiteral("nothing-has-this-name");
                FileSearchResults results;
                db->search(&request, &results);
                ++searches;
            }
        });
    }
    while (searches < 8)
        QThread::msleep(1);
    constexpr int kChanges = 20000;
    for (int i = 0; i < kChanges; ++i)
        m_volume->appendRecord(500000 + std::uint64_t(i), 10, QStringLiteral("new%1").arg(i),
                               USN_REASON_FILE_CREATE | USN_REASON_CLOSE);
    waitUntil([&] { return db->fileCount() >= before + kChanges; });
    const int searchesMeanwhile = searches;
    stop = true;
    for (std::thread& searcher : searchers)
        searcher.join();
    EXPECT_EQ(db->fileCount(), before + kChanges) << "the journal waited for the searches";
    EXPECT_GT(searchesMeanwhile, 8) << "the searches went on meanwhile";
}

// A file with several links is listed under each by the enumeration and followed link by link
// through the journal's records; an excluded path hides that one name, not the file's others.
TEST_F(NTFSDriveDBTest, FileOfSeveralNamesIsFoundUnderEachAndFollowedLinkByLink) {
    m_volume->addLink(20, 12, QStringLiteral("a-link.txt"));
    m_volume->addLink(20, 5, QStringLiteral("root-link.txt"));
    auto db = filled();
    EXPECT_EQ(searchRows(*db, QStringLiteral(".txt")),
              (QStringList{f("docs/a.txt"), f("docs/sub/deep.txt"), f("root-link.txt"), f("top.txt"),
                           f("\u00dcn\u00efcode/a-link.txt"), f("\u00dcn\u00efcode/b.txt")}));
    EXPECT_EQ(db->fileCount(), 6);

    FileSearchRequest excluding;
    excluding.includeName = QStringLiteral(".txt");
    excluding.excludePath = QStringList{kDrive + QStringLiteral("/root-link.txt")};
    EXPECT_EQ(searchRows(*db, excluding),
              (QStringList{f("docs/a.txt"), f("docs/sub/deep.txt"), f("top.txt"),
                           f("\u00dcn\u00efcode/a-link.txt"), f("\u00dcn\u00efcode/b.txt")}));

    // One link renamed (its old name first, not closed), one removed, one made; then the file goes.
    const auto records = [&](std::initializer_list<std::tuple<FRN, FRN, const char*, DWORD>> list) {
        for (const auto& [frn, parent, name, reason] : list)
            m_volume->appendRecord(frn, parent, QString::fromUtf8(name), reason);
    };
    const auto eventually = [&](const QStringList& expected) {
        return waitUntil([&] { return searchRows(*db, QStringLiteral("link")) == expected; });
    };
    records({{20, 12, "a-link.txt", USN_REASON_RENAME_OLD_NAME},
             {20, 11, "b-link.txt", USN_REASON_RENAME_NEW_NAME | USN_REASON_CLOSE}});
    EXPECT_TRUE(eventually({f("docs/sub/b-link.txt"), f("root-link.txt")}));
    records({{20, 5, "root-link.txt", USN_REASON_HARD_LINK_CHANGE | USN_REASON_CLOSE},
             {20, 10, "c-link.txt", USN_REASON_FILE_CREATE | USN_REASON_CLOSE}});
    EXPECT_TRUE(eventually({f("docs/c-link.txt"), f("docs/sub/b-link.txt")}));
    EXPECT_EQ(searchRows(*db, QStringLiteral("a.txt")), QStringList{f("docs/a.txt")});
    records({{20, 10, "a.txt", USN_REASON_FILE_DELETE | USN_REASON_CLOSE}});
    EXPECT_TRUE(eventually({}));
    EXPECT_TRUE(searchRows(*db, QStringLiteral("a.txt")).isEmpty());
}

// Regression: records made while the volume was read are replayed over what the reading saw, which
// mixes moments. Here the reading saw file 20 under "docs/a" alone; meanwhile file 30 was renamed
// over "docs/a" while 20 kept another name, 20 got a name "p" and lost that other one. Replayed,
// the rename met 20 with one name, not known as linked, and "docs/a" stayed on it beside 30 for
// good. Once the replay has passed the end of the reading, the names renames gave are checked
// against the volume.
TEST_F(NTFSDriveDBTest, NameRenamedOverWhileTheVolumeIsReadLeavesTheFileThatHadIt) {
    m_volume->holdCalls(FSCTL_ENUM_USN_DATA);
    m_volume->holdCalls(FSCTL_READ_USN_JOURNAL);
    auto db = std::make_unique<NTFSDriveDB>(kDrive, nullptr, IndexingSettings());
    std::thread reading([&] { db->create(nullptr); });
    ASSERT_TRUE(waitUntil([&] { return m_volume->heldCalls() != 0; })) << "the reading did not start";
    ASSERT_EQ(m_volume->heldCalls(), 1);
    m_volume->appendRecord(30, 11, QStringLiteral("tmp"), USN_REASON_RENAME_OLD_NAME);
    m_volume->appendRecord(30, 10, QStringLiteral("a.txt"), USN_REASON_RENAME_NEW_NAME | USN_REASON_CLOSE);
    m_volume->appendRecord(20, 11, QStringLiteral("p.txt"), USN_REASON_FILE_CREATE | USN_REASON_CLOSE);
    m_volume->appendRecord(20, 12, QStringLiteral("o.txt"), USN_REASON_HARD_LINK_CHANGE | USN_REASON_CLOSE);
    m_volume->releaseCalls(FSCTL_ENUM_USN_DATA);
    reading.join();
    // The volume as it is now: "docs/a.txt" is 30's, 20 is "docs/sub/p.txt".
    m_volume->addFile(30, 10, QStringLiteral("a.txt"), false);
    m_volume->addFile(20, 11, QStringLiteral("p.txt"), false);
    m_volume->releaseCalls(FSCTL_READ_USN_JOURNAL);
    // Meanwhile the drive set hands its settings over, as it does to every drive it has just
    // built: the check reads the excluded names on the monitor thread.
    IndexingSettings settings;
    settings.excludePaths = QStringList{QStringLiteral("node_modules")};
    const QStringList expected{f("docs/a.txt"), f("docs/sub/p.txt")};
    QStringList rows;
    waitUntil([&] {
        db->setIndexingSettings(settings);
        FileSearchRequest request;
        request.includeName = QStringLiteral("a.txt;p.txt");
        request.nameFormat = 1;
        rows = searchRows(*db, request);
        return rows == expected;
    });
    EXPECT_EQ(rows, expected);
}

// Regression: the names renames gave while the volume was read were looked up by the paths the
// index gave them once the replay was over, and a path that failed was taken for a name gone. Here
// the folder holding the renamed file moved on the volume before its record came: the file left
// the index for good. The name is looked up again once the folder's record is applied.
TEST_F(NTFSDriveDBTest, NameRenamedWhileTheVolumeIsReadStaysWhenItsFolderMovedBeforeTheCheck) {
    m_volume->holdCalls(FSCTL_ENUM_USN_DATA);
    m_volume->holdCalls(FSCTL_READ_USN_JOURNAL);
    auto db = std::make_unique<NTFSDriveDB>(kDrive, nullptr, IndexingSettings());
    std::thread reading([&] { db->create(nullptr); });
    ASSERT_TRUE(waitUntil([&] { return m_volume->heldCalls() != 0; })) << "the reading did not start";
    m_volume->appendRecord(21, 11, QStringLiteral("deep.txt"), USN_REASON_RENAME_OLD_NAME);
    m_volume->appendRecord(21, 11, QStringLiteral("r.txt"), USN_REASON_RENAME_NEW_NAME | USN_REASON_CLOSE);
    m_volume->releaseCalls(FSCTL_ENUM_USN_DATA);
    reading.join();
    // The volume now: "docs/sub" moved to "moved" (its record still to come), the file renamed.
    m_volume->addFile(11, 5, QStringLiteral("moved"), true);
    m_volume->addFile(21, 11, QStringLiteral("r.txt"), false);
    m_volume->releaseCalls(FSCTL_READ_USN_JOURNAL);
    ASSERT_TRUE(waitUntil(
        [&] { return searchRows(*db, QStringLiteral("r.txt")) == QStringList{f("docs/sub/r.txt")}; }));
    m_volume->appendRecord(11, 10, QStringLiteral("sub"), USN_REASON_RENAME_OLD_NAME,
                           FILE_ATTRIBUTE_DIRECTORY);
    m_volume->appendRecord(11, 5, QStringLiteral("moved"), USN_REASON_RENAME_NEW_NAME | USN_REASON_CLOSE,
                           FILE_ATTRIBUTE_DIRECTORY);
    // Two later records, each indexed after the batches before it were checked.
    for (const char* mark : {"mark1", "mark2"}) {
        m_volume->addFile(40, 5, QLatin1String(mark), false);
        m_volume->appendRecord(40, 5, QLatin1String(mark), USN_REASON_FILE_CREATE | USN_REASON_CLOSE);
        ASSERT_TRUE(waitUntil(
            [&] { return searchRows(*db, QLatin1String(mark)) == QStringList{f(QLatin1String(mark))}; }));
    }
    EXPECT_EQ(searchRows(*db, QStringLiteral("r.txt")), QStringList{f("moved/r.txt")});
}
