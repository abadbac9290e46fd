// The main of every test program: Google Test first, then the Qt application object that the
// code under test needs. Listing the tests (as test discovery does) creates no application.

#include "engine/common/Logger.h"

#include <gtest/gtest.h>

#ifdef QB_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <cstdlib>

// Suppressions for the sanitizer builds, compiled into every test program so that no environment
// needs setting. The process-wide script engine of the boolean query language lives until the
// process ends; the system's Qt is not built for the thread sanitizer, which therefore cannot see
// QMutex, QReadWriteLock or the hand-over of queued events. QTime::currentTime reaches libc's
// time-zone state, which libc guards with a lock of its own that the sanitizer cannot see.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt5Script.so\n";
}
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt5Core.so\ncalled_from_lib:libQt5Script.so\nrace:tzset_internal\n";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

#ifdef QB_TEST_GUI
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // A test run logs where QB_TEST_LOG says; without it log lines are dropped.
    Logger::instance(QString::fromLocal8Bit(qgetenv("QB_TEST_LOG")).toStdWString());

    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
