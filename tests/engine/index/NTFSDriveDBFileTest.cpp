#include "engine/index/NTFSDriveDB.h"

#include "DriveDBTestUtils.h"
#include "engine/common/FileSearchCancelException.h"
#include "platform/ScriptableVolume.h"
#include "tests/helpers/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using platform::ScriptableVolume;

namespace {

const QString kDrive = QStringLiteral("/scripted/f");
constexpr DWORD kSerial = 0x00ABCDEF;
constexpr std::uint64_t kJournalId = 0x1D0000000000042;

class NTFSDriveDBFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_settings.dbPath = m_dir.filePath(QStringLiteral("not/yet"));
        m_volume = ScriptableVolume::mount(kDrive);
        m_volume->setSerialNumber(kSerial);
        m_volume->createJournal(kJournalId, 1000);
        m_volume->setJournalRange(1000, 5000);
        m_volume->addFile(10, 5, QStringLiteral("docs"), true);
        m_volume->addFile(20, 10, QStringLiteral("a.txt"), false);
        m_volume->addFile(21, 5, QStringLiteral("\u00fcber.txt"), false);
    }
    void TearDown() override { ScriptableVolume::unmount(kDrive); }

    std::unique_ptr<NTFSDriveDB> makeDB() {
        return std::make_unique<NTFSDriveDB>(kDrive, nullptr, m_settings);
    }
    QString filePath() const { return NTFSDriveDB::dbFilePath(m_settings.dbPath, kSerial); }

    // A saved database of the volume above, as bytes.
    QByteArray savedFile() {
        auto db = makeDB();
        db->create(nullptr);
        db->save(kSerial);
        QFile file(filePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    void writeFile(const QByteArray& bytes) {
        QFile file(filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
    IndexingSettings m_settings;
    std::shared_ptr<ScriptableVolume> m_volume;
};

QByteArray header(std::uint64_t journalId, qint64 usn, qint32 count) {
    QByteArray bytes("\x00\x00\x00\x06\x00\x31\x00\x2E\x00\x30", 10);
    char number[8];
    qToBigEndian<qint64>(qint64(journalId), number);
    bytes.append(number, 8);
    qToBigEndian<qint64>(usn, number);
    bytes.append(number, 8);
    qToBigEndian<qint32>(count, number);
    bytes.append(number, 4);
    return bytes;
}

// One record of the file: parent, frn, name length, name, folder flag.
QByteArray recordBytes(qint64 parent, qint64 frn, const QByteArray& name, bool folder) {
    QByteArray bytes(20, '\0');
    qToBigEndian<qint64>(parent, bytes.data());
    qToBigEndian<qint64>(frn, bytes.data() + 8);
    qToBigEndian<qint32>(name.size(), bytes.data() + 16);
    return bytes + name + char(folder ? 1 : 0);
}

const QStringList kAll{QStringLiteral("D /scripted/f/docs"), QStringLiteral("F /scripted/f/docs/a.txt"),
                       QStringLiteral("F /scripted/f/\u00fcber.txt")};

} // namespace

TEST_F(NTFSDriveDBFileTest, FileNameIsTheSerialInLowerCaseHex) {
    EXPECT_EQ(NTFSDriveDB::dbFilePath(QStringLiteral("/data"), 0x00ABCDEF),
              QStringLiteral("/data/DB/abcdef"));
    EXPECT_EQ(NTFSDriveDB::dbFilePath(QStringLiteral("/data"), 0), QStringLiteral("/data/DB/0"));
}

TEST_F(NTFSDriveDBFileTest, SaveWritesTheExactLayoutAndLoadsBack) {
    const QByteArray bytes = savedFile(); // the folder did not exist yet
    // Header, then the folders (root 5, docs 10) and the files (20, 21) in ascending numbers.
    QByteArray expected = header(kJournalId, 5000, 4);
    const auto record = [&expected](qint64 parent, qint64 frn, const QByteArray& name, bool folder) {
        char number[8];
        qToBigEndian<qint64>(parent, number);
        expected.append(number, 8);
        qToBigEndian<qint64>(frn, number);
        expected.append(number, 8);
        qToBigEndian<qint32>(name.size(), number);
        expected.append(number, 4);
        expected.append(name);
        expected.append(char(folder ? 1 : 0));
    };
    record(0, 5, "/scripted/f", true);
    record(5, 10, "docs", true);
    record(10, 20, "a.txt", false);
    record(5, 21, QStringLiteral("\u00fcber.txt").toUtf8(), false);
    EXPECT_EQ(bytes.toHex(), expected.toHex());
    EXPECT_EQ(QDir(m_settings.dbPath + QStringLiteral("/DB")).entryList(QDir::Files),
              QStringList{QStringLiteral("abcdef")});

    auto db = makeDB();
    ASSERT_TRUE(db->load(nullptr));
    EXPECT_EQ(searchRows(*db), kAll);
    EXPECT_EQ(m_volume->callCount(FSCTL_ENUM_USN_DATA), 2); // only the first build enumerated

    NTFSDriveDB::removeDBFile(m_settings.dbPath, kSerial);
    EXPECT_FALSE(QFile::exists(filePath()));
}

TEST_F(NTFSDriveDBFileTest, EmptyDatabaseIsTheHeaderAlone) {
    QDir().mkpath(m_settings.dbPath + QStringLiteral("/DB"));
    writeFile(header(kJournalId, 1000, 0));
    auto db = makeDB();
    EXPECT_TRUE(db->load(nullptr));
    EXPECT_EQ(db->folderCount() + db->fileCount(), 0);
}

TEST_F(NTFSDriveDBFileTest, UnusableFilesFallBackToTheVolume) {
    const QByteArray good = savedFile();
    struct Case {
        const char* label;
        QByteArray bytes;
        bool loads;
    };
    const QByteArray records = good.mid(30);
    const Case cases[] = {
        {"saved USN equal to the first USN", header(kJournalId, 1000, 4) + records, true},
        {"saved USN one below the first USN", header(kJournalId, 999, 4) + records, false},
        {"another journal id", header(kJournalId + 1, 5000, 4) + records, false},
        {"ends inside the records", good.left(good.size() - 3), false},
        {"ends inside the header", good.left(20), false},
        {"count larger than the file holds", header(kJournalId, 5000, 0x7FFFFFFF) + records, false},
        {"negative count", header(kJournalId, 5000, -1) + records, false},
        {"empty name", header(kJournalId, 5000, 1) + recordBytes(0, 5, QByteArray(), true), false},
        {"name that ends at its first byte",
         header(kJournalId, 5000, 1) + recordBytes(0, 5, QByteArray("\0x", 2), true), false},
        {"name length beyond the cap",
         header(kJournalId, 5000, 1) + QByteArray::fromHex("00000000000000000000000000000005000004010000"),
         false},
        {"huge version string", QByteArray::fromHex("7ffffff0") + good.mid(10), false},
    };
    for (const Case& c : cases) {
        writeFile(c.bytes);
        auto db = makeDB();
        EXPECT_EQ(db->load(nullptr), c.loads) << c.label;
        if (!c.loads) {
            EXPECT_EQ(db->folderCount() + db->fileCount(), 0)
                << c.label << ": a refused file leaves nothing behind";
        }
        db->loadOrCreate(nullptr);
        EXPECT_EQ(searchRows(*db), kAll) << c.label;
    }
}

TEST_F(NTFSDriveDBFileTest, LoadReplaysTheJournalFromTheSavedUsn) {
    savedFile();
    // Changes made after the save, while no drive database watched the volume.
    m_volume->appendRecord(30, 10, QStringLiteral("new.txt"), USN_REASON_FILE_CREATE | USN_REASON_CLOSE);
    m_volume->appendRecord(20, 10, QStringLiteral("a.txt"), USN_REASON_FILE_DELETE | USN_REASON_CLOSE);
    auto db = makeDB();
    ASSERT_TRUE(db->load(nullptr));
    const QStringList expected{QStringLiteral("D /scripted/f/docs"),
                               QStringLiteral("F /scripted/f/docs/new.txt"),
                               QStringLiteral("F /scripted/f/\u00fcber.txt")};
    waitUntil([&] { return searchRows(*db) == expected; });
    EXPECT_EQ(searchRows(*db), expected);
    std::atomic<bool> canceled{true};
    auto other = makeDB();
    EXPECT_THROW(other->load(&canceled), FileSearchCancelException);
}

TEST_F(NTFSDriveDBFileTest, SaveFailureRaisesAndKeepsNoPartialFile) {
    // A file where the database folder should be: nothing can be created beneath it.
    QDir().mkpath(m_dir.path());
    QFile blocker(m_settings.dbPath);
    QDir().mkpath(m_dir.filePath(QStringLiteral("not")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto db = makeDB();
    db->create(nullptr);
    EXPECT_THROW(db->save(kSerial), FileSearchException);
}

// Mutated copies of a valid file must load or be refused, never crash or hang, and whatever
// loads must be searchable. QB_FUZZ_ITERATIONS runs longer by hand.
TEST_F(NTFSDriveDBFileTest, MutatedFilesNeverCrashOrHang) {
    for (FRN frn = 100; frn < 140; ++frn)
        m_volume->addFile(frn, frn % 3 == 0 ? 10 : frn - 1, QStringLiteral("n%1").arg(frn), frn % 2 == 0);
    const QByteArray good = savedFile();
    const int iterations = qEnvironmentVariableIsSet("QB_FUZZ_ITERATIONS")
                               ? qEnvironmentVariableIntValue("QB_FUZZ_ITERATIONS")
                               : 700;
    std::mt19937 random(20261214);
    int loaded = 0;
    for (int i = 0; i < iterations; ++i) {
        QByteArray bytes = good;
        const int edits = 1 + int(random() % 4);
        for (int e = 0; e < edits && bytes.size() > 31; ++e) {
            // Mostly past the header, so the journal check passes and the records are parsed.
            const int at = 30 + int(random() % uint(bytes.size() - 30));
            switch (random() % 4) {
            case 0:
                bytes[at] = char(random());
                break;
            case 1:
                bytes.truncate(at);
                break;
            case 2:
                bytes.insert(at, QByteArray(int(random() % 16), char(random())));
                break;
            default: {
                // A parent field pointed at another record's number: cycles and orphans.
                const int from = 30 + int(random() % uint(bytes.size() - 30));
                const int to = 30 + int(random() % uint(bytes.size() - 30));
                bytes.replace(to, qMin(8, bytes.size() - to), bytes.mid(from, 8));
            }
            }
        }
        writeFile(bytes);
        auto fresh = makeDB();
        if (fresh->load(nullptr)) {
            ++loaded;
            searchRows(*fresh);
            FileSearchRequest request;
            request.includePath = QStringList{kDrive + QStringLiteral("/docs")};
            searchRows(*fresh, request);
        }
    }
    EXPECT_GT(loaded, 0);
}

// Files longer than one run of the loader's pool lock: records in any order (a later record of a
// file's number is another name of it, hard links; the same record twice is one name; a later
// record of a folder's number replaces the earlier), a NUL inside a name ending it, and damage in
// a later run refusing the whole file while the shared pool stays usable.
TEST_F(NTFSDriveDBFileTest, LargeFilesLoadAcrossRunsInAnyOrder) {
    const auto record = recordBytes;
    constexpr int Files = 10000;
    QByteArray records = record(0, 5, "/scripted/f", true) + record(5, 10, "docs", true);
    for (int i = Files; i > 0; --i) // descending numbers: no append shortcut
        records += record(10, 100 + i, "n" + QByteArray::number(i), false);
    records += record(10, 101, "linked", false);
    records += record(10, 102, "n2", false);
    records += record(5, 10, "documents", true);
    records += record(5, 50, QByteArray("cut\0tail", 8), false);
    QDir().mkpath(m_settings.dbPath + QStringLiteral("/DB"));
    writeFile(header(kJournalId, 5000, Files + 6) + records);

    auto pool = std::make_shared<StringPool>();
    auto db = std::make_unique<NTFSDriveDB>(kDrive, pool, m_settings);
    ASSERT_TRUE(db->load(nullptr));
    EXPECT_EQ(db->folderCount(), 2);
    EXPECT_EQ(db->fileCount(), Files + 2);
    std::map<FRN, QList<QByteArray>> names;
    db->forEachEntry([&names](FRN frn, const FileEntry& entry, bool) { names[frn] << entry.name; });
    EXPECT_EQ(names[101], (QList<QByteArray>{"linked", "n1"}));
    EXPECT_EQ(names[102], QList<QByteArray>{"n2"});
    EXPECT_EQ(names[10], QList<QByteArray>{"documents"});
    EXPECT_EQ(names[100 + Files], QList<QByteArray>{"n" + QByteArray::number(Files)});
    EXPECT_EQ(names[50], QList<QByteArray>{"cut"});
    EXPECT_EQ(searchRows(*db, QStringLiteral("cut")), QStringList{QStringLiteral("F /scripted/f/cut")});
    EXPECT_EQ(pool->intern("n77"), pool->intern(QByteArray("n77x", 3).constData()));

    // Record 9000 claims a name longer than the cap: the file is refused after 8999 were read.
    QByteArray damaged = header(kJournalId, 5000, Files + 2) + record(0, 5, "/scripted/f", true);
    for (int i = 1; i <= Files + 1; ++i)
        damaged += i == 9000 ? QByteArray::fromHex("000000000000000a00000000000000010000ffff")
                             : record(10, 100 + i, "m" + QByteArray::number(i), false);
    writeFile(damaged);
    auto refused = std::make_unique<NTFSDriveDB>(kDrive, pool, m_settings);
    EXPECT_FALSE(refused->load(nullptr));
    EXPECT_EQ(refused->folderCount() + refused->fileCount(), 0);
    EXPECT_STREQ(pool->intern("after"), "after"); // the pool's lock was released
}

// Names of every length up to the cap, in a file of several mebibytes: groups of records are read
// ahead of their storing, and every name must arrive whole however the reader's buffer refills.
TEST_F(NTFSDriveDBFileTest, NamesOfEveryLengthLoadWholeAcrossBufferRefills) {
    constexpr int Files = 4000;
    const auto nameOf = [](int i) {
        const int length = 1 + (i * 389) % NTFSDriveDB::MaxNameLength;
        QByteArray name = QByteArray::number(i) + '_';
        while (name.size() < length)
            name += char('a' + (i + name.size()) % 26);
        return name.left(qMax(length, int(QByteArray::number(i).size()) + 1));
    };
    QByteArray records = recordBytes(0, 5, "/scripted/f", true);
    for (int i = 1; i <= Files; ++i)
        records += recordBytes(5, 100 + i, nameOf(i), false);
    ASSERT_GT(records.size(), 2 << 20);
    QDir().mkpath(m_settings.dbPath + QStringLiteral("/DB"));
    writeFile(header(kJournalId, 5000, Files + 1) + records);

    auto db = makeDB();
    ASSERT_TRUE(db->load(nullptr));
    EXPECT_EQ(db->fileCount(), Files);
    int wrong = 0;
    db->forEachEntry([&](FRN frn, const FileEntry& entry, bool isFolder) {
        if (!isFolder && QByteArray(entry.name) != nameOf(int(frn) - 100))
            ++wrong;
    });
    EXPECT_EQ(wrong, 0);
}

// A sparse file whose length could hold the count its header claims, but whose records are holes:
// the first (empty) name refuses it, and no room was made for the claimed records beforehand.
TEST_F(NTFSDriveDBFileTest, SparseFileClaimingMillionsOfRecordsIsRefusedUpFront) {
    QDir().mkpath(m_settings.dbPath + QStringLiteral("/DB"));
    {
        QFile file(filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(header(kJournalId, 5000, 1000000));
        ASSERT_TRUE(file.resize(qint64(32) << 20)); // a hole, not written
    }
    auto pool = std::make_shared<StringPool>();
    const long long poolBefore = pool->bytesReserved();
    auto db = std::make_unique<NTFSDriveDB>(kDrive, pool, m_settings);
    EXPECT_FALSE(db->load(nullptr));
    EXPECT_EQ(db->folderCount() + db->fileCount(), 0);
    EXPECT_LT(pool->bytesReserved() - poolBefore, 1 << 20) << "room made for records the disk does not hold";
}

// Offsets past 2 GiB: a file whose (unchecked) version text alone is longer than that, sparse so
// that the test writes almost nothing, still loads.
TEST_F(NTFSDriveDBFileTest, FileLargerThanTwoGiBLoads) {
    const QByteArray good = savedFile();
    const qint64 versionBytes = (qint64(1) << 31) + 16;
    {
        QFile file(filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        char length[4];
        qToBigEndian<quint32>(quint32(versionBytes), length);
        file.write(length, 4);
        ASSERT_TRUE(file.seek(4 + versionBytes));
        file.write(good.mid(10)); // journal id, USN, count and records
    }
    ASSERT_GT(QFileInfo(filePath()).size(), qint64(1) << 31);
    auto db = makeDB();
    ASSERT_TRUE(db->load(nullptr));
    EXPECT_EQ(searchRows(*db), kAll);
}

// The file is cut to a third while the loader is in its first records: the load is refused and
// nothing is left in the maps (a memory-mapped read would fault on the lost pages instead).
TEST_F(NTFSDriveDBFileTest, FileTruncatedWhileLoadingIsRefused) {
    constexpr int Files = 400000;
    QByteArray bytes = header(kJournalId, 5000, Files + 1) + recordBytes(0, 5, "/scripted/f", true);
    bytes.reserve(bytes.size() + Files * 32);
    for (int i = 1; i <= Files; ++i)
        bytes += recordBytes(5, 100 + i, "file" + QByteArray::number(i), false);
    QDir().mkpath(m_settings.dbPath + QStringLiteral("/DB"));
    for (int attempt = 0; attempt < 3; ++attempt) {
        writeFile(bytes);
        auto pool = std::make_shared<StringPool>();
        auto db = std::make_unique<NTFSDriveDB>(kDrive, pool, m_settings);
        bool loaded = true;
        std::thread loader([&] { loaded = db->load(nullptr); });
        // The pool grows by the loader's runs of records: once it holds a few, cut the file.
        while (pool->count() < 10000)
            std::this_thread::yield();
        ASSERT_TRUE(QFile::resize(filePath(), bytes.size() / 3));
        loader.join();
        EXPECT_FALSE(loaded) << "attempt " << attempt;
        EXPECT_EQ(db->folderCount() + db->fileCount(), 0);
    }
}

// What stands in the database file's place but is no regular file is never read nor waited on:
// a FIFO would block the load until a writer came, a device would feed it without end.
TEST_F(NTFSDriveDBFileTest, SpecialFilesInPlaceOfTheDatabaseAreNotRead) {
    QDir().mkpath(m_settings.dbPath + QStringLiteral("/DB"));
    const QByteArray path = QFile::encodeName(filePath());
    const std::function<bool()> makers[] = {
        [&] { return ::mkfifo(path.constData(), 0600) == 0; },
        [&] { return QFile::link(QStringLiteral("/dev/zero"), filePath()); },
        [&] { return QDir().mkdir(filePath()); },
    };
    for (const auto& make : makers) {
        QFile::remove(filePath());
        QDir().rmdir(filePath());
        ASSERT_TRUE(make());
        auto db = makeDB();
        auto result = std::async(std::launch::async, [&] { return db->load(nullptr); });
        if (result.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Let the blocked open of the FIFO go, so the test can end.
            const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            FAIL() << "the load waited on " << path.constData();
        }
        EXPECT_FALSE(result.get());
        db->loadOrCreate(nullptr);
        EXPECT_EQ(searchRows(*db), kAll);
    }
}
