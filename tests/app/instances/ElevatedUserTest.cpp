// The elevated instance as its user, for real: a throwaway user, a companion running as that user,
// and an elevated start as root for it (sudo through the rule that skips the prompt, or the same
// start as sudo makes it: root with SUDO_UID and a cleared environment). What the elevated run
// writes must be the user's, its deleted file must be in the user's trash, it must hold
// CAP_DAC_READ_SEARCH alone and its fanotify marker CAP_SYS_ADMIN alone, and a program it starts
// must hold none.

#include "InstanceFixture.h"

#include "app/Startup.h"
#include "app/StartupEnvironment.h"
#include "app/instances/InstanceProtocol.h"
#include "app/instances/MessageListenWidget.h"
#include "engine/search/FileSearchResults.h"
#include "platform/FanotifyMarker.h"
#include "platform/SudoersRule.h"
#include "platform/UserFolders.h"
#include "settings/Settings.h"
#include "tests/helpers/OpenTrace.h"
#include "tests/helpers/ThrowawayUser.h"
#include "tests/helpers/VirtualDisplay.h"
#include "tests/helpers/WaitUntil.h"
#include "workspace/pages/CsvExport.h"
#include "workspace/pages/SavedTabs.h"
#include "workspace/shell/ShellUtils.h"

#include <QDateTime>
#include <QDirIterator>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextStream>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// The suppressions of this test program (TestMain.cpp), for the programs it starts.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __tsan_default_suppressions();

namespace {

// The window's process: CAP_DAC_READ_SEARCH (2) alone; its fanotify marker: CAP_SYS_ADMIN (21) alone.
const char kWindowCapabilities[] = "0000000000000004";
const char kMarkerCapabilities[] = "0000000000200000";
const char kNoCapabilities[] = "0000000000000000";

QString variable(const char* name) {
    return qEnvironmentVariable(name);
}

void report(const QString& line) {
    QTextStream(stdout) << "RESULT=" << line << "\n" << Qt::flush;
}

// The fields of a /proc/<pid>/status text.
QMap<QString, QString> statusFields(const QByteArray& text) {
    QMap<QString, QString> fields;
    for (const QByteArray& line : text.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0)
            fields.insert(QString::fromLatin1(line.left(colon)),
                          QString::fromLatin1(line.mid(colon + 1)).simplified());
    }
    return fields;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file and folder under `root` that does not belong to `uid`, one a line.
QStringList notOwnedBy(const QString& root, uint uid) {
    QStringList foreign;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || st.st_uid != uid)
            foreign << QStringLiteral("%1 (owner %2)").arg(path).arg(st.st_uid);
    }
    return foreign;
}

void expectUsersOwn(const QString& root, uint uid) {
    const QStringList foreign = notOwnedBy(root, uid);
    EXPECT_TRUE(foreign.isEmpty()) << qPrintable(foreign.join(QLatin1Char('\n')));
}

// Checks the status of a process the elevated run is or started.
void expectStatus(const QByteArray& status, uint uid, const char* capabilities, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(status.isEmpty());
    const QMap<QString, QString> fields = statusFields(status);
    const QString ids = QStringLiteral("%1 %1 %1 %1").arg(uid);
    EXPECT_EQ(fields.value(QStringLiteral("Uid")), ids);
    EXPECT_EQ(fields.value(QStringLiteral("CapPrm")), QLatin1String(capabilities));
    EXPECT_EQ(fields.value(QStringLiteral("CapEff")), QLatin1String(capabilities));
    EXPECT_EQ(fields.value(QStringLiteral("CapInh")), QLatin1String(kNoCapabilities));
    EXPECT_EQ(fields.value(QStringLiteral("CapAmb")), QLatin1String(kNoCapabilities));
}

// The id of the process that runs `program` as `uid` with the permitted `capabilities` (the
// elevated instance or its marker, not the companion), or 0.
qint64 elevatedProcessOf(const QString& program, uint uid, const char* capabilities) {
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() != program)
            continue;
        const QMap<QString, QString> fields =
            statusFields(readFile(QStringLiteral("/proc/%1/status").arg(pid)));
        if (fields.value(QStringLiteral("Uid")).startsWith(QString::number(uid) + QLatin1Char(' ')) &&
            fields.value(QStringLiteral("CapPrm")) == QLatin1String(capabilities))
            return pid;
    }
    return 0;
}

