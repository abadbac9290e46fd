#include "engine/index/NTFSDriveDB.h"

#include "RealDriveTestUtils.h"
#include "engine/index/NTFSUtils.h"
#include "tests/platform/Ext4Image.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
    std::string why;
    std::unique_ptr<NTFSDriveDB> db = openDrive(mount, data.path(), &why);
    if (!db)
        GTEST_SKIP() << why;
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

    db = openDrive(mount, data.path(), &why);
    ASSERT_TRUE(db && db->load(nullptr));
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

// Regression: the folder another volume is mounted on was missing from the index of the volume
// that holds it. It is a folder of that volume; what is mounted on it is not.
TEST(NTFSDriveDBRealTest, FolderAVolumeIsMountedOnIsIndexedAsAFolder) {
    Ext4Image outer;
    if (!outer.mounted())
        GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << outer.error().toStdString() << ")";
    ASSERT_TRUE(QDir(outer.mountPoint()).mkpath(QStringLiteral("media/inner")));
    Ext4Image inner(32 * 1024 * 1024, {}, outer.path(QStringLiteral("media/inner")));
    ASSERT_TRUE(inner.mounted()) << inner.error().toStdString();
    ASSERT_TRUE(touch(inner.path(QStringLiteral("inside.txt"))));

    QTemporaryDir data;
    std::string why;
    std::unique_ptr<NTFSDriveDB> db = openDrive(outer.mountPoint(), data.path(), &why);
    if (!db)
        GTEST_SKIP() << why;
    db->loadOrCreate(nullptr);
    EXPECT_EQ(searchRows(*db, QStringLiteral("inner")),
              QStringList{QStringLiteral("D ") + outer.path(QStringLiteral("media/inner"))});
    EXPECT_TRUE(searchRows(*db, QStringLiteral("inside")).isEmpty());
}

// Regression: changes made while the index was first built lost whole subtrees: a folder moved
// after its parent was read was skipped with everything below it, and the journal gave back only
// its own entry (seen: thousands of entries never indexed, hundreds without a parent, under 4
// writers). After the build and the replay of the journal, the index equals a walk of the volume.
TEST(NTFSDriveDBRealTest, IndexBuiltWhileFoldersMoveEqualsTheVolumeAfterTheReplay) {
    Ext4Image image(256 * 1024 * 1024, {QStringLiteral("-N"), QStringLiteral("131072")});
    if (!image.mounted())
        GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << image.error().toStdString() << ")";
    const QString mount = image.mountPoint();
    constexpr int kTops = 100;
    constexpr int kSubs = 40;
    constexpr int kFiles = 10;
    for (int t = 0; t < kTops; ++t) {
        for (int s = 0; s < kSubs; ++s) {
            const QString folder = QStringLiteral("%1/t%2/s%3").arg(mount).arg(t).arg(s);
            ASSERT_TRUE(QDir().mkpath(folder));
            for (int f = 0; f < kFiles; ++f)
                ASSERT_TRUE(touch(QStringLiteral("%1/f%2").arg(folder).arg(f)));
        }
    }
    QTemporaryDir data;
    std::string why;
    std::unique_ptr<NTFSDriveDB> db = openDrive(mount, data.path(), &why);
    if (!db)
        GTEST_SKIP() << why;

    // Four writers move their folders from one top folder to another (taking everything below
    // along), and make and remove files, while the volume is first read.
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
        writers.emplace_back([&, w] {
            unsigned seed = 1234u + unsigned(w);
            for (int round = 0; !stop; ++round) {
                seed = seed * 1103515245u + 12345u;
                const int t = int((seed >> 8) % kTops);
                const int s = w + 4 * int((seed >> 16) % (kSubs / 4));
                // Fails harmlessly when that folder moved away before.
                QFile::rename(QStringLiteral("%1/t%2/s%3").arg(mount).arg(t).arg(s),
                              QStringLiteral("%1/t%2/s%3-%4-%5")
                                  .arg(mount)
                                  .arg((t + 1) % kTops)
                                  .arg(s)
                                  .arg(w)
                                  .arg(round));
                const QString file = QStringLiteral("%1/t%2/new-%3-%4").arg(mount).arg(t).arg(w).arg(round);
                touch(file);
                if (round % 3 == 0)
                    QFile::remove(file);
            }
        });
    }
    std::thread stopper([&] {
        QThread::msleep(60);
        stop = true;
    });
    db->create(nullptr);
    stopper.join();
    for (std::thread& writer : writers)
        writer.join();

    Entries expected;
    Entries indexed;
    indexEqualsVolume(*db, mount, &indexed, &expected);
    EXPECT_EQ(indexed.size(), expected.size());
    EXPECT_TRUE(indexed == expected) << mismatch(indexed, expected);
}

