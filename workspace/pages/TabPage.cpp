/*
 * Runs one search tab. A search goes through an ISearchEngine, its rows are shown in a FileTable,
 * and the matches of the selected file are previewed in a matches view and a file text view. The
 * SearchWindow form and the instant bar are shared by all tabs: a page connects to them only while
 * it is shown (connectShared in showEvent, disconnectShared in hideEvent) and keeps the form's
 * values in m_formState. A search moves from Idle to Searching to Finished. While it runs,
 * m_refreshTimer pulls new rows and progress, and the status text is rebuilt from m_outcome
 * whenever the rows change.
 */
#include "workspace/pages/TabPage.h"

#include "engine/common/FileUtils.h"
#include "engine/content/FileMatches.h"
#include "engine/search/FileSearchResults.h"
#include "platform/shell/DesktopShell.h"
#include "settings/Settings.h"
#include "workspace/pages/CsvExport.h"
#include "workspace/pages/FileSearcherEngine.h"
#include "workspace/pages/FileTextLoader.h"
#include "workspace/pages/FormChoices.h"
#include "workspace/pages/InstantToolBar.h"
#include "workspace/pages/SavedTabs.h"
#include "workspace/pages/SearchTitle.h"
#include "workspace/pages/SearchWindow.h"
#include "workspace/results/CountText.h"
#include "workspace/results/FileTable.h"
#include "workspace/results/FileTableModel.h"
#include "workspace/results/FileTableView.h"
#include "workspace/results/LocationPane.h"
#include "workspace/results/MatchesTextView.h"
#include "workspace/shell/ShellContextMenu.h"
#include "workspace/shell/ShellUtils.h"

#include "ui_TabPage.h"

#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QTextBlock>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <chrono>
#include <utility>

namespace {

// At most this many hits are coloured in one line of the File view, and in the whole view: a
// file dense with hits must not hold the window up while it is coloured.
constexpr int kHighlightsPerLine = 10;
constexpr int kMaximumHighlights = 20000;

// The default m_clock reads the monotonic clock, so a change of the wall clock cannot make a
// search's duration negative.
qint64 steadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The system's monospace face at 9 points, for both text views.
QFont textViewFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(9);
    return font;
}

} // namespace

// Wraps the FileSearcher in a FileSearcherEngine and hands over to the ISearchEngine constructor.
TabPage::TabPage(QWidget* parent, SearchWindow* form, InstantToolBar* bar,
                 std::shared_ptr<FileSearcher> engine, int tabId)
    : TabPage(parent, form, bar,
              std::shared_ptr<ISearchEngine>(std::make_shared<FileSearcherEngine>(std::move(engine))),
              tabId) {}

// The loader is made with the page as its parent, so Qt deletes it with the page; m_clock can
// later be replaced through setClock.
TabPage::TabPage(QWidget* parent, SearchWindow* form, InstantToolBar* bar,
                 std::shared_ptr<ISearchEngine> engine, int tabId)
    : QWidget(parent), ui(std::make_unique<Ui::TabPage>()), m_tabId(tabId),
      m_results(std::make_unique<FileSearchResults>()), m_form(form), m_bar(bar), m_engine(std::move(engine)),
      m_clock(&steadyMilliseconds), m_loader(new FileTextLoader(this)) {
    m_refreshTimer.setInterval(DefaultRefreshInterval);
    m_doneTimer.setInterval(DefaultDoneInterval);
    m_doneTimer.setSingleShot(true);
    init();
}

// Pending work is cancelled first, so that neither the loader nor the engine reports into a page
// being destroyed. The table is reset in the body, before any member is destroyed.
TabPage::~TabPage() {
    m_loader->cancel();
    if (m_state == Searching && m_request)
        m_engine->cancel(m_request.get());
    if (m_matchesRequest)
        m_engine->cancelMatches(m_matchesRequest.get());
    m_table.reset();
}