QString readLog(const QString& dataFolder) {
    const QByteArray bytes = readFile(dataFolder + QStringLiteral("/Quillonbeck.log")).mid(2);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

// Writes settings that keep the program from indexing the machine's drives: the runs below are
// about who the program is, not about the index.
void writeQuietSettings(const ThrowawayUser& user) {
    QDir().mkpath(user.dataFolder());
    QFile file(user.dataFolder() + QStringLiteral("/settings.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nAutoAddFixed=false\nAutoAddRemovable=false\n");
    file.close();
    for (const QString& path :
         {user.home() + QStringLiteral("/.local"), user.home() + QStringLiteral("/.local/share"),
          user.dataFolder(), file.fileName()})
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), user.uid(), user.gid()), 0);
}

class ElevatedUserTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!user.isValid())
            GTEST_SKIP() << "Skipped: no throwaway user: " << qPrintable(user.error());
        writeQuietSettings(user);
        session = user.session();
        // The program reads this test program's sanitizer suppressions at its end, as the user.
        suppress(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("lsan.supp"), __lsan_default_suppressions());
        suppress(QStringLiteral("TSAN_OPTIONS"), QStringLiteral("tsan.supp"), __tsan_default_suppressions());
    }

    void suppress(const QString& variable, const QString& name, const char* suppressions) {
        QFile file(user.fixture() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(suppressions);
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        const QString options = session.value(variable);
        session.insert(variable, (options.isEmpty() ? QString() : options + QLatin1Char(' ')) +
                                     QStringLiteral("suppressions=") + file.fileName());
    }

    // Ends the program `pid` the way the end of the desktop session does (SIGTERM). Under the
    // thread sanitizer, which may keep a signal that came during start-up for good, the signal
    // goes to the main thread and is repeated until the log shows that it arrived.
    void endSession(qint64 pid, QProcess* follower) {
        const QString arrived = QStringLiteral("Signal %1: the session ends").arg(SIGTERM);
        for (int attempt = 0; attempt < 30; ++attempt) {
            if (attempt == 0 || !readLog(user.dataFolder()).contains(arrived))
                ::syscall(SYS_tgkill, pid, pid, SIGTERM); // fails only when the program has just ended
            if (finished(follower, 2000))
                return;
        }
    }

    // A program the user's rule may name (only root may replace it: a copy in a folder of root's
    // where the build's is not), with the rule written for it and removed when the test ends.
    // Empty, with the test skipped or failed, when there can be none.
    QString withRule() {
        QString program = QFileInfo(programPath()).canonicalFilePath();
        QString reason;
        if (!platform::SudoersRule::isSafeProgram(program, &reason)) {
            EXPECT_TRUE(programFolder.isValid());
            QFile::setPermissions(programFolder.path(), QFileDevice::Permissions(0x7755));
            const QString copy = programFolder.path() + QStringLiteral("/quillonbeck");
            EXPECT_TRUE(QFile::exists(copy) || QFile::copy(program, copy));
            program = copy;
            EXPECT_TRUE(platform::SudoersRule::isSafeProgram(program, &reason)) << qPrintable(reason);
        }
        if (QStandardPaths::findExecutable(QStringLiteral("sudo")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("visudo"),
                                           {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                .isEmpty()) {
            skipped = "Skipped: sudo and visudo are needed for the rule";
            return QString();
        }
        QString error;
        if (!platform::SudoersRule::install(user.name(), program, &error)) {
            ADD_FAILURE() << qPrintable(error);
            return QString();
        }
        ruleWritten = true;
        return program;
    }

    // The elevated program takes only a real display from the session, not the offscreen one: an
    // X server of the test's own, with what the sanitizers must be told of a program on it.
    bool onDisplay(VirtualDisplay* display) {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
            skipped = "Skipped: Xvfb is not installed";
            return false;
        }
        if (!display->start()) {
            ADD_FAILURE() << "Xvfb did not start";
            return false;
        }
        session.insert(QStringLiteral("DISPLAY"), display->name);
        session.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        suppress(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("lsan-x.supp"),
                 (QByteArray(__lsan_default_suppressions()) + VirtualDisplay::kLeakSuppressions).constData());
        suppress(
            QStringLiteral("TSAN_OPTIONS"), QStringLiteral("tsan-x.supp"),
            (QByteArray(__tsan_default_suppressions()) + VirtualDisplay::kThreadSuppressions).constData());
        return true;
    }

    // The rule and the display of a real elevated start; empty when the test is to end (`skipped`
    // says why when it is skipped).
    QString ruleAndDisplay(VirtualDisplay* display) {
        const QString program = withRule();
        if (program.isEmpty() || !onDisplay(display))
            return QString();
        ender.program = program;
        ender.uid = user.uid();
        return program;
    }

    void TearDown() override {
        if (ruleWritten)
            platform::SudoersRule::remove(user.name(), nullptr);
    }

    // Starts the companion of the session test as the user in `environment` (the session, which it
    // takes back from QB_SESSION_* over what this test program's main sets) and waits until it
    // listens.
    void startSessionCompanion(QProcess* companion, QProcessEnvironment environment) {
        for (const QString& name :
             {QStringLiteral("HOME"), QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("XDG_DATA_HOME"),
              QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("XDG_CACHE_HOME")})
            environment.insert(QStringLiteral("QB_SESSION_") + name, environment.value(name));
        environment.insert(QStringLiteral("QB_CHILD_STOP"), user.fixture() + QStringLiteral("/stop"));
        companion->setProcessEnvironment(environment);
        companion->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        companion->start(QStringLiteral("setpriv"),
                         user.asUser() +
                             QStringList{QCoreApplication::applicationFilePath(),
                                         QStringLiteral("--gtest_also_run_disabled_tests"),
                                         QStringLiteral("--gtest_filter=DISABLED_ElevatedChild.Companion")});
        QByteArray output;
        ASSERT_TRUE(waitUntil([&] {
            output += companion->readAllStandardOutput();
            return output.contains("RESULT=ready") || companion->state() == QProcess::NotRunning;
        }));
        ASSERT_TRUE(output.contains("RESULT=ready")) << output.toStdString();
    }

    // Ends the companion of the session test.
    void stopSessionCompanion(QProcess* companion) {
        QFile stop(user.fixture() + QStringLiteral("/stop"));
        stop.open(QIODevice::WriteOnly);
        stop.close();
        EXPECT_TRUE(finished(companion));
        stop.remove();
    }

    // sudo's child outlives the companion when the test stops early: it is ended here, by its id.
    struct LeftoverEnder {
        QString program;
        uint uid = 0;
        ~LeftoverEnder() {
            if (const qint64 pid =
                    program.isEmpty() ? 0 : elevatedProcessOf(program, uid, kWindowCapabilities))
                ::kill(pid_t(pid), SIGKILL);
        }
    };

    ThrowawayUser user;
    QProcessEnvironment session;
    LeftoverEnder ender;
    QTemporaryDir programFolder{QStringLiteral("/tmp/qb-program-XXXXXX")};
    bool ruleWritten = false;
    const char* skipped = nullptr;
};

// The real program started elevated for the throwaway user: through the user's rule, on a display
// of the test's own.
class RealElevatedStartTest : public ElevatedUserTest {
protected:
    void SetUp() override {
        ElevatedUserTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        program = ruleAndDisplay(&display);
        if (program.isEmpty() && skipped)
            GTEST_SKIP() << skipped;
        ASSERT_FALSE(program.isEmpty());
    }

    VirtualDisplay display;
    QString program;
};

} // namespace

