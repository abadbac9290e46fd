// The main window's frame and commands: the form's bars, dock, corner button, status bar and tray
// icon, the connections, the menus' enabling, and what each command does.

#include "app/about/HelpFiles.h"
#include "app/mainwindow/MainWindow.h"

#include "app/about/AboutDialog.h"
#include "app/mainwindow/MainWindowEnvironment.h"
#include "app/mainwindow/MainWindowParts.h"
#include "app/options/OptionsDialog.h"
#include "engine/common/FileUtils.h"
#include "engine/search/FileSearcher.h"
#include "workspace/pages/InstantToolBar.h"
#include "workspace/pages/ModalRunner.h"
#include "workspace/pages/PagesTabWidget.h"
#include "workspace/pages/RichComboBox.h"
#include "workspace/pages/SearchWindow.h"
#include "workspace/pages/TabPage.h"
#include "workspace/shell/ShellUtils.h"

#include "ui_MainWindow.h"

#include <QDockWidget>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <map>

using namespace MainWindowParts;

namespace {

// The label holder of the status bar: a plain widget whose layout keeps the label off the edges.
QWidget* labelHolder(QLabel* label) {
    // The holder is created without a parent; adding it to the status bar makes the status bar its
    // parent, which then deletes it.
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    // There are 4 pixels on each side and none above or below, so the holder keeps the status
    // bar's height.
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(label);
    return holder;
}

} // namespace

// ---- The frame ----

void MainWindow::setupToolBars() {
    // The form puts both bars in the top area; the layout restore moves them where they were.
    ui->toolBar->setObjectName(QStringLiteral("toolBar"));
    ui->instantToolBar->setObjectName(QStringLiteral("instantToolBar"));
}

void MainWindow::createSearchParametersDock() {
    // Giving the top corners to the side dock areas lets a left or right dock run the window's
    // full height beside the top tool bars, instead of below them.
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    // The dock starts in the left area; loadSearchParametersState later floats it or moves it to
    // the saved area.
    searchParametersDock = new QDockWidget(QStringLiteral("Search Parameters"), this);
    searchParametersDock->setObjectName(QStringLiteral("searchParametersDock"));
    searchWindow = new SearchWindow(searchParametersDock);
    searchParametersDock->setWidget(searchWindow);
    addDockWidget(Qt::LeftDockWidgetArea, searchParametersDock);
}

void MainWindow::createNewTabButton() {
    newTabButton = new QToolButton(ui->tabWidget);
    newTabButton->setObjectName(QStringLiteral("newTabButton"));
    // The button sits over the tab bar. The arrow cursor and NoFocus mean that a click neither
    // changes the pointer nor takes keyboard focus from the current page.
    newTabButton->setCursor(Qt::ArrowCursor);
    newTabButton->setAutoRaise(true);
    newTabButton->setIcon(QIcon(QStringLiteral(":/Images/AddTab.png")));
    newTabButton->setFocusPolicy(Qt::NoFocus);
    // In the top-left corner the button comes before the first tab; its clicked signal reaches
    // onNewSearch through createConnections.
    ui->tabWidget->setCornerWidget(newTabButton, Qt::TopLeftCorner);
}

void MainWindow::createStatusBar() {
    indexStateLabel = new QLabel;
    indexStateLabel->setObjectName(QStringLiteral("indexStateLabel"));
    pageStatusLabel = new QLabel;
    pageStatusLabel->setObjectName(QStringLiteral("pageStatusLabel"));
    // The index-state label goes at the left, where a temporary status message covers it while
    // shown. The page-status label is permanent, at the right, where messages never cover it. A
    // stretch of 0 keeps both at their own width.
    statusBar()->addWidget(labelHolder(indexStateLabel), 0);
    statusBar()->addPermanentWidget(labelHolder(pageStatusLabel), 0);
}

void MainWindow::createTrayIcon() {
    // The tray menu reuses the main window's actions, so a click reaches the same slots as the
    // menus, and the enabled state and texts are shared.
    trayMenu = new QMenu(this);
    trayMenu->addAction(ui->actionRestore);
    trayMenu->addAction(ui->actionOptions);
    trayMenu->addAction(ui->actionExit);
    // Nothing here shows the icon; a QSystemTrayIcon stays hidden until show() or setVisible(true)
    // is called on it.
    trayIcon = new QSystemTrayIcon(this);
    trayIcon->setContextMenu(trayMenu);
    trayIcon->setIcon(QIcon(QStringLiteral(":/Images/Tray.png")));
    trayIcon->setToolTip(QString::fromLatin1(kProductName));
}

