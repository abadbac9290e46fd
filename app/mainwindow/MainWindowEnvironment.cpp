/*
 * Answers the main window's questions about the machine through Qt and WinUtils, and lets a test
 * take its place: `current` returns the installed environment while one is set, else a real
 * instance created on first use, and `setCurrent` swaps the pointer and returns the previous one
 * so a test can put it back.
 */
#include "app/mainwindow/MainWindowEnvironment.h"

#include "engine/common/WinUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QSystemTrayIcon>

namespace {

// A function-local static, so the pointer starts null and needs no ordering against other static
// objects.
MainWindowEnvironment*& installed() {
    static MainWindowEnvironment* environment = nullptr;
    return environment;
}

} // namespace

MainWindowEnvironment::~MainWindowEnvironment() = default;

MainWindowEnvironment& MainWindowEnvironment::current() {
    static MainWindowEnvironment real;
    // `real` is built on the first call even when a test is installed, so returning to null always
    // finds it ready.
    return installed() ? *installed() : real;
}

MainWindowEnvironment* MainWindowEnvironment::setCurrent(MainWindowEnvironment* environment) {
    MainWindowEnvironment* previous = installed();
    installed() = environment;
    return previous;
}

bool MainWindowEnvironment::isProcessElevated() {
    return WinUtils::isProcessAdmin();
}

QString MainWindowEnvironment::programFolder() {
    return QCoreApplication::applicationDirPath();
}

QString MainWindowEnvironment::temporaryParent() {
    return QDir::tempPath();
}

bool MainWindowEnvironment::isSystemTrayAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}