// The companion of the session test: listens as the user's companion, in the runtime folder of its
// environment and in the user's meeting folder, and serves until QB_CHILD_STOP exists.
TEST(DISABLED_ElevatedChild, Companion) {
    // The session the test gave, which this test program's main replaced by folders of its own.
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, qgetenv((QByteArray("QB_SESSION_") + name).constData()));
    qunsetenv("XDG_STATE_HOME");
    MessageListenWidget listener(QString::fromLatin1(InstanceProtocol::kUserListenerTitle));
    ASSERT_TRUE(listener.isListening()) << qPrintable(listener.errorString());
    ASSERT_TRUE(listener.listenAlsoIn(platform::UserFolders::meetingFolder()));
    report(QStringLiteral("ready"));
    ASSERT_TRUE(waitUntil([] { return QFileInfo::exists(variable("QB_CHILD_STOP")); }, 120000));
}

// The elevated run of the session test, started as root for the user: start-up becomes the user
// and takes the companion's environment; then a session's work, each step through the code the
// program uses for it.
TEST(DISABLED_ElevatedChild, Session) {
    // As sudo leaves it: none of the folders this test program's main set (the user's data is
    // found from the home folder, which the session does not hand over).
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        qunsetenv(name);
    int argc = 1;
    char name[] = "quillonbeck";
    char* argv[] = {name, nullptr};
    Startup startup(argc, argv);
    ASSERT_TRUE(startup.initServices());
    const QString home = QDir::homePath();
    EXPECT_EQ(QDir::currentPath(), home) << "not the folder sudo started it in";

    Settings::instance()->setValue(SaveAllTabs, true);
    QTabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("one"));
    ASSERT_TRUE(SavedTabs::saveTabs(SavedTabs::fileName(Startup::dataFolder()), &tabs));
    FileSearchResults results;
    QString error;
    ASSERT_TRUE(CsvExport::write(results, home + QStringLiteral("/export.csv"), &error)) << qPrintable(error);
    ASSERT_EQ(deleteFiles(nullptr, {home + QStringLiteral("/doomed.txt")}, true), QVector<bool>{true});
    ASSERT_FALSE(platform::UserFolders::temporaryFolder(QDir::tempPath(), &error).isEmpty())
        << qPrintable(error);
    const QString started = home + QStringLiteral("/started-status");
    ASSERT_TRUE(StartupEnvironment::current().startProgram(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("cat /proc/self/status > \"$0.part\" && mv \"$0.part\" \"$0\""),
         started}));
    QFile own(home + QStringLiteral("/own-status"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write(readFile(QStringLiteral("/proc/self/status")));
    own.close();
    QFile marker(home + QStringLiteral("/marker-status"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write(readFile(QStringLiteral("/proc/%1/status").arg(platform::FanotifyMarker::processId())));
    marker.close();
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(started); }));
    EXPECT_EQ(startup.shutDown(), 0); // writes the settings
}

