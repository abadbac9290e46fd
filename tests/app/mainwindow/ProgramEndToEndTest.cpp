// The built program itself, run as a user runs it: a second start hands its folder to the first,
// which opens a page on it; ending the session saves the window and the tabs, and the next start
// brings them back; a start on a folder keeps the saved tabs; a desktop session manager that asks
// and then cancels the end of the session leaves the program running.

#include "tests/helpers/VirtualDisplay.h"
#include "tests/helpers/WaitUntil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QSettings>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

// The suppressions of this test program (TestMain.cpp): the libraries that are not built for the
// sanitizer, which the program it starts loads as well.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __tsan_default_suppressions();

namespace {

QString programPath() {
    return QStringLiteral(QB_TEST_BINARY_DIR "/../app/quillonbeck");
}

class ProgramRun {
public:
    ProgramRun() {
        EXPECT_TRUE(home.isValid());
        for (const char* folder : {"data", "config", "cache", "run", "tmp"})
            QDir().mkpath(path(QString::fromLatin1(folder)));
        QFile::setPermissions(path(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
        environment.insert(QStringLiteral("TMPDIR"), path(QStringLiteral("tmp")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        suppress(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("lsan.supp"), __lsan_default_suppressions());
        suppress(QStringLiteral("TSAN_OPTIONS"), QStringLiteral("tsan.supp"), __tsan_default_suppressions());
    }

    void suppress(const QString& variable, const QString& name, const char* suppressions) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(suppressions);
        const QString options = environment.value(variable);
        environment.insert(variable, (options.isEmpty() ? QString() : options + QLatin1Char(' ')) +
                                         QStringLiteral("suppressions=") + file.fileName());
    }

    QString path(const QString& relative) const { return home.path() + QLatin1Char('/') + relative; }
    QString dataFile(const QString& name) const { return path(QStringLiteral("data/Quillonbeck/")) + name; }

    QProcess* start(const QStringList& arguments) { return start(arguments, environment); }
    QProcess* start(const QStringList& arguments, const QProcessEnvironment& env) {
        auto* process = new QProcess;
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(programPath(), arguments);
        EXPECT_TRUE(process->waitForStarted());
        processes.emplace_back(process);
        return process;
    }

    QString log() const {
        QFile file(dataFile(QStringLiteral("Quillonbeck.log")));
        return file.open(QIODevice::ReadOnly)
                   ? QTextCodec::codecForName("UTF-16LE")->toUnicode(file.readAll())
                   : QString();
    }

    // Waits until the log of the current run holds `line`.
    bool waitForLog(const QString& line, int limitMs = 30000) const {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < limitMs) {
            if (log().contains(line))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    QByteArray tabs() const {
        QFile file(dataFile(QStringLiteral("tabs.xml")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Settings of a run that indexes no drive of this machine (the program may run as root here)
    // and saves every page; `tabs` becomes the saved tabs.
    void prepare(const QByteArray& tabs) const {
        QDir().mkpath(dataFile(QString()));
        QSettings settings(dataFile(QStringLiteral("settings.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("AutoAddFixed"), false);
        settings.setValue(QStringLiteral("AutoAddRemovable"), false);
        settings.setValue(QStringLiteral("SaveAllTabs"), true);
        QFile file(dataFile(QStringLiteral("tabs.xml")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(tabs);
    }

    QTemporaryDir home;
    QProcessEnvironment environment;
    std::vector<std::unique_ptr<QProcess>> processes;
};

// Ends a run the way the end of the desktop session does (SIGTERM) and checks that it ended well.
void endSession(QProcess* program, const ProgramRun& run) {
#if defined(__SANITIZE_THREAD__)
    // The thread sanitizer runs a signal's handler later, when the thread that took it next enters
    // the sanitizer's runtime, and under load it was seen to keep a SIGTERM that came during
    // start-up for good: the handler never ran while the program idled in its event loop. Here the
    // signal goes to the main thread and is repeated every two seconds until the program's log
    // shows that it arrived; the program's own handling (one signal, at any time) is what the
    // normal builds check.
    const qint64 pid = program->processId();
    const QString arrived = QStringLiteral("Signal %1: the session ends").arg(SIGTERM);
    bool finished = false;
    for (int attempt = 0; attempt < 30 && !finished; ++attempt) {
        if (attempt == 0 || !run.log().contains(arrived))
            ::syscall(SYS_tgkill, pid, pid, SIGTERM); // fails only when the program has just ended
        finished = program->waitForFinished(2000) || program->state() == QProcess::NotRunning;
    }
#else
    program->terminate();
    const bool finished = program->waitForFinished(60000);
#endif
    ASSERT_TRUE(finished) << qPrintable(run.log());
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
}

} // namespace

TEST(ProgramEndToEnd, SecondStartOpensAPageAndTheNextStartRestoresEverything) {
    ProgramRun run;
    const QString folder = run.path(QStringLiteral("tree"));
    QDir().mkpath(folder);
    {
        // No drive of this machine is indexed (the program may run as root here); every page is
        // saved; the window's remembered place fits the offscreen desktop of 800 x 600.
        QDir().mkpath(run.dataFile(QString()));
        QSettings settings(run.dataFile(QStringLiteral("settings.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("AutoAddFixed"), false);
        settings.setValue(QStringLiteral("AutoAddRemovable"), false);
        settings.setValue(QStringLiteral("SaveAllTabs"), true);
        settings.setValue(QStringLiteral("MainWindow/Pos"), QPoint(40, 5));
        settings.setValue(QStringLiteral("MainWindow/Size"), QSize(700, 590));
    }

    QProcess* first = run.start({});
    ASSERT_TRUE(run.waitForLog(QStringLiteral("MainWindow::MainWindow"))) << qPrintable(run.log());
    QProcess* second = run.start({QStringLiteral("-path"), folder});
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_EQ(second->exitCode(), 0);
    endSession(first, run);

    const QString firstLog = run.log();
    EXPECT_TRUE(firstLog.contains(QStringLiteral("Application closing"))) << qPrintable(firstLog);
    QByteArray tabs = run.tabs();
    EXPECT_EQ(tabs.count("<tab "), 2) << tabs.constData();
    EXPECT_TRUE(tabs.contains("current_tab=\"1\""));
    EXPECT_TRUE(tabs.contains("<directoryComboBox value=\"" + folder.toUtf8() + "\"/>")) << tabs.constData();
    {
        QSettings settings(run.dataFile(QStringLiteral("settings.ini")), QSettings::IniFormat);
        // Restored and saved again. (The width grows to the window's minimum, wider than this
        // small desktop allows, so the size is not compared.)
        EXPECT_EQ(settings.value(QStringLiteral("MainWindow/Pos")).toPoint(), QPoint(40, 5));
        EXPECT_EQ(settings.value(QStringLiteral("MainWindow/Size")).toSize().height(), 590);
    }

    // The next start reads both pages back and, ending, writes them again. (Its log starts anew;
    // the old one goes first, so that the wait below sees the new run's own line.)
    QFile::remove(run.dataFile(QStringLiteral("Quillonbeck.log")));
    QProcess* third = run.start({});
    ASSERT_TRUE(run.waitForLog(QStringLiteral("MainWindow::MainWindow")));
    endSession(third, run); // a signal that comes before the event loop runs waits for it
    tabs = run.tabs();
    EXPECT_EQ(tabs.count("<tab "), 2) << tabs.constData();
    EXPECT_TRUE(tabs.contains("current_tab=\"1\""));
    EXPECT_TRUE(tabs.contains("<directoryComboBox value=\"" + folder.toUtf8() + "\"/>"));
}

namespace {

const char* const kSavedTab = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<tabs current_tab=\"0\" version=\"1.0\">\n"
                              "    <tab><fileNameComboBox value=\"report\"/></tab>\n"
                              "</tabs>\n";

// A helper process that writes one event per line: the lines so far, and waits for one.
class LineReader {
public:
    explicit LineReader(QProcess& process) : process(process) {}

    // Waits until `line` has come `times` times in all.
    bool waitFor(const QString& line, int times = 1, int limitMs = 60000) {
        QElapsedTimer clock;
        clock.start();
        while (lines.count(line) < times) {
            if (clock.elapsed() > limitMs || process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(100);
            while (process.canReadLine())
                lines << QString::fromUtf8(process.readLine()).trimmed();
        }
        return true;
    }

    QProcess& process;
    QStringList lines;
};

} // namespace

// Regression: a start on a folder (the folder verb, while the program was not running) opened only
// that page and wrote tabs.xml with it alone at exit: the saved tabs were gone for good. They come
// back, and the page on the folder is added after them.
TEST(ProgramEndToEnd, StartOnAFolderKeepsTheSavedTabs) {
    ProgramRun run;
    const QString folder = run.path(QStringLiteral("tree"));
    QDir().mkpath(folder);
    run.prepare(kSavedTab);

    QProcess* program = run.start({QStringLiteral("-path"), folder});
    ASSERT_TRUE(run.waitForLog(QStringLiteral("Window ready"))) << qPrintable(run.log());
    endSession(program, run);
    const QByteArray tabs = run.tabs();
    EXPECT_EQ(tabs.count("<tab "), 2) << tabs.constData();
    EXPECT_TRUE(tabs.contains("current_tab=\"1\"")) << tabs.constData();
    const int saved = tabs.indexOf("<fileNameComboBox value=\"report\"/>");
    const int added = tabs.indexOf("<directoryComboBox value=\"" + folder.toUtf8() + "\"/>");
    EXPECT_GE(saved, 0) << tabs.constData();
    EXPECT_GT(added, saved) << tabs.constData();
}

// The desktop's session manager first asks whether the session may end, and may still cancel it.
// Regression: the program quit on the question, so a cancelled logout or a checkpoint ended it.
// The question saves everything (here: the saved tabs are written again, with their titles) and
// the program runs on; only the end of the session itself ends it, with code 0.
TEST(ProgramEndToEnd, SessionManagerEndsTheProgramOnlyWhenTheSessionEnds) {
#ifndef QB_SESSION_MANAGER_STANDIN
    GTEST_SKIP() << "Skipped: the session manager stand-in was not built (libsm-dev is missing)";
#else
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Skipped: Xvfb is not installed";
    VirtualDisplay display;
    ASSERT_TRUE(display.start()) << "Xvfb did not start";
    QProcess manager;
    manager.start(QStringLiteral(QB_SESSION_MANAGER_STANDIN), QStringList());
    ASSERT_TRUE(manager.waitForStarted());
    LineReader events(manager);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            manager.waitForReadyRead(100);
            while (manager.canReadLine())
                events.lines << QString::fromUtf8(manager.readLine()).trimmed();
            return !events.lines.isEmpty();
        },
        30000));
    const QString address = events.lines.takeFirst();
    ASSERT_TRUE(address.startsWith(QStringLiteral("SESSION_MANAGER="))) << qPrintable(address);

    ProgramRun run;
    run.prepare(kSavedTab);
    QProcessEnvironment environment = run.environment;
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display.name);
    environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    environment.insert(QStringLiteral("SESSION_MANAGER"), address.mid(address.indexOf(QLatin1Char('=')) + 1));
    // On the X platform Qt loads libdbus and reads the X connection on a thread of its own: the
    // sanitizers are told so. The window needs no OpenGL.
    ASSERT_TRUE(VirtualDisplay::addSuppressions(run.path(QString()), &environment));
    QProcess* program = run.start({}, environment);
    ASSERT_TRUE(events.waitFor(QStringLiteral("registered"))) << qPrintable(run.log());
    ASSERT_TRUE(run.waitForLog(QStringLiteral("Window ready"))) << qPrintable(run.log());

    // The question: everything is saved, and the program goes on.
    manager.write("shutdown\n");
    ASSERT_TRUE(events.waitFor(QStringLiteral("save-done 1"))) << qPrintable(events.lines.join('\n'));
    EXPECT_TRUE(run.log().contains(QStringLiteral("commitDataRequest")));
    EXPECT_TRUE(run.tabs().contains("<tab title=\"report\">")) << run.tabs().constData();

    // Cancelled: the program still answers the session manager (a checkpoint, which saves again).
    manager.write("cancel\ncheckpoint\n");
    ASSERT_TRUE(events.waitFor(QStringLiteral("save-done 1"), 2)) << qPrintable(run.log());
    EXPECT_EQ(program->state(), QProcess::Running);
    EXPECT_FALSE(run.log().contains(QStringLiteral("Application closing")));

    // The session ends.
    manager.write("shutdown\n");
    ASSERT_TRUE(events.waitFor(QStringLiteral("save-done 1"), 3));
    manager.write("die\n");
    manager.waitForBytesWritten(10000);
    ASSERT_TRUE(program->waitForFinished(60000)) << qPrintable(run.log());
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
    EXPECT_TRUE(run.log().contains(QStringLiteral("Application closing"))) << qPrintable(run.log());
    manager.closeWriteChannel();
    EXPECT_TRUE(manager.waitForFinished(kPatienceMs));
#endif
}
