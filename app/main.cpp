// The program's entry: start-up and shut-down in their fixed order (see Startup).

#include "app/MetaTypes.h"
#include "app/Startup.h"
#include "app/instances/InstanceRoles.h"
#include "app/instances/MessageListenWidget.h"
#include "app/mainwindow/MainWindow.h"
#include "platform/ByteNameCodec.h"
#include "workspace/results/ResultFileOpener.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[]) {
    platform::ByteNameCodec::installForLocale(); // every name and path keeps its bytes
    Startup startup(argc, argv);
    if (!startup.initServices())
        return startup.shutDown();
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
        startup.closing();
        window.reset();
    }
    return startup.shutDown();
}
