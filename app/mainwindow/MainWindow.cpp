#include "app/mainwindow/MainWindow.h"

#include "app/Languages.h"
#include "app/Startup.h"
#include "app/instances/NoIndexReason.h"
#include "app/mainwindow/MainWindowEnvironment.h"
#include "app/mainwindow/MainWindowParts.h"
#include "app/options/DatabaseFolder.h"
#include "engine/common/Logger.h"
#include "engine/search/FileSearcher.h"
#include "platform/ExitWatchdog.h"
#include "platform/TerminationSignals.h"
#include "platform/UserFolders.h"
#include "settings/Settings.h"
#include "workspace/pages/InstantToolBar.h"
#include "workspace/pages/PagesTabWidget.h"
#include "workspace/pages/SavedTabs.h"
#include "workspace/pages/SearchFieldModel.h"
#include "workspace/pages/SearchWindow.h"
#include "workspace/pages/TabPage.h"

#include "ui_MainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QSessionManager>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <map>

using namespace MainWindowParts;

namespace {

const char* const kWindowTitle = "Quillonbeck v1.41";
const int kBalloonMs = 10000;

} // namespace

MainWindow::MainWindow(const QStringList& arguments) : QMainWindow(nullptr), args(arguments) {
    // The end of the session takes the path of Exit; a signal that comes before the event loop
    // runs waits for it.
    terminationSignals = new platform::TerminationSignals(this);
    connect(terminationSignals, &platform::TerminationSignals::received, this, [this](int signalNumber) {
        logLine(LOG_DEBUG, QStringLiteral("Signal %1: the session ends").arg(signalNumber));
        onExit();
    });
    logLine(LOG_DEBUG, QStringLiteral("MainWindow::MainWindow"));
    appTranslator = new QTranslator(this);
    qtTranslator = new QTranslator(this);
    MainWindowEnvironment& environment = MainWindowEnvironment::current();
    trayAvailable = environment.isSystemTrayAvailable();

    createTemporaryFolder();
    searcher = std::make_shared<FileSearcher>(tempFolder,
                                              environment.isProcessElevated() ? FileSearcher::UseIndex : 0);

    ui = std::make_unique<Ui::MainWindow>();
    ui->setupUi(this);
    addAction(ui->actionMinimize);

    setupToolBars();
    createSearchParametersDock();
    // The tab bar takes the focus itself (see tabOrder): as its focus proxy the tab widget took
    // Tab and sent it back to the tab bar for ever.
    ui->tabWidget->setFocusProxy(nullptr);
    ui->tabWidget->setFocusPolicy(Qt::NoFocus);
    createNewTabButton();
    createStatusBar();
    createTrayIcon();

    setIndexState(IndexDisabled);
    loadSettings();
    createConnections();
    updateTexts();
    onCurrentPageChanged(ui->tabWidget->currentIndex());
    // The first turn of the event loop: from here on the window answers input.
    QTimer::singleShot(0, this, [] { logLine(LOG_DEBUG, QStringLiteral("Window ready")); });

    // The session manager asks first whether the session may end and only then ends it, or
    // cancels: the question saves everything and lets the session end; the end itself arrives as
    // the application's Quit event (or SIGTERM), seen by eventFilter. The session manager's own
    // fallback (closing every window) is not wanted: closing may only hide this one.
    QGuiApplication::setFallbackSessionManagementEnabled(false);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        logLine(LOG_DEBUG, QStringLiteral("commitDataRequest"));
        saveSession();
    });
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    logLine(LOG_DEBUG, QStringLiteral("~MainWindow"));
    qApp->removeEventFilter(this);
    // Nothing of the engine may reach a window that is being taken apart.
    searcher->disconnect(this);
    ui->tabWidget->disconnect(this);
    // Saved before the engine stops, so that nothing the engine does can cost them.
    saveSettings();
    searcher->stopAll();
    // The pages' results point into the engine's string pools: they go first, also those whose
    // tab was closed and whose deletion is still pending.
    destroyPages();
    searcher.reset();
    runTempFolder.reset();
}

// ---- Start-up and shut-down ----

