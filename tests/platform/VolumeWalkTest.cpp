// The walk behind the real volume's enumeration, on trees the tests make in temporary folders,
// against a plain recursive listing of the same tree.

#include "platform/VolumeWalk.h"

#include "tests/helpers/DeepTree.h"
#include "tests/helpers/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <set>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// One listed entry as both sides see it: the number of the folder that holds it, its name, and
// whether it is a folder. Equality compares all three, so whole listings can be compared with ==.
struct Listed {
    std::uint64_t parent;
    QString name;
    bool isFolder;
    bool operator==(const Listed& other) const {
        return parent == other.parent && name == other.name && isFolder == other.isFolder;
    }
};

// lstat rather than stat, so a symbolic link gives its own number and not its target's. 0 when the
// path cannot be read, for example once it has been removed.
std::uint64_t inodeOf(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

using Named = std::pair<std::uint64_t, Listed>;
// Orders by object number, then by parent number, then by name, and ignores isFolder. For example,
// a file with names under folders 12 and 9 sorts its name under 9 first. The expected listing is
// sorted with this order, and the walk's output is checked against the same order.
bool operator<(const Named& a, const Named& b) {
    if (a.first != b.first)
        return a.first < b.first;
    if (a.second.parent != b.second.parent)
        return a.second.parent < b.second.parent;
    return a.second.name < b.second.name;
}

// What the enumeration must list below `root`: every name of every object once, by a plain
// recursive listing that does not follow links, ordered by number.
void listTree(const QString& folder, std::vector<Named>& out) {
    // Every entry found directly in this folder carries the folder's own number as its parent, so
    // entries at the top carry the temporary folder's number.
    const std::uint64_t parent = inodeOf(folder);
    // Hidden and System bring in dot files and special entries. NoDotAndDotDot drops . and .., so
    // each name appears once.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // QFileInfo::isDir follows links, so a link to a folder counts here as a non-folder and is
        // not entered. Without this, the link to ".." would recurse without end.
        const bool isFolder = entry.isDir() && !entry.isSymLink();
        // A file with several names is pushed once per name, each time with the same object
        // number.
        out.push_back({inodeOf(entry.filePath()), Listed{parent, entry.fileName(), isFolder}});
        if (isFolder)
            listTree(entry.filePath(), out);
    }
}

// batches counts the successful fill calls. names() keeps only the sorted names, for checks that
// care which names appear and not their numbers.
struct Enumerated {
    std::vector<Named> entries; // in the order listed
    int batches = 0;
    QStringList names() const {
        QStringList out;
        for (const Named& entry : entries)
            out << entry.second.name;
        out.sort();
        return out;
    }
};

