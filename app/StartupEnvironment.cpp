/*
 * Gives each question that start-up asks of the machine a virtual function whose body hands the
 * question on to the platform layer, the task scheduler, the shell or the options dialog.
 * `current()` returns the installed override or a function-local real object, and `setCurrent`
 * swaps the override.
 */
#include "app/StartupEnvironment.h"

#include "app/instances/TaskScheduler.h"
#include "app/options/OptionsDialog.h"
#include "engine/common/WinUtils.h"
#include "platform/Privileges.h"
#include "platform/Process.h"
#include "workspace/shell/ShellUtils.h"

#include <QCoreApplication>

namespace {

StartupEnvironment* installed = nullptr;

} // namespace

StartupEnvironment::~StartupEnvironment() = default;

StartupEnvironment& StartupEnvironment::current() {
    // Built on the first call and kept until the program ends; it is the object returned whenever
    // nothing is installed.
    static StartupEnvironment real;
    return installed ? *installed : real;
}

StartupEnvironment* StartupEnvironment::setCurrent(StartupEnvironment* environment) {
    StartupEnvironment* previous = installed;
    installed = environment;
    return previous;
}

bool StartupEnvironment::isProcessElevated() {
    return WinUtils::isProcessAdmin();
}

bool StartupEnvironment::isUserAdmin() {
    return WinUtils::isUserAdmin();
}

QString StartupEnvironment::programFile() {
    return platform::executablePath();
}

bool StartupEnvironment::runTask() {
    return TaskScheduler::runTask();
}

platform::ElevationResult StartupEnvironment::runElevated(const QString& program) {
    return platform::runElevated(program, QStringList());
}

bool StartupEnvironment::startProgram(const QString& program, const QStringList& arguments) {
    return shellOpen(nullptr, program, arguments);
}

void StartupEnvironment::createTask() {
    // The guard is named so that it lives until the function returns, and the task is written with
    // root's file-system rights. An unnamed temporary would end before the call.
    const platform::Privileges::FileSystemUser::Root root;
    TaskScheduler::createTask();
}

void StartupEnvironment::deleteTask() {
    const platform::Privileges::FileSystemUser::Root root;
    TaskScheduler::deleteTask();
}

bool StartupEnvironment::setContextMenu(bool on, QString* error) {
    const platform::Privileges::FileSystemUser::Root root;
    return OptionsDialog::setContextMenu(on, error);
}

QString StartupEnvironment::translationsFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/languages");
}

int StartupEnvironment::waitLimitMs() {
    return 5000;
}