// Regression: a file replaced by a rename (how editors, package managers and git save) stayed in
// the index beside the new one, since the kernel reports no removal of the replaced name; a
// folder renamed over an empty one too. A file with several hard links was found under one name
// only, and a file renamed over one of those names left that name on the linked file.
TEST(NTFSDriveDBRealTest, ReplacedFilesGoAndLinkedFilesAreFoundUnderEveryName) {
    Ext4Image image;
    if (!image.mounted())
        GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << image.error().toStdString() << ")";
    const QString mount = image.mountPoint();
    QTemporaryDir data;
    std::string why;
    std::unique_ptr<NTFSDriveDB> db = openDrive(mount, data.path(), &why);
    if (!db)
        GTEST_SKIP() << why;
    db->create(nullptr);
    const QString p = mount + QLatin1Char('/');
    const auto path = [&](const char* relative) { return image.path(QLatin1String(relative)); };
    const auto link = [&](const char* from, const char* to) {
        return ::link(QFile::encodeName(path(from)).constData(), QFile::encodeName(path(to)).constData()) ==
               0;
    };
    // Over whatever the new name named.
    const auto renameOver = [&](const char* from, const char* to) {
        return ::rename(QFile::encodeName(path(from)).constData(), QFile::encodeName(path(to)).constData()) ==
               0;
    };
    struct Step {
        const char* label;
        std::function<bool()> change;
        const char* query;
        QStringList expected;
    };
    const std::vector<Step> steps = {
        {"a file", [&] { return touch(path("doc.txt")); }, "doc", {"F " + p + "doc.txt"}},
        {"saved through a temporary file renamed over it",
         [&] { return touch(path("doc.txt.tmp")) && renameOver("doc.txt.tmp", "doc.txt"); },
         "doc",
         {"F " + p + "doc.txt"}},
        {"a folder renamed over an empty one",
         [&] {
             return QDir(mount).mkpath(QStringLiteral("target")) &&
                    QDir(mount).mkpath(QStringLiteral("src")) && touch(path("src/inner.dat")) &&
                    renameOver("src", "target");
         },
         "target;inner.dat;src",
         {"D " + p + "target", "F " + p + "target/inner.dat"}},
        {"a file and a second link beside it",
         [&] { return touch(path("one")) && link("one", "two"); },
         "one;two",
         {"F " + p + "one", "F " + p + "two"}},
        {"the first name removed", [&] { return QFile::remove(path("one")); }, "one;two", {"F " + p + "two"}},
        {"a third link in another folder, a fourth beside it",
         [&] {
             return QDir(mount).mkpath(QStringLiteral("x")) && link("two", "x/three") &&
                    link("two", "x/four");
         },
         "two;three;four",
         {"F " + p + "two", "F " + p + "x/four", "F " + p + "x/three"}},
        {"one link renamed",
         [&] { return renameOver("x/three", "x/five"); },
         "two;three;four;five",
         {"F " + p + "two", "F " + p + "x/five", "F " + p + "x/four"}},
        {"another file renamed over one of its names",
         [&] { return touch(path("other")) && renameOver("other", "x/four"); },
         "two;four;five;other",
         {"F " + p + "two", "F " + p + "x/five", "F " + p + "x/four"}},
        {"the linked file's other names removed: the new file keeps its name",
         [&] { return QFile::remove(path("two")) && QFile::remove(path("x/five")); },
         "two;four;five",
         {"F " + p + "x/four"}},
        {"the last name removed", [&] { return QFile::remove(path("x/four")); }, "two;four;five", {}},
    };
    // Records arrive in order: once a rename made after a change is indexed, so is the change.
    // (A rename: a new file could take the number of one just replaced.)
    QString mark = QStringLiteral("mark0");
    ASSERT_TRUE(touch(image.path(mark)));
    int marker = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        ASSERT_TRUE(step.change());
        const QString next = QStringLiteral("mark%1").arg(++marker);
        ASSERT_TRUE(QFile::rename(image.path(mark), image.path(next)));
        mark = next;
        ASSERT_TRUE(eventually(*db, mark, {QStringLiteral("F ") + p + mark}));
        FileSearchRequest request;
        request.includeName = QLatin1String(step.query);
        request.nameFormat = 1; // whole words; ";" between alternatives
        EXPECT_EQ(searchRows(*db, request), step.expected);
    }
}