// Reads the whole snapshot through buffers of `bufferSize` bytes, continuing from each cursor.
Enumerated enumerate(const VolumeWalk& walk, DWORD bufferSize) {
    Enumerated result;
    // Backing the buffer with 64-bit words keeps it 8-byte aligned. bufferSize / 8 + 1 words
    // always cover bufferSize bytes: 200 gives 26 words, or 208 bytes.
    std::vector<std::uint64_t> storage(bufferSize / 8 + 1);
    char* buffer = reinterpret_cast<char*>(storage.data());
    MFT_ENUM_DATA request{0, 0, 0x7FFFFFFFFFFFFFFFLL};
    DWORD returned = 0;
    DWORD error;
    // Each call fills one batch starting from the request's cursor. Any result other than
    // ERROR_SUCCESS ends the loop, and the only end accepted is ERROR_HANDLE_EOF.
    while ((error = walk.fill(request, buffer, bufferSize, &returned)) == ERROR_SUCCESS) {
        ++result.batches;
        std::uint64_t cursor = 0;
        // Each batch starts with 8 bytes holding the next cursor, and its records begin at offset
        // 8.
        std::memcpy(&cursor, buffer, 8);
        std::uint64_t records = 0;
        for (DWORD offset = 8; offset < returned; ++records) {
            USN_RECORD_V2 r;
            // Only the fixed part before FileName is copied, through memcpy so no unaligned read
            // is made. The name is then copied separately from FileNameOffset.
            std::memcpy(&r, buffer + offset, offsetof(USN_RECORD_V2, FileName));
            EXPECT_EQ(r.RecordLength % 8, 0u);
            EXPECT_EQ(r.MajorVersion, 2);
            // FileNameLength counts bytes, so halving it gives UTF-16 code units.
            std::vector<char16_t> name(r.FileNameLength / 2);
            std::memcpy(name.data(), buffer + offset + r.FileNameOffset, r.FileNameLength);
            result.entries.push_back(
                {r.FileReferenceNumber,
                 Listed{r.ParentFileReferenceNumber, QString::fromUtf16(name.data(), int(name.size())),
                        (r.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0}});
            offset += r.RecordLength;
        }
        // The cursor is the position after the batch.
        EXPECT_EQ(cursor, request.StartFileReferenceNumber + records);
        request.StartFileReferenceNumber = cursor;
    }
    EXPECT_EQ(error, ERROR_HANDLE_EOF);
    return result;
}

// Each test gets its own temporary folder. rootFd opens it on first use and TearDown closes it.
class VolumeWalkTest : public ::testing::Test {
protected:
    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    void makeFile(const QString& relative) {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << relative.toStdString();
    }
    int rootFd() {
        if (m_fd < 0)
            m_fd = ::open(QFile::encodeName(m_dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return m_fd;
    }
    void TearDown() override {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    QTemporaryDir m_dir;
    int m_fd = -1;
};

} // namespace

TEST_F(VolumeWalkTest, ListsEveryNameOnceInNumberOrderAcrossSmallBuffers) {
    // Enough folders that every thread gets some, names of several kinds (one that is no UTF-8),
    // a link not followed, and a file with two names.
    for (int a = 0; a < 6; ++a) {
        for (int b = 0; b < 5; ++b) {
            const QString folder = QStringLiteral("top%1/sub%2").arg(a).arg(b);
            ASSERT_TRUE(QDir().mkpath(path(folder)));
            for (int f = 0; f < 7; ++f)
                makeFile(QStringLiteral("%1/file%2.txt").arg(folder).arg(f));
        }
    }
    makeFile(QStringLiteral("top0/Grüße – 日本.txt"));
    makeFile(QStringLiteral("top0/back\\slash"));
    makeFile(QFile::decodeName("top0/bad\xFFname"));
    makeFile(QStringLiteral(".hidden"));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("empty/deeper/deepest"))));
    // The link points at "..", so a walk that followed it would loop back to the top.
    ASSERT_EQ(::symlink("..", QFile::encodeName(path(QStringLiteral("top1/up"))).constData()), 0);
    // A second name for top2/sub0/file0.txt, expected twice with one number under two parents.
    ASSERT_EQ(::link(QFile::encodeName(path(QStringLiteral("top2/sub0/file0.txt"))).constData(),
                     QFile::encodeName(path(QStringLiteral("top3/second-name"))).constData()),
              0);

    std::vector<Named> expected;
    // 6 top folders, 30 subfolders, 210 files, 4 extra files, 3 empty folders, the link and the
    // second name make 256 entries.
    listTree(m_dir.path(), expected);
    std::sort(expected.begin(), expected.end());

    // Each thread count walks the same tree with a fresh VolumeWalk, and both must give the
    // identical listing.
    for (int threads : {1, 4}) {
        VolumeWalk walk;
        VolumeWalk::Options options;
        options.threads = threads;
        ASSERT_EQ(walk.walk(rootFd(), options), ERROR_SUCCESS);
        // 200 bytes hold one or two records: every cursor is resumed from.
        const Enumerated got = enumerate(walk, 200);
        // With at most two records per batch, 256 entries need at least 128 batches.
        EXPECT_GT(got.batches, 100);
        EXPECT_TRUE(std::is_sorted(got.entries.begin(), got.entries.end())) << threads << " threads";
        // Because == compares position by position, this checks the order as well as the contents.
        EXPECT_TRUE(got.entries == expected)
            << threads << " threads: " << got.entries.size() << " listed, " << expected.size() << " expected";
    }
}

