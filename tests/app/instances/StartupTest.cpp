#include "InstanceFixture.h"

#include "app/Startup.h"
#include "app/instances/InstanceProtocol.h"
#include "app/instances/MessageListenWidget.h"
#include "platform/Process.h"
#include "settings/Settings.h"
#include "tests/helpers/ThrowawayUser.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The program's log, read from its UTF-16 file.
QString readLog(const QString& dataHome) {
    QFile file(dataHome + QStringLiteral("/Quillonbeck/Quillonbeck.log"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QTextCodec::codecForName("UTF-16LE")->toUnicode(file.readAll());
}

// The program shows no window in these runs: the minimal platform, which (unlike the offscreen
// one) frees its screen, so that the leak checker of a sanitizer build does not change the code.
QProcessEnvironment programEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
    return environment;
}

} // namespace

// A second start of the program itself hands its folder to the running instance and ends with 0,
// without a listener of its own.
TEST(StartupTest, SecondStartHandsOverAndEndsWithZero) {
    MessageListenWidget running(QString::fromLatin1(InstanceProtocol::kMainListenerTitle));
    ASSERT_TRUE(running.isListening()) << qPrintable(running.errorString());
    QSignalSpy requested(&running, &MessageListenWidget::newSearchRequested);
    QTemporaryDir target;

    QProcess second;
    second.setProcessEnvironment(programEnvironment());
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(programPath(), {QStringLiteral("-path"), target.path()});
    ASSERT_TRUE(serveUntilFinished(&second, 30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_EQ(requested.size(), 1);
    EXPECT_EQ(requested.first().first().toString(), target.path());

    const QString log = readLog(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    EXPECT_TRUE(log.contains(QStringLiteral("notifyAnotherInstance"))) << qPrintable(log);
    EXPECT_TRUE(log.contains(QStringLiteral("Exit with code 0")));
    EXPECT_FALSE(log.contains(QStringLiteral("Application closing")));
}

// The maintenance switches run in the environment pkexec leaves: no display, no session, only
// PKEXEC_UID, HOME (root's) and PATH. The real program, as the user (not elevated: 5) and as root
// for the user (the options dialog's elevated copy: done, 0), acts on its switch before any window
// could need a display, logs it into the user's data folder, and makes no Qt runtime folder in the
// temporary folder (root's "runtime-root", which would be the user's).
TEST(StartupTest, MaintenanceSwitchesRunWithoutADisplay) {
    ThrowawayUser user;
    if (!user.isValid())
        GTEST_SKIP() << "Skipped: no throwaway user: " << qPrintable(user.error());
    const QString tmp = user.fixture() + QStringLiteral("/tmp");
    ASSERT_TRUE(QDir().mkpath(tmp));
    ::chmod(QFile::encodeName(tmp).constData(), 01777);
    const QString uid = QString::number(user.uid());
    const QString path = QStringLiteral("/usr/bin:/bin:/usr/sbin:/sbin");

    const struct {
        const char* name;
        bool asRoot;
        const char* argument;
        int code;
        const char* logged;
    } rows[] = {
        {"as the user", false, "-enable-shell-integration", 5, "kEnableShellIntegration"},
        {"as the user", false, "-enable-skip-uac", 5, "Exit with code 5"},
        {"as root for the user", true, "-disable-skip-uac", 0, "Exit with code 0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(user.dataFolder() + QStringLiteral("/Quillonbeck.log"));
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), path);
        environment.insert(QStringLiteral("TMPDIR"), tmp);
        for (const char* kept : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS", "LSAN_OPTIONS"}) {
            if (qEnvironmentVariableIsSet(kept))
                environment.insert(QString::fromLatin1(kept), qEnvironmentVariable(kept));
        }
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        if (row.asRoot) {
            environment.insert(QStringLiteral("PKEXEC_UID"), uid);
            environment.insert(QStringLiteral("HOME"), QStringLiteral("/root"));
            program.setProcessEnvironment(environment);
            program.start(programPath(), {QString::fromLatin1(row.argument)});
        } else {
            environment.insert(QStringLiteral("HOME"), user.home());
            program.setProcessEnvironment(environment);
            program.start(QStringLiteral("setpriv"),
                          user.asUser() + QStringList{programPath(), QString::fromLatin1(row.argument)});
        }
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), row.code);
        const QString log = readLog(user.home() + QStringLiteral("/.local/share"));
        EXPECT_TRUE(log.contains(QString::fromLatin1(row.logged))) << qPrintable(log);
        EXPECT_FALSE(log.contains(QStringLiteral("notifyAnotherInstance")));
        EXPECT_EQ(QFileInfo(user.dataFolder() + QStringLiteral("/Quillonbeck.log")).ownerId(), user.uid());
        EXPECT_EQ(QDir(tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
}

// COM failing at start ends with 1 before any application exists.
TEST(StartupTest, ComFailureEndsWithOne) {
    platform::setCoInitializeFailsForTesting(true);
    int argc = 1;
    char name[] = "quillonbeck";
    char* argv[] = {name, nullptr};
    {
        Startup startup(argc, argv);
        EXPECT_FALSE(startup.initServices());
        EXPECT_EQ(startup.exitCode(), 1);
        EXPECT_EQ(startup.shutDown(), 1);
    }
    platform::setCoInitializeFailsForTesting(false);
    EXPECT_TRUE(QFileInfo::exists(Startup::dataFolder() + QStringLiteral("/settings.ini")));
}
