// The main window's saved layout: the window's placement, the two tool bars and the "Search
// Parameters" dock, restored at start and saved at exit (the placement and the dock also when the
// window goes to the tray).

#include "app/mainwindow/MainWindow.h"

#include "app/mainwindow/MainWindowParts.h"
#include "app/mainwindow/WindowPlacement.h"
#include "workspace/pages/InstantToolBar.h"
#include "workspace/pages/SearchWindow.h"
#include "workspace/results/FileIcons.h"

#include "ui_MainWindow.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>

using namespace MainWindowParts;

namespace {

template <class Area>
Area areaFrom(const QVariant& value) {
    return static_cast<Area>(value.toInt());
}

} // namespace

// ---- Layout ----

void MainWindow::loadWindowPlacement() {
    Settings* store = settings();
    int right = 0;
    int bottom = 0;
    getDesktopSize(&right, &bottom);
    const QPoint position = store->value(MainWindowPos).toPoint();
    const QSize size = store->value(MainWindowSize).toSize();
    // The settings file holds the defaults until a run has saved a placement of its own.
    const bool remembered = store->contains(MainWindowPos) && store->contains(MainWindowSize) &&
                            !(position == store->defaultValue(MainWindowPos).toPoint() &&
                              size == store->defaultValue(MainWindowSize).toSize());
    if (remembered &&
        WindowPlacement::isUsable(position, size, WindowPlacement::screenGeometries(), right, bottom))
        setGeometry(QRect(position, size));
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(WindowPlacement::defaultPlacement(screen->availableGeometry()));
    // The default placement of the settings does not fit a small screen (1366 x 768) whole.
    const QRect kept = WindowPlacement::keptOnScreen(geometry(), WindowPlacement::availableGeometries());
    if (kept != geometry())
        setGeometry(kept);
    normalPlacement = geometry();
    if (startsInBackground()) {
        // Started in the background (the autostart at log-in): no window for now.
        setBackgroundMode(true);
        if (!trayAvailable)
            showMinimized();
        return;
    }
    if (store->value(MainWindowMaximized).toBool())
        showMaximized();
    else
        showNormal();
    raise();
    activateWindow();
}

void MainWindow::saveWindowPlacement() {
    Settings* store = settings();
    // The normal-state rectangle, so that a maximised window keeps the size it is restored to.
    QRect normal = geometry();
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        normal = normalGeometry().isValid() && !isMinimized() ? normalGeometry() : normalPlacement;
    store->setValue(MainWindowPos, normal.topLeft());
    store->setValue(MainWindowSize, normal.size());
    store->setValue(MainWindowMaximized, isMaximized());
}

void MainWindow::loadToolbarState(QToolBar* bar, SettingId area, SettingId visible) {
    Settings* store = settings();
    addToolBar(areaFrom<Qt::ToolBarArea>(store->value(area)), bar);
    bar->setVisible(store->value(visible).toBool());
}

void MainWindow::loadCommandToolbarState() {
    loadToolbarState(ui->toolBar, CommandToolbarArea, CommandToolbarVisible);
}

void MainWindow::loadInstantToolbarState() {
    loadToolbarState(ui->instantToolBar, InstantToolbarArea, InstantToolbarVisible);
}

void MainWindow::loadSearchParametersState() {
    Settings* store = settings();
    if (store->value(SearchWindowFloating).toBool())
        searchParametersDock->setFloating(true);
    else
        addDockWidget(areaFrom<Qt::DockWidgetArea>(store->value(SearchWindowArea)), searchParametersDock);
    const bool visible = store->value(SearchWindowVisible).toBool();
    // Started in the background, a floating dock waits to come with the window.
    dockHiddenWithWindow = visible && searchParametersDock->isFloating() && startsInBackground();
    searchParametersDock->setVisible(visible && !dockHiddenWithWindow);
    const QSize size = store->value(SearchWindowSize).toSize();
    searchWindow->setSizeHint(size.width(), size.height());
    searchParametersDock->setGeometry(QRect(store->value(SearchWindowPos).toPoint(), size));
}

bool MainWindow::startsInBackground() const {
    return args.contains(QLatin1String("-minimize"));
}

void MainWindow::saveToolbarState(QToolBar* bar, SettingId area, SettingId visible) {
    Settings* store = settings();
    // Its own shown state, which stays while the window itself is hidden in the tray.
    store->setValue(visible, !bar->isHidden());
    store->setValue(area, int(toolBarArea(bar)));
}

void MainWindow::saveCommandToolbarState() {
    saveToolbarState(ui->toolBar, CommandToolbarArea, CommandToolbarVisible);
}

void MainWindow::saveInstantToolbarState() {
    saveToolbarState(ui->instantToolBar, InstantToolbarArea, InstantToolbarVisible);
}

void MainWindow::saveSearchParametersState() {
    Settings* store = settings();
    // A floating dock hidden with the window is still set to be shown.
    store->setValue(SearchWindowVisible, !searchParametersDock->isHidden() || dockHiddenWithWindow);
    store->setValue(SearchWindowFloating, searchParametersDock->isFloating());
    store->setValue(SearchWindowArea, int(dockWidgetArea(searchParametersDock)));
    store->setValue(SearchWindowPos, searchParametersDock->geometry().topLeft());
    store->setValue(SearchWindowSize, searchParametersDock->geometry().size());
}