// This must run after createTrayIcon and createNewTabButton, since it connects trayIcon and
// newTabButton; connecting a null sender fails with only a warning.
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
    // The Options command always opens the general page; callers of showOptions can choose another
    // page.
    connect(ui->actionOptions, &QAction::triggered, this,
            [this] { showOptions(OptionsDialog::GeneralPage); });
    connect(ui->actionHelp, &QAction::triggered, this, &MainWindow::showHelp);
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::showAbout);
    connect(ui->actionDuplicateSearch, &QAction::triggered, this, &MainWindow::onDuplicateSearch);
    connect(ui->actionRestore, &QAction::triggered, this, &MainWindow::showFromBackground);
    connect(ui->actionMinimize, &QAction::triggered, this, &MainWindow::minimizeWindow);
    // These lambdas use currentPage() without a check, so a page must be current whenever the
    // actions can trigger.
    connect(ui->actionRename, &QAction::triggered, this, [this] { currentPage()->rename(); });
    connect(ui->actionGoToSearchField, &QAction::triggered, this, &MainWindow::goToSearchField);
    connect(ui->actionGoToResults, &QAction::triggered, this, [this] { currentPage()->focusResults(); });
    // Each language entry's lambda captures that entry, so one slot serves them all. Only entries
    // already in the menu at this point are connected.
    for (QAction* action : ui->menu_Language->actions())
        connect(action, &QAction::triggered, this, [this, action] { selectLanguage(action); });

    for (QMenu* menu : {ui->menuFile, ui->menuEdit, ui->menuView, ui->menuTools}) {
        // The enabling is recomputed just before each of these four menus opens, so it reflects
        // the selection and the tab count of that moment.
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateMenus);
        // The enabling is for the open menu: once it closes, the shortcuts work again whatever
        // the selection or the number of tabs was then (a page ignores a command without a
        // selection, a step through one tab stays on it).
        connect(menu, &QMenu::aboutToHide, this, [this] {
            for (QAction* action : {ui->actionCut, ui->actionCopy, ui->actionDelete, ui->actionRename,
                                    ui->actionSelectAll, ui->actionCopyName, ui->actionCopyFullName,
                                    ui->actionCopyPath, ui->actionNextTab, ui->actionPreviousTab})
                action->setEnabled(true);
        });
    }

    // The tab widget's newTab and duplicateTab signals lead to the same slots as the menu
    // commands, so both paths behave alike.
    connect(ui->tabWidget, &PagesTabWidget::newTab, this, &MainWindow::onNewSearch);
    connect(ui->tabWidget, &PagesTabWidget::duplicateTab, this, &MainWindow::onDuplicateSearch);
    connect(ui->tabWidget, &PagesTabWidget::clearTab, this, &MainWindow::onTabClear);
    // currentChanged passes the new index, which is -1 once no tab is left.
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &MainWindow::onCurrentPageChanged);
    // activated passes the reason, and onTrayActivated filters on it.
    connect(trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::onTrayActivated);
    connect(newTabButton, &QToolButton::clicked, this, &MainWindow::onNewSearch);
}

void MainWindow::updateMenus() {
    // With no current page, the selection commands and Select All are disabled and the filter bar
    // entry is unchecked.
    TabPage* page = currentPage();
    const bool selected = page && page->hasSelection();
    for (QAction* action : {ui->actionCut, ui->actionCopy, ui->actionDelete, ui->actionRename,
                            ui->actionCopyName, ui->actionCopyFullName, ui->actionCopyPath})
        action->setEnabled(selected);
    ui->actionSelectAll->setEnabled(page && !page->isEmpty());
    // The checks follow the widgets' actual visibility, so a bar or dock closed by its own close
    // button or context menu shows unchecked the next time the menu opens.
    ui->actionToolbar->setChecked(ui->toolBar->isVisible());
    ui->actionSearchParameters->setChecked(searchParametersDock->isVisible());
    ui->actionInstantSearch->setChecked(ui->instantToolBar->isVisible());
    ui->actionFilterBar->setChecked(page && page->isFilterBarVisible());
    // With a single tab, Next and Previous are disabled only while the menu is open; the
    // aboutToHide handler enables them again.
    const bool severalTabs = ui->tabWidget->count() > 1;
    ui->actionNextTab->setEnabled(severalTabs);
    ui->actionPreviousTab->setEnabled(severalTabs);
    // Only the stored value is lowered, and the ids are compared as they are, so the check can
    // only match lower-case ids; "DE" stored matches an entry with id "de".
    const QString language = settings()->value(Language).toString().toLower();
    for (QAction* action : ui->menu_Language->actions())
        action->setChecked(action->property("id").toString() == language);
}

void MainWindow::onTrayActivated(QSystemTrayIcon::ActivationReason reason) {
    // Trigger is a single click and DoubleClick a double click. A context click opens the tray
    // menu on its own, and a middle click does nothing.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
        showFromBackground();
}

