// The main of every test program: Google Test first, then the Qt application object that the
// code under test needs. Listing the tests (as test discovery does) creates no application.

#include "engine/common/Logger.h"
#include "platform/ByteNameCodec.h"

#include <gtest/gtest.h>

#ifdef QB_TEST_GUI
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

#include <cstdlib>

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

int main(int argc, char** argv) {
    // Names and paths are converted as the program converts them: every byte kept.
    platform::ByteNameCodec::installForLocale();
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

#ifdef QB_TEST_GUI
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows read and write the user's folders (settings, data, trash, autostart, clipboard
    // peers): every test process gets a home and XDG folders of its own, removed when it ends.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/qb-test-home-XXXXXX"));
    if (!home.isValid())
        return 2;
    if (qEnvironmentVariableIsEmpty("XAUTHORITY") && !qEnvironmentVariableIsEmpty("HOME"))
        qputenv("XAUTHORITY", qgetenv("HOME") + "/.Xauthority");
    const QByteArray homePath = QFile::encodeName(home.path());
    qputenv("HOME", homePath);
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        const QByteArray folder = homePath + '/' + QByteArray(name).toLower();
        QDir().mkpath(QFile::decodeName(folder));
        QFile::setPermissions(QFile::decodeName(folder),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, folder);
    }
#endif
    // A test run logs where QB_TEST_LOG says; without it log lines are dropped.
    Logger::instance(QString::fromLocal8Bit(qgetenv("QB_TEST_LOG")).toStdWString());

    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
