// The program's entry: start-up and shut-down in their fixed order (see Startup).

#include "app/MetaTypes.h"
#include "app/Startup.h"
#include "app/instances/InstanceRoles.h"
#include "app/instances/MessageListenWidget.h"
#include "app/mainwindow/MainWindow.h"
#include "engine/common/Logger.h"
#include "engine/content/BoundedConversion.h"
#include "platform/ByteNameCodec.h"
#include "platform/ExitWatchdog.h"
#include "workspace/results/ResultFileOpener.h"

#include <QApplication>
#include <cstdlib>
#include <memory>

namespace {

// How long the program may take to end once asked (saving included) before the watchdog ends it.
constexpr int kExitBoundMs = 10000;

// The process's end. Conversions that were given up but never stopped still run converter code:
// the process then ends without its static destructors, which would take apart what they use.
int endProcess(int exitCode) {
    const int strays = BoundedConversion::strayCount();
    if (strays > 0) {
        Logger::instance()->log(LOG_INFO, "main",
                                QStringLiteral("%1 conversions that did not stop are left behind; the "
                                               "process ends without waiting for them")
                                    .arg(strays));
        std::_Exit(exitCode);
    }
    return exitCode;
}

} // namespace

int main(int argc, char* argv[]) {
    platform::ByteNameCodec::installForLocale(); // every name and path keeps its bytes
    Startup startup(argc, argv);
    if (!startup.initServices())
        return startup.shutDown();
    platform::ExitWatchdog::install(kExitBoundMs, [](int boundMs) {
        Logger::instance()->log(LOG_ERROR, "main",
                                QStringLiteral("The program did not end within %1 s of being asked to; it is "
                                               "ended now, with exit code %2")
                                    .arg(boundMs / 1000)
                                    .arg(platform::ExitWatchdog::ForcedExitCode));
    });
    startup.createApplication();
    if (startup.settle()) {
        registerMetaTypes();
        std::unique_ptr<MainWindow> window;
        startup.runGuarded([&] {
            window = std::make_unique<MainWindow>(startup.windowArguments());
            startup.listener()->setMainWindow(window.get());
            QObject::connect(startup.listener(), &MessageListenWidget::newSearchRequested, window.get(),
                             &MainWindow::newSearchInPath);
            if (startup.role() == InstanceRole::Elevated) // files open in the user's context
                ResultFileOpener::setCompanionHandOver(
                    [](const QString& path, QWidget*) { return openInCompanion(path); });
            // An exit asked for before the loop runs (the end of the session during start-up)
            // would be lost to exec(), which starts afresh.
            const int code = window->exitRequested() ? 0 : QApplication::exec();
            return window->exitRequested() ? 0 : code;
        });
        platform::ExitWatchdog::arm();
        startup.closing();
        window.reset();
    }
    return endProcess(startup.shutDown());
}
