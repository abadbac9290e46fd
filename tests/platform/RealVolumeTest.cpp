// The real volume backend on an ext4 image that the test makes and loop-mounts.

#include "platform/Volume.h"

#include "tests/helpers/WaitUntil.h"
#include "tests/platform/Ext4Image.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QThread>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace platform;

namespace {

class RealVolumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_image.mounted())
            GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << m_image.error().toStdString()
                         << ")";
    }
    Ext4Image m_image;
};

struct Record {
    std::uint64_t frn;
    std::uint64_t parent;
    DWORD reason;
    DWORD attributes;
    QString name;
};

std::vector<Record> parseRecords(const char* buffer, DWORD length) {
    std::vector<Record> records;
    for (DWORD offset = 8; offset + 60 <= length;) {
        USN_RECORD_V2 r;
        std::memcpy(&r, buffer + offset, 60);
        records.push_back(
            {r.FileReferenceNumber, r.ParentFileReferenceNumber, r.Reason, r.FileAttributes,
             QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer + offset + r.FileNameOffset),
                                r.FileNameLength / 2)});
        offset += r.RecordLength;
    }
    return records;
}

// Starts the volume's journal; on a kernel that refuses fanotify on a whole file system, closes
// the volume and gives the reason the test is skipped.
std::string createJournal(Handle volume, const CREATE_USN_JOURNAL_DATA& create) {
    DWORD returned = 0;
    if (deviceIoControl(volume, FSCTL_CREATE_USN_JOURNAL, &create, sizeof(create), nullptr, 0, &returned))
        return {};
    const std::string refused = "Skipped: the kernel refuses fanotify on the whole file system (error " +
                                std::to_string(lastError()) + ")";
    closeHandle(volume);
    return refused;
}

} // namespace

TEST_F(RealVolumeTest, VolumeFactsOfALoopMountedExt4Image) {
    QString name;
    DWORD serial = 0;
    ASSERT_TRUE(volumeInformation(m_image.mountPoint(), &name, &serial));
    EXPECT_EQ(name, QStringLiteral("NTFS"));
    EXPECT_NE(serial, 0u);
    EXPECT_EQ(driveType(m_image.mountPoint()), DRIVE_FIXED);
    EXPECT_FALSE(isBindMount(m_image.mountPoint()));
    QStringList drives;
    ASSERT_TRUE(logicalDrives(drives));
    EXPECT_TRUE(drives.contains(m_image.mountPoint()));
    EXPECT_FALSE(volumeInformation(m_image.path(QStringLiteral("lost+found")), &name, &serial));
}