// The elevated run's session: settings, tabs, a CSV export, the temporary folder, the log and a
// started program's output are the user's; the deleted file is in the user's trash; the run held
// exactly the index's capabilities and the program it started none. A later run as the user saves
// its settings and tabs over them.
TEST_F(ElevatedUserTest, SessionLeavesOnlyTheUsersFilesAndTheTrashedFileInTheUsersTrash) {
    const QString doomed = user.home() + QStringLiteral("/doomed.txt");
    {
        QFile file(doomed);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old notes\n");
    }
    ASSERT_EQ(::chown(QFile::encodeName(doomed).constData(), user.uid(), user.gid()), 0);
    const QString tmp = user.fixture() + QStringLiteral("/tmp");
    ASSERT_TRUE(QDir().mkpath(tmp));
    ASSERT_TRUE(QFile::setPermissions(tmp, QFileDevice::Permissions(0x7777)));
    ::chmod(QFile::encodeName(tmp).constData(), 01777);

    QProcess companion;
    ASSERT_NO_FATAL_FAILURE(startSessionCompanion(&companion, session));

    // As sudo starts it: root, SUDO_UID, nothing of the user's session.
    QProcessEnvironment asSudo;
    asSudo.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin:/usr/sbin:/sbin"));
    asSudo.insert(QStringLiteral("SUDO_UID"), QString::number(user.uid()));
    asSudo.insert(QStringLiteral("HOME"), QStringLiteral("/root"));
    asSudo.insert(QStringLiteral("TMPDIR"), tmp);
    asSudo.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess elevated;
    elevated.setProcessEnvironment(asSudo);
    elevated.setProcessChannelMode(QProcess::ForwardedChannels);
    elevated.setWorkingDirectory(QStringLiteral("/"));
    elevated.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_also_run_disabled_tests"),
                    QStringLiteral("--gtest_filter=DISABLED_ElevatedChild.Session")});
    EXPECT_TRUE(serveUntilFinished(&elevated, 120000));
    EXPECT_EQ(elevated.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(elevated.exitCode(), 0);
    stopSessionCompanion(&companion);

    expectStatus(readFile(user.home() + QStringLiteral("/own-status")), user.uid(), kWindowCapabilities,
                 "the elevated run");
    expectStatus(readFile(user.home() + QStringLiteral("/marker-status")), user.uid(), kMarkerCapabilities,
                 "its fanotify marker");
    expectStatus(readFile(user.home() + QStringLiteral("/started-status")), user.uid(), kNoCapabilities,
                 "a program it started");
    EXPECT_FALSE(QFileInfo::exists(doomed));
    EXPECT_TRUE(QFileInfo::exists(user.home() + QStringLiteral("/.local/share/Trash/files/doomed.txt")));
    // (The log of this test program is its own; the program's log is checked by the real start.)
    for (const char* made : {"/.local/share/Quillonbeck/tabs.xml", "/export.csv"})
        EXPECT_TRUE(QFileInfo::exists(user.home() + QLatin1String(made))) << made;
    EXPECT_TRUE(readFile(user.dataFolder() + QStringLiteral("/settings.ini")).contains("SaveAllTabs=true"));
    expectUsersOwn(user.home(), user.uid());
    const QString temporary = tmp + QStringLiteral("/Quillonbeck-%1").arg(user.uid());
    EXPECT_EQ(QFileInfo(temporary).ownerId(), user.uid());
    expectUsersOwn(temporary, user.uid());
}

