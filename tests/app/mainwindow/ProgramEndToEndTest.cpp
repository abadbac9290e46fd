// The built program itself, run as a user runs it: a second start hands its folder to the first,
// which opens a page on it; ending the session saves the window and the tabs, and the next start
// brings them back.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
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

    QProcess* start(const QStringList& arguments) {
        auto* process = new QProcess;
        process->setProcessEnvironment(environment);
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
    EXPECT_EQ(tabs.count("<tab>"), 2) << tabs.constData();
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
    EXPECT_EQ(tabs.count("<tab>"), 2) << tabs.constData();
    EXPECT_TRUE(tabs.contains("current_tab=\"1\""));
    EXPECT_TRUE(tabs.contains("<directoryComboBox value=\"" + folder.toUtf8() + "\"/>"));
}