TEST_F(RealVolumeTest, EnumerationListsTheVolumeWithInodeNumbers) {
    QDir root(m_image.mountPoint());
    ASSERT_TRUE(root.mkpath(QStringLiteral("a/b")));
    QFile file(m_image.path(QStringLiteral("a/b/c.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const Handle volume = openVolume(m_image.mountPoint(), false);
    ASSERT_NE(volume, INVALID_HANDLE_VALUE);
    MFT_ENUM_DATA request{0, 0, 0x7FFFFFFFFFFFFFFFLL};
    alignas(8) static char buffer[65544];
    DWORD returned = 0;
    QMap<QString, Record> byName;
    while (deviceIoControl(volume, FSCTL_ENUM_USN_DATA, &request, sizeof(request), buffer, sizeof(buffer),
                           &returned)) {
        std::memcpy(&request.StartFileReferenceNumber, buffer, 8);
        for (const Record& r : parseRecords(buffer, returned))
            byName.insert(r.name, r);
    }
    EXPECT_EQ(lastError(), ERROR_HANDLE_EOF);
    closeHandle(volume);

    bool isFolder = false;
    const std::uint64_t rootFrn = fileId(m_image.mountPoint(), &isFolder);
    ASSERT_TRUE(byName.contains(QStringLiteral("c.txt")));
    EXPECT_EQ(byName[QStringLiteral("a")].parent, rootFrn);
    EXPECT_EQ(byName[QStringLiteral("a")].attributes, FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(byName[QStringLiteral("b")].parent, fileId(m_image.path(QStringLiteral("a")), &isFolder));
    EXPECT_EQ(byName[QStringLiteral("c.txt")].frn,
              fileId(m_image.path(QStringLiteral("a/b/c.txt")), &isFolder));
    EXPECT_FALSE(isFolder);
    EXPECT_EQ(byName[QStringLiteral("c.txt")].parent, byName[QStringLiteral("b")].frn);
}

TEST_F(RealVolumeTest, JournalTurnsCreateRenameDeleteIntoClosedRecords) {
    const Handle volume = openVolume(m_image.mountPoint(), false);
    ASSERT_NE(volume, INVALID_HANDLE_VALUE);
    USN_JOURNAL_DATA data{};
    DWORD returned = 0;
    EXPECT_FALSE(
        deviceIoControl(volume, FSCTL_QUERY_USN_JOURNAL, nullptr, 0, &data, sizeof(data), &returned));
    EXPECT_EQ(lastError(), ERROR_JOURNAL_NOT_ACTIVE);
    const CREATE_USN_JOURNAL_DATA create{0x800000, 0x100000};
    if (const std::string refused = createJournal(volume, create); !refused.empty())
        GTEST_SKIP() << refused;
    ASSERT_TRUE(deviceIoControl(volume, FSCTL_QUERY_USN_JOURNAL, nullptr, 0, &data, sizeof(data), &returned));
    EXPECT_NE(data.UsnJournalID, 0u);
    EXPECT_EQ(data.MaximumSize, 0x800000u);

    bool isFolder = false;
    const std::uint64_t rootFrn = fileId(m_image.mountPoint(), &isFolder);
    QFile file(m_image.path(QStringLiteral("new.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const std::uint64_t fileFrn = fileId(m_image.path(QStringLiteral("new.txt")), &isFolder);
    ASSERT_TRUE(QDir(m_image.mountPoint()).mkdir(QStringLiteral("dir")));
    const std::uint64_t dirFrn = fileId(m_image.path(QStringLiteral("dir")), &isFolder);
    ASSERT_TRUE(QFile::rename(m_image.path(QStringLiteral("new.txt")),
                              m_image.path(QStringLiteral("dir/moved.txt"))));
    ASSERT_TRUE(QFile::remove(m_image.path(QStringLiteral("dir/moved.txt"))));

    // The layer's thread turns the events into records; a read that waits for them follows.
    std::vector<Record> records;
    READ_USN_JOURNAL_DATA request{data.NextUsn, 0xFFFFFFFF, 1, 0, 9, data.UsnJournalID};
    alignas(8) char buffer[10240];
    while (records.size() < 4) {
        ASSERT_TRUE(deviceIoControl(volume, FSCTL_READ_USN_JOURNAL, &request, sizeof(request), buffer,
                                    sizeof(buffer), &returned));
        std::memcpy(&request.StartUsn, buffer, 8);
        for (const Record& r : parseRecords(buffer, returned))
            records.push_back(r);
    }
    ASSERT_EQ(records.size(), 4u);
    struct Expected {
        std::uint64_t frn, parent;
        DWORD reason, attributes;
        const char* name;
    } expected[] = {
        {fileFrn, rootFrn, USN_REASON_FILE_CREATE, FILE_ATTRIBUTE_NORMAL, "new.txt"},
        {dirFrn, rootFrn, USN_REASON_FILE_CREATE, FILE_ATTRIBUTE_DIRECTORY, "dir"},
        {fileFrn, dirFrn, USN_REASON_RENAME_NEW_NAME, FILE_ATTRIBUTE_NORMAL, "moved.txt"},
        {fileFrn, dirFrn, USN_REASON_FILE_DELETE, FILE_ATTRIBUTE_NORMAL, "moved.txt"},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(records[i].frn, expected[i].frn);
        EXPECT_EQ(records[i].parent, expected[i].parent);
        EXPECT_EQ(records[i].reason, expected[i].reason | USN_REASON_CLOSE);
        EXPECT_EQ(records[i].attributes, expected[i].attributes);
        EXPECT_EQ(records[i].name, QString::fromLatin1(expected[i].name));
    }

    // A waiting read is interrupted by the cancel call; without one, cancel reports ERROR_NOT_FOUND.
    EXPECT_FALSE(cancelIo(volume));
    EXPECT_EQ(lastError(), ERROR_NOT_FOUND);
    bool ok = true;
    DWORD error = 0;
    std::thread reader([&] {
        ok = deviceIoControl(volume, FSCTL_READ_USN_JOURNAL, &request, sizeof(request), buffer,
                             sizeof(buffer), &returned);
        error = lastError();
    });
    while (!cancelIo(volume))
        std::this_thread::yield();
    reader.join();
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, ERROR_OPERATION_ABORTED);

    // Deleting the journal: queries answer "not active" until a new one, with a new id, is made.
    const DELETE_USN_JOURNAL_DATA del{data.UsnJournalID, USN_DELETE_FLAG_DELETE, 0};
    ASSERT_TRUE(deviceIoControl(volume, FSCTL_DELETE_USN_JOURNAL, &del, sizeof(del), nullptr, 0, &returned));
    EXPECT_FALSE(
        deviceIoControl(volume, FSCTL_QUERY_USN_JOURNAL, nullptr, 0, &data, sizeof(data), &returned));
    EXPECT_EQ(lastError(), ERROR_JOURNAL_NOT_ACTIVE);
    const std::uint64_t oldId = del.UsnJournalID;
    ASSERT_TRUE(
        deviceIoControl(volume, FSCTL_CREATE_USN_JOURNAL, &create, sizeof(create), nullptr, 0, &returned));
    ASSERT_TRUE(deviceIoControl(volume, FSCTL_QUERY_USN_JOURNAL, nullptr, 0, &data, sizeof(data), &returned));
    EXPECT_NE(data.UsnJournalID, oldId);
    closeHandle(volume);
}

TEST_F(RealVolumeTest, RemountedVolumeGetsANewJournalThatSeesChanges) {
    // Regression: a journal kept for a device outlived its unmount; the next mount on the same
    // loop device found it active but silent, so every change was lost.
    const CREATE_USN_JOURNAL_DATA create{0x800000, 0x100000};
    USN_JOURNAL_DATA data{};
    DWORD returned = 0;
    Handle volume = openVolume(m_image.mountPoint(), false);
    if (const std::string refused = createJournal(volume, create); !refused.empty())
        GTEST_SKIP() << refused;
    ASSERT_TRUE(deviceIoControl(volume, FSCTL_QUERY_USN_JOURNAL, nullptr, 0, &data, sizeof(data), &returned));
    const std::uint64_t firstId = data.UsnJournalID;
    closeHandle(volume);

    m_image.unmount();
    ASSERT_TRUE(m_image.mount()) << m_image.lastOutput().toStdString();
    volume = openVolume(m_image.mountPoint(), false);
    EXPECT_FALSE(
        deviceIoControl(volume, FSCTL_QUERY_USN_JOURNAL, nullptr, 0, &data, sizeof(data), &returned));
    EXPECT_EQ(lastError(), ERROR_JOURNAL_NOT_ACTIVE);
    ASSERT_TRUE(
        deviceIoControl(volume, FSCTL_CREATE_USN_JOURNAL, &create, sizeof(create), nullptr, 0, &returned));
    ASSERT_TRUE(deviceIoControl(volume, FSCTL_QUERY_USN_JOURNAL, nullptr, 0, &data, sizeof(data), &returned));
    EXPECT_NE(data.UsnJournalID, firstId);

    QFile file(m_image.path(QStringLiteral("after-remount")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    READ_USN_JOURNAL_DATA request{data.NextUsn, 0xFFFFFFFF, 1, 0, 9, data.UsnJournalID};
    alignas(8) char buffer[4096];
    ASSERT_TRUE(deviceIoControl(volume, FSCTL_READ_USN_JOURNAL, &request, sizeof(request), buffer,
                                sizeof(buffer), &returned));
    const std::vector<Record> records = parseRecords(buffer, returned);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, QStringLiteral("after-remount"));
    closeHandle(volume);
}

// Regression: the journal kept what its creator asked for (8 MiB of version-2 records) whatever
// the volume, so a burst of changes while nobody read it (the first read of the volume) wrapped
// it and the index had to be read again. It is sized from the volume and keeps records compact:
// here a burst as large as the volume, asked for a ring far too small for it.
TEST_F(RealVolumeTest, JournalSizedFromTheVolumeKeepsABurstAsLargeAsTheVolume) {
    Ext4Image image(64 * 1024 * 1024, {QStringLiteral("-N"), QStringLiteral("40000")});
    ASSERT_TRUE(image.mounted()) << image.error().toStdString();
    constexpr int kFiles = 20000;
    const QByteArray folder = QFile::encodeName(image.mountPoint());
    char name[64];
    for (int i = 0; i < kFiles; ++i) {
        std::snprintf(name, sizeof(name), "%s/f%05d", folder.constData(), i);
        const int fd = ::open(name, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    const Handle volume = openVolume(image.mountPoint(), false);
    const CREATE_USN_JOURNAL_DATA create{64 * 1024, 16 * 1024};
    DWORD returned = 0;
    if (const std::string refused = createJournal(volume, create); !refused.empty())
        GTEST_SKIP() << refused;
    USN_JOURNAL_DATA data{};
    ASSERT_TRUE(deviceIoControl(volume, FSCTL_QUERY_USN_JOURNAL, nullptr, 0, &data, sizeof(data), &returned));
    char renamed[64];
    for (int i = 0; i < kFiles; ++i) {
        std::snprintf(name, sizeof(name), "%s/f%05d", folder.constData(), i);
        std::snprintf(renamed, sizeof(renamed), "%s/renamed-%05d", folder.constData(), i);
        ASSERT_EQ(::rename(name, renamed), 0);
    }

    // Read from before the burst, as a monitor that starts late does.
    READ_USN_JOURNAL_DATA request{data.NextUsn, 0xFFFFFFFF, 1, 0, 0, data.UsnJournalID};
    alignas(8) static char buffer[65536];
    int records = 0;
    QElapsedTimer timer;
    timer.start();
    while (records < kFiles && timer.elapsed() < kPatienceMs) {
        ASSERT_TRUE(deviceIoControl(volume, FSCTL_READ_USN_JOURNAL, &request, sizeof(request), buffer,
                                    sizeof(buffer), &returned))
            << "error " << lastError() << " after " << records << " records";
        std::memcpy(&request.StartUsn, buffer, 8);
        records += int(parseRecords(buffer, returned).size());
        if (returned <= 8)
            QThread::msleep(5);
    }
    EXPECT_EQ(records, kFiles);
    closeHandle(volume);
}

// Records name one link of a file at a time: a new link is a create, a rename gives its old name
// in a record of its own (not closed) before the new one, a name removed while the file keeps
// others is HARD_LINK_CHANGE, and only the last name's removal deletes the file. Each change is
// read before the next, so that the kernel merges none.
TEST_F(RealVolumeTest, JournalNamesOneLinkOfAFileAtATime) {
    const Handle volume = openVolume(m_image.mountPoint(), false);
    ASSERT_NE(volume, INVALID_HANDLE_VALUE);
    DWORD returned = 0;
    const CREATE_USN_JOURNAL_DATA create{0x800000, 0x100000};
    if (const std::string refused = createJournal(volume, create); !refused.empty())
        GTEST_SKIP() << refused;
    USN_JOURNAL_DATA data{};
    ASSERT_TRUE(deviceIoControl(volume, FSCTL_QUERY_USN_JOURNAL, nullptr, 0, &data, sizeof(data), &returned));
    // A read waits for records up to 30 seconds: one that does not come ends the change's list.
    READ_USN_JOURNAL_DATA request{data.NextUsn, 0xFFFFFFFF, 0, 30, 9, data.UsnJournalID};
    alignas(8) static char buffer[10240];
    // The records of one change, as "reason name" with CLOSE shown as a trailing "+".
    const auto recordsOf = [&](const std::function<void()>& change, int count) {
        change();
        QStringList lines;
        while (lines.size() < count) {
            if (!deviceIoControl(volume, FSCTL_READ_USN_JOURNAL, &request, sizeof(request), buffer,
                                 sizeof(buffer), &returned) ||
                returned <= 8)
                break;
            std::memcpy(&request.StartUsn, buffer, 8);
            for (const Record& r : parseRecords(buffer, returned))
                lines << QStringLiteral("%1 %2%3")
                             .arg(r.reason & ~USN_REASON_CLOSE, 0, 16)
                             .arg(r.name)
                             .arg(r.reason & USN_REASON_CLOSE ? QStringLiteral("+") : QString());
        }
        return lines;
    };
    const auto path = [&](const char* name) { return QFile::encodeName(m_image.path(QLatin1String(name))); };
    EXPECT_EQ(recordsOf([&] { ::close(::open(path("a"), O_WRONLY | O_CREAT | O_CLOEXEC, 0644)); }, 1),
              QStringList{QStringLiteral("100 a+")});
    EXPECT_EQ(recordsOf([&] { ::link(path("a"), path("b")); }, 1), QStringList{QStringLiteral("100 b+")});
    EXPECT_EQ(recordsOf([&] { ::rename(path("b"), path("c")); }, 2),
              (QStringList{QStringLiteral("1000 b"), QStringLiteral("2000 c+")}));
    EXPECT_EQ(recordsOf([&] { ::unlink(path("c")); }, 1), QStringList{QStringLiteral("10000 c+")});
    EXPECT_EQ(recordsOf([&] { ::unlink(path("a")); }, 1), QStringList{QStringLiteral("200 a+")});
    closeHandle(volume);
}