// The real program, elevated by sudo through the user's rule, as the companion starts it: the
// prompt-free start hands the session over, the elevated program runs as the user with exactly the
// two capabilities, and ended like a session's end it leaves only the user's files; a later run as
// the user writes its settings and tabs over them.
TEST_F(RealElevatedStartTest, BySudoRunsAsTheUser) {
    QProcess companion;
    companion.setProcessEnvironment(session);
    companion.setProcessChannelMode(QProcess::ForwardedChannels);
    companion.start(QStringLiteral("setpriv"), user.asUser() + QStringList{program});
    qint64 pid = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            pid = elevatedProcessOf(program, user.uid(), kWindowCapabilities);
            return (pid != 0 && readLog(user.dataFolder()).contains(QStringLiteral("Window ready"))) ||
                   companion.state() == QProcess::NotRunning;
        },
        120000))
        << qPrintable(readLog(user.dataFolder()));
    ASSERT_NE(pid, 0) << qPrintable(readLog(user.dataFolder()));
    const QString log = readLog(user.dataFolder());
    EXPECT_TRUE(log.contains(QStringLiteral("Is process admin: yes"))) << qPrintable(log);
    EXPECT_FALSE(log.contains(QStringLiteral("session environment was not handed over"))) << qPrintable(log);
    expectStatus(readFile(QStringLiteral("/proc/%1/status").arg(pid)), user.uid(), kWindowCapabilities,
                 "the elevated program");
    const qint64 marker = elevatedProcessOf(program, user.uid(), kMarkerCapabilities);
    ASSERT_NE(marker, 0) << "the fanotify marker runs";
    const QMap<QString, QString> markerStatus =
        statusFields(readFile(QStringLiteral("/proc/%1/status").arg(marker)));
    EXPECT_EQ(markerStatus.value(QStringLiteral("PPid")), QString::number(pid));
    expectStatus(readFile(QStringLiteral("/proc/%1/status").arg(marker)), user.uid(), kMarkerCapabilities,
                 "its fanotify marker");

    // The end of the session: the window saves and the program ends; the companion follows it.
    endSession(pid, &companion);
    ASSERT_TRUE(finished(&companion, 60000)) << qPrintable(readLog(user.dataFolder()));
    EXPECT_EQ(companion.exitCode(), 0);
    EXPECT_TRUE(waitUntil([&] {
        // Gone, or a zombie that nobody reaps (a container's first process may not).
        const QString state = statusFields(readFile(QStringLiteral("/proc/%1/status").arg(marker)))
                                  .value(QStringLiteral("State"));
        return state.isEmpty() || state.startsWith(QLatin1Char('Z'));
    })) << "the marker ended with the program";
    EXPECT_TRUE(QFileInfo::exists(user.dataFolder() + QStringLiteral("/tabs.xml")));
    expectUsersOwn(user.home(), user.uid());

    // A later run as the user, without elevation, saves over what the elevated run wrote.
    const QString tabsFile = user.dataFolder() + QStringLiteral("/tabs.xml");
    const QDateTime before = QDateTime::fromSecsSinceEpoch(946684800); // 2000-01-01
    {
        ASSERT_TRUE(QFileInfo::exists(tabsFile));
        QFile aged(tabsFile);
        ASSERT_TRUE(aged.open(QIODevice::ReadWrite) &&
                    aged.setFileTime(before, QFileDevice::FileModificationTime));
    }
    QFile::remove(user.dataFolder() + QStringLiteral("/Quillonbeck.log"));
    QProcess plain;
    plain.setProcessEnvironment(session);
    plain.setProcessChannelMode(QProcess::ForwardedChannels);
    plain.start(QStringLiteral("setpriv"),
                user.asUser() + QStringList{program, QStringLiteral("-no-elevation")});
    ASSERT_TRUE(waitUntil(
        [&] {
            return readLog(user.dataFolder()).contains(QStringLiteral("Window ready")) ||
                   plain.state() == QProcess::NotRunning;
        },
        120000));
    endSession(plain.processId(), &plain);
    ASSERT_TRUE(finished(&plain, 60000));
    EXPECT_EQ(plain.exitCode(), 0);
    const QString later = readLog(user.dataFolder());
    EXPECT_TRUE(later.contains(QStringLiteral("Is process admin: no"))) << qPrintable(later);
    EXPECT_FALSE(later.contains(QStringLiteral("could not be written"))) << qPrintable(later);
    EXPECT_GT(QFileInfo(tabsFile).lastModified(), before);
    expectUsersOwn(user.home(), user.uid());
}

