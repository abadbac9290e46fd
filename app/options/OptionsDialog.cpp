/*
 * Builds a four-page options dialog in which a list on the left picks the page shown in a frame.
 * Each page is loaded from Settings, the desktop integration and the file searcher, and nothing is
 * written back until onAccept. The indexing page is filled only for an elevated process whose
 * searcher uses the index; otherwise it holds a notice or stays empty, and indexingLoaded keeps
 * later code from reading it. onAccept collects every failure into one list, logs it and shows it
 * once. The accepting flag blocks a second OK, and the closing of the dialog, while an elevated
 * helper runs.
 */
#include "app/options/OptionsDialog.h"

#include "app/instances/TaskScheduler.h"
#include "app/options/DatabaseFolder.h"
#include "app/options/OptionsEnvironment.h"
#include "app/options/OptionsPageFilters.h"
#include "engine/common/FileSearchException.h"
#include "engine/common/Logger.h"
#include "engine/common/WinUtils.h"
#include "engine/search/FileSearcher.h"
#include "platform/DesktopIntegration.h"
#include "settings/Settings.h"
#include "workspace/pages/SearchFieldModel.h"
#include "workspace/results/FileIcons.h"

#include "ui_OptionsDialog.h"
#include "ui_OptionsGeneral.h"
#include "ui_OptionsIndexing.h"
#include "ui_OptionsSearch.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// This is the module name given to the log lines that onAccept writes for each failure.
const char* const kModule = "OptionsDialog";

// Columns of the drive table.
enum DriveColumn { DriveName = 0, DriveKind, DriveSize, DriveState, DriveCount, DriveColumnCount };
// Item data of a drive row's first cell: the mount point is the row's key, and the serial read
// when the page was loaded stands in when the volume cannot be read at OK.
const int kMountPointRole = Qt::UserRole;
const int kSerialRole = Qt::UserRole + 1;

void setChildrenEnabled(QWidget* page, bool enabled) {
    // findChildren searches recursively, so nested widgets are disabled too, not only direct
    // children.
    for (QWidget* child : page->findChildren<QWidget*>())
        child->setEnabled(enabled);
}

// A table whose columns take their titles' and cells' width is made at least as wide as they are
// together, so that the dialog grows rather than hide a title behind a scroll bar. Called again
// whenever the cells' texts change.
void keepColumnsWhole(QTableWidget* table) {
    const QHeaderView* header = table->horizontalHeader();
    int columns = 0;
    for (int column = 0; column < table->columnCount(); ++column)
        columns += std::max(header->sectionSizeHint(column),
                            static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column));
    // Both frame sides and a vertical scroll bar's width are added, so a scroll bar that appears
    // later does not cover the last column.
    table->setMinimumWidth(columns + 2 * table->frameWidth() +
                           table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table));
}

} // namespace

OptionsDialog::OptionsDialog(QWidget* parent, FileSearcher* searcher, int page)
    : QDialog(parent), searcher(searcher), ui(new Ui::OptionsDialog), uiGeneral(new Ui::OptionsGeneral),
      uiIndexing(new Ui::OptionsIndexing), uiSearch(new Ui::OptionsSearch),
      isAdmin(OptionsEnvironment::current().isProcessElevated()) {
    ui->setupUi(this);
    // This removes the title bar's context-help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The entries' order must match GeneralPage..FileHandlersPage and the order in which
    // createPages adds the pages, because onListItemChanged shows the layout item whose index
    // equals the row.
    ui->listWidget->addItems({tr("General"), tr("Indexing"), tr("Search"), tr("File handlers")});
    // As wide as the form has it, or as its longest entry in the language shown.
    ui->listWidget->setFixedWidth(
        std::max(ui->listWidget->minimumWidth(),
                 ui->listWidget->sizeHintForColumn(0) + 2 * ui->listWidget->frameWidth()));
    // The pages must exist before the load calls below, which fill the widgets that setupUi
    // creates in createPages.
    createPages();

    connect(ui->listWidget, &QListWidget::currentRowChanged, this, &OptionsDialog::onListItemChanged);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &OptionsDialog::onAccept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &OptionsDialog::reject);
    connect(uiGeneral->clearHistoryButton, &QPushButton::clicked, this, &OptionsDialog::onClearHistory);
    // clicked fires only for a user click, not for setChecked, so neither loadGeneralPage nor the
    // No answer in onSkipUACClicked brings the warning up again.
    connect(uiGeneral->skipUACCheckBox, &QCheckBox::clicked, this, &OptionsDialog::onSkipUACClicked);

    loadGeneralPage();
    // The searcher is checked for null here because loadIndexingPage and the slots it connects use
    // it without a check.
    if (isAdmin && searcher && (searcher->options() & FileSearcher::UseIndex))
        loadIndexingPage();
    loadSearchPage();

    // A page number out of range, such as 7 or -1, opens the General page.
    const int shown = page >= GeneralPage && page <= FileHandlersPage ? page : GeneralPage;
    ui->listWidget->setCurrentRow(shown);
    onListItemChanged(shown); // also when the row was current already
    // This makes the first drive row current so that the table starts with a selection.
    if (indexingLoaded && uiIndexing->tableWidget->rowCount() > 0)
        uiIndexing->tableWidget->setCurrentCell(0, 0);
}