namespace {

// Mixed changes of files with hard links, as a user's tools make them: new files, new links to
// files there are, links removed, renames, renames over names that exist (a file of several names
// among them), over a namespace small enough that the writers meet on the same names and files.
void writeMixedChanges(const QString& mount, int writer, int changes, int writers) {
    constexpr int kFolders = 8;
    constexpr int kNames = 60;
    constexpr WriterChange kChanges[] = {WriterChange::MakeFile, WriterChange::MakeFile,
                                         WriterChange::Link,     WriterChange::Unlink,
                                         WriterChange::Rename,   WriterChange::Rename};
    WriterRandom random(0x9E3779B9u * std::uint32_t(writer + 1));
    const QByteArray root = QFile::encodeName(mount);
    const auto randomPath = [&] {
        const std::uint32_t r = random.next();
        // A few names that are no UTF-8 among them.
        return root + "/d" + QByteArray::number(r % kFolders) + "/n" + QByteArray::number((r >> 8) % kNames) +
               ((r >> 20) % 7 == 0 ? QByteArray("\xff") : QByteArray());
    };
    for (int i = 0; i < changes / writers; ++i) {
        const QByteArray a = randomPath();
        const QByteArray b = randomPath();
        makeChange(kChanges[random.next() % std::size(kChanges)], a, b);
    }
}

int stressChanges() {
    // QB_STRESS_CHANGES sets the count, as for the long form (100000); CI runs a few thousand.
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("QB_STRESS_CHANGES", &ok);
    return ok && count > 0 ? count : 3000;
}

} // namespace

// Regression: the index kept one name per file, so of a file with several hard links only one
// name was found (which one changed from run to run); a link removed or renamed could leave a
// name the disk no longer holds, and a file renamed over one name of a linked file left that name
// on the linked file. After mixed changes with hard links, by one writer and by four, while the
// index runs and while the volume is first read, the index holds exactly the names of the disk.
TEST(NTFSDriveDBRealTest, IndexEqualsTheVolumeAfterMixedChangesWithHardLinks) {
    struct Run {
        const char* label;
        int writers;
        bool duringFirstRead;
    };
    const int changes = stressChanges();
    for (const Run& run : {Run{"one writer", 1, false}, Run{"four writers", 4, false},
                           Run{"four writers during the first read", 4, true}}) {
        SCOPED_TRACE(run.label);
        Ext4Image image(64 * 1024 * 1024, {QStringLiteral("-N"), QStringLiteral("65536")});
        if (!image.mounted())
            GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << image.error().toStdString()
                         << ")";
        const QString mount = image.mountPoint();
        for (int f = 0; f < 8; ++f)
            ASSERT_TRUE(QDir(mount).mkpath(QStringLiteral("d%1").arg(f)));
        // Files with names in several folders before the index is made.
        for (int f = 0; f < 8; ++f) {
            ASSERT_TRUE(touch(image.path(QStringLiteral("d%1/n%2").arg(f).arg(f))));
            ASSERT_EQ(
                ::link(QFile::encodeName(image.path(QStringLiteral("d%1/n%2").arg(f).arg(f))).constData(),
                       QFile::encodeName(image.path(QStringLiteral("d%1/n%2").arg((f + 1) % 8).arg(f + 30)))
                           .constData()),
                0);
        }
        QTemporaryDir data;
        std::string why;
        std::unique_ptr<NTFSDriveDB> db = openDrive(mount, data.path(), &why);
        if (!db)
            GTEST_SKIP() << why;
        if (!run.duringFirstRead)
            db->create(nullptr);
        std::vector<std::thread> writers;
        for (int w = 0; w < run.writers; ++w)
            writers.emplace_back([&, w] { writeMixedChanges(mount, w, changes, run.writers); });
        if (run.duringFirstRead)
            db->create(nullptr);
        for (std::thread& writer : writers)
            writer.join();

        Entries expected;
        Entries indexed;
        EXPECT_TRUE(indexEqualsVolume(*db, mount, &indexed, &expected)) << mismatch(indexed, expected);
    }
}

