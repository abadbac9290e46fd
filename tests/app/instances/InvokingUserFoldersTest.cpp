#include "platform/PeerCredentials.h"
#include "platform/Process.h"
#include "platform/UserFolders.h"
#include "tests/helpers/ThrowawayUser.h"

#include "InstanceFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <gtest/gtest.h>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace {

// Makes this (root) process look elevated on behalf of "nobody" for the time of a test.
class ElevatedForNobody {
public:
    ElevatedForNobody() {
        saved = qgetenv("XDG_DATA_HOME");
        qputenv("PKEXEC_UID", "65534");
    }
    ~ElevatedForNobody() {
        qunsetenv("PKEXEC_UID");
        qputenv("XDG_DATA_HOME", saved);
    }

private:
    QByteArray saved;
};

} // namespace

// A root process started for a user (a maintenance switch, which stays root) keeps the user's data
// and accepts that user (and root, and itself) as a peer, nobody else; its sockets stay in its own
// private folders.
TEST(InvokingUserFoldersTest, RootProcessForAUserUsesTheUsersDataAndTrustsTheUser) {
    if (!platform::isProcessElevated() || ::geteuid() != 0)
        GTEST_SKIP() << "needs root";
    {
        ElevatedForNobody elevated;
        EXPECT_TRUE(platform::isTrustedPeer(65534));
        EXPECT_TRUE(platform::isTrustedPeer(0));
        EXPECT_FALSE(platform::isTrustedPeer(65533));

        platform::UserFolders::useInvokingUserDataLocation();
        EXPECT_EQ(qEnvironmentVariable("XDG_DATA_HOME"), QStringLiteral("/nonexistent/.local/share"));

        const QString meeting = platform::UserFolders::meetingFolder();
        EXPECT_TRUE(meeting == QLatin1String("/run/user/0") ||
                    meeting.startsWith(QDir::cleanPath(QFile::decodeName(::getpwuid(0)->pw_dir)) +
                                       QStringLiteral("/.cache/quillonbeck-")))
            << qPrintable(meeting);
        const QFileInfo info(meeting);
        EXPECT_EQ(info.ownerId(), 0u);
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    }
    EXPECT_FALSE(platform::isTrustedPeer(65534));
}

namespace {

// The RESULT lines of a Meeting child run as `user`: "folder", "reason" and the listener's state.
QStringList meetingAs(const ThrowawayUser& user) {
    std::unique_ptr<QProcess> child(startChild(QStringLiteral("Meeting"), {}, user.name()));
    EXPECT_TRUE(finished(child.get()));
    QStringList lines;
    for (const QByteArray& line : child->readAllStandardOutput().split('\n')) {
        if (line.startsWith("RESULT="))
            lines << QString::fromUtf8(line.mid(7));
    }
    return lines;
}

} // namespace

// Without /run/user/<uid>, the listeners meet in a folder of the user's own home: a folder another
// user made first where the old fallback lay (/tmp) changes nothing. Where even that folder is
// taken (it belongs to someone else), the instance goes on without listeners and says why.
TEST(InvokingUserFoldersTest, FallbackFolderCannotBeTakenByAnotherUser) {
    ThrowawayUser user;
    if (!user.isValid())
        GTEST_SKIP() << "Skipped: no throwaway user: " << qPrintable(user.error());
    if (QFileInfo::exists(QStringLiteral("/run/user/%1").arg(user.uid())))
        GTEST_SKIP() << "the user has a runtime folder";
    const QString squatted = QStringLiteral("/tmp/quillonbeck-%1").arg(user.uid());
    ASSERT_TRUE(QDir().mkpath(squatted)); // root's: another user's, as seen by the throwaway user
    QFile::setPermissions(squatted, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QString expected =
        user.home() + QStringLiteral("/.cache/quillonbeck-") + QSysInfo::machineHostName().left(24);
    QStringList lines = meetingAs(user);
    EXPECT_EQ(lines.value(0), QStringLiteral("folder ") + expected) << qPrintable(lines.join('\n'));
    EXPECT_EQ(lines.value(2), QStringLiteral("listening in ") + expected);
    const QFileInfo made(expected);
    EXPECT_EQ(made.ownerId(), user.uid());
    EXPECT_EQ(made.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                     QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              0);

    ASSERT_EQ(::chown(QFile::encodeName(expected).constData(), 0, 0), 0);
    lines = meetingAs(user);
    EXPECT_EQ(lines.value(0), QStringLiteral("folder ")) << qPrintable(lines.join('\n'));
    EXPECT_EQ(lines.value(1), QStringLiteral("reason %1 belongs to another user").arg(expected));
    EXPECT_TRUE(lines.value(2).startsWith(QStringLiteral("not listening: no private runtime folder")))
        << qPrintable(lines.value(2));
    QDir(squatted).removeRecursively();
}