void MainWindow::createTemporaryFolder() {
    QString refusal;
    tempFolder =
        platform::UserFolders::temporaryFolder(MainWindowEnvironment::current().temporaryParent(), &refusal);
    if (!tempFolder.isEmpty())
        return;
    // Never an empty name: the engine would convert into the root folder. A folder of this run,
    // made private by mkdtemp, keeps the content search working; failing that, one in the
    // user's own data folder.
    runTempFolder = std::make_unique<QTemporaryDir>(MainWindowEnvironment::current().temporaryParent() +
                                                    QStringLiteral("/Quillonbeck-run-XXXXXX"));
    if (runTempFolder->isValid())
        tempFolder = runTempFolder->path();
    else
        tempFolder = platform::UserFolders::temporaryFolder(Startup::dataFolder(), nullptr);
    logLine(
        LOG_WARNING,
        QStringLiteral("Temporary folder refused: %1; converting into %2 instead").arg(refusal, tempFolder));
    // Told once the window is up, in the language chosen by then.
    QTimer::singleShot(0, this, [this, refusal] {
        const QString text =
            tr("The temporary folder cannot be used safely: %1.\nConverted documents go to %2 for this run.")
                .arg(refusal, tempFolder.isEmpty() ? tr("(none)") : tempFolder);
        auto* box = new QMessageBox(QMessageBox::Warning, QString::fromLatin1(kProductName), text,
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
}

void MainWindow::loadSettings() {
    Settings* store = settings();
    setLanguage(store->value(Language).toString());
    if (store->value(RunInBackground).toBool())
        setBackgroundMode(true);

    loadWindowPlacement();
    loadCommandToolbarState();
    loadInstantToolbarState();
    loadSearchParametersState();

    SearchWindow::loadHistory();
    // A history cleared in the options is written at once: the old entries must not come back
    // after a crash.
    for (SearchFieldModel* history :
         {fileNameHistoryModel(), pathHistoryModel(), contentHistoryModel(), instantFileNameHistoryModel()})
        connect(history, &QAbstractItemModel::modelReset, this, &MainWindow::saveHistories);
    startEngine();

    // A start on a folder keeps the saved tabs: they come back, and the page on the folder is
    // added after them (the file would otherwise lose them at exit).
    const bool pathStart = args.size() >= 3 && args.at(1) == QLatin1String("-path");
    loadTabs(/*emptyPageWhenNone=*/!pathStart);
    if (pathStart)
        newSearchInPath(args.at(2));
    if (ui->tabWidget->count() == 0)
        addTab();
}

void MainWindow::startEngine() {
    connect(searcher.get(), &FileSearcher::findFinished, this, &MainWindow::onFindFinished);
    connect(searcher.get(), &FileSearcher::findMatchesFinished, this, &MainWindow::onFindMatchesFinished);
    connect(searcher.get(), &FileSearcher::updateStarted, this, &MainWindow::onUpdateStarted);
    connect(searcher.get(), &FileSearcher::updateFinished, this, &MainWindow::onUpdateFinished);
    connect(searcher.get(), &FileSearcher::initFinished, this, [this] {
        logLine(LOG_DEBUG, QStringLiteral("Engine ready"));
        refreshObjectCounts();
        removeStaleDatabases();
    });
    Settings* store = settings();
    store->loadInstalledIFilters(*searcher);
    searcher->init(store->indexingSettings(), store->contentSettings());
}

void MainWindow::removeStaleDatabases() {
    // The index rewrites the files of the drives it holds; an old file is that of a file system
    // that has not been seen for long.
    if (!(searcher->options() & FileSearcher::UseIndex))
        return;
    const QStringList removed = DatabaseFolder::removeStaleDatabaseFiles(
        settings()->value(DBPath).toString(), DatabaseFolder::StaleDays, QDateTime::currentDateTime());
    for (const QString& name : removed)
        logLine(LOG_INFO, QStringLiteral("Removed the database %1 of a drive not seen for %2 days")
                              .arg(name)
                              .arg(DatabaseFolder::StaleDays));
}

void MainWindow::saveSettings() {
    Settings* store = settings();
    store->setValue(ShowMaximumMatches, store->value(ShowMaximumMatches));
    leaveScreen(); // saves the layout when nothing has yet
    saveHistories();
    saveTabs();
    store->sync();
}

void MainWindow::saveHistories() {
    Settings* store = settings();
    for (const char* history : {"FileNameHistory", "PathHistory", "ContentHistory"})
        store->remove(QLatin1String(history));
    SearchWindow::saveHistory();
    store->sync();
}

void MainWindow::saveSession() {
    saveWindowPlacement();
    saveCommandToolbarState();
    saveInstantToolbarState();
    saveSearchParametersState();
    saveHistories();
    saveTabs();
    settings()->sync();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Quit:
        // The platform ends the application: the session manager's end of the session.
        if (watched == qApp) {
            logLine(LOG_DEBUG, QStringLiteral("The session ends"));
            onExit();
        }
        break;
    case QEvent::ShortcutOverride:
        // A popup (a drop-down list, a completion list, a menu) and a cell being edited close on
        // Esc: the key is theirs before it minimises the window.
        if (takesMinimizeKey(static_cast<QKeyEvent*>(event), watched)) {
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

QList<QWidget*> MainWindow::tabOrder() const {
    // Qt's focus chain follows the history of the widgets (a page joins it behind everything made
    // before it, a dock docked again behind everything there is), so it is only read for the order
    // within each part.
    enum Part { Bar, Form, Tabs, Page, Parts };
    QList<QWidget*> parts[Parts];
    const TabPage* page = currentPage();
    const QWidget* tabBar = ui->tabWidget->tabBar();
    const bool formHere = !searchParametersDock->isFloating(); // else a window of its own
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !w->isEnabled() || !w->isVisibleTo(this))
            continue;
        if (ui->instantToolBar->isAncestorOf(w))
            parts[Bar] << w;
        else if (formHere && searchWindow->isAncestorOf(w))
            parts[Form] << w;
        else if (w == tabBar)
            parts[Tabs] << w;
        else if (page && page->isAncestorOf(w))
            parts[Page] << w;
    }
    return parts[Bar] + parts[Form] + parts[Tabs] + parts[Page];
}

bool MainWindow::focusNextPrevChild(bool next) {
    const QList<QWidget*> order = tabOrder();
    const int at = order.indexOf(QApplication::focusWidget());
    if (at < 0 || order.size() < 2)
        return QMainWindow::focusNextPrevChild(next);
    QWidget* target = order.at((at + (next ? 1 : order.size() - 1)) % order.size());
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool MainWindow::takesMinimizeKey(const QKeyEvent* key, QObject* receiver) const {
    const QKeySequence minimize = ui->actionMinimize->shortcut();
    if (minimize.isEmpty() || QKeySequence(int(key->modifiers()) | key->key()) != minimize)
        return false;
    if (QApplication::activePopupWidget())
        return true;
    // A widget inside an item view that is not the view itself is a cell editor.
    auto* focus = qobject_cast<QWidget*>(receiver);
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(w))
            return w != focus;
    }
    return false;
}

void MainWindow::leaveScreen() {
    if (!layoutSaved) {
        saveWindowPlacement();
        saveCommandToolbarState();
        saveInstantToolbarState();
        saveSearchParametersState();
        layoutSaved = true;
    }
    if (searchParametersDock->isFloating())
        searchParametersDock->setVisible(false);
    hide();
    trayIcon->hide();
}

void MainWindow::destroyPages() {
    const QList<TabPage*> pages = findChildren<TabPage*>();
    for (TabPage* page : pages)
        delete page;
}

void MainWindow::onExit() {
    if (quitting)
        return;
    quitting = true;
    logLine(LOG_DEBUG, QStringLiteral("onExit"));
    // From here the program ends in a bounded time, whatever its workers do.
    platform::ExitWatchdog::arm();
    leaveScreen();
    QCoreApplication::exit(0);
}

void MainWindow::onMinimize() {
    setWindowState(windowState() | Qt::WindowMinimized);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    rememberNormalPlacement();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    rememberNormalPlacement();
}

void MainWindow::rememberNormalPlacement() {
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        normalPlacement = geometry();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (quitting) {
        event->accept();
        return;
    }
    Settings* store = settings();
    if (!store->value(RunInBackground).toBool()) {
        event->accept();
        onExit();
        return;
    }
    saveWindowPlacement();
    saveSearchParametersState();
    if (!trayAvailable) {
        // No tray to come back from: the window stays on the task bar, minimised, and a floating
        // dock with it.
        event->ignore();
        onMinimize();
        return;
    }
    hideFloatingDock();
    event->accept();
    if (!store->value(RunInBackgroundHintShown).toBool()) {
        trayIcon->showMessage(QString::fromLatin1(kProductName),
                              tr("%1 is still running.").arg(QString::fromLatin1(kProductName)),
                              QSystemTrayIcon::Information, kBalloonMs);
        store->setValue(RunInBackgroundHintShown, true);
    }
}

void MainWindow::setBackgroundMode(bool on) {
    QApplication::setQuitOnLastWindowClosed(!on);
    if (trayAvailable)
        trayIcon->setVisible(on);
}

void MainWindow::showFromBackground() {
    if (isHidden() || isMinimized()) {
        if (settings()->value(MainWindowMaximized).toBool())
            showMaximized();
        else
            showNormal();
    }
    restoreFloatingDock();
    raise();
    activateWindow();
}

void MainWindow::hideFloatingDock() {
    // A floating dock is a window of its own: it goes with the main window instead of staying
    // alone on the screen.
    if (searchParametersDock->isFloating() && !searchParametersDock->isHidden()) {
        dockHiddenWithWindow = true;
        searchParametersDock->hide();
    }
}

void MainWindow::restoreFloatingDock() {
    if (!dockHiddenWithWindow)
        return;
    dockHiddenWithWindow = false;
    searchParametersDock->show();
}

// ---- Tabs and routing ----

TabPage* MainWindow::addTab() {
    auto* page = new TabPage(this, searchWindow, ui->instantToolBar, searcher, ++tabCounter);
    connect(page, &TabPage::statusTextChanged, this, &MainWindow::onTabStatusTextChanged);
    connect(page, &TabPage::tabTextChanged, this, &MainWindow::onTabTextChanged);
    const int index = ui->tabWidget->addTab(page, QString());
    setTabText(index, page->title());
    ui->tabWidget->setCurrentIndex(index);
    return page;
}

TabPage* MainWindow::currentPage() const {
    return qobject_cast<TabPage*>(ui->tabWidget->currentWidget());
}

int MainWindow::indexOfTab(int tabId) const {
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        const auto* page = qobject_cast<TabPage*>(ui->tabWidget->widget(i));
        if (page && page->tabId() == tabId)
            return i;
    }
    return -1;
}

void MainWindow::setTabText(int index, const QString& text) {
    if (index < 0 || index >= ui->tabWidget->count())
        return;
    ui->tabWidget->setTabText(index, text.isEmpty() ? tr("New search") : text);
}

void MainWindow::newSearchInPath(const QString& path) {
    // As New search: the page that was in front keeps its own copy of the form, and the new page
    // searches the folder alone, not with the name or contents the form held for that page.
    TabPage* page = addTab();
    searchWindow->clear();
    page->setPath(path);
}

void MainWindow::onNewSearch() {
    addTab();
    searchWindow->clear();
}

void MainWindow::onDuplicateSearch() {
    const TabPage* page = currentPage();
    const bool filterBar = page ? page->isFilterBarVisible() : settings()->value(ShowFilterBar).toBool();
    addTab()->setFilterBarVisible(filterBar);
}

void MainWindow::onTabClear() {
    if (TabPage* page = currentPage())
        page->clear();
}

void MainWindow::onCurrentPageChanged(int newIndex) {
    Q_UNUSED(newIndex);
    if (const TabPage* page = currentPage())
        onTabStatusTextChanged(page->tabId());
}

void MainWindow::onTabStatusTextChanged(int tabId) {
    const TabPage* page = currentPage();
    if (page && page->tabId() == tabId)
        pageStatusLabel->setText(page->statusText());
}

void MainWindow::onTabTextChanged(int tabId, const QString& text) {
    setTabText(indexOfTab(tabId), text);
}

void MainWindow::onFindFinished(FileSearchRequest::Id requestId) {
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        auto* page = qobject_cast<TabPage*>(ui->tabWidget->widget(i));
        if (page && page->requestId() == requestId) {
            page->setState(TabPage::Finished);
            return;
        }
    }
}