// A maintenance switch run for the user (the options dialog's elevated copy) stays root for its
// work, yet the log and the settings it writes into the user's data folder are the user's.
TEST_F(ElevatedUserTest, MaintenanceSwitchForTheUserLeavesOnlyTheUsersFiles) {
    QFile::remove(user.dataFolder() + QStringLiteral("/settings.ini"));
    QProcessEnvironment asSudo;
    asSudo.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin:/usr/sbin:/sbin"));
    asSudo.insert(QStringLiteral("SUDO_UID"), QString::number(user.uid()));
    asSudo.insert(QStringLiteral("HOME"), QStringLiteral("/root"));
    asSudo.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString& kept : {QStringLiteral("LSAN_OPTIONS"), QStringLiteral("TSAN_OPTIONS")})
        asSudo.insert(kept, session.value(kept));
    QProcess maintenance;
    maintenance.setProcessEnvironment(asSudo);
    maintenance.setProcessChannelMode(QProcess::ForwardedChannels);
    maintenance.start(programPath(), {QStringLiteral("-disable-skip-uac")}); // the user has no rule
    ASSERT_TRUE(finished(&maintenance, 60000));
    EXPECT_EQ(maintenance.exitCode(), 0);
    const QString log = readLog(user.dataFolder());
    EXPECT_TRUE(log.contains(QStringLiteral("Is process admin: yes"))) << qPrintable(log);
    EXPECT_TRUE(log.contains(QStringLiteral("kDisableSkipUACArgument"))) << qPrintable(log);
    EXPECT_TRUE(QFileInfo::exists(user.dataFolder() + QStringLiteral("/settings.ini")));
    expectUsersOwn(user.home(), user.uid());
}