TEST_F(VolumeWalkTest, FileWithSeveralNamesIsListedUnderEachInTheSameOrderOnEveryWalk) {
    for (const char* folder : {"a", "b", "c", "d"})
        ASSERT_TRUE(QDir().mkpath(path(QLatin1String(folder))));
    makeFile(QStringLiteral("a/one"));
    for (const char* other : {"b/two", "c/three", "d/four", "a/zero"})
        ASSERT_EQ(::link(QFile::encodeName(path(QStringLiteral("a/one"))).constData(),
                         QFile::encodeName(path(QLatin1String(other))).constData()),
                  0);
    // All five names share this number, so filtering by it collects exactly the file's names.
    const std::uint64_t frn = inodeOf(path(QStringLiteral("a/one")));

    std::vector<Named> first;
    // 4 appears twice so the same thread count is also compared with itself from run to run.
    for (int threads : {1, 2, 4, 4, 8}) {
        VolumeWalk walk;
        VolumeWalk::Options options;
        options.threads = threads;
        ASSERT_EQ(walk.walk(rootFd(), options), ERROR_SUCCESS);
        // Two records a buffer: the file's names go on across buffers.
        const Enumerated got = enumerate(walk, 8 + 2 * 72);
        QStringList names;
        for (const Named& entry : got.entries) {
            if (entry.first == frn)
                names << entry.second.name;
        }
        names.sort();
        EXPECT_EQ(names, (QStringList{QStringLiteral("four"), QStringLiteral("one"), QStringLiteral("three"),
                                      QStringLiteral("two"), QStringLiteral("zero")}))
            << threads << " threads";
        EXPECT_EQ(got.entries.size(), 9u); // four folders and the file's five names
        // The first run's listing becomes the reference that every later run must match exactly.
        if (first.empty())
            first = got.entries;
        EXPECT_TRUE(got.entries == first) << threads << " threads";
    }
}

TEST_F(VolumeWalkTest, FolderRemovedWhileWalkingIsLeftOutWithItsContents) {
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("keep/inner"))));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("gone/inner"))));
    makeFile(QStringLiteral("keep/inner/kept.txt"));
    makeFile(QStringLiteral("gone/inner/lost.txt"));
    makeFile(QStringLiteral("gone/lost-too.txt"));

    VolumeWalk walk;
    VolumeWalk::Options options;
    options.threads = 2;
    const QString gone = path(QStringLiteral("gone"));
    // When the hook is given "gone", the folder is removed before being read. Neither it, its
    // inner folder nor its files are expected, which leaves three names.
    options.beforeFolder = [&gone](const char* folder) {
        if (std::strcmp(folder, "gone") == 0)
            QDir(gone).removeRecursively();
    };
    ASSERT_EQ(walk.walk(rootFd(), options), ERROR_SUCCESS);
    EXPECT_EQ(enumerate(walk, 65544).names(),
              (QStringList{QStringLiteral("inner"), QStringLiteral("keep"), QStringLiteral("kept.txt")}));
}

TEST_F(VolumeWalkTest, BuffersTooSmallOrPastTheEndAreRefused) {
    makeFile(QStringLiteral("a-rather-long-file-name-that-needs-room.txt"));
    VolumeWalk walk;
    ASSERT_EQ(walk.walk(rootFd()), ERROR_SUCCESS);
    alignas(8) char buffer[256];
    // returned starts at 1, so the checks after the refused call show that fill reset it to 0.
    DWORD returned = 1;
    MFT_ENUM_DATA request{0, 0, 0x7FFFFFFFFFFFFFFFLL};
    // The 43-character name alone takes 86 bytes, and 8 more are needed for the cursor, so 100
    // bytes cannot hold the record's fixed part as well.
    EXPECT_EQ(walk.fill(request, buffer, 100, &returned), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(returned, 0u);
    EXPECT_EQ(walk.fill(request, buffer, 4, &returned), ERROR_INSUFFICIENT_BUFFER);
    ASSERT_EQ(walk.fill(request, buffer, sizeof(buffer), &returned), ERROR_SUCCESS);
    std::memcpy(&request.StartFileReferenceNumber, buffer, 8);
    EXPECT_EQ(request.StartFileReferenceNumber, 1u); // the position after the one entry
    EXPECT_EQ(walk.fill(request, buffer, sizeof(buffer), &returned), ERROR_HANDLE_EOF);
    // After clear, even a read from cursor 0 finds nothing.
    walk.clear();
    EXPECT_TRUE(walk.empty());
    request.StartFileReferenceNumber = 0;
    EXPECT_EQ(walk.fill(request, buffer, sizeof(buffer), &returned), ERROR_HANDLE_EOF);
}

// Regression: the folder another file system is mounted on was missing from the volume that
// holds it. It is listed (under the number its own volume gives it, not the mounted root's) but
// not entered.
TEST_F(VolumeWalkTest, NestedMountPointIsListedButNotEntered) {
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("outer/mounted"))));
    makeFile(QStringLiteral("outer/beside.txt"));
    // Both numbers are read before mounting; afterwards lstat on the mount point would give the
    // mounted root's number instead.
    const std::uint64_t outer = inodeOf(path(QStringLiteral("outer")));
    const std::uint64_t mountPoint = inodeOf(path(QStringLiteral("outer/mounted")));
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                          QStringLiteral("tmpfs"), path(QStringLiteral("outer/mounted"))});
    // kPatienceMs comes from WaitUntil.h. Mounting needs privileges, so without them the test is
    // skipped instead of failed.
    if (!mount.waitForFinished(kPatienceMs) || mount.exitCode() != 0)
        GTEST_SKIP() << "Skipped: cannot mount a tmpfs here (" << mount.readAllStandardError().toStdString()
                     << ")";
    makeFile(QStringLiteral("outer/mounted/inside.txt"));

    VolumeWalk walk;
    // The walk's result is only checked after umount has run. That way a failing check cannot
    // leave the tmpfs mounted in the temporary folder.
    const DWORD error = walk.walk(rootFd());
    const Enumerated got = enumerate(walk, 65544);
    QProcess::execute(QStringLiteral("umount"), {path(QStringLiteral("outer/mounted"))});

    EXPECT_EQ(error, ERROR_SUCCESS);
    // inside.txt is absent because the mount is listed but not entered.
    EXPECT_EQ(got.names(), (QStringList{QStringLiteral("beside.txt"), QStringLiteral("mounted"),
                                        QStringLiteral("outer")}));
    const auto listed = std::find_if(got.entries.begin(), got.entries.end(), [](const Named& entry) {
        return entry.second.name == QLatin1String("mounted");
    });
    ASSERT_NE(listed, got.entries.end());
    EXPECT_EQ(listed->first, mountPoint);
    EXPECT_EQ(listed->second, (Listed{outer, QStringLiteral("mounted"), true}));
}