void MainWindow::onFindMatchesFinished(FileSearchRequest::Id requestId) {
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        auto* page = qobject_cast<TabPage*>(ui->tabWidget->widget(i));
        if (page && page->matchesRequestId() == requestId) {
            page->onFindMatchesFinished();
            return;
        }
    }
}

void MainWindow::selectPreviousTab() {
    const int index = ui->tabWidget->currentIndex();
    ui->tabWidget->setCurrentIndex(index == 0 ? ui->tabWidget->count() - 1 : index - 1);
}

void MainWindow::selectNextTab() {
    const int index = ui->tabWidget->currentIndex();
    ui->tabWidget->setCurrentIndex(index == ui->tabWidget->count() - 1 ? 0 : index + 1);
}

void MainWindow::setIndexState(int state) {
    QString text;
    switch (state) {
    case IndexDisabled:
        text = tr("Index: disabled");
        if (!(searcher->options() & FileSearcher::UseIndex)) {
            // Why, when the start that asked for the index could not have it.
            const QString why = NoIndexReason::text(NoIndexReason::current());
            indexStateLabel->setToolTip((why.isEmpty() ? QString() : why + QLatin1Char('\n')) +
                                        tr("Without the index, a search walks the folder named under "
                                           "\"In directory\", or else your home folder."));
        }
        break;
    case IndexReady:
        text = tr("Index: ready");
        break;
    case IndexUpdating:
        text = tr("Index: updating...");
        break;
    default:
        return;
    }
    indexState = state;
    indexStateLabel->setText(text);
}

