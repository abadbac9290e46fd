// The program's entry: start-up and shut-down in their fixed order (see Startup).

#include "app/MetaTypes.h"
#include "app/Startup.h"
#include "app/instances/MessageListenWidget.h"
#include "engine/common/Logger.h"

#include <QApplication>
#include <QTextStream>
#include <QWidget>
#include <memory>

int main(int argc, char* argv[]) {
    Startup startup(argc, argv);
    if (!startup.initServices())
        return startup.shutDown();
    startup.createApplication();
    if (startup.settle()) {
        registerMetaTypes();
        std::unique_ptr<QWidget> window;
        startup.runGuarded([&] {
            // ---- The main window and the event loop come here: ----
            //   auto* mainWindow = new MainWindow(startup.windowArguments());
            //   window.reset(mainWindow);
            //   startup.listener()->setMainWindow(mainWindow);
            //   QObject::connect(startup.listener(), &MessageListenWidget::newSearchRequested, mainWindow,
            //                    &MainWindow::newSearchInPath);
            //   if (startup.role() == InstanceRole::Elevated)   // files open in the user's context
            //       ResultFileOpener::setCompanionHandOver(
            //           [](const QString& path, QWidget*) { return openInCompanion(path); });
            //   return QApplication::exec();
            Logger::instance()->log(LOG_INFO, "main", "The main window is not built yet");
            QTextStream(stdout)
                << "Quillonbeck: the search window is not built yet. The engine libraries are "
                   "built;\nrun ./scripts/test.sh to exercise them. Log written to "
                << Startup::dataFolder() << "/Quillonbeck.log\n";
            return 0;
        });
        startup.closing();
        window.reset();
    }
    return startup.shutDown();
}
