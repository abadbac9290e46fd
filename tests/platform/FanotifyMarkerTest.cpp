// The fanotify marker, for real: a process of its own that keeps CAP_SYS_ADMIN alone, makes and
// marks the journal's fanotify group for a mounted ext4 image and hands it over; refuses anything
// that is not the mount point of a mounted local file system, and any request of the wrong form
// or size; and ends with the process that started it.

#include "platform/FanotifyMarker.h"
#include "platform/FanotifyMarkerService.h"
#include "platform/Volume.h"

#include "tests/helpers/ThreadCapabilities.h"
#include "tests/helpers/ThrowawayUser.h"
#include "tests/helpers/WaitUntil.h"
#include "tests/platform/Ext4Image.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/fanotify.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace platform;

namespace {

const char kMarkCapability[] = "0000000000200000"; // CAP_SYS_ADMIN (21) alone
const char kNoCapabilities[] = "0000000000000000";

QMap<QString, QString> statusOf(int pid) {
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    QMap<QString, QString> fields;
    if (!file.open(QIODevice::ReadOnly))
        return fields;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0)
            fields.insert(QString::fromLatin1(line.left(colon)),
                          QString::fromLatin1(line.mid(colon + 1)).simplified());
    }
    return fields;
}

// Gone, or a zombie that nobody reaps (a container's first process may not).
bool ended(int pid) {
    const QString state = statusOf(pid).value(QStringLiteral("State"));
    return state.isEmpty() || state.startsWith(QLatin1Char('Z'));
}

int openFolder(const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

class FanotifyMarkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_image.mounted())
            GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << m_image.error().toStdString()
                         << ")";
        QString error;
        ASSERT_TRUE(FanotifyMarker::start(nullptr, &error)) << error.toStdString();
    }
    void TearDown() override { FanotifyMarker::stop(); }

    Ext4Image m_image;
};

} // namespace

// A group made, marked and handed over by the marker reports what happens on the image; the
// journal makes its group through the marker, so a thread without CAP_SYS_ADMIN still gets one;
// the marker holds CAP_SYS_ADMIN and nothing else.
TEST_F(FanotifyMarkerTest, GroupMadeByTheMarkerReportsTheImagesChanges) {
    const int pid = FanotifyMarker::processId();
    ASSERT_GT(pid, 0);
    const QMap<QString, QString> status = statusOf(pid);
    EXPECT_EQ(status.value(QStringLiteral("Name")), QStringLiteral("qb-marker"));
    EXPECT_EQ(status.value(QStringLiteral("CapPrm")), QLatin1String(kMarkCapability));
    EXPECT_EQ(status.value(QStringLiteral("CapEff")), QLatin1String(kMarkCapability));
    EXPECT_EQ(status.value(QStringLiteral("CapInh")), QLatin1String(kNoCapabilities));
    EXPECT_EQ(status.value(QStringLiteral("CapAmb")), QLatin1String(kNoCapabilities));

    const int root = openFolder(m_image.mountPoint());
    ASSERT_GE(root, 0);
    int error = 0;
    const int group = FanotifyMarker::makeGroup(root, QFile::encodeName(m_image.mountPoint()), &error);
    ::close(root);
    ASSERT_GE(group, 0) << std::strerror(error);
    QFile made(m_image.path(QStringLiteral("arrived.txt")));
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();
    alignas(fanotify_event_metadata) char buffer[4096];
    ssize_t got = -1;
    ASSERT_TRUE(waitUntil([&] { return (got = ::read(group, buffer, sizeof(buffer))) > 0; }));
    fanotify_event_metadata event;
    std::memcpy(&event, buffer, sizeof(event));
    EXPECT_TRUE(event.mask & FAN_CREATE);
    ::close(group);

    // The journal, and a new one after it was given up (as after an overflow or an unmount),
    // opened by a thread that may not mark file systems itself.
    std::vector<std::uint64_t> journals;
    DWORD createError = 0;
    std::thread capped([&] {
        if (!dropSysAdminForThisThread())
            return;
        const Handle volume = openVolume(m_image.mountPoint(), false);
        for (int round = 0; round < 2; ++round) {
            CREATE_USN_JOURNAL_DATA create{0x800000, 0x100000};
            USN_JOURNAL_DATA data{};
            DWORD returned = 0;
            if (!deviceIoControl(volume, FSCTL_CREATE_USN_JOURNAL, &create, sizeof(create), nullptr, 0,
                                 &returned) ||
                !deviceIoControl(volume, FSCTL_QUERY_USN_JOURNAL, nullptr, 0, &data, sizeof(data),
                                 &returned)) {
                createError = lastError();
                break;
            }
            journals.push_back(data.UsnJournalID);
            DELETE_USN_JOURNAL_DATA del{0, USN_DELETE_FLAG_DELETE, 0};
            deviceIoControl(volume, FSCTL_DELETE_USN_JOURNAL, &del, sizeof(del), nullptr, 0, &returned);
        }
        closeHandle(volume);
    });
    capped.join();
    ASSERT_EQ(journals.size(), 2u) << errorMessage(createError).toStdString();
    EXPECT_NE(journals[0], journals[1]);
}

