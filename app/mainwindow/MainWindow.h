#pragma once

#include "engine/common/IndexingSettings.h"
#include "engine/search/FileSearchRequest.h"
#include "settings/SettingId.h"

#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <QSystemTrayIcon>
#include <memory>
#include <optional>

class FileSearcher;
class QDockWidget;
class QKeyEvent;
class QLabel;
class QMenu;
class QTemporaryDir;
class QToolBar;
class QToolButton;
class QTranslator;
class SearchWindow;
class TabPage;

namespace platform {
class TerminationSignals;
}

namespace Ui {
class MainWindow;
}

// The one window of an instance that shows a window: the search pages as tabs, the shared search
// form in the "Search Parameters" dock, the instant search bar, the menus, the command tool bar,
// the status bar (index state on the left, the current page's status on the right) and the tray
// icon. It owns the engine front, which every page shares, starts it (the index loads on the
// engine's "INIT" thread while the window already answers), and routes each finished search and
// match preview to the page that holds its request id; a late end for a closed page, or for a
// search a page has replaced, is dropped. Commands that act on results go to the current page.
//
// Life: `main` creates it with the process arguments, runs the event loop and deletes it. Exit,
// closing the window while "Run in background" is off, and the end of the desktop session (the
// platform's Quit event when the session manager ends the session, SIGTERM, SIGHUP) all end the
// loop with code 0 through `QCoreApplication::exit` and set `exitRequested`; nothing is thrown
// through the loop. The session manager's question before that (commitDataRequest) saves
// everything and lets the program run on, since the session may still be cancelled. The window
// and its tray icon disappear at once; the destructor then stops the engine, saves the layout,
// the search histories and "tabs.xml", destroys the pages and only then lets the engine go.
// With "Run in background" closing hides the window to the tray, or, on a desktop without a tray,
// minimises it; a floating "Search Parameters" dock goes to the tray and comes back with the
// window. Minimised, the window takes a floating dock along through the window manager (the dock
// is its transient window); the program does not hide it then.
//
// Keys: Esc minimises the window (the Minimize action), unless a popup is open or a cell is being
// edited: those take their Esc first. Ctrl+F goes to the instant search field, Ctrl+L to the
// current page's result table. Tab goes the same way in every tab, whatever its history: the
// instant bar, the search form (while docked), the tab bar, the page shown (the filter bar, the
// table, the Matches or File view), and back to the instant bar; Shift+Tab goes back.
//
// The implementation is split by concern: MainWindow.cpp (life, tabs and routing, languages),
// MainWindowFrame.cpp (the form, menus and commands), MainWindowLayout.cpp (the saved layout).
//
// Everything runs on the GUI thread. The machine is reached through MainWindowEnvironment, the
// modal dialogs through ModalRunner, so tests answer both. Log module "MainWindow".
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    enum IndexState { IndexDisabled = 0, IndexReady = 1, IndexUpdating = 2 };

    // `args` as `main` passes them, the program first: "-path <folder>" as the first two
    // arguments adds a page on that folder after the saved tabs; "-minimize" anywhere keeps the
    // window in the background for this run.
    explicit MainWindow(const QStringList& args);
    ~MainWindow() override;

    // Pages. A new page becomes current; tab ids start at 1 and are never reused.
    TabPage* addTab();
    TabPage* currentPage() const;
    // The index of the first tab whose page has `tabId`; -1 when none has.
    int indexOfTab(int tabId) const;
    // Shows `text`, or "New search" when it is empty; an index out of range changes nothing.
    void setTabText(int index, const QString& text);
    void selectPreviousTab();
    void selectNextTab();

    // Shows the label of `state` (an IndexState); any other value leaves the label as it is.
    void setIndexState(int state);
    int currentIndexState() const { return indexState; }

    // Loads and installs the translations of a language code ("en" when the code has none),
    // stores the code in force and writes numbers and dates as that language does.
    void setLanguage(const QString& lang);

    // True once Exit, a close without "Run in background", or the end of the session asked the
    // program to end; `main` then ends with code 0.
    bool exitRequested() const { return quitting; }

    // The folder the engine converts documents into.
    QString temporaryFolder() const { return tempFolder; }
    std::shared_ptr<FileSearcher> fileSearcher() const { return searcher; }

