#include "platform/PeerCredentials.h"
#include "platform/Process.h"
#include "platform/UserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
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
        EXPECT_TRUE(meeting == QLatin1String("/run/user/0") || meeting == QLatin1String("/tmp/quillonbeck-0"))
            << qPrintable(meeting);
        const QFileInfo info(meeting);
        EXPECT_EQ(info.ownerId(), 0u);
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    }
    EXPECT_FALSE(platform::isTrustedPeer(65534));
}