// The marker answers a request only for the mount point of a mounted local file system that the
// journal supports, opened by the requester; everything else is refused, and it goes on serving.
TEST_F(FanotifyMarkerTest, AnythingButAMountedLocalFileSystemIsRefused) {
    ASSERT_TRUE(QDir(m_image.mountPoint()).mkpath(QStringLiteral("plain")));
    QTemporaryDir scratch;
    const QString tmpfs = scratch.filePath(QStringLiteral("tmpfs"));
    ASSERT_TRUE(QDir().mkpath(tmpfs));
    const bool tmpfsMounted =
        QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                    QStringLiteral("none"), tmpfs}) == 0;
    struct Unmount {
        bool mounted;
        QString path;
        ~Unmount() {
            if (mounted)
                QProcess::execute(QStringLiteral("umount"), {path});
        }
    } unmount{tmpfsMounted, tmpfs};

    const QByteArray image = QFile::encodeName(m_image.mountPoint());
    const int imageRoot = openFolder(m_image.mountPoint());
    const int plain = openFolder(m_image.path(QStringLiteral("plain")));
    const int tmpfsRoot = tmpfsMounted ? openFolder(tmpfs) : -1;
    const int proc = openFolder(QStringLiteral("/proc"));
    const int systemRoot = openFolder(QStringLiteral("/"));
    ASSERT_TRUE(imageRoot >= 0 && plain >= 0 && proc >= 0 && systemRoot >= 0);

    const QByteArray request = FanotifyMarker::request(image);
    QByteArray badMagic = request;
    badMagic[0] = 'X';
    QByteArray longer = request;
    longer.append('/');
    QByteArray shorterLength = request;
    shorterLength[4] = char(shorterLength[4] - 1);
    struct Case {
        const char* what;
        QByteArray message;
        std::vector<int> fds;
        int refusal; // the errno value of the reply
    };
    std::vector<Case> cases = {
        {"a plain folder of the image",
         FanotifyMarker::request(QFile::encodeName(m_image.path(QStringLiteral("plain")))),
         {plain},
         ENOENT},
        {"the image's mount point with a folder within it", request, {plain}, ENOENT},
        {"the image's mount point with another file system's root", request, {systemRoot}, ENOENT},
        {"proc", FanotifyMarker::request("/proc"), {proc}, EOPNOTSUPP},
        {"a path that does not exist", FanotifyMarker::request(image + "/nothing"), {imageRoot}, ENOENT},
        {"a relative path", FanotifyMarker::request(image.mid(1)), {imageRoot}, EINVAL},
        {"a path with a NUL", FanotifyMarker::request(image + QByteArray(1, '\0')), {imageRoot}, EINVAL},
        {"no descriptor", request, {}, EBADMSG},
        {"two descriptors", request, {imageRoot, imageRoot}, EBADMSG},
        {"an empty message", QByteArray(), {imageRoot}, EBADMSG},
        {"a short header", request.left(6), {imageRoot}, EBADMSG},
        {"a wrong magic", badMagic, {imageRoot}, EBADMSG},
        {"a length that is not the path's", shorterLength, {imageRoot}, EBADMSG},
        {"a path after the length", longer, {imageRoot}, EBADMSG},
        {"an oversized path",
         FanotifyMarker::request(image + "/" + QByteArray(5000, 'a')),
         {imageRoot},
         EBADMSG},
    };
    if (tmpfsMounted)
        cases.push_back(
            {"a tmpfs", FanotifyMarker::request(QFile::encodeName(tmpfs)), {tmpfsRoot}, EOPNOTSUPP});
    else
        ADD_FAILURE() << "no tmpfs could be mounted for the test";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int group = -1;
        EXPECT_EQ(FanotifyMarker::exchange(c.message, c.fds, &group), c.refusal);
        EXPECT_EQ(group, -1);
        EXPECT_TRUE(FanotifyMarker::isRunning());
    }
    int group = -1;
    EXPECT_EQ(FanotifyMarker::exchange(request, {imageRoot}, &group), 0) << "still serving";
    EXPECT_GE(group, 0);
    for (int fd : {group, imageRoot, plain, tmpfsRoot, proc, systemRoot}) {
        if (fd >= 0)
            ::close(fd);
    }
}