void MainWindow::refreshObjectCounts() {
    // Asked only while no index job runs, so the GUI thread never waits for the drive set; in
    // between the label keeps the counts it had.
    if (!(searcher->options() & FileSearcher::UseIndex) || searcher->isIndexing())
        return;
    // std::map keeps the drives sorted by key, so the tooltip lists them in that order.
    std::map<QString, int> counts;
    searcher->objectCounts(counts);
    QStringList lines;
    for (const auto& [drive, count] : counts)
        lines.append(tr("%1: %Ln objects", nullptr, count).arg(drive));
    // An empty map gives an empty tooltip, so none is shown.
    indexStateLabel->setToolTip(lines.join(QLatin1Char('\n')));
}

// ---- Commands ----

void MainWindow::onExportResults() {
    Settings* store = settings();
    QFileDialog dialog(this, QString(), store->value(DefaultDialogDir).toString(),
                       QStringLiteral("%1 (*.csv)").arg(tr("Comma separated")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets ".csv"; "results" is saved as "results.csv".
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // The dialog asks before an existing file is replaced (ConfirmOverwrite is not turned off).
    if (ModalRunner::runDialog(&dialog) != QDialog::Accepted)
        return;
    const QStringList chosen = dialog.selectedFiles();
    // This guards against an accepted dialog that returns no name or an empty one.
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    const QString path = chosen.first();
    QString error;
    // A failure with an error text is logged and shown; a failure that leaves the text empty
    // passes silently.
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
    // Only a successful export updates the start folder for the next dialog; a cancelled or failed
    // one leaves it unchanged.
    store->setValue(DefaultDialogDir, FileUtils::directoryName(path));
}

void MainWindow::showOptions(int page) {
    Settings* store = settings();
    // The values are taken before the dialog so that, after OK, only what the dialog changed is
    // applied.
    const bool wasInBackground = store->value(RunInBackground).toBool();
    const bool indexed = searcher->options() & FileSearcher::UseIndex;
    IndexingSettings oldIndexing;
    if (indexed) {
        oldIndexing = searcher->indexingSettings();
        // The store gets the engine's live indexing settings first, so the dialog and the
        // comparison after OK both start from what the engine actually uses.
        store->setIndexingSettings(oldIndexing);
    }
    const ContentSearchSettings oldContent = store->contentSettings();

    OptionsDialog dialog(this, searcher.get(), page);
    // Cancel leaves everything as it was, because the dialog writes the settings only when OK is
    // accepted.
    if (ModalRunner::runDialog(&dialog) != QDialog::Accepted)
        return;

    const bool inBackground = store->value(RunInBackground).toBool();
    // Background mode is switched only when the box changed, so an OK that leaves it alone does
    // not call setBackgroundMode again.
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
    // Content settings reach the engine only when the dialog changed them.
    if (!(newContent == oldContent))
        searcher->setContentSettings(newContent);
}

void MainWindow::showAbout() {
    AboutDialog dialog(this, MainWindowEnvironment::current().programFolder());
    ModalRunner::runDialog(&dialog);
}

void MainWindow::showHelp() {
    // HelpFiles::manual picks the manual from the program folder and the stored language.
    shellOpen(this, HelpFiles::manual(MainWindowEnvironment::current().programFolder(),
                                      settings()->value(Language).toString()));
}

void MainWindow::selectLanguage(QAction* action) {
    // This reads the same "id" property that updateMenus compares when it sets the checks.
    setLanguage(action->property("id").toString());
}

void MainWindow::toggleToolbar() {
    // isHidden is tested rather than isVisible, because isVisible is also false while the whole
    // window is hidden; isHidden reflects only the bar's own state, so the toggle flips what the
    // user set.
    ui->toolBar->setVisible(ui->toolBar->isHidden());
}

void MainWindow::toggleInstantSearch() {
    ui->instantToolBar->setVisible(ui->instantToolBar->isHidden());
}

void MainWindow::toggleSearchParameters() {
    searchParametersDock->setVisible(searchParametersDock->isHidden());
}

void MainWindow::toggleFilterBar() {
    // The action is checkable and Qt flips its check before triggered is emitted, so the check
    // already holds the new state.
    const bool visible = ui->actionFilterBar->isChecked();
    currentPage()->setFilterBarVisible(visible);
    // The choice is stored in the settings as well as applied to the current page.
    settings()->setValue(ShowFilterBar, visible);
}

void MainWindow::minimizeWindow() {
    onMinimize();
}

void MainWindow::goToSearchField() {
    InstantToolBar* bar = ui->instantToolBar;
    // The bar is shown first, because a widget inside a hidden bar cannot take focus.
    if (bar->isHidden())
        bar->show();
    bar->nameField()->setFocus(Qt::ShortcutFocusReason);
    // The whole text is selected so that typing replaces the previous search.
    bar->nameField()->lineEdit()->selectAll();
}

void MainWindow::cutSelection() {
    // The edit commands pass straight to the current page; while no menu is open they stay
    // enabled, so the page itself decides what to do without a selection.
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
