#include "app/mainwindow/MainWindow.h"

#include "app/Languages.h"
#include "app/Startup.h"
#include "app/about/AboutDialog.h"
#include "app/mainwindow/MainWindowEnvironment.h"
#include "app/mainwindow/WindowPlacement.h"
#include "app/options/OptionsDialog.h"
#include "engine/common/FileUtils.h"
#include "engine/common/Logger.h"
#include "engine/search/FileSearcher.h"
#include "platform/TerminationSignals.h"
#include "platform/UserFolders.h"
#include "settings/Settings.h"
#include "workspace/pages/InstantToolBar.h"
#include "workspace/pages/ModalRunner.h"
#include "workspace/pages/PagesTabWidget.h"
#include "workspace/pages/SavedTabs.h"
#include "workspace/pages/SearchWindow.h"
#include "workspace/pages/TabPage.h"
#include "workspace/results/FileIcons.h"
#include "workspace/shell/ShellUtils.h"

#include "ui_MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSessionManager>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <map>

namespace {

const char* const kModule = "MainWindow";
const char* const kProductName = "Quillonbeck";
const char* const kWindowTitle = "Quillonbeck v1.41";
const int kBalloonMs = 10000;

Settings* settings() {
    return Settings::instance();
}

void logLine(LogLevel level, const QString& message) {
    Logger::instance()->log(level, kModule, message);
}

// The label holder of the status bar: a plain widget whose layout keeps the label off the edges.
QWidget* labelHolder(QLabel* label) {
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(label);
    return holder;
}

template <class Area>
Area areaFrom(const QVariant& value) {
    return static_cast<Area>(value.toInt());
}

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

    // The session manager's own fallback (closing every window) is not wanted: closing may only
    // hide this one.
    QGuiApplication::setFallbackSessionManagementEnabled(false);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        logLine(LOG_DEBUG, QStringLiteral("commitDataRequest"));
        onExit();
    });
}

MainWindow::~MainWindow() {
    logLine(LOG_DEBUG, QStringLiteral("~MainWindow"));
    // Nothing of the engine may reach a window that is being taken apart.
    searcher->disconnect(this);
    ui->tabWidget->disconnect(this);
    leaveScreen();
    searcher->stopAll();
    saveSettings();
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
    startEngine();

    if (args.size() >= 3 && args.at(1) == QLatin1String("-path")) {
        addTab();
        searchWindow->setPath(args.at(2));
    } else {
        loadTabs(); // opens one empty page when it reads none
        if (ui->tabWidget->count() == 0)
            addTab();
    }
}

void MainWindow::startEngine() {
    connect(searcher.get(), &FileSearcher::findFinished, this, &MainWindow::onFindFinished);
    connect(searcher.get(), &FileSearcher::findMatchesFinished, this, &MainWindow::onFindMatchesFinished);
    connect(searcher.get(), &FileSearcher::updateStarted, this, &MainWindow::onUpdateStarted);
    connect(searcher.get(), &FileSearcher::updateFinished, this, &MainWindow::onUpdateFinished);
    connect(searcher.get(), &FileSearcher::initFinished, this, [this] {
        logLine(LOG_DEBUG, QStringLiteral("Engine ready"));
        refreshObjectCounts();
    });
    Settings* store = settings();
    store->loadInstalledIFilters(*searcher);
    searcher->init(store->indexingSettings(), store->contentSettings());
}

void MainWindow::saveSettings() {
    Settings* store = settings();
    for (const char* history : {"FileNameHistory", "PathHistory", "ContentHistory"})
        store->remove(QLatin1String(history));
    store->setValue(ShowMaximumMatches, store->value(ShowMaximumMatches));
    leaveScreen(); // saves the layout when nothing has yet
    SearchWindow::saveHistory();
    saveTabs();
    store->sync();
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
        // No tray to come back from: the window stays on the task bar, minimised.
        event->ignore();
        onMinimize();
        return;
    }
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
    raise();
    activateWindow();
}

// ---- The frame ----

void MainWindow::setupToolBars() {
    // The form puts both bars in the top area; the layout restore moves them where they were.
    ui->toolBar->setObjectName(QStringLiteral("toolBar"));
    ui->instantToolBar->setObjectName(QStringLiteral("instantToolBar"));
}

void MainWindow::createSearchParametersDock() {
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    searchParametersDock = new QDockWidget(QStringLiteral("Search Parameters"), this);
    searchParametersDock->setObjectName(QStringLiteral("searchParametersDock"));
    searchWindow = new SearchWindow(searchParametersDock);
    searchParametersDock->setWidget(searchWindow);
    addDockWidget(Qt::LeftDockWidgetArea, searchParametersDock);
}