// The child of the next test: starts a marker, says its id and waits to be killed.
TEST(FanotifyMarkerChild, DISABLED_StartAndWait) {
    QString error;
    ASSERT_TRUE(FanotifyMarker::start(nullptr, &error)) << error.toStdString();
    std::printf("MARKER=%d\n", FanotifyMarker::processId());
    std::fflush(stdout);
    for (;;)
        ::pause();
}

// The marker ends when the process that started it ends (killed, so it closes nothing itself),
// and when that process closes its socket.
TEST(FanotifyMarkerEndTest, MarkerEndsWithItsProcessAndWithItsSocket) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "Skipped: the marker needs root";
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=FanotifyMarkerChild.*")});
    QByteArray output;
    ASSERT_TRUE(waitUntil([&] {
        output += child.readAllStandardOutput();
        const int said = output.indexOf("MARKER=");
        return (said >= 0 && output.indexOf('\n', said) > said) || child.state() == QProcess::NotRunning;
    }));
    const int at = output.indexOf("MARKER=");
    ASSERT_GE(at, 0) << output.toStdString();
    const int marker = output.mid(at + 7).trimmed().toInt();
    ASSERT_GT(marker, 0);
    EXPECT_FALSE(ended(marker));
    child.kill();
    ASSERT_TRUE(child.waitForFinished(kPatienceMs));
    EXPECT_TRUE(waitUntil([&] { return ended(marker); }));

    QString error;
    ASSERT_TRUE(FanotifyMarker::start(nullptr, &error)) << error.toStdString();
    const int own = FanotifyMarker::processId();
    EXPECT_TRUE(FanotifyMarker::stop()) << "it ended of itself once its socket closed";
    EXPECT_FALSE(FanotifyMarker::isRunning());
    EXPECT_TRUE(ended(own));
}

// A marker started for a user runs as that user with CAP_SYS_ADMIN alone, cannot be read by the
// user's processes (non-dumpable: its /proc files are root's), and makes groups.
TEST(FanotifyMarkerEndTest, MarkerForAUserRunsAsThatUser) {
    ThrowawayUser user;
    if (!user.isValid())
        GTEST_SKIP() << "Skipped: no throwaway user: " << user.error().toStdString();
    Ext4Image image;
    if (!image.mounted())
        GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << image.error().toStdString() << ")";
    InvokingUser invoking;
    invoking.valid = true;
    invoking.uid = user.uid();
    invoking.gid = user.gid();
    invoking.name = user.name();
    invoking.home = user.home();
    Privileges::UserIds ids;
    ASSERT_TRUE(Privileges::userIds(invoking, &ids));
    QString error;
    ASSERT_TRUE(FanotifyMarker::start(&ids, &error)) << error.toStdString();
    struct Stop {
        ~Stop() { FanotifyMarker::stop(); }
    } stop;
    const int pid = FanotifyMarker::processId();
    const QMap<QString, QString> status = statusOf(pid);
    EXPECT_EQ(status.value(QStringLiteral("Uid")), QStringLiteral("%1 %1 %1 %1").arg(user.uid()));
    EXPECT_EQ(status.value(QStringLiteral("Gid")), QStringLiteral("%1 %1 %1 %1").arg(user.gid()));
    EXPECT_EQ(status.value(QStringLiteral("CapPrm")), QLatin1String(kMarkCapability));
    EXPECT_EQ(status.value(QStringLiteral("CapEff")), QLatin1String(kMarkCapability));
    EXPECT_EQ(status.value(QStringLiteral("CapInh")), QLatin1String(kNoCapabilities));
    EXPECT_EQ(status.value(QStringLiteral("CapAmb")), QLatin1String(kNoCapabilities));
    EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/mem").arg(pid)).ownerId(), 0u);

    const int root = openFolder(image.mountPoint());
    int failure = 0;
    const int group = FanotifyMarker::makeGroup(root, QFile::encodeName(image.mountPoint()), &failure);
    EXPECT_GE(group, 0) << std::strerror(failure);
    ::close(group);
    ::close(root);
}