void TabPage::init() {
    ui->setupUi(this);
    m_table = std::make_unique<FileTable>(ui->foundTable, ui->categoryFrame);
    m_table->setResults(m_results.get());
    // Sizes {1, 0} start with the matches pane collapsed; isMatchesPaneShown reads the second
    // size.
    ui->resultSplitter->setSizes({1, 0});

    const QFont font = textViewFont();
    ui->matchesTextEdit->setFont(font);
    ui->fileTextEdit->setFont(font);
    ui->locationPane->setTextView(ui->fileTextEdit);
    applyWordWrap();
    // The tab stops are 6 blanks in the matches view and 4 in the file view, measured in the
    // monospace font both views share.
    const qreal blank = QFontMetricsF(ui->matchesTextEdit->font()).horizontalAdvance(QLatin1Char(' '));
    ui->matchesTextEdit->setTabStopDistance(6 * blank);
    ui->fileTextEdit->setTabStopDistance(4 * blank);
    // The filter catches double-clicks on the matches view, which jump to that match in the file
    // view (see eventFilter).
    ui->matchesTextEdit->viewport()->installEventFilter(this);
    // Read-only views that the keyboard still moves and selects in (Ctrl+End, Shift+arrows).
    for (QPlainTextEdit* view : {static_cast<QPlainTextEdit*>(ui->matchesTextEdit), ui->fileTextEdit})
        view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Index 0 is the matches tab; jumpToMatch switches to index 1, the file text.
    ui->contentTabWidget->setCurrentIndex(0);
    makeConnections();
    updateTabOrder();
}

void TabPage::makeConnections() {
    connect(ui->matchesTextEdit, &QWidget::customContextMenuRequested, this, &TabPage::onMatchesContextMenu);
    connect(ui->fileTextEdit, &QWidget::customContextMenuRequested, this, &TabPage::onFileTextContextMenu);
    connect(&m_refreshTimer, &QTimer::timeout, this, &TabPage::onRefreshTimer);
    connect(&m_doneTimer, &QTimer::timeout, this, &TabPage::onDoneTimer);
    connect(m_table.get(), &FileTable::fileSelected, this, &TabPage::onFileSelected);
    connect(m_loader, &FileTextLoader::loaded, this, &TabPage::onFileTextLoaded);
    // The count of an ended search follows the rows: a change of category, a deletion.
    QAbstractItemModel* rows = m_table->tableModel();
    connect(rows, &QAbstractItemModel::rowsInserted, this, &TabPage::onRowsChanged);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &TabPage::onRowsChanged);
    connect(rows, &QAbstractItemModel::modelReset, this, &TabPage::onRowsChanged);
}

// Replaces the intervals the constructor set; the done timer stays single-shot.
void TabPage::setTimerIntervals(int refreshInterval, int doneInterval) {
    m_refreshTimer.setInterval(refreshInterval);
    m_doneTimer.setInterval(doneInterval);
}

// Replaces the time source used to measure search durations.
void TabPage::setClock(Clock clock) {
    m_clock = std::move(clock);
}

// Searches ---------------------------------------------------------------------------------------

void TabPage::startSearch() {
    auto request = std::make_shared<FileSearchRequest>();
    // A refused form value starts nothing, and a running search goes on.
    if (!m_form->fillRequest(request.get()))
        return;
    // The running search is stopped only after the form has accepted its values.
    if (m_state == Searching)
        stopRunning();
    // The history is updated after fillRequest, as the form requires. The bar's search is dropped,
    // because this search comes from the form.
    m_form->addToHistory();
    m_instantSearch.reset();
    run(std::move(request));
}

void TabPage::startInstantSearch(std::shared_ptr<FileSearchRequest> request) {
    if (!request)
        return;
    // An instant search replaces a running one, just as a form search does.
    if (m_state == Searching)
        stopRunning();
    // The form stays as the user left it (an instant search touches neither history nor form):
    // the page keeps the bar's search itself and saves it with its tab.
    m_instantSearch = InstantSearch{request->includeName, request->nameFormat, request->nameCaseSensitive};
    run(std::move(request));
}

// One button serves both purposes: it cancels a running search and starts a new search otherwise.
void TabPage::onFindClicked() {
    if (m_state == Searching)
        cancelSearch();
    else
        startSearch();
}