void MainWindow::onUpdateStarted() {
    logLine(LOG_DEBUG, QStringLiteral("Index: updating"));
    setIndexState(IndexUpdating);
}

void MainWindow::onUpdateFinished() {
    logLine(LOG_DEBUG, QStringLiteral("Index: ready"));
    setIndexState(IndexReady);
    if (!(searcher->options() & FileSearcher::UseIndex))
        return;
    if (pendingIndexing && !searcher->isIndexing()) {
        const IndexingSettings chosen = *pendingIndexing;
        pendingIndexing.reset();
        searcher->updateIndexing(chosen);
        return;
    }
    // Drives that came or went while the program ran are remembered.
    if (!pendingIndexing)
        settings()->setIndexingSettings(searcher->indexingSettings());
    refreshObjectCounts();
}

// ---- Languages ----

void MainWindow::setLanguage(const QString& lang) {
    // Installed once each: a translator installed again would only be listed twice.
    QCoreApplication::removeTranslator(appTranslator);
    QCoreApplication::removeTranslator(qtTranslator);
    const QString folder = MainWindowEnvironment::current().programFolder() + QStringLiteral("/languages");
    const QString inForce = Languages::install(*appTranslator, *qtTranslator, folder, lang);
    settings()->setValue(Language, inForce);
    // Numbers, sizes and dates are written as the language writes them ("252,0 GB" in German).
    QLocale::setDefault(Languages::localeOf(inForce));
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && ui) {
        ui->retranslateUi(this);
        updateTexts();
    }
    // A floating dock is a transient window of this one: the window manager minimises and
    // restores it with the window. Hiding it here when the window was minimised kept the window
    // itself from coming back under some window managers (openbox left it iconic for Alt+Tab and
    // wmctrl -a), and a restore the program did not see as a state change left the dock hidden.
    // Only a dock that waited for the window (a start in the background without a tray) comes
    // back here.
    if (event->type() == QEvent::WindowStateChange && searchParametersDock && !isMinimized())
        restoreFloatingDock();
    QMainWindow::changeEvent(event);
}

void MainWindow::updateTexts() {
    setWindowTitle(QString::fromLatin1(kWindowTitle));
    newTabButton->setToolTip(QCoreApplication::translate("TabPage", "New search"));
    setIndexState(indexState);
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        if (const auto* page = qobject_cast<TabPage*>(ui->tabWidget->widget(i)))
            setTabText(i, page->title());
    }
}

// ---- Saved tabs ----

bool MainWindow::loadTabs(bool emptyPageWhenNone) {
    return SavedTabs::loadTabs(
        SavedTabs::fileName(Startup::dataFolder()), ui->tabWidget, [this] { return addTab(); },
        emptyPageWhenNone);
}

void MainWindow::saveTabs() {
    if (!SavedTabs::saveTabs(SavedTabs::fileName(Startup::dataFolder()), ui->tabWidget))
        logLine(LOG_WARNING, QStringLiteral("The saved tabs could not be written"));
}
