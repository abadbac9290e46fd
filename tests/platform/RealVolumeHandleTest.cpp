// Real volume handles never keep a drive mounted: a user's plain unmount of an indexed drive
// succeeds while its journal reader and monitor are open, and the handles then fail cleanly.

#include "platform/Volume.h"

#include "engine/common/FileSearchException.h"
#include "engine/index/ChangeJournal.h"
#include "engine/index/ChangeJournalReader.h"
#include "tests/helpers/WaitUntil.h"
#include "tests/platform/Ext4Image.h"

#include <QFile>
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

using namespace platform;

namespace {

class RealVolumeHandleTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_image.mounted())
            GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << m_image.error().toStdString()
                         << ")";
    }

    bool touch(const QString& name) {
        QFile file(m_image.path(name));
        return file.open(QIODevice::WriteOnly);
    }

    Ext4Image m_image;
};

constexpr CREATE_USN_JOURNAL_DATA kCreate{0x800000, 0x100000};

} // namespace

TEST_F(RealVolumeHandleTest, PlainUnmountSucceedsUnderAReaderAndAWaitingMonitor) {
    const QString mount = m_image.mountPoint();
    std::unique_ptr<ChangeJournalReader> reader;
    try {
        reader = std::make_unique<ChangeJournalReader>(mount);
    } catch (const FileSearchException& e) {
        GTEST_SKIP() << "Skipped: the kernel refuses fanotify on the image: " << e.what();
    }
    JournalInfo info;
    ChangeJournalReader::queryJournal(mount, &info);

    // The monitor is in its read loop once it has delivered a record; it then waits for more.
    auto monitor = std::make_unique<ChangeJournal>();
    monitor->setReader(mount, new ChangeJournalReader(mount));
    std::atomic<int> delivered{0};
    QObject::connect(monitor.get(), &ChangeJournal::fileAdded,
                     [&](FRN, FRN, const QString&, bool) { ++delivered; });
    monitor->start(info.nextUsn);
    ASSERT_TRUE(touch(QStringLiteral("before-unmount")));
    waitUntil([&] { return delivered > 0; });
    ASSERT_EQ(delivered, 1);

    // The other reader waits for records on a thread of its own, as the monitor does.
    // A read that the unmount ends reports it: the journal can no longer be read.
    std::promise<USN> readDone;
    std::future<USN> readEnd = readDone.get_future();
    bool raised = false;
    std::thread waiting([&] {
        try {
            readDone.set_value(reader->read(info.nextUsn, true));
        } catch (const FileSearchException&) {
            raised = true;
            readDone.set_value(-1);
        }
    });

    EXPECT_TRUE(m_image.unmount()) << "the volume was busy: only a lazy unmount got through";

    // The unmount ends the wait by itself: nothing had to cancel it.
    const bool ended = readEnd.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    EXPECT_TRUE(ended) << "a read waiting on the unmounted volume went on waiting";
    while (readEnd.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        reader->cancel();
    waiting.join();
    EXPECT_TRUE(raised);

    // The monitor ends without a record after the unmount; the reader's calls fail cleanly.
    monitor->stop();
    monitor.reset();
    EXPECT_EQ(delivered, 1);
    EXPECT_THROW(reader->read(info.nextUsn, false), FileSearchException);
    EXPECT_FALSE(reader->cancel());
}

TEST_F(RealVolumeHandleTest, HandleFailsOnceItsVolumeIsUnmountedOrMountedAnew) {
    const QString mount = m_image.mountPoint();
    ASSERT_TRUE(touch(QStringLiteral("a")) && touch(QStringLiteral("b")));
    const Handle volume = openVolume(mount, true);
    ASSERT_NE(volume, INVALID_HANDLE_VALUE);
    DWORD returned = 0;
    if (!deviceIoControl(volume, FSCTL_CREATE_USN_JOURNAL, &kCreate, sizeof(kCreate), nullptr, 0,
                         &returned)) {
        closeHandle(volume);
        GTEST_SKIP() << "Skipped: the kernel refuses fanotify on the whole file system (error " << lastError()
                     << ")";
    }
    USN_JOURNAL_DATA data{};
    ASSERT_TRUE(deviceIoControl(volume, FSCTL_QUERY_USN_JOURNAL, nullptr, 0, &data, sizeof(data), &returned));

    // An enumeration in the middle (a buffer of one record at a time) holds nothing open either.
    MFT_ENUM_DATA enumeration{0, 0, 0x7FFFFFFFFFFFFFFFLL};
    alignas(8) char buffer[4096];
    ASSERT_TRUE(deviceIoControl(volume, FSCTL_ENUM_USN_DATA, &enumeration, sizeof(enumeration), buffer, 96,
                                &returned));
    std::memcpy(&enumeration.StartFileReferenceNumber, buffer, 8);

    EXPECT_TRUE(m_image.unmount()) << "an open volume handle kept the volume busy";

    // The empty folder now visible at the mount point is not the handle's volume.
    struct Call {
        const char* name;
        DWORD code;
        const void* in;
        DWORD inSize;
    };
    const READ_USN_JOURNAL_DATA read{data.NextUsn, 0xFFFFFFFF, 1, 0, 0, data.UsnJournalID};
    const DELETE_USN_JOURNAL_DATA del{data.UsnJournalID, USN_DELETE_FLAG_DELETE, 0};
    const Call calls[] = {
        {"query", FSCTL_QUERY_USN_JOURNAL, nullptr, 0},
        {"create", FSCTL_CREATE_USN_JOURNAL, &kCreate, sizeof(kCreate)},
        {"delete", FSCTL_DELETE_USN_JOURNAL, &del, sizeof(del)},
        {"read", FSCTL_READ_USN_JOURNAL, &read, sizeof(read)},
        {"enumerate", FSCTL_ENUM_USN_DATA, &enumeration, sizeof(enumeration)},
    };
    const auto expectInvalid = [&](Handle handle) {
        for (const Call& call : calls) {
            SCOPED_TRACE(call.name);
            returned = 1;
            EXPECT_FALSE(
                deviceIoControl(handle, call.code, call.in, call.inSize, buffer, sizeof(buffer), &returned));
            EXPECT_EQ(lastError(), ERROR_INVALID_HANDLE);
            EXPECT_EQ(returned, 0u);
        }
    };
    expectInvalid(volume);

    // The same image mounted again is a new mounting: the old handle stays dead, a new one works
    // and finds no journal (the old one ended with the unmount).
    ASSERT_TRUE(m_image.mount()) << m_image.lastOutput().toStdString();
    expectInvalid(volume);
    const Handle fresh = openVolume(mount, true);
    ASSERT_NE(fresh, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(deviceIoControl(fresh, FSCTL_QUERY_USN_JOURNAL, nullptr, 0, &data, sizeof(data), &returned));
    EXPECT_EQ(lastError(), ERROR_JOURNAL_NOT_ACTIVE);
    closeHandle(fresh);
    closeHandle(volume);
    EXPECT_FALSE(cancelIo(volume));
    EXPECT_FALSE(
        deviceIoControl(volume, FSCTL_QUERY_USN_JOURNAL, nullptr, 0, &data, sizeof(data), &returned));
    EXPECT_EQ(lastError(), ERROR_INVALID_HANDLE);
}