void TabPage::run(std::shared_ptr<FileSearchRequest> request) {
    // A visible matches column needs per-file counts, so the request asks the engine for them.
    if (m_table->isMatchesColumnVisible())
        request->countMatches = true;
    // Without the index only named folders are searched: a search that names none would find
    // nothing, so it walks the user's home folder, and the status says so.
    m_searchedHome = !m_engine->hasIndex() && request->includePath.isEmpty();
    if (m_searchedHome)
        request->includePath = QStringList{QDir::homePath()};
    // The outcome is reset so that onRowsChanged writes no end status while the new search runs.
    m_outcome = Outcome::None;
    // Each search gets a new store, filtered by the category the table currently shows.
    auto results = std::make_unique<FileSearchResults>();
    results->setTypeFilter(m_table->currentFilter(), Settings::instance()->fileCategories());
    // The table lets go of the old request and store before they are freed; nothing of the
    // engine uses them any more (a running search was cancelled, a finished one has ended).
    m_table->setRequest(request.get());
    m_table->setResults(results.get());
    m_request = std::move(request);
    m_results = std::move(results);

    // The engine is started before the views are cleared. clearViews then cancels any preview of
    // the old rows and resets the outcome, and updateState writes "Searching...".
    m_engine->find(m_request.get(), m_results.get());
    m_state = Searching;
    clearViews();
    // The flag is reset so that the matches pane opens once for this search.
    m_paneOpened = false;
    m_progress = {0, 0};
    // The start time for the seconds shown in the end status.
    m_searchStart = m_clock();
    m_refreshTimer.start();
    updateState();
    setTitle(SearchTitle::of(*m_request));
}

void TabPage::stopRunning() {
    m_engine->cancel(m_request.get());
    // The engine has stopped: the rows it found since the last refresh are shown too, so that
    // the table holds what an export would write.
    m_table->appendNewRows();
    // setState(Idle) stops the refresh timer and clears the status; cancelSearch writes its own
    // status afterwards.
    setState(Idle);
}

void TabPage::cancelSearch() {
    if (m_state != Searching)
        return;
    // The seconds are truncated; for example, 2500 ms gives 2.
    m_searchSeconds = int((m_clock() - m_searchStart) / 1000);
    stopRunning();
    // Set after stopRunning: setState(Idle) writes an end status only when the outcome is already
    // Cancelled, so the status is written here explicitly.
    m_outcome = Outcome::Cancelled;
    setStatusText(endStatus());
}

// The state arrives as an int; a value that is none of the three states changes nothing.
void TabPage::setState(int state) {
    switch (state) {
    case Idle:
        m_state = Idle;
        // Only the page on show drives the shared form's progress bar and find button.
        if (m_onShow)
            m_form->hideProgress();
        m_refreshTimer.stop();
        setStatusText(QString());
        updateState();
        break;
    case Searching:
        // This case clears the views and restarts the timing, but it starts no engine search
        // itself.
        m_state = Searching;
        clearViews();
        m_searchStart = m_clock();
        m_refreshTimer.start();
        updateState();
        break;
    case Finished: {
        m_state = Finished;
        if (m_onShow)
            m_form->hideProgress();
        m_refreshTimer.stop();
        // The rows found since the last refresh are appended first, then the table is sorted once.
        m_table->appendNewRows();
        m_table->resort();
        // A preview is made only for a content search that found at least one row.
        const bool preview = m_request && !m_request->includeText.isEmpty() && !m_table->isEmpty();
        if (preview) {
            selectFirstRowForPreview();
            if (!m_paneOpened)
                showMatchesPane(true);
            m_paneOpened = true;
        } else {
            showMatchesPane(false);
        }
        // The time the user waited: up to here, the rows shown and sorted.
        m_searchSeconds = int((m_clock() - m_searchStart) / 1000);
        m_outcome = Outcome::Finished;
        updateState();
        break;
    }
    default:
        break;
    }
}