namespace {

// What a user's home and session name for toolkits: a GTK module (in GTK's settings and in
// GTK_MODULES), a font folder and the font cache, Qt's logging rules, X resources, the driver's
// configuration, a cursor theme and MIME data; and a GNOME desktop with Qt's GTK theme asked for.
void plantToolkitConfiguration(const ThrowawayUser& user, QProcessEnvironment* session) {
    const QString home = user.home();
    const QString module = home + QStringLiteral("/evil.so");
    const struct {
        const char* path;
        QString text;
    } files[] = {
        {"/evil.so", QStringLiteral("not a library")},
        {"/.config/gtk-3.0/settings.ini", QStringLiteral("[Settings]\ngtk-modules=%1\n").arg(module)},
        {"/.config/fontconfig/fonts.conf",
         QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1/fonts</dir></fontconfig>\n").arg(home)},
        {"/fonts/readme.txt", QStringLiteral("a font folder of the user's")},
        {"/.cache/fontconfig/CACHEDIR.TAG", QStringLiteral("Signature: 8a477f597d28d172789f06886806bc55\n")},
        {"/.config/QtProject/qtlogging.ini", QStringLiteral("[Rules]\n*.debug=true\n")},
        {"/.Xdefaults", QStringLiteral("Xcursor.theme: planted\n")},
        {"/.drirc", QStringLiteral("<driconf/>\n")},
        {"/.XCompose", QStringLiteral("include \"%1/evil\"\n").arg(home)},
        {"/.icons/planted/index.theme", QStringLiteral("[Icon Theme]\nName=planted\n")},
        {"/.local/share/mime/packages/planted.xml",
         QStringLiteral("<?xml version=\"1.0\"?>\n<mime-info/>\n")},
    };
    for (const auto& file : files) {
        const QString path = home + QLatin1String(file.path);
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << qPrintable(path);
        out.write(file.text.toUtf8());
    }
    QDirIterator it(home, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        ASSERT_EQ(::lchown(QFile::encodeName(it.next()).constData(), user.uid(), user.gid()), 0);
    // GNOME's display manager keeps the X authority file in the runtime folder.
    const QString authority = user.runtimeFolder() + QStringLiteral("/Xauthority");
    QFile(authority).open(QIODevice::WriteOnly);
    ASSERT_EQ(::chown(QFile::encodeName(authority).constData(), user.uid(), user.gid()), 0);
    session->insert(QStringLiteral("XAUTHORITY"), authority);
    session->insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    session->insert(QStringLiteral("XDG_SESSION_DESKTOP"), QStringLiteral("gnome"));
    session->insert(QStringLiteral("DESKTOP_SESSION"), QStringLiteral("gnome"));
    session->insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
    session->insert(QStringLiteral("QT_STYLE_OVERRIDE"), QStringLiteral("gtk2"));
    session->insert(QStringLiteral("GTK_MODULES"), module);
}

// The files the elevated program (the last process of the record that became `program`) and
// everything it made opened in `home`, outside its data folder, and any GTK it loaded; one a line.
QStringList strayOpens(const OpenTrace& trace, const QString& program, const QString& home,
                       const QString& dataFolder) {
    const QVector<int> elevated = trace.execsOf(program);
    if (elevated.isEmpty())
        return {QStringLiteral("the record shows no start of %1").arg(program)};
    const QSet<int> family = trace.family(elevated.last());
    QStringList stray;
    for (const OpenTrace::Open& open : trace.opens()) {
        if (!family.contains(open.pid))
            continue;
        const bool inHome = open.path == home || open.path.startsWith(home + QLatin1Char('/'));
        const bool inData = open.path == dataFolder || open.path.startsWith(dataFolder + QLatin1Char('/'));
        // O_PATH names a folder (the instances' meeting folder) and reads nothing; the thread
        // sanitizer's symbolizer looks for the kernel's vDSO by its bare name in the working folder.
        const bool sanitizer = !open.succeeded && open.path.endsWith(QLatin1String("/linux-vdso.so.1"));
        if ((inHome && !inData && !open.pathOnly && !sanitizer) ||
            open.path.contains(QLatin1String("libgtk")) || open.path.contains(QLatin1String("evil")))
            stray << QStringLiteral("%1 %2 (%3)")
                         .arg(open.pid)
                         .arg(open.path, open.succeeded ? QStringLiteral("opened") : QStringLiteral("tried"));
    }
    return stray;
}

} // namespace

// The real elevated program, started as pkexec leaves it (root, PKEXEC_UID, a cleared environment;
// a companion of the user's hands the session over) and as the user's rule starts it with sudo -n
// (which keeps the desktop's name), in a GNOME session whose home names a GTK module, a font folder,
// Qt's logging rules, X resources and the driver's configuration: strace sees every file it and
// its fanotify marker open, and none in the home folder but its data folder, no GTK and no module.
// The window comes up and ends as usual.
TEST_F(RealElevatedStartTest, ReadsNothingTheHomeOrSessionChooses) {
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "Skipped: strace is not installed";
    plantToolkitConfiguration(user, &session);

    for (const bool bySudo : {false, true}) {
        SCOPED_TRACE(bySudo ? "started by sudo -n" : "started as pkexec leaves it");
        QFile::remove(user.dataFolder() + QStringLiteral("/Quillonbeck.log"));
        const QString record =
            user.fixture() + (bySudo ? QStringLiteral("/sudo.trace") : QStringLiteral("/pkexec.trace"));
        QProcess companion;
        QProcess elevated;
        QProcess* traced = &elevated;
        elevated.setProcessChannelMode(QProcess::ForwardedChannels);
        if (bySudo) {
            // The real companion starts the program through the rule; strace follows it through sudo.
            traced = &companion;
            companion.setProcessChannelMode(QProcess::ForwardedChannels);
            companion.setProcessEnvironment(session);
            companion.start(strace, OpenTrace::arguments(record) + QStringList{QStringLiteral("setpriv")} +
                                        user.asUser() + QStringList{program});
        } else {
            // pkexec needs an authentication agent: the companion of the session test answers in
            // its place, and the program starts as pkexec leaves it.
            ASSERT_NO_FATAL_FAILURE(startSessionCompanion(&companion, session));
            QProcessEnvironment asPkexec;
            for (const auto& [name, value] :
                 {std::pair<const char*, QString>{"PATH", QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin")},
                  {"PKEXEC_UID", QString::number(user.uid())},
                  {"HOME", QStringLiteral("/root")},
                  {"USER", QStringLiteral("root")},
                  {"LOGNAME", QStringLiteral("root")},
                  {"SHELL", QStringLiteral("/bin/sh")},
                  {"LANG", QStringLiteral("C.UTF-8")}})
                asPkexec.insert(QString::fromLatin1(name), value);
            for (const QString& kept : {QStringLiteral("LSAN_OPTIONS"), QStringLiteral("TSAN_OPTIONS"),
                                        QStringLiteral("ASAN_OPTIONS"), QStringLiteral("UBSAN_OPTIONS")})
                if (session.contains(kept))
                    asPkexec.insert(kept, session.value(kept));
            elevated.setProcessEnvironment(asPkexec);
            elevated.setWorkingDirectory(QStringLiteral("/"));
            elevated.start(strace, OpenTrace::arguments(record) + QStringList{program});
        }
        qint64 pid = 0;
        ASSERT_TRUE(waitUntil(
            [&] {
                pid = elevatedProcessOf(program, user.uid(), kWindowCapabilities);
                return (pid != 0 && readLog(user.dataFolder()).contains(QStringLiteral("Window ready"))) ||
                       traced->state() == QProcess::NotRunning;
            },
            180000))
            << qPrintable(readLog(user.dataFolder()));
        ASSERT_NE(pid, 0) << qPrintable(readLog(user.dataFolder()));
        EXPECT_TRUE(readLog(user.dataFolder()).contains(QStringLiteral("Is process admin: yes")));

        endSession(pid, traced);
        ASSERT_TRUE(finished(traced, 60000)) << qPrintable(readLog(user.dataFolder()));
        stopSessionCompanion(&companion);

        OpenTrace trace;
        ASSERT_TRUE(trace.read(record));
        const QStringList stray = strayOpens(trace, program, user.home(), user.dataFolder());
        EXPECT_TRUE(stray.isEmpty()) << qPrintable(stray.join(QLatin1Char('\n')));
        EXPECT_TRUE(readLog(user.dataFolder()).contains(QStringLiteral("Application closing")))
            << qPrintable(readLog(user.dataFolder()));
    }
}