OptionsDialog::~OptionsDialog() {
    // The Ui structs are owned here as raw pointers; the widgets they point to belong to the
    // dialog and are deleted with it.
    delete uiSearch;
    delete uiIndexing;
    delete uiGeneral;
    delete ui;
}

void OptionsDialog::createPages() {
    QLayout* layout = ui->pageFrame->layout();

    auto* general = new QWidget(ui->pageFrame);
    uiGeneral->setupUi(general);
    // Every page starts hidden; onListItemChanged shows exactly one.
    general->hide();
    layout->addWidget(general);

    indexingPage = new QWidget(ui->pageFrame);
    // Without admin rights Ui::OptionsIndexing is never set up, and its pointers must not be used.
    // indexingLoaded stays false then, which guards the constructor, checkDatabasePath and
    // onAccept.
    if (isAdmin) {
        uiIndexing->setupUi(indexingPage);
        for (QTableWidget* table : {uiIndexing->tableWidget, uiIndexing->excludeTable})
            table->verticalHeader()->setDefaultSectionSize(table->verticalHeader()->minimumSectionSize());
        uiIndexing->excludeTable->setColumnWidth(0, 300);
        QHeaderView* header = uiIndexing->tableWidget->horizontalHeader();
        header->setStretchLastSection(false);
        // The columns take their contents' width and none stretches; keepColumnsWhole then widens
        // the table to fit them.
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        const bool busy = !searcher || searcher->isSearching() || searcher->isIndexing();
        // While the page is busy, no button slots are connected and every widget is disabled, so
        // nothing on the page can start another job. The page is still loaded, and its values are
        // saved at OK.
        if (busy) {
            setChildrenEnabled(indexingPage, false);
        } else {
            connect(uiIndexing->browseButton, &QPushButton::clicked, this, &OptionsDialog::onBrowseDBPath);
            connect(uiIndexing->addButton, &QPushButton::clicked, this, &OptionsDialog::onAddExcludePath);
            connect(uiIndexing->removeButton, &QPushButton::clicked, this,
                    &OptionsDialog::onRemoveExcludePath);
            connect(uiIndexing->rebuildButton, &QPushButton::clicked, this, &OptionsDialog::onRebuild);
        }
    } else {
        auto* notice =
            new QLabel(tr("Indexing is unavailable when %1 is running without administrator permissions.")
                           .arg(QStringLiteral("Quillonbeck")),
                       indexingPage);
        notice->setObjectName(QStringLiteral("unavailableLabel"));
        notice->setWordWrap(true);
        notice->setAlignment(Qt::AlignCenter);
        // The layout is set on indexingPage itself, because no form was set up to give it one.
        auto* noticeLayout = new QHBoxLayout(indexingPage);
        noticeLayout->addWidget(notice);
    }
    indexingPage->hide();
    layout->addWidget(indexingPage);

    auto* search = new QWidget(ui->pageFrame);
    uiSearch->setupUi(search);
    search->hide();
    layout->addWidget(search);

    filtersPage = new OptionsPageFilters(ui->pageFrame);
    filtersPage->hide();
    layout->addWidget(filtersPage);
    // init runs once the page is in the frame's layout.
    filtersPage->init();
}

void OptionsDialog::onListItemChanged(int index) {
    QLayout* layout = ui->pageFrame->layout();
    // Only widgets are ever added to this layout, so widget() is never null here. An index with no
    // item, such as -1, leaves every page hidden.
    for (int i = 0; i < layout->count(); ++i)
        layout->itemAt(i)->widget()->hide();
    if (QLayoutItem* item = layout->itemAt(index))
        item->widget()->show();
}

