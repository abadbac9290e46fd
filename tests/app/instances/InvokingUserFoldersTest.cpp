#include "platform/PeerCredentials.h"
#include "platform/Process.h"
#include "platform/UserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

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

// An elevated instance meets its user's instances in the user's private folder, keeps the user's
// data, and accepts that user (and root, and itself) as a peer, nobody else.
TEST(InvokingUserFoldersTest, ElevatedProcessUsesItsUsersFoldersAndTrustsItsUser) {
    if (!platform::isProcessElevated())
        GTEST_SKIP() << "needs root";
    const QString fallback = QStringLiteral("/tmp/quillonbeck-65534");
    const bool existed = QFileInfo::exists(fallback);
    {
        ElevatedForNobody elevated;
        const QString runtime = platform::UserFolders::runtimeFolder();
        EXPECT_TRUE(runtime == fallback || runtime == QLatin1String("/run/user/65534"))
            << qPrintable(runtime);
        const QFileInfo info(runtime);
        EXPECT_EQ(info.ownerId(), 65534u);
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);

        EXPECT_TRUE(platform::isTrustedPeer(65534));
        EXPECT_TRUE(platform::isTrustedPeer(0));
        EXPECT_FALSE(platform::isTrustedPeer(65533));

        QString error;
        EXPECT_TRUE(platform::UserFolders::useInvokingUserDataLocation(&error)) << qPrintable(error);
        EXPECT_EQ(qEnvironmentVariable("XDG_DATA_HOME"), QStringLiteral("/nonexistent/.local/share"));
    }
    EXPECT_FALSE(platform::isTrustedPeer(65534));
    if (!existed)
        QDir(fallback).removeRecursively();
}
