// The main of every test program: Google Test first, then the Qt application object that the
// code under test needs. Listing the tests (as test discovery does) creates no application.
// CTest runs the cases of a suite one after another in one process: each case gets a home and XDG
// folders of its own (GUI programs), and a case that runs longer than QB_TEST_CASE_TIMEOUT seconds
// ends the process, as CTest's limit did when every case had a process of its own.

#include "engine/common/Logger.h"
#include "platform/ByteNameCodec.h"

#include <gtest/gtest.h>

#ifdef QB_TEST_GUI
#include "settings/Settings.h"

#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// Suppressions for the sanitizer builds, compiled into every test program so that no environment
// needs setting. Each names a library that is not built for the sanitizer and whose own locks it
// therefore cannot see; our code hands over between threads through standard locks and atomics,
// which it does see, and is never suppressed.
// - The process-wide script engine of the boolean query language lives until the process ends.
// - Qt's offscreen platform plugin never frees its screen (and what hangs off it) when the GUI
//   application ends.
// - Qt (QMutex, QReadWriteLock, the hand-over of queued events and reference counts) and the glib
//   event loop Qt runs on (a thread's wake-up descriptor, written by the posting thread, guarded
//   by glib's own lock): their calls into the intercepted C library are not checked.
// - libdbus (under Qt D-Bus) emulates recursive locks on plain mutexes in a way the sanitizer
//   reads as double locks and inversions.
// - libc's time-zone state: Qt reloads it (tzset) on each local-time conversion of a file date
//   and libc guards it with an internal lock the sanitizer cannot see.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt5Script.so\n"
           "leak:libqoffscreen.so\n";
}
// Undefined behaviour ends the test at its first report, so the sanitizer stage fails on it.
extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt5Core.so\n"
           "called_from_lib:libQt5Script.so\n"
           "called_from_lib:libQt5Gui.so\n"
           "called_from_lib:libQt5Widgets.so\n"
           "called_from_lib:libQt5DBus.so\n"
           "called_from_lib:libdbus-1.so\n"
           "called_from_lib:libglib-2.0.so\n"
           "race:tzset_internal\n";
}

namespace {

#ifdef QB_TEST_GUI
// A home and XDG folders (settings, data, trash, autostart, clipboard peers), pointed to by the
// environment while it lives and removed with it; the folders before it come back then.
class TestHome {
public:
    TestHome() : m_dir(QDir::tempPath() + QStringLiteral("/qb-test-home-XXXXXX")) {
        if (!m_dir.isValid())
            return;
        const QByteArray homePath = QFile::encodeName(m_dir.path());
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            m_previous[i] = qgetenv(kVariables[i]);
            const QByteArray folder =
                i == 0 ? homePath : homePath + '/' + QByteArray(kVariables[i]).toLower();
            if (i > 0) {
                QDir().mkpath(QFile::decodeName(folder));
                QFile::setPermissions(QFile::decodeName(folder),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }
            qputenv(kVariables[i], folder);
        }
    }
    ~TestHome() {
        if (!m_dir.isValid())
            return;
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (m_previous[i].isNull())
                qunsetenv(kVariables[i]);
            else
                qputenv(kVariables[i], m_previous[i]);
        }
    }
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;
    bool isValid() const { return m_dir.isValid(); }

private:
    static constexpr const char* kVariables[] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                                 "XDG_CACHE_HOME", "XDG_STATE_HOME",  "XDG_RUNTIME_DIR"};
    QTemporaryDir m_dir;
    QByteArray m_previous[std::size(kVariables)];
};
#endif

// Gives each case a fresh home (GUI programs) and ends the process when a case outlasts its limit:
// a hang becomes a failure that names the case, and the cases after it are not run.
class CaseGuard : public ::testing::EmptyTestEventListener {
public:
    explicit CaseGuard(int limitSeconds) : m_limit(limitSeconds) {
        if (m_limit > 0)
            m_watchdog = std::thread([this] { watch(); });
    }
    ~CaseGuard() override {
        if (!m_watchdog.joinable())
            return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_watchdog.join();
    }

    void OnTestStart(const ::testing::TestInfo& info) override {
#ifdef QB_TEST_GUI
        m_home = std::make_unique<TestHome>();
        if (!m_home->isValid()) {
            std::fprintf(stderr, "No temporary home for %s.%s\n", info.test_suite_name(), info.name());
            std::abort();
        }
#endif
        std::lock_guard<std::mutex> lock(m_mutex);
        m_case = std::string(info.test_suite_name()) + '.' + info.name();
        m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(m_limit);
        m_running = true;
        m_changed.notify_all();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_running = false;
        }
#ifdef QB_TEST_GUI
        // The settings store a case opened belongs to its home: the next case starts without one,
        // as a process of its own would.
        Settings::release();
        m_home.reset();
#endif
    }

private:
    void watch() {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            if (!m_running) {
                m_changed.wait(lock);
            } else if (std::chrono::steady_clock::now() < m_deadline) {
                m_changed.wait_until(lock, m_deadline);
            } else {
                std::fprintf(stderr, "%s ran longer than its limit of %d s: the process ends.\n",
                             m_case.c_str(), m_limit);
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    const int m_limit;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_case;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_running = false;
    bool m_stop = false;
    std::thread m_watchdog;
#ifdef QB_TEST_GUI
    std::unique_ptr<TestHome> m_home;
#endif
};

} // namespace

int main(int argc, char** argv) {
    // Names and paths are converted as the program converts them: every byte kept.
    platform::ByteNameCodec::installForLocale();
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

#ifdef QB_TEST_GUI
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XAUTHORITY") && !qEnvironmentVariableIsEmpty("HOME"))
        qputenv("XAUTHORITY", qgetenv("HOME") + "/.Xauthority");
    // The application starts in a home of its own too; each case then gets a fresh one.
    TestHome home;
    if (!home.isValid())
        return 2;
#endif
    // A test run logs where QB_TEST_LOG says; without it log lines are dropped.
    Logger::instance(QString::fromLocal8Bit(qgetenv("QB_TEST_LOG")).toStdWString());

    TestApplication app(argc, argv);
    // Owned by Google Test's list of listeners; it stops its watchdog when the cases have run.
    auto* guard = new CaseGuard(qEnvironmentVariableIntValue("QB_TEST_CASE_TIMEOUT"));
    ::testing::UnitTest::GetInstance()->listeners().Append(guard);
    const int result = RUN_ALL_TESTS();
    delete ::testing::UnitTest::GetInstance()->listeners().Release(guard);
    return result;
}
