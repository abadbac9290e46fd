#include "InstanceFixture.h"

#include "app/Startup.h"
#include "app/instances/InstanceProtocol.h"
#include "app/instances/MessageListenWidget.h"
#include "platform/Process.h"
#include "settings/Settings.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>
#include <gtest/gtest.h>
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

// A maintenance switch in a process that is not elevated: the program, run as "nobody", ends
// with 5 after writing its banner, before looking for a running instance.
TEST(StartupTest, MaintenanceSwitchWithoutElevationEndsWithFive) {
    if (!platform::isProcessElevated())
        GTEST_SKIP() << "needs root to run the program as another user";
    SharedFolder home;
    QFile::setPermissions(home.path(), QFileDevice::Permissions(0x7777));
    QProcess program;
    QProcessEnvironment environment = programEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral("setpriv"),
                  {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                   QStringLiteral("--clear-groups"), programPath(), QStringLiteral("-enable-skip-uac")});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 5);
    const QString log = readLog(home.path());
    EXPECT_TRUE(log.contains(QStringLiteral("Is process admin: no")));
    EXPECT_TRUE(log.contains(QStringLiteral("kEnableSkipUACArgument")));
    EXPECT_TRUE(log.contains(QStringLiteral("Exit with code 5")));
    EXPECT_FALSE(log.contains(QStringLiteral("notifyAnotherInstance")));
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
