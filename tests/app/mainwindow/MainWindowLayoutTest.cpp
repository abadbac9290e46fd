#include "MainWindowFixture.h"

#include "app/mainwindow/WindowPlacement.h"
#include "workspace/pages/InstantToolBar.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <QWindow>
#include <optional>

using MainWindowLayout = MainWindowFixture;

namespace {

// What one run of the window starts from and what it shows.
struct Layout {
    QPoint position;
    QSize size;
    bool maximized = false;
    int commandArea = Qt::TopToolBarArea;
    bool commandVisible = true;
    int instantArea = Qt::TopToolBarArea;
    bool instantVisible = true;
    int dockArea = Qt::LeftDockWidgetArea;
    bool dockVisible = true;
    bool dockFloating = false;
    QPoint dockPosition;
    QSize dockSize;
};

void store(Settings* settings, const Layout& layout) {
    settings->setValue(MainWindowPos, layout.position);
    settings->setValue(MainWindowSize, layout.size);
    settings->setValue(MainWindowMaximized, layout.maximized);
    settings->setValue(CommandToolbarArea, layout.commandArea);
    settings->setValue(CommandToolbarVisible, layout.commandVisible);
    settings->setValue(InstantToolbarArea, layout.instantArea);
    settings->setValue(InstantToolbarVisible, layout.instantVisible);
    settings->setValue(SearchWindowArea, layout.dockArea);
    settings->setValue(SearchWindowVisible, layout.dockVisible);
    settings->setValue(SearchWindowFloating, layout.dockFloating);
    settings->setValue(SearchWindowPos, layout.dockPosition);
    settings->setValue(SearchWindowSize, layout.dockSize);
}

// A window with the dock floating beside it.
Layout floatingDockLayout() {
    Layout layout;
    layout.position = {20, 20};
    layout.size = {700, 540};
    layout.dockFloating = true;
    layout.dockPosition = {50, 60};
    layout.dockSize = {300, 420};
    return layout;
}

} // namespace