public slots:
    // A new page whose search form is empty but for `path` in "In directory" (a start's "-path",
    // another instance's); the page that was in front keeps its own form.
    void newSearchInPath(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onNewSearch();
    void onDuplicateSearch();
    void onCurrentPageChanged(int newIndex);
    void onExit();
    void onMinimize();
    void onExportResults();
    void onTabStatusTextChanged(int tabId);
    void onTabTextChanged(int tabId, const QString& text);
    void onTrayActivated(QSystemTrayIcon::ActivationReason reason);
    void onTabClear();
    void onFindFinished(FileSearchRequest::Id requestId);
    void onFindMatchesFinished(FileSearchRequest::Id requestId);
    void onUpdateStarted();
    void onUpdateFinished();

private:
    // Start-up and shut-down.
    void createTemporaryFolder();
    void loadSettings();
    void saveSettings();
    // The four search histories into the settings file, written at once.
    void saveHistories();
    // Everything the shut-down saves, while the program runs on (the session manager's question).
    void saveSession();
    bool loadTabs(bool emptyPageWhenNone = true);
    void saveTabs();
    void startEngine();
    void removeStaleDatabases();
    // Saves the layout once and takes the window, its floating dock and the tray icon off the
    // screen, so that stopping the engine afterwards never freezes anything the user sees.
    void leaveScreen();
    void destroyPages();

    // The frame.
    void setupToolBars();
    void createSearchParametersDock();
    void createNewTabButton();
    void createStatusBar();
    void createTrayIcon();
    void createConnections();
    void updateMenus();
    void updateTexts();
    // Keeps the program running without a visible window: the tray icon shown (where there is a
    // tray) and no quitting when the last window closes.
    void setBackgroundMode(bool on);
    void showFromBackground();
    bool startsInBackground() const;
    void hideFloatingDock();
    void restoreFloatingDock();
    // The widgets Tab stops at, in order (see the class comment).
    QList<QWidget*> tabOrder() const;
    // `key` is the Minimize shortcut and an open popup or a cell editor of `receiver` wants it.
    bool takesMinimizeKey(const QKeyEvent* key, QObject* receiver) const;
    void refreshObjectCounts();

    // Commands.
    void showOptions(int page);
    void showAbout();
    void showHelp();
    void selectLanguage(QAction* action);
    void toggleToolbar();
    void toggleInstantSearch();
    void toggleSearchParameters();
    void toggleFilterBar();
    void minimizeWindow();
    void goToSearchField();
    void cutSelection();
    void copySelection();
    void deleteSelection();
    void selectAll();
    void copyName();
    void copyFullName();
    void copyPath();

    // Layout.
    void loadWindowPlacement();
    void loadCommandToolbarState();
    void loadInstantToolbarState();
    void loadSearchParametersState();
    void saveWindowPlacement();
    void saveCommandToolbarState();
    void saveInstantToolbarState();
    void saveSearchParametersState();
    void loadToolbarState(QToolBar* bar, SettingId area, SettingId visible);
    void saveToolbarState(QToolBar* bar, SettingId area, SettingId visible);
    // Qt forgets the normal geometry of a window shown maximised at once on some platforms.
    void rememberNormalPlacement();

    QStringList args;
    std::unique_ptr<Ui::MainWindow> ui;
    std::shared_ptr<FileSearcher> searcher;
    QLabel* indexStateLabel = nullptr;
    QLabel* pageStatusLabel = nullptr;
    QSystemTrayIcon* trayIcon = nullptr;
    QTranslator* appTranslator = nullptr;
    QTranslator* qtTranslator = nullptr;
    int indexState = IndexDisabled;
    QToolButton* newTabButton = nullptr;
    SearchWindow* searchWindow = nullptr;
    int tabCounter = 0;
    QDockWidget* searchParametersDock = nullptr;

    QMenu* trayMenu = nullptr;
    platform::TerminationSignals* terminationSignals = nullptr;
    QString tempFolder;
    // A private folder of this run, used when the usual temporary folder is refused.
    std::unique_ptr<QTemporaryDir> runTempFolder;
    // Indexing settings the user chose while an index job ran; handed over when it ends.
    std::optional<IndexingSettings> pendingIndexing;
    QRect normalPlacement; // the window's rectangle when last neither maximised nor minimised
    bool trayAvailable = false;
    bool quitting = false;
    bool layoutSaved = false;
    bool dockHiddenWithWindow = false; // the floating dock was hidden because the window went
};