// Regression: the kernel merges an event into an equal one still queued, however many others
// came between, so quick changes of one name arrived out of order (a name made, removed and made
// again reads as one event, ahead of what happened between): names the disk no longer held stayed
// in the index, and names it held were missing. Each case runs many times over, fast enough that
// the journal's thread finds several changes queued at once.
TEST(NTFSDriveDBRealTest, IndexEqualsTheVolumeAfterQuickChangesTheKernelMerges) {
    Ext4Image image(64 * 1024 * 1024, {QStringLiteral("-N"), QStringLiteral("65536")});
    if (!image.mounted())
        GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << image.error().toStdString() << ")";
    const QString mount = image.mountPoint();
    for (const char* folder : {"a", "b", "keep"})
        ASSERT_TRUE(QDir(mount).mkpath(QLatin1String(folder)));
    QTemporaryDir data;
    std::string why;
    std::unique_ptr<NTFSDriveDB> db = openDrive(mount, data.path(), &why);
    if (!db)
        GTEST_SKIP() << why;
    db->create(nullptr);
    const QByteArray root = QFile::encodeName(mount);
    const auto make = [](const QByteArray& path) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        return fd >= 0 && ::close(fd) == 0;
    };
    const auto link = [](const QByteArray& from, const QByteArray& to) {
        return ::link(from.constData(), to.constData()) == 0;
    };
    const auto rename = [](const QByteArray& from, const QByteArray& to) {
        return ::rename(from.constData(), to.constData()) == 0;
    };
    const auto unlink = [](const QByteArray& path) { return ::unlink(path.constData()) == 0; };
    struct Case {
        const char* label;
        // Changes of round `i`, under names made from `i`; false when one fails.
        std::function<bool(const QByteArray& i)> change;
        // Made for every round, and indexed, before the changes (optional).
        std::function<bool(const QByteArray& i)> before = nullptr;
    };
    const Case cases[] = {
        {"a link made and removed, then the file renamed onto that name and removed there",
         [&](const QByteArray& i) {
             const QByteArray file = root + "/a/z" + i, name = root + "/b/n" + i;
             return make(file) && link(file, root + "/keep/k" + i) && link(file, name) && unlink(name) &&
                    rename(file, name) && unlink(name);
         }},
        {"a link taken by another file that moves on, then made again",
         [&](const QByteArray& i) {
             const QByteArray file = root + "/a/y" + i, name = root + "/b/m" + i, other = root + "/a/x" + i;
             return make(file) && make(other) && link(file, name) && rename(other, name) &&
                    rename(name, other) && link(file, name);
         }},
        {"a file renamed, back and once more",
         [&](const QByteArray& i) {
             const QByteArray from = root + "/a/r" + i, to = root + "/b/r" + i;
             return make(from) && rename(from, to) && rename(to, from) && rename(from, to);
         }},
        {"a folder renamed, back and once more",
         [&](const QByteArray& i) {
             const QByteArray from = root + "/a/f" + i, to = root + "/b/f" + i;
             return ::mkdir(from.constData(), 0755) == 0 && rename(from, to) && rename(to, from) &&
                    rename(from, to);
         }},
        // The file lives on through the link made again, so nothing reports that it lost the
        // name renamed over; the index knew it for a file of one name.
        {"a file renamed over while a link made, removed and made again holds it",
         [&](const QByteArray& i) {
             const QByteArray file = root + "/a/v" + i, link1 = root + "/b/l" + i;
             return link(file, link1) && unlink(link1) && link(file, link1) &&
                    rename(root + "/a/w" + i, file) && link(link1, root + "/keep/v" + i) && unlink(link1);
         },
         [&](const QByteArray& i) { return make(root + "/a/v" + i) && make(root + "/a/w" + i); }},
    };
    const auto openDescriptors = [] { return QDir(QStringLiteral("/proc/self/fd")).count(); };
    const uint descriptorsBefore = openDescriptors();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        Entries expected;
        Entries indexed;
        if (test.before) {
            for (int i = 0; i < 500; ++i)
                ASSERT_TRUE(test.before(QByteArray::number(i)));
            ASSERT_TRUE(indexEqualsVolume(*db, mount, &indexed, &expected));
        }
        for (int i = 0; i < 500; ++i)
            ASSERT_TRUE(test.change(QByteArray::number(i)));
        EXPECT_TRUE(indexEqualsVolume(*db, mount, &indexed, &expected)) << mismatch(indexed, expected);
    }
    // The look-ups of thousands of names keep no descriptor open.
    EXPECT_LT(openDescriptors(), descriptorsBefore + 20);
}