// Regression: the walk never looked at a cancel flag, so a stop during the first read of a large
// volume waited for the whole walk.
TEST_F(VolumeWalkTest, CancelFlagStopsTheWalkBetweenFolders) {
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("f%1/g").arg(i))));
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        std::atomic<bool> canceled{false};
        std::atomic<int> entered{0};
        VolumeWalk walk;
        VolumeWalk::Options options;
        options.threads = threads;
        options.canceled = &canceled;
        // Counts the folders entered, and at the tenth raises the flag that the walk reads through
        // options.canceled.
        options.beforeFolder = [&](const char*) {
            if (++entered == 10)
                canceled = true;
        };
        EXPECT_EQ(walk.walk(rootFd(), options), ERROR_OPERATION_ABORTED);
        // Each thread may already be inside a folder when the flag is raised, so up to one more
        // folder per thread is allowed.
        EXPECT_LE(entered.load(), 10 + threads) << "folders were read after the cancel";
        EXPECT_TRUE(walk.empty());
    }
}

// Regression: folders were opened by their whole path from the root, so everything deeper than
// PATH_MAX bytes was missed.
TEST_F(VolumeWalkTest, TreeDeeperThanAPathCanNameIsWalkedToItsBottom) {
    constexpr int kDepth = 5000; // a path of about 10,000 bytes to the bottom
    const DeepTree tree(m_dir.path(), kDepth, "d", "bottom.txt");
    if (!tree.made())
        GTEST_SKIP() << "Skipped: cannot mount a tmpfs for the deep tree here";

    VolumeWalk walk;
    ASSERT_EQ(walk.walk(rootFd()), ERROR_SUCCESS);
    const Enumerated got = enumerate(walk, 65544);
    // kDepth folders named "d" plus the one file: 5001 entries.
    EXPECT_EQ(got.entries.size(), std::size_t(kDepth + 1));
    std::set<std::uint64_t> folders;
    for (const Named& entry : got.entries) {
        if (entry.second.isFolder)
            folders.insert(entry.first);
    }
    int files = 0;
    for (const Named& entry : got.entries) {
        if (entry.second.isFolder)
            continue;
        ++files;
        EXPECT_EQ(entry.second.name, QStringLiteral("bottom.txt"));
        // The file's parent must itself be listed as a folder, which holds only if the walk
        // reached the deepest folder.
        ASSERT_TRUE(folders.count(entry.second.parent)) << "its folder is listed too";
    }
    EXPECT_EQ(files, 1);
}
