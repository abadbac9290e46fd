#include "app/StartupEnvironment.h"

#include "app/instances/TaskScheduler.h"
#include "app/options/OptionsDialog.h"
#include "engine/common/WinUtils.h"
#include "platform/Process.h"
#include "workspace/shell/ShellUtils.h"

#include <QCoreApplication>

namespace {

StartupEnvironment* installed = nullptr;

} // namespace

StartupEnvironment::~StartupEnvironment() = default;

StartupEnvironment& StartupEnvironment::current() {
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

bool StartupEnvironment::runElevated(const QString& program) {
    return WinUtils::runElevated(program, QStringList());
}

bool StartupEnvironment::startProgram(const QString& program, const QStringList& arguments) {
    return shellOpen(nullptr, program, arguments);
}

void StartupEnvironment::createTask() {
    TaskScheduler::createTask();
}

void StartupEnvironment::deleteTask() {
    TaskScheduler::deleteTask();
}

bool StartupEnvironment::setContextMenu(bool on, QString* error) {
    return OptionsDialog::setContextMenu(on, error);
}

bool StartupEnvironment::giveToUser(const QString& path) {
    // The platform layer's hand-over of files to the invoking user is on its way from the engine
    // work; until it lands, files an elevated run makes stay root's.
    Q_UNUSED(path);
    return true;
}

QString StartupEnvironment::translationsFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/languages");
}

int StartupEnvironment::waitLimitMs() {
    return 5000;
}