// Ticks that arrive after the search has stopped are ignored.
void TabPage::onRefreshTimer() {
    if (m_state != Searching || !m_request)
        return;
    m_table->appendNewRows();
    // Name-only searches report no progress. For other searches, a report of zero processed files
    // leaves the last progress shown.
    if (!m_request->isNameOnly()) {
        int processed = 0;
        int total = 0;
        m_engine->progress(m_request.get(), &processed, &total);
        if (processed != 0) {
            // Stored as {maximum, value} to match setProgress, so that showEvent can replay the
            // progress on a page that was hidden.
            m_progress = {total, processed};
            if (m_onShow)
                m_form->setProgress(total, processed);
        }
    }
    if (!m_request->includeText.isEmpty() && !m_table->isEmpty()) {
        selectFirstRowForPreview();
        // Opened once per search: a pane the user closed again stays closed.
        if (!m_paneOpened)
            showMatchesPane(true);
        m_paneOpened = true;
    }
}

// Does nothing when the table already has a current row, so a row the user picked is kept.
void TabPage::selectFirstRowForPreview() {
    QItemSelectionModel* selection = ui->foundTable->selectionModel();
    if (!selection || selection->currentIndex().isValid())
        return;
    selection->setCurrentIndex(m_table->tableModel()->index(0, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Writes the find button text and the status for the current state; the button is changed only on
// the page on show.
void TabPage::updateState() {
    switch (m_state) {
    case Idle:
        if (m_onShow)
            m_form->setFindButtonText(tr("Search"));
        // An idle page writes an end status only after a cancel; otherwise the status stays as
        // setState left it.
        if (m_outcome == Outcome::Cancelled)
            setStatusText(endStatus());
        break;
    case Searching:
        if (m_onShow)
            m_form->setFindButtonText(tr("Cancel"));
        setStatusText(m_searchedHome ? tr("Searching your home folder (the index is off)...")
                                     : tr("Searching..."));
        break;
    case Finished:
        if (m_onShow) {
            m_form->setFindButtonText(tr("Done"));
            // The single-shot done timer turns "Done" back into "Search" after the done interval.
            m_doneTimer.start();
        }
        setStatusText(endStatus());
        break;
    default:
        break;
    }
}

QString TabPage::endStatus() const {
    // A query the engine refused ends the search at once: the reason, not "Found: 0", in the
    // language in force.
    if (m_request && !m_request->error.isEmpty())
        return tr("Search refused: %1").arg(m_request->errorText ? m_request->errorText() : m_request->error);
    // The count is taken from the table's rows, so a category filter or a deletion changes it (see
    // onRowsChanged).
    const int found = m_table->tableModel()->rowCount();
    // Files the search could not read whole are said after the count; the log names them.
    const int incomplete = m_request ? m_request->incompleteFiles.load() : 0;
    // Example: with 3 incomplete files, "Found: 10 objects in 2s" becomes "Found: 10 objects in
    // 2s; 3 files could not be searched completely".
    const auto withIncomplete = [incomplete](const QString& count) {
        return incomplete == 0
                   ? count
                   : CountText::grouped(
                         tr("%1; %n files could not be searched completely", nullptr, incomplete), incomplete)
                         .arg(count);
    };
    if (m_outcome == Outcome::Cancelled)
        return withIncomplete(
            CountText::grouped(tr("Cancelled: %n objects found in %1s", nullptr, found), found)
                .arg(m_searchSeconds));
    // The home-folder wording is used only when run() walked the home folder because the index was
    // off.
    if (m_searchedHome)
        return withIncomplete(
            CountText::grouped(
                tr("Found: %n objects in your home folder in %1s (the index is off)", nullptr, found), found)
                .arg(m_searchSeconds));
    return withIncomplete(
        CountText::grouped(tr("Found: %n objects in %1s", nullptr, found), found).arg(m_searchSeconds));
}

// Rows also change while a search runs; only an ended search (outcome set) rewrites its status.
void TabPage::onRowsChanged() {
    if (m_outcome != Outcome::None)
        setStatusText(endStatus());
}

// Puts back "Search" only if the page is still shown and finished; a search started in the
// meantime keeps "Cancel".
void TabPage::onDoneTimer() {
    m_doneTimer.stop();
    if (m_onShow && m_state == Finished)
        m_form->setFindButtonText(tr("Search"));
}

// The text is kept in the page, and the signal carries only the tab id.
void TabPage::setStatusText(const QString& text) {
    m_statusText = text;
    emit statusTextChanged(m_tabId);
}

void TabPage::setTitle(const QString& text) {
    m_title = text;
    emit tabTextChanged(m_tabId, m_title);
}

void TabPage::clear() {
    // The running search is cancelled first, so the engine no longer writes into the store that is
    // about to be replaced.
    cancelSearch();
    m_form->clear();
    m_instantSearch.reset();
    // An empty store in place of the old one: the filter bar or an export would bring its rows
    // back otherwise.
    auto results = std::make_unique<FileSearchResults>();
    results->setTypeFilter(m_table->currentFilter(), Settings::instance()->fileCategories());
    m_table->setResults(results.get());
    m_results = std::move(results);
    // clearViews also resets the outcome and the status that cancelSearch has just written.
    clearViews();
}

void TabPage::clearViews() {
    m_table->clear();
    showMatchesPane(false);
    // The preview of a row that is gone: stopped, and its end no longer reaches this page.
    m_loader->cancel();
    if (m_matchesRequest)
        m_engine->cancelMatches(m_matchesRequest.get());
    m_matchesRequest.reset();
    m_matches.reset();
    // A value of -1 means no jump is waiting, and 0 lines shown means there is no file text.
    m_pendingJump = -1;
    m_fileLinesShown = 0;
    ui->locationPane->clear();
    ui->fileTextEdit->clear();
    m_outcome = Outcome::None;
    setStatusText(QString());
}

// Returns -1 while no search has run.
FileSearchRequest::Id TabPage::requestId() const {
    return m_request ? m_request->id : -1;
}

FileSearchRequest::Id TabPage::matchesRequestId() const {
    return m_matchesRequest ? m_matchesRequest->id : -1;
}

void TabPage::setPath(const QString& path) {
    m_form->setPath(path);
    // The folder names the tab only until a search has run; after that, the title names the
    // search.
    if (!m_request && !path.isEmpty())
        setTitle(SearchTitle::ofFolder(path));
}

bool TabPage::isEmpty() const {
    return m_table->isEmpty();
}

bool TabPage::hasSelection() const {
    return m_table->hasSelection();
}

bool TabPage::isFilterBarVisible() const {
    return m_table->isFilterBarVisible();
}

void TabPage::setFilterBarVisible(bool visible) {
    m_table->setFilterBarVisible(visible);
    updateTabOrder();
}

void TabPage::updateTabOrder() {
    // The filter bar makes its boxes without keyboard focus; Tab reaches them here (a click
    // still leaves the focus where it was).
    QList<QWidget*> chain;
    QLayout* boxes = ui->categoryFrame->layout();
    for (int i = 0; boxes && i < boxes->count(); ++i) {
        if (auto* box = qobject_cast<QCheckBox*>(boxes->itemAt(i)->widget())) {
            box->setFocusPolicy(Qt::TabFocus);
            chain.append(box);
        }
    }
    chain << ui->foundTable << ui->matchesTextEdit << ui->fileTextEdit;
    // Each widget is chained to the next: the filter boxes, then the table, the matches view and
    // the file view.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
}

// The early return keeps the sizes the user dragged the pane to when it is already in the
// requested state.
void TabPage::showMatchesPane(bool shown) {
    if (shown == isMatchesPaneShown())
        return;
    ui->resultSplitter->setSizes({1, shown ? 1 : 0});
}

bool TabPage::isMatchesPaneShown() const {
    const QList<int> sizes = ui->resultSplitter->sizes();
    return sizes.size() > 1 && sizes.at(1) > 0;
}

// Edit commands ----------------------------------------------------------------------------------

QStringList TabPage::selectedFiles() const {
    return m_table->selectedFiles();
}

// A focused text view copies its selected text; otherwise the selected files are copied as files.
void TabPage::copy() {
    if (ui->fileTextEdit->hasFocus())
        ui->fileTextEdit->copy();
    else if (ui->matchesTextEdit->hasFocus())
        ui->matchesTextEdit->copy();
    else
        copyFiles(selectedFiles());
}

// Nothing is copied when no file is selected.
void TabPage::copyPathParts(const std::function<QString(const QString&)>& part) {
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return;
    QStringList parts;
    for (const QString& file : files)
        parts << part(file);
    // One line each, a line feed after the last too.
    copyText(this, namesText(parts) + QLatin1Char('\n'));
}

void TabPage::copyNames() {
    copyPathParts(&FileUtils::fileName);
}

void TabPage::copyFullNames() {
    copyPathParts([](const QString& path) { return path; });
}

void TabPage::copyPaths() {
    copyPathParts(&FileUtils::directoryName);
}

void TabPage::cut() {
    cutFiles(selectedFiles());
}

void TabPage::deleteFiles() {
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return;
    // One flag comes back per file, and only the files reported gone leave the table. If fewer
    // flags come back, the files without a flag stay in the table.
    const QVector<bool> gone = ::deleteFiles(this, files, false);
    QStringList removed;
    for (int i = 0; i < files.size() && i < gone.size(); ++i) {
        if (gone.at(i))
            removed.append(files.at(i));
    }
    if (!removed.isEmpty())
        m_table->removeSelectedFiles(removed);
}

void TabPage::selectAll() {
    ui->foundTable->selectAll();
    ui->foundTable->setFocus();
}

void TabPage::rename() {
    renameCurrentRow(ui->foundTable);
}

void TabPage::focusResults() {
    ui->foundTable->setFocus(Qt::ShortcutFocusReason);
}

bool TabPage::exportResults(const QString& fileName, QString* error) {
    return CsvExport::run(this, *m_results, fileName, error);
}

// Saved tabs -------------------------------------------------------------------------------------

void TabPage::saveState(QXmlStreamWriter& writer) {
    // Only the page on show reads the form; a hidden page keeps the values saved in its hideEvent.
    if (m_onShow) {
        m_form->saveState(m_formState);
        // Choices are stored in English, so a saved tab reads the same after a change of language.
        m_formState = FormChoices::toEnglish(m_formState);
    }
    SavedTabs::writeTab(writer, m_formState, m_title, m_instantSearch);
}

void TabPage::loadState(QXmlStreamReader& reader) {
    FormState entries;
    QString title;
    SavedTabs::readTab(reader, &entries, &title, &m_instantSearch);
    // The entries go through toEnglish, like the values saved from the form.
    m_formState = FormChoices::toEnglish(entries);
    setTitle(title);
    // A hidden page shows these values the next time it is shown.
    if (m_onShow)
        showSharedInputs();
}

// Show, hide, keys, language ---------------------------------------------------------------------

void TabPage::showSharedInputs() {
    // The stored English choices are converted to the current language before the form's widgets
    // receive them.
    m_form->restoreState(FormChoices::toCurrentLanguage(m_formState));
    if (m_bar && m_instantSearch)
        m_bar->showSearch(*m_instantSearch);
}

void TabPage::connectShared() {
    // The title names the search shown: typing in the name field does not change it.
    m_sharedConnections = {
        connect(m_form, &SearchWindow::findClicked, this, &TabPage::onFindClicked, Qt::QueuedConnection),
    };
    if (m_bar)
        m_sharedConnections.append(connect(m_bar, &InstantToolBar::startSearch, this,
                                           &TabPage::startInstantSearch, Qt::QueuedConnection));
}

void TabPage::disconnectShared() {
    // Only this page's own connections are cut; other pages' connections to the form stay.
    for (const QMetaObject::Connection& connection : qAsConst(m_sharedConnections))
        disconnect(connection);
    m_sharedConnections.clear();
}

void TabPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A repeated show of the page that already owns the form, such as after the window is restored
    // from minimised, only refreshes the button and the status.
    if (m_onShow) {
        updateState();
        return;
    }
    m_onShow = true;
    showSharedInputs();
    emit tabTextChanged(m_tabId, m_title);
    connectShared();
    updateTabOrder();
    // Progress with zero processed files is never stored, so a nonzero value means the engine has
    // reported progress.
    if (m_state == Searching && m_progress.second != 0)
        m_form->setProgress(m_progress.first, m_progress.second);
    else
        m_form->hideProgress();
    updateState();
}

void TabPage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A minimised window hides its pages by itself; the page on show stays the form's page.
    if (event->spontaneous() || !m_onShow)
        return;
    m_onShow = false;
    m_doneTimer.stop();
    disconnectShared();
    // The column layout and the form's values are saved as the page gives the form up.
    m_table->saveColumns();
    m_form->saveState(m_formState);
    m_formState = FormChoices::toEnglish(m_formState);
}

void TabPage::keyPressEvent(QKeyEvent* event) {
    // Return starts a search from the form, even while one runs; startSearch stops the running
    // search first.
    if (event->key() == Qt::Key_Return) {
        event->accept();
        startSearch();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TabPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets the texts set in the form file, so the button text, the status and
        // the table's texts are rebuilt afterwards.
        ui->retranslateUi(this);
        updateState();
        m_table->retranslate();
    }
    QWidget::changeEvent(event);
}

// Match preview ----------------------------------------------------------------------------------

void TabPage::onFileSelected(const QString& path) {
    // Only content searches are previewed.
    if (!m_request || m_request->includeText.isEmpty())
        return;
    if (m_matchesRequest)
        m_engine->cancelMatches(m_matchesRequest.get());
    // The cancel has ended the old preview: its request and record may go.
    m_matchesRequest =
        std::make_unique<FileSearchRequest>(FileSearchRequest::createMatchesRequest(*m_request));
    m_matches = std::make_unique<FileMatches>();
    m_engine->findMatches(m_matchesRequest.get(), path, m_matches.get());
}

void TabPage::onFindMatchesFinished() {
    // A finish that arrives after clearViews has dropped the record finds nothing and does
    // nothing.
    if (!m_matches)
        return;
    ui->matchesTextEdit->setMatches(*m_matches);
    showFile();
    ui->contentTabWidget->setCurrentIndex(0);
}

// Builds the line list for the location strip and the hits to colour, capped at 10 per line and
// 20000 in all; for example, a line with 15 ranges gives 10 hits.
void TabPage::showFile() {
    QList<int> lines;
    lines.reserve(m_matches->lines.size());
    QVector<FileTextHit> hits;
    for (const LineMatch& line : qAsConst(m_matches->lines)) {
        lines.append(line.lineNumber);
        for (int i = 0; i < line.ranges.size() && i < kHighlightsPerLine && hits.size() < kMaximumHighlights;
             ++i)
            hits.append({line.lineNumber, line.ranges.at(i).first, line.ranges.at(i).second});
    }
    // The strip marks the lines in the colour the File view highlights their matches in.
    const QColor highlight = MatchesTextView::highlightColor();
    ui->locationPane->setMarkColor(highlight);
    ui->locationPane->setMatches(m_matches->lineCount, lines);

    FileTextStyle style;
    style.font = ui->fileTextEdit->font();
    style.option = ui->fileTextEdit->document()->defaultTextOption();
    style.highlight = highlight;
    // Shifting maximumBytes right by 20 gives whole MiB; for example, 8388608 bytes gives 8.
    style.notice = tr("The file is longer: only its first %n MiB are shown.", nullptr,
                      int(m_loader->maximumBytes() >> 20));
    ui->fileTextEdit->clear();
    // The value -1 marks the text as loading, and jumpToMatch then leaves the jump to
    // onFileTextLoaded.
    m_fileLinesShown = -1;
    m_pendingJump = -1;
    m_loader->load(m_matches->textFile, m_matches->encoding, hits, style);
}

void TabPage::onFileTextLoaded(QTextDocument* document, int lineCount) {
    // A document of its own per file: built off the GUI thread, and no format of the file shown
    // before carries over.
    QPlainTextEdit* view = ui->fileTextEdit;
    // The view deletes a document of its own when it gets another one; ours it leaves.
    const QPointer<QTextDocument> previous = view->document();
    // QPlainTextEdit needs a QPlainTextDocumentLayout on any document it shows.
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    // Parenting the document to the view lets the next load recognise it as the view's own and
    // delete it.
    document->setParent(view);
    view->setDocument(document);
    // The QPointer guards against a previous document that was already deleted elsewhere.
    if (previous && previous->parent() == view)
        delete previous.data();
    // The line count can be smaller than the file's when the size limit cut the text off.
    m_fileLinesShown = lineCount;
    if (m_pendingJump >= 0) {
        const int block = m_pendingJump;
        m_pendingJump = -1;
        jumpToMatch(block);
    }
}

bool TabPage::eventFilter(QObject* watched, QEvent* event) {
    // A double-click is consumed only when it lands on a match; other double-clicks keep their
    // default word selection.
    if (watched == ui->matchesTextEdit->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int block = ui->matchesTextEdit->cursorForPosition(mouse->pos()).blockNumber();
        if (jumpToMatch(block))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool TabPage::jumpToMatch(int block) {
    int lineNumber = 0;
    MatchRange range;
    if (!m_matches || !ui->matchesTextEdit->matchAt(block, &lineNumber, &range))
        return false;
    ui->contentTabWidget->setCurrentIndex(1);
    QPlainTextEdit* view = ui->fileTextEdit;
    if (m_fileLinesShown < 0) {
        // The text is still being read: the jump is made when it is shown.
        m_pendingJump = block;
        return true;
    }
    QTextDocument* document = view->document();
    QTextCursor cursor(document);
    // Lines at or beyond m_fileLinesShown were not read, because the size limit cut them off.
    if (lineNumber < m_fileLinesShown) {
        const QTextBlock target = document->findBlockByNumber(lineNumber);
        // length() counts the block's end mark, hence the -1. The range is clamped to the line;
        // for example, a range starting at 8 with length 10 on a 12-character line selects 8 to
        // 12.
        const int length = target.length() - 1;
        const int from = qBound(0, range.first, length);
        const int to = qBound(from, range.first + range.second, length);
        cursor.setPosition(target.position() + from);
        cursor.setPosition(target.position() + to, QTextCursor::KeepAnchor);
    } else {
        // Past what was read: the notice at the end says why.
        cursor.setPosition(document->lastBlock().position());
    }
    view->setTextCursor(cursor);
    view->centerCursor();
    view->setFocus();
    return true;
}

void TabPage::applyWordWrap() {
    const bool wrap = Settings::instance()->value(WordWrap).toBool();
    ui->fileTextEdit->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    ui->locationPane->setVisible(!wrap);
}

bool TabPage::toggleFromContextMenu(QPlainTextEdit* view, const QPoint& pos, const QString& text,
                                    int setting) {
    Settings* settings = Settings::instance();
    const SettingId id = SettingId(setting);
    // The unique_ptr deletes the menu, and the toggle action with it as its child, on every
    // return.
    const std::unique_ptr<QMenu> menu(view->createStandardContextMenu(pos));
    auto* toggle = new QAction(text, menu.get());
    toggle->setCheckable(true);
    toggle->setChecked(settings->value(id).toBool());
    // The toggle goes before the first action; value(0) is null for an empty menu, and
    // insertAction then appends.
    menu->insertAction(menu->actions().value(0), toggle);
    if (platform::DesktopShell::instance()->execMenu(menu.get(), view->viewport()->mapToGlobal(pos)) !=
        toggle)
        return false;
    // The stored value is flipped rather than the action's check state read back; true is returned
    // only when the toggle was picked.
    settings->setValue(id, !settings->value(id).toBool());
    return true;
}

void TabPage::onFileTextContextMenu(const QPoint& pos) {
    if (toggleFromContextMenu(ui->fileTextEdit, pos, tr("Word Wrap"), WordWrap))
        applyWordWrap();
}

void TabPage::onMatchesContextMenu(const QPoint& pos) {
    // The matches are shown again only when the full-line setting was flipped and a preview
    // exists.
    if (toggleFromContextMenu(ui->matchesTextEdit, pos, tr("Full line"), ShowFullMatchedLine) && m_matches)
        ui->matchesTextEdit->setMatches(*m_matches);
}