void MainWindow::createNewTabButton() {
    newTabButton = new QToolButton(ui->tabWidget);
    newTabButton->setObjectName(QStringLiteral("newTabButton"));
    newTabButton->setCursor(Qt::ArrowCursor);
    newTabButton->setAutoRaise(true);
    newTabButton->setIcon(QIcon(QStringLiteral(":/Images/AddTab.png")));
    newTabButton->setFocusPolicy(Qt::NoFocus);
    ui->tabWidget->setCornerWidget(newTabButton, Qt::TopLeftCorner);
}

void MainWindow::createStatusBar() {
    indexStateLabel = new QLabel;
    indexStateLabel->setObjectName(QStringLiteral("indexStateLabel"));
    pageStatusLabel = new QLabel;
    pageStatusLabel->setObjectName(QStringLiteral("pageStatusLabel"));
    statusBar()->addWidget(labelHolder(indexStateLabel), 0);
    statusBar()->addPermanentWidget(labelHolder(pageStatusLabel), 0);
}

void MainWindow::createTrayIcon() {
    trayMenu = new QMenu(this);
    trayMenu->addAction(ui->actionRestore);
    trayMenu->addAction(ui->actionOptions);
    trayMenu->addAction(ui->actionExit);
    trayIcon = new QSystemTrayIcon(this);
    trayIcon->setContextMenu(trayMenu);
    trayIcon->setIcon(QIcon(QStringLiteral(":/Images/Tray.png")));
    trayIcon->setToolTip(QString::fromLatin1(kProductName));
}

void MainWindow::createConnections() {
    connect(ui->actionNewSearch, &QAction::triggered, this, &MainWindow::onNewSearch);
    connect(ui->actionExportResults, &QAction::triggered, this, &MainWindow::onExportResults);
    connect(ui->actionExit, &QAction::triggered, this, &MainWindow::onExit);
    connect(ui->actionCut, &QAction::triggered, this, &MainWindow::cutSelection);
    connect(ui->actionCopy, &QAction::triggered, this, &MainWindow::copySelection);
    connect(ui->actionDelete, &QAction::triggered, this, &MainWindow::deleteSelection);
    connect(ui->actionSelectAll, &QAction::triggered, this, &MainWindow::selectAll);
    connect(ui->actionCopyName, &QAction::triggered, this, &MainWindow::copyName);
    connect(ui->actionCopyFullName, &QAction::triggered, this, &MainWindow::copyFullName);
    connect(ui->actionCopyPath, &QAction::triggered, this, &MainWindow::copyPath);
    connect(ui->actionToolbar, &QAction::triggered, this, &MainWindow::toggleToolbar);
    connect(ui->actionInstantSearch, &QAction::triggered, this, &MainWindow::toggleInstantSearch);
    connect(ui->actionSearchParameters, &QAction::triggered, this, &MainWindow::toggleSearchParameters);
    connect(ui->actionFilterBar, &QAction::triggered, this, &MainWindow::toggleFilterBar);
    connect(ui->actionNextTab, &QAction::triggered, this, &MainWindow::selectNextTab);
    connect(ui->actionPreviousTab, &QAction::triggered, this, &MainWindow::selectPreviousTab);
    connect(ui->actionOptions, &QAction::triggered, this,
            [this] { showOptions(OptionsDialog::GeneralPage); });
    connect(ui->actionHelp, &QAction::triggered, this, &MainWindow::showHelp);
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::showAbout);
    connect(ui->actionDuplicateSearch, &QAction::triggered, this, &MainWindow::onDuplicateSearch);
    connect(ui->actionRestore, &QAction::triggered, this, &MainWindow::showFromBackground);
    connect(ui->actionMinimize, &QAction::triggered, this, &MainWindow::minimizeWindow);
    for (QAction* action : ui->menu_Language->actions())
        connect(action, &QAction::triggered, this, [this, action] { selectLanguage(action); });

    for (QMenu* menu : {ui->menuFile, ui->menuEdit, ui->menuView, ui->menuTools}) {
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateMenus);
        // The enabling is for the open menu: once it closes, the shortcuts work again whatever
        // the selection was then (a page ignores a command without a selection).
        connect(menu, &QMenu::aboutToHide, this, [this] {
            for (QAction* action : {ui->actionCut, ui->actionCopy, ui->actionDelete, ui->actionSelectAll,
                                    ui->actionCopyName, ui->actionCopyFullName, ui->actionCopyPath})
                action->setEnabled(true);
        });
    }

    connect(ui->tabWidget, &PagesTabWidget::newTab, this, &MainWindow::onNewSearch);
    connect(ui->tabWidget, &PagesTabWidget::duplicateTab, this, &MainWindow::onDuplicateSearch);
    connect(ui->tabWidget, &PagesTabWidget::clearTab, this, &MainWindow::onTabClear);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &MainWindow::onCurrentPageChanged);
    connect(ui->instantToolBar, &InstantToolBar::fileNameChanged, this, &MainWindow::setCurrentTabText);
    connect(trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::onTrayActivated);
    connect(newTabButton, &QToolButton::clicked, this, &MainWindow::onNewSearch);
}