// The remembered layout is restored at start-up and written back at the end of the run; a
// placement that lies on no screen (a monitor that is gone, a position left of the only screen)
// or does not fit is ignored, and the run then saves where the window really was. The offscreen
// desktop is one screen at (0, 0).
TEST_F(MainWindowLayout, RestoresAndSavesTheLayout) {
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    struct Case {
        const char* name;
        Layout saved;
        bool placementUsed;
    };
    Layout fits;
    fits.position = {100, 80};
    fits.size = {desktop.width() - 100, desktop.height() - 90}; // above the window's minimum size
    Layout leftMonitorGone = fits;
    leftMonitorGone.position = {-1800, 100};
    Layout aboveMonitorGone = fits;
    aboveMonitorGone.position = {100, -900};
    Layout tooWide = fits;
    tooWide.size = {desktop.width(), desktop.height() - 90};
    Layout maximized = fits;
    maximized.maximized = true;
    Layout barsAndDock = fits;
    barsAndDock.commandArea = Qt::BottomToolBarArea;
    barsAndDock.commandVisible = false;
    barsAndDock.instantArea = Qt::BottomToolBarArea;
    barsAndDock.dockArea = Qt::RightDockWidgetArea;
    barsAndDock.dockVisible = false;
    Layout floatingDock = fits;
    floatingDock.dockFloating = true;
    floatingDock.dockPosition = {50, 60};
    floatingDock.dockSize = {300, 420};
    const Case cases[] = {
        {"fits", fits, true},
        {"on a monitor left of the primary that is gone", leftMonitorGone, false},
        {"on a monitor above the primary that is gone", aboveMonitorGone, false},
        {"as wide as the desktop", tooWide, false},
        {"maximized", maximized, true},
        {"bars at the bottom, command bar and dock hidden, dock right", barsAndDock, true},
        {"floating dock", floatingDock, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(settings(), c.saved);
        open();
        auto* commandBar = window->findChild<QToolBar*>(QStringLiteral("toolBar"));
        auto* instantBar = window->findChild<InstantToolBar*>();
        auto* dock = window->findChild<QDockWidget*>();

        EXPECT_EQ(window->isMaximized(), c.saved.maximized);
        const QRect shown = window->geometry();
        if (c.placementUsed && !c.saved.maximized) {
            EXPECT_EQ(shown, QRect(c.saved.position, c.saved.size));
        }
        if (!c.placementUsed) {
            EXPECT_NE(shown.topLeft(), c.saved.position);
        }
        EXPECT_EQ(window->toolBarArea(commandBar), c.saved.commandArea);
        EXPECT_EQ(commandBar->isHidden(), !c.saved.commandVisible);
        EXPECT_EQ(window->toolBarArea(instantBar), c.saved.instantArea);
        EXPECT_EQ(instantBar->isHidden(), !c.saved.instantVisible);
        EXPECT_EQ(dock->isFloating(), c.saved.dockFloating);
        EXPECT_EQ(dock->isHidden(), !c.saved.dockVisible);
        if (c.saved.dockFloating)
            EXPECT_EQ(dock->geometry(), QRect(c.saved.dockPosition, c.saved.dockSize));
        else
            EXPECT_EQ(window->dockWidgetArea(dock), c.saved.dockArea);

        closeAndReopenSettings();
        // A maximized window keeps the rectangle it is restored to; an ignored placement is
        // replaced by where the window really was.
        const QRect expected = c.placementUsed ? QRect(c.saved.position, c.saved.size) : shown;
        EXPECT_EQ(settings()->value(MainWindowPos).toPoint(), expected.topLeft());
        EXPECT_EQ(settings()->value(MainWindowSize).toSize(), expected.size());
        EXPECT_EQ(settings()->value(MainWindowMaximized).toBool(), c.saved.maximized);
        EXPECT_EQ(settings()->value(CommandToolbarArea).toInt(), c.saved.commandArea);
        EXPECT_EQ(settings()->value(CommandToolbarVisible).toBool(), c.saved.commandVisible);
        EXPECT_EQ(settings()->value(InstantToolbarArea).toInt(), c.saved.instantArea);
        EXPECT_EQ(settings()->value(InstantToolbarVisible).toBool(), c.saved.instantVisible);
        EXPECT_EQ(settings()->value(SearchWindowFloating).toBool(), c.saved.dockFloating);
        EXPECT_EQ(settings()->value(SearchWindowVisible).toBool(), c.saved.dockVisible);
        if (c.saved.dockFloating) {
            EXPECT_EQ(settings()->value(SearchWindowPos).toPoint(), c.saved.dockPosition);
            EXPECT_EQ(settings()->value(SearchWindowSize).toSize(), c.saved.dockSize);
        } else {
            EXPECT_EQ(settings()->value(SearchWindowArea).toInt(), c.saved.dockArea);
        }
    }
}

// A remembered placement that reaches past the edge of the screen (the settings' default one on a
// small screen) opens moved onto it, whole, and that is where the next run finds it.
TEST_F(MainWindowLayout, PlacementReachingPastTheScreenOpensWhollyOnIt) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Layout saved;
    saved.position = {area.width() / 2, area.height() / 2};
    saved.size = {area.width() - 100, area.height() - 60}; // above the window's minimum size
    store(settings(), saved);
    open();
    const QRect expected(QPoint(100, 60) + area.topLeft(), saved.size);
    EXPECT_EQ(window->geometry(), expected);
    closeAndReopenSettings();
    EXPECT_EQ(settings()->value(MainWindowPos).toPoint(), expected.topLeft());
    EXPECT_EQ(settings()->value(MainWindowSize).toSize(), expected.size());
}

// Exit from the tray while the window is hidden there: the bars and the dock keep the shown
// state they had, so the next start shows them again.
TEST_F(MainWindowLayout, ExitWhileHiddenKeepsWhatWasShown) {
    open();
    window->close(); // to the tray
    ASSERT_FALSE(window->isVisible());
    window->findChild<QAction*>(QStringLiteral("actionExit"))->trigger();
    closeAndReopenSettings();
    EXPECT_TRUE(settings()->value(CommandToolbarVisible).toBool());
    EXPECT_TRUE(settings()->value(InstantToolbarVisible).toBool());
    EXPECT_TRUE(settings()->value(SearchWindowVisible).toBool());
}