void OptionsDialog::loadGeneralPage() {
    Settings* settings = Settings::instance();
    // The state comes from the desktop integration, not from Settings, so the box shows what is
    // actually set on the system.
    uiGeneral->autoLaunchCheckBox->setChecked(isAutoLaunch());
    // This is kept so that applyFolderVerb acts, and may prompt for a password, only when the box
    // was changed.
    contextMenuWasOn = isContextMenu();
    uiGeneral->integrateCheckBox->setChecked(contextMenuWasOn);
    uiGeneral->backgroundCheckBox->setChecked(settings->value(RunInBackground).toBool());
    // The box is offered only when WinUtils::isVistaOrLater() holds and the process is elevated;
    // applySkipUAC does nothing without it.
    skipUACOffered = WinUtils::isVistaOrLater() && isAdmin;
    uiGeneral->skipUACCheckBox->setVisible(skipUACOffered);
    if (skipUACOffered)
        uiGeneral->skipUACCheckBox->setChecked(TaskScheduler::isTaskEnabled());
    uiGeneral->saveAllTabsCheckBox->setChecked(settings->value(SaveAllTabs).toBool());
}

void OptionsDialog::loadIndexingPage() {
    Settings* settings = Settings::instance();
    const OptionsEnvironment& env = OptionsEnvironment::current();
    // These settings are the engine's live settings, which showOptions has also copied into the
    // store just before.
    const IndexingSettings indexing = searcher->indexingSettings();

    uiIndexing->dbPathLineEdit->setText(settings->value(DBPath).toString());
    uiIndexing->fixedCheckBox->setChecked(indexing.autoAddFixed);
    uiIndexing->removableCheckBox->setChecked(indexing.autoAddRemovable);

    QTableWidget* drives = uiIndexing->tableWidget;
    for (const DriveFacts& facts : env.drives()) {
        const int row = drives->rowCount();
        drives->insertRow(row);
        auto* name = new QTableWidgetItem(facts.mountPoint);
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        name->setData(kMountPointRole, facts.mountPoint);
        name->setData(kSerialRole, facts.serial);
        // Serial 0 means the volume could not be read, so such a row starts unchecked whatever the
        // list holds.
        name->setCheckState(facts.serial != 0 && indexing.indexDrives.contains(facts.serial) ? Qt::Checked
                                                                                             : Qt::Unchecked);
        name->setToolTip(facts.mountPoint);
        name->setIcon(getFileIcon(facts.mountPoint));
        drives->setItem(row, DriveName, name);
        const QString kind =
            facts.fixed ? tr("%1, fixed").arg(facts.fileSystem) : tr("%1, removable").arg(facts.fileSystem);
        drives->setItem(row, DriveKind, new QTableWidgetItem(kind));
        auto* size = new QTableWidgetItem(
            facts.bytesTotal < 0
                ? QString()
                : QLocale().formattedDataSize(facts.bytesTotal, 1, QLocale::DataSizeTraditionalFormat));
        size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        drives->setItem(row, DriveSize, size);
        // The state and count cells start blank; refreshDriveStates fills them in.
        drives->setItem(row, DriveState, new QTableWidgetItem());
        auto* count = new QTableWidgetItem();
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        drives->setItem(row, DriveCount, count);
    }
    // From here on checkDatabasePath, onAccept and the constructor's row selection treat the
    // indexing page as filled.
    indexingLoaded = true;
    refreshDriveStates();
    // These connections are made only for a filled page, because the slots write into the drive
    // table's cells.
    connect(searcher, &FileSearcher::updateStarted, this, &OptionsDialog::markDrivesUpdating);
    connect(searcher, &FileSearcher::updateFinished, this, &OptionsDialog::refreshDriveStates);
    connect(searcher, &FileSearcher::initFinished, this, &OptionsDialog::refreshDriveStates);

    QTableWidget* excludes = uiIndexing->excludeTable;
    for (const ExcludePath& entry : settings->excludePaths()) {
        const int row = excludes->rowCount();
        excludes->insertRow(row);
        auto* item = new QTableWidgetItem(entry.path);
        item->setCheckState(entry.active ? Qt::Checked : Qt::Unchecked);
        excludes->setItem(row, 0, item);
    }
}