void MainWindow::updateMenus() {
    TabPage* page = currentPage();
    const bool selected = page && page->hasSelection();
    for (QAction* action : {ui->actionCut, ui->actionCopy, ui->actionDelete, ui->actionCopyName,
                            ui->actionCopyFullName, ui->actionCopyPath})
        action->setEnabled(selected);
    ui->actionSelectAll->setEnabled(page && !page->isEmpty());
    ui->actionToolbar->setChecked(ui->toolBar->isVisible());
    ui->actionSearchParameters->setChecked(searchParametersDock->isVisible());
    ui->actionInstantSearch->setChecked(ui->instantToolBar->isVisible());
    ui->actionFilterBar->setChecked(page && page->isFilterBarVisible());
    const bool severalTabs = ui->tabWidget->count() > 1;
    ui->actionNextTab->setEnabled(severalTabs);
    ui->actionPreviousTab->setEnabled(severalTabs);
    const QString language = settings()->value(Language).toString().toLower();
    for (QAction* action : ui->menu_Language->actions())
        action->setChecked(action->property("id").toString() == language);
}

void MainWindow::onTrayActivated(QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
        showFromBackground();
}

void MainWindow::refreshObjectCounts() {
    // Asked only while no index job runs, so the GUI thread never waits for the drive set; in
    // between the label keeps the counts it had.
    if (!(searcher->options() & FileSearcher::UseIndex) || searcher->isIndexing())
        return;
    std::map<QString, int> counts;
    searcher->objectCounts(counts);
    QStringList lines;
    for (const auto& [drive, count] : counts)
        lines.append(tr("%1: %2 objects").arg(drive, OptionsDialog::formatCount(count)));
    indexStateLabel->setToolTip(lines.join(QLatin1Char('\n')));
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

void MainWindow::setCurrentTabText(const QString& text) {
    setTabText(ui->tabWidget->currentIndex(), text);
}

void MainWindow::newSearchInPath(const QString& path) {
    addTab()->setPath(path);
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

// ---- Commands ----

void MainWindow::onExportResults() {
    Settings* store = settings();
    QFileDialog dialog(this, QString(), store->value(DefaultDialogDir).toString(),
                       QStringLiteral("%1 (*.csv)").arg(tr("Comma separated")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // The dialog asks before an existing file is replaced (ConfirmOverwrite is not turned off).
    if (ModalRunner::runDialog(&dialog) != QDialog::Accepted)
        return;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    const QString path = chosen.first();
    QString error;
    if (!currentPage()->exportResults(path, &error)) {
        if (error.isEmpty())
            return; // cancelled: nothing was written
        logLine(LOG_WARNING, QStringLiteral("Export to %1 failed: %2").arg(path, error));
        QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kProductName),
                        tr("The results could not be written to %1:\n%2").arg(path, error), QMessageBox::Ok,
                        this);
        ModalRunner::runDialog(&box);
        return;
    }
    store->setValue(DefaultDialogDir, FileUtils::directoryName(path));
}

void MainWindow::showOptions(int page) {
    Settings* store = settings();
    const bool wasInBackground = store->value(RunInBackground).toBool();
    const bool indexed = searcher->options() & FileSearcher::UseIndex;
    IndexingSettings oldIndexing;
    if (indexed) {
        oldIndexing = searcher->indexingSettings();
        store->setIndexingSettings(oldIndexing);
    }
    const ContentSearchSettings oldContent = store->contentSettings();

    OptionsDialog dialog(this, searcher.get(), page);
    if (ModalRunner::runDialog(&dialog) != QDialog::Accepted)
        return;

    const bool inBackground = store->value(RunInBackground).toBool();
    if (inBackground != wasInBackground)
        setBackgroundMode(inBackground);
    if (indexed) {
        const IndexingSettings newIndexing = store->indexingSettings();
        if (!(newIndexing == oldIndexing)) {
            // The engine takes new settings only between index jobs (a rebuild may run now).
            if (searcher->isIndexing())
                pendingIndexing = newIndexing;
            else
                searcher->updateIndexing(newIndexing);
        }
    }
    const ContentSearchSettings newContent = store->contentSettings();
    if (!(newContent == oldContent))
        searcher->setContentSettings(newContent);
}

void MainWindow::showAbout() {
    AboutDialog dialog(this, MainWindowEnvironment::current().programFolder());
    ModalRunner::runDialog(&dialog);
}

void MainWindow::showHelp() {
    const QString language = settings()->value(Language).toString();
    QString code = QStringLiteral("en");
    if (language == QLatin1String("de") || language == QLatin1String("cz"))
        code = language;
    const QString folder = MainWindowEnvironment::current().programFolder() + QStringLiteral("/help/");
    QString manual = folder + code + QStringLiteral("/Quillonbeck.html");
    // Only the English manual is written so far: the others fall back to it.
    if (!QFileInfo::exists(manual))
        manual = folder + QStringLiteral("en/Quillonbeck.html");
    shellOpen(this, manual);
}

void MainWindow::selectLanguage(QAction* action) {
    setLanguage(action->property("id").toString());
}

void MainWindow::toggleToolbar() {
    ui->toolBar->setVisible(ui->toolBar->isHidden());
}

void MainWindow::toggleInstantSearch() {
    ui->instantToolBar->setVisible(ui->instantToolBar->isHidden());
}

void MainWindow::toggleSearchParameters() {
    searchParametersDock->setVisible(searchParametersDock->isHidden());
}

void MainWindow::toggleFilterBar() {
    const bool visible = ui->actionFilterBar->isChecked();
    currentPage()->setFilterBarVisible(visible);
    settings()->setValue(ShowFilterBar, visible);
}

void MainWindow::minimizeWindow() {
    onMinimize();
}

void MainWindow::cutSelection() {
    currentPage()->cut();
}

void MainWindow::copySelection() {
    currentPage()->copy();
}

void MainWindow::deleteSelection() {
    currentPage()->deleteFiles();
}

void MainWindow::selectAll() {
    currentPage()->selectAll();
}

void MainWindow::copyName() {
    currentPage()->copyNames();
}

void MainWindow::copyFullName() {
    currentPage()->copyFullNames();
}

void MainWindow::copyPath() {
    currentPage()->copyPaths();
}

// ---- Languages ----

void MainWindow::setLanguage(const QString& lang) {
    // Installed once each: a translator installed again would only be listed twice.
    QCoreApplication::removeTranslator(appTranslator);
    QCoreApplication::removeTranslator(qtTranslator);
    const QString folder = MainWindowEnvironment::current().programFolder() + QStringLiteral("/languages");
    const QString inForce = Languages::install(*appTranslator, *qtTranslator, folder, lang);
    settings()->setValue(Language, inForce);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && ui) {
        ui->retranslateUi(this);
        updateTexts();
    }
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

bool MainWindow::loadTabs() {
    return SavedTabs::loadTabs(SavedTabs::fileName(Startup::dataFolder()), ui->tabWidget,
                               [this] { return addTab(); });
}

void MainWindow::saveTabs() {
    if (!SavedTabs::saveTabs(SavedTabs::fileName(Startup::dataFolder()), ui->tabWidget))
        logLine(LOG_WARNING, QStringLiteral("The saved tabs could not be written"));
}

// ---- Layout ----

void MainWindow::loadWindowPlacement() {
    Settings* store = settings();
    int right = 0;
    int bottom = 0;
    getDesktopSize(&right, &bottom);
    if (store->contains(MainWindowPos) && store->contains(MainWindowSize)) {
        const QPoint position = store->value(MainWindowPos).toPoint();
        const QSize size = store->value(MainWindowSize).toSize();
        if (WindowPlacement::isUsable(position, size, WindowPlacement::screenGeometries(), right, bottom))
            setGeometry(QRect(position, size));
    }
    // The default placement of the settings does not fit a small screen (1366 x 768) whole.
    const QRect kept = WindowPlacement::keptOnScreen(geometry(), WindowPlacement::availableGeometries());
    if (kept != geometry())
        setGeometry(kept);
    normalPlacement = geometry();
    if (args.contains(QLatin1String("-minimize"))) {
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
    searchParametersDock->setVisible(store->value(SearchWindowVisible).toBool());
    const QSize size = store->value(SearchWindowSize).toSize();
    searchWindow->setSizeHint(size.width(), size.height());
    searchParametersDock->setGeometry(QRect(store->value(SearchWindowPos).toPoint(), size));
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
    store->setValue(SearchWindowVisible, !searchParametersDock->isHidden());
    store->setValue(SearchWindowFloating, searchParametersDock->isFloating());
    store->setValue(SearchWindowArea, int(dockWidgetArea(searchParametersDock)));
    store->setValue(SearchWindowPos, searchParametersDock->geometry().topLeft());
    store->setValue(SearchWindowSize, searchParametersDock->geometry().size());
}