// Regression: the first window was 930 x 550 whatever the screen. Before a run has saved a
// placement (the settings file holds the defaults) it fits the screen's available area.
TEST_F(MainWindowLayout, FirstWindowFitsTheAvailableArea) {
    open();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window->geometry(), WindowPlacement::defaultPlacement(area));
    EXPECT_TRUE(area.contains(window->geometry()));
}

// Regression: a floating "Search Parameters" dock stayed alone on the screen when the window went
// to the tray. It goes with the window (to the tray, started in the background) and comes back
// with it, and it is still saved as shown. Minimising is the window manager's: see below.
TEST_F(MainWindowLayout, FloatingDockGoesAndComesBackWithTheWindow) {
    store(settings(), floatingDockLayout());
    open();
    auto* dock = window->findChild<QDockWidget*>();
    ASSERT_TRUE(dock->isFloating());
    ASSERT_TRUE(dock->isVisible());

    window->close(); // to the tray
    EXPECT_FALSE(dock->isVisible());
    EXPECT_TRUE(settings()->value(SearchWindowVisible).toBool());
    action("actionRestore")->trigger();
    EXPECT_TRUE(dock->isVisible());

    // Started in the background: the dock waits for the window.
    window.reset();
    open({QStringLiteral("quillonbeck"), QStringLiteral("-minimize")});
    dock = window->findChild<QDockWidget*>();
    EXPECT_FALSE(dock->isVisible());
    action("actionRestore")->trigger();
    EXPECT_TRUE(dock->isVisible());
    window->close();
    action("actionExit")->trigger();
    closeAndReopenSettings();
    EXPECT_TRUE(settings()->value(SearchWindowVisible).toBool());
    EXPECT_TRUE(settings()->value(SearchWindowFloating).toBool());
}

// Regression: with the dock floating, a minimised window could not be restored (openbox left it
// iconic for Alt+Tab and wmctrl -a), and after `xdotool windowminimize` the window came back
// without the dock while View > Search Parameters stayed checked: the program hid the dock when
// the window was minimised. The dock is a transient window of the main window, which the window
// manager minimises and restores with it; the program leaves it shown. The window's state
// changes as the window manager makes them: the window alone (the title-bar button, Esc, a close
// without a tray) or the window with its transient (the window manager's iconify of the group).
TEST_F(MainWindowLayout, FloatingDockStaysShownWhileTheWindowManagerMinimisesAndRestores) {
    store(settings(), floatingDockLayout());
    environment.tray = false; // a close minimises
    open();
    auto* dock = window->findChild<QDockWidget*>();
    ASSERT_TRUE(dock->isFloating());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dock));
    ASSERT_NE(dock->windowHandle(), nullptr);
    EXPECT_EQ(dock->windowHandle()->transientParent(), window->windowHandle())
        << "the window manager takes the dock with the window";

    const std::function<void()> minimiseWays[] = {
        [&] { window->setWindowState(window->windowState() | Qt::WindowMinimized); },
        [&] { action("actionMinimize")->trigger(); },
        [&] { window->close(); },
        [&] {
            window->windowHandle()->setWindowState(Qt::WindowMinimized);
            dock->windowHandle()->setWindowState(Qt::WindowMinimized);
        },
    };
    // On a display with a window manager the state changes when the window manager has made it:
    // the windows are then off the screen, or back on it.
    const bool managed = QGuiApplication::platformName() != QLatin1String("offscreen");
    const auto onScreen = [&](QWidget* w) { return !managed || w->windowHandle()->isExposed(); };
    int way = 0;
    for (const auto& minimise : minimiseWays) {
        SCOPED_TRACE(way++);
        minimise();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return window->isMinimized() && (!managed || !onScreen(window.get())); }, 5000));
        QCoreApplication::processEvents();
        EXPECT_FALSE(dock->isHidden()) << "the program left the dock to the window manager";
        openMenu("menuView");
        EXPECT_TRUE(action("actionSearchParameters")->isChecked());

        window->windowHandle()->setWindowState(Qt::WindowNoState);
        dock->windowHandle()->setWindowState(Qt::WindowNoState);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMinimized() && onScreen(window.get()); }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen(dock); }, 5000)) << "the dock came back with it";
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(dock->isVisible());
        EXPECT_TRUE(dock->isFloating());
    }
    window.reset();
    closeAndReopenSettings();
    EXPECT_TRUE(settings()->value(SearchWindowVisible).toBool());
}