void OptionsDialog::refreshDriveStates() {
    // Counting takes the index's locks, which a running index job may hold for long: the counts
    // are asked for only when no job runs, and again when one has ended.
    if (searcher->isIndexing()) {
        markDrivesUpdating();
        return;
    }
    std::map<QString, int> counts;
    OptionsEnvironment::current().objectCounts(searcher, counts);
    QTableWidget* drives = uiIndexing->tableWidget;
    for (int row = 0; row < drives->rowCount(); ++row) {
        // Rows are matched to counts by mount point. A drive missing from the counts shows "Not
        // indexed" with a blank count.
        const auto found = counts.find(drives->item(row, DriveName)->data(kMountPointRole).toString());
        const bool indexed = found != counts.end();
        drives->item(row, DriveState)->setText(indexed ? tr("Indexed") : tr("Not indexed"));
        drives->item(row, DriveCount)->setText(indexed ? formatCount(found->second) : QString());
    }
    keepColumnsWhole(drives);
}

void OptionsDialog::markDrivesUpdating() {
    QTableWidget* drives = uiIndexing->tableWidget;
    for (int row = 0; row < drives->rowCount(); ++row)
        drives->item(row, DriveState)->setText(tr("Updating..."));
    keepColumnsWhole(drives);
}

void OptionsDialog::loadSearchPage() {
    Settings* settings = Settings::instance();
    uiSearch->detectEncodingCheckBox->setChecked(settings->value(AutoDetectEncoding).toBool());
    uiSearch->skipBinaryCheckBox->setChecked(settings->value(SkipBinary).toBool());
    uiSearch->usePDFcheckBox->setChecked(settings->value(UseBuiltInPDF).toBool());
}

void OptionsDialog::onBrowseDBPath() {
    Settings* settings = Settings::instance();
    const QString folder =
        OptionsEnvironment::current().pickFolder(this, settings->value(DefaultDialogDir).toString());
    // An empty result is a cancelled picker; the field and the start folder then stay as they
    // were.
    if (folder.isEmpty())
        return;
    uiIndexing->dbPathLineEdit->setText(folder);
    // The main window's export dialog uses the same DefaultDialogDir setting, so it starts in this
    // folder as well.
    settings->setValue(DefaultDialogDir, folder);
}

void OptionsDialog::onAddExcludePath() {
    QTableWidget* excludes = uiIndexing->excludeTable;
    const int row = excludes->rowCount();
    excludes->insertRow(row);
    auto* item = new QTableWidgetItem();
    item->setCheckState(Qt::Checked);
    excludes->setItem(row, 0, item);
    excludes->setCurrentItem(item);
    // The new row is checked and opened for editing at once. If it is left empty, applyIndexing
    // drops it.
    excludes->editItem(item);
}

void OptionsDialog::onRemoveExcludePath() {
    QTableWidget* excludes = uiIndexing->excludeTable;
    // currentRow is -1 when no row is current, and then nothing is removed.
    if (excludes->currentRow() >= 0)
        excludes->removeRow(excludes->currentRow());
}

void OptionsDialog::onRebuild() {
    searcher->rebuildIndex();
    // The page is frozen for the rest of the dialog once the rebuild starts, but its values are
    // still saved at OK.
    setChildrenEnabled(indexingPage, false);
}