// Regression: names made while the index ran were read from the journal by a conversion that
// takes a leading U+FEFF or U+FFFE for a byte-order mark: "\ufeffcreated" was indexed as
// "created", a name that is only U+FEFF not at all, and "\ufffeswap" became a byte-swapped name of
// CJK characters. Files, folders, links and renames with such names are indexed as they are.
TEST(NTFSDriveDBRealTest, NamesThatBeginWithAByteOrderMarkAreIndexedAsTheyAre) {
    Ext4Image image;
    if (!image.mounted())
        GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << image.error().toStdString() << ")";
    const QString mount = image.mountPoint();
    IndexedDrive drive(mount);
    if (!drive.db)
        GTEST_SKIP() << drive.why;
    NTFSDriveDB* const db = drive.db.get();
    db->create(nullptr);
    const auto path = [&](const QString& relative) { return QFile::encodeName(image.path(relative)); };
    const QString bom = QStringLiteral("\ufeff");
    const QString swapped = QStringLiteral("\ufffe");
    ASSERT_TRUE(touch(image.path(bom + QStringLiteral("created"))));
    ASSERT_TRUE(touch(image.path(bom)));
    ASSERT_TRUE(touch(image.path(swapped + QStringLiteral("swap"))));
    ASSERT_TRUE(touch(image.path(swapped)));
    ASSERT_TRUE(QDir(mount).mkpath(bom + QStringLiteral("folder")));
    ASSERT_TRUE(touch(image.path(bom + QStringLiteral("folder/") + bom + bom)));
    ASSERT_TRUE(touch(image.path(QStringLiteral("plain"))));
    ASSERT_EQ(::link(path(QStringLiteral("plain")), path(swapped + QStringLiteral("link"))), 0);
    ASSERT_EQ(::rename(path(QStringLiteral("plain")), path(bom + QStringLiteral("renamed"))), 0);
    ASSERT_EQ(::rename(path(bom + QStringLiteral("folder")), path(swapped + QStringLiteral("moved"))), 0);

    Entries expected;
    Entries indexed;
    EXPECT_TRUE(indexEqualsVolume(*db, mount, &indexed, &expected)) << mismatch(indexed, expected);
    EXPECT_EQ(searchRows(*db, QStringLiteral("created")),
              QStringList{QStringLiteral("F ") + mount + QLatin1Char('/') + bom + QStringLiteral("created")});
}