void OptionsDialog::onClearHistory() {
    if (ask(QMessageBox::Warning, tr("Do you really want to clear search history?"),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // All four histories are cleared at once, before OK, so Cancel does not bring them back.
    for (SearchFieldModel* history :
         {fileNameHistoryModel(), pathHistoryModel(), contentHistoryModel(), instantFileNameHistoryModel()})
        history->clear();
}

void OptionsDialog::onSkipUACClicked(bool checked) {
    // What the rule grants is said before OK can apply it, not only in the tooltip.
    if (!checked)
        return;
    const QString text =
        tr("While the administrator password prompt is skipped, any program you run can start %1 with "
           "administrator rights without a password, and %1 can read every file on this computer, "
           "other users' files included.\n\nSkip the administrator password prompt?")
            .arg(QStringLiteral("Quillonbeck"));
    if (ask(QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        uiGeneral->skipUACCheckBox->setChecked(false);
}

QMessageBox::StandardButton OptionsDialog::ask(QMessageBox::Icon icon, const QString& text,
                                               QMessageBox::StandardButtons buttons) {
    // Every question and message of the dialog goes through OptionsEnvironment, including the
    // failure list from onAccept.
    return OptionsEnvironment::current().message(this, icon, text, buttons);
}

bool OptionsDialog::checkDatabasePath() {
    // No check is made when the page is not filled or the field is disabled, because the user
    // could not correct the path there.
    if (!indexingLoaded || !uiIndexing->dbPathLineEdit->isEnabled())
        return true;
    const QString problem = DatabaseFolder::problem(uiIndexing->dbPathLineEdit->text());
    if (problem.isEmpty())
        return true;
    // Setting the row emits currentRowChanged, which shows the indexing page before the field
    // takes focus.
    ui->listWidget->setCurrentRow(IndexingPage);
    uiIndexing->dbPathLineEdit->setFocus();
    ask(QMessageBox::Warning, problem, QMessageBox::Ok);
    return false;
}

void OptionsDialog::onAccept() {
    // accepting stays set for the whole of onAccept, so a second OK that arrives while
    // applyFolderVerb waits returns at once, and reject is ignored.
    if (accepting || !checkDatabasePath())
        return;
    accepting = true;
    Settings* settings = Settings::instance();
    QStringList failures;

    QString error;
    if (!setAutoLaunch(uiGeneral->autoLaunchCheckBox->isChecked(), &error))
        failures << tr("Launch at system startup could not be changed: %1").arg(error);
    // Each apply step adds its failures to the list and continues, so one failure does not stop
    // the others.
    applyFolderVerb(failures);

    settings->setValue(RunInBackground, uiGeneral->backgroundCheckBox->isChecked());
    settings->setValue(SaveAllTabs, uiGeneral->saveAllTabsCheckBox->isChecked());
    settings->setValue(AutoDetectEncoding, uiSearch->detectEncodingCheckBox->isChecked());
    settings->setValue(SkipBinary, uiSearch->skipBinaryCheckBox->isChecked());
    settings->setValue(UseBuiltInPDF, uiSearch->usePDFcheckBox->isChecked());

    applySkipUAC(failures);
    if (indexingLoaded)
        applyIndexing(failures);
    // The filters page is saved on every OK, whether or not it was changed.
    filtersPage->save();

    if (!failures.isEmpty()) {
        for (const QString& failure : failures)
            Logger::instance()->log(LOG_WARNING, kModule, failure);
        // The failures are joined with a blank line between them into one message; the dialog is
        // still accepted afterwards.
        ask(QMessageBox::Warning, failures.join(QStringLiteral("\n\n")), QMessageBox::Ok);
    }
    accepting = false;
    // The dialog is accepted even when something failed, so showOptions still applies the settings
    // that were saved.
    accept();
}

void OptionsDialog::applyFolderVerb(QStringList& failures) {
    const bool wanted = uiGeneral->integrateCheckBox->isChecked();
    if (wanted == contextMenuWasOn)
        return;
    if (OptionsEnvironment::current().isRoot()) {
        QString error;
        // As root, the entry is written directly, and the error text goes into the message.
        if (!setContextMenu(wanted, &error))
            failures << tr("The folder context menu entry could not be changed: %1").arg(error);
        return;
    }
    // The entry lives in a system folder that only root may write (an elevated instance runs as its
    // user): an elevated copy of the program changes it while this dialog waits, so that the
    // outcome can be read back.
    const QString argument = contextMenuWasOn ? QStringLiteral("-disable-shell-integration")
                                              : QStringLiteral("-enable-shell-integration");
    // The dialog ignores input while the helper runs, and reject ignores a close, because
    // accepting is set.
    setEnabled(false);
    const bool ran = OptionsEnvironment::current().runElevatedAndWait(programFile(), {argument});
    setEnabled(true);
    // The outcome is read back from the system, so if the entry ended up as wanted, no failure is
    // reported even when the helper could not be started.
    if (isContextMenu() == wanted)
        return;
    failures << (ran ? tr("The folder context menu entry could not be changed.")
                     : tr("The folder context menu entry was not changed: the program could not be started "
                          "with administrator permissions."));
}

void OptionsDialog::applySkipUAC(QStringList& failures) {
    // Left alone when it is already as wanted: an elevated instance runs as its user, so each
    // change goes through the password prompt, which an OK that changes nothing must not show.
    if (!skipUACOffered || uiGeneral->skipUACCheckBox->isChecked() == TaskScheduler::isTaskEnabled())
        return;
    try {
        if (uiGeneral->skipUACCheckBox->isChecked())
            TaskScheduler::createTask();
        else
            TaskScheduler::deleteTask();
    } catch (const FileSearchException& e) {
        failures << tr("The rule that skips the administrator password prompt could not be changed: %1")
                        .arg(QString::fromUtf8(e.what()));
    }
}

void OptionsDialog::applyIndexing(QStringList& failures) {
    const OptionsEnvironment& env = OptionsEnvironment::current();
    const IndexingSettings current = searcher->indexingSettings();

    // This starts from default values rather than from the current settings, so only the fields
    // the page shows are set.
    IndexingSettings changed;
    QTableWidget* drives = uiIndexing->tableWidget;
    for (int row = 0; row < drives->rowCount(); ++row) {
        const QTableWidgetItem* item = drives->item(row, DriveName);
        // Read again: another volume may be mounted there now. One that cannot be read keeps the
        // serial seen when the page was loaded; without any, the row names no drive.
        std::uint32_t serial = env.volumeSerialNumber(item->data(kMountPointRole).toString());
        if (serial == 0)
            serial = item->data(kSerialRole).toUInt();
        if (serial == 0)
            continue;
        QList<std::uint32_t>& list =
            item->checkState() == Qt::Checked ? changed.indexDrives : changed.noIndexDrives;
        if (!list.contains(serial))
            list.append(serial);
    }
    changed.autoAddFixed = uiIndexing->fixedCheckBox->isChecked();
    changed.autoAddRemovable = uiIndexing->removableCheckBox->isChecked();
    const QString typed = uiIndexing->dbPathLineEdit->text().trimmed();
    // A disabled page cannot be corrected by the user: an unusable path there keeps the current one.
    changed.dbPath = DatabaseFolder::problem(typed).isEmpty() ? QDir::cleanPath(typed) : current.dbPath;

    // The old files are removed only when the folder really changes and no index job runs;
    // otherwise they are kept and a failure says so. Removal comes before the new settings are
    // saved.
    if (!DatabaseFolder::isSameFolder(changed.dbPath, current.dbPath)) {
        if (searcher->isIndexing())
            failures
                << tr("The old file database in %1 was left in place, because the index is being updated.")
                       .arg(current.dbPath);
        else
            DatabaseFolder::removeDatabaseFiles(current.dbPath);
    }

    Settings* settings = Settings::instance();
    // Only the store changes here; showOptions compares the stored settings with its snapshot and
    // hands them to the engine.
    settings->setIndexingSettings(changed);
    QList<ExcludePath> excludes;
    QTableWidget* table = uiIndexing->excludeTable;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, 0);
        // A row added but never typed into is no entry.
        if (item && !item->text().trimmed().isEmpty())
            excludes.append(ExcludePath{item->text(), item->checkState() == Qt::Checked});
    }
    settings->setExcludePaths(excludes);
}

void OptionsDialog::reject() {
    // While OK waits for the elevated copy of the program, closing the window changes nothing.
    if (!accepting)
        QDialog::reject();
}

bool OptionsDialog::setAutoLaunch(bool on, QString* error) {
    const QString program = programFile();
    // Turning autostart on writes an entry for programFile(); turning it off removes the entry
    // whatever program it names.
    return on ? platform::DesktopIntegration::writeAutostartEntry(program, error)
              : platform::DesktopIntegration::removeAutostartEntry(error);
}

bool OptionsDialog::isAutoLaunch() {
    return platform::DesktopIntegration::isAutostartEnabled();
}

bool OptionsDialog::setContextMenu(bool on, QString* error) {
    if (!on)
        return platform::DesktopIntegration::removeFolderVerb(error);
    return platform::DesktopIntegration::writeFolderVerb(
        programFile(), tr("Search with %1...").arg(QStringLiteral("Quillonbeck")), error);
}

bool OptionsDialog::isContextMenu() {
    return platform::DesktopIntegration::hasFolderVerb();
}

QString OptionsDialog::programFile() {
    // This is the same program path that TaskScheduler uses, so the autostart entry, the folder
    // entry and the elevated helper all run one file.
    return TaskScheduler::programFile();
}

QString OptionsDialog::formatCount(qint64 count) {
    QLocale locale;
    // Group separators are forced on, so in an English locale 1234567 shows as "1,234,567" even
    // when the default locale omits them.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(count);
}
