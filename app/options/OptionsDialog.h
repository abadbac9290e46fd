#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class FileSearcher;
class OptionsPageFilters;

namespace Ui {
class OptionsDialog;
class OptionsGeneral;
class OptionsIndexing;
class OptionsSearch;
} // namespace Ui

// The options dialog: start at log-in, running in the background, the folder verb, the rule that
// skips the password prompt, saving all tabs and clearing the search histories (General); the
// database folder, automatic indexing of new drives, the drives to index, the exclude entries and
// a rebuild (Indexing, only in an elevated process with an index); the content-search switches
// (Search); the text handlers per extension (File handlers).
//
// The main window creates it with the engine front and a page (0 General, 1 Indexing, 2 Search,
// 3 File handlers), runs it with exec() and, after OK, reads the stored settings back. Everything
// is loaded in the constructor and written in `onAccept`, except "Clear search history",
// "Rebuild" and the folder remembered by "Browse...", which act at once. What cannot be done is
// told to the user: an unusable database path keeps the dialog open; a desktop entry or rule
// that is not in the wanted state after OK is named in one message. The dialog never waits on a
// running index job: drive counts are asked for only while none runs, and again when it ends.
//
// User and machine are reached through OptionsEnvironment, which tests replace.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    enum Page { GeneralPage = 0, IndexingPage = 1, SearchPage = 2, FileHandlersPage = 3 };

    OptionsDialog(QWidget* parent, FileSearcher* searcher, int page);
    ~OptionsDialog() override;

    // The start at log-in (an autostart entry); true when the entry is in the wanted state after.
    static bool setAutoLaunch(bool on, QString* error = nullptr);
    static bool isAutoLaunch();
    // The verb "Search with Quillonbeck..." on folders (needs root); true when in the wanted
    // state after. Called by the maintenance switches in an elevated copy of the program.
    static bool setContextMenu(bool on, QString* error = nullptr);
    static bool isContextMenu();
    // The program file the entries start.
    static QString programFile();

    // Indexed object count with its digits grouped as the current locale groups them
    // ("1,234,567" in English, "1.234.567" in German), even where the locale would leave them
    // ungrouped.
    static QString formatCount(qint64 count);

    void reject() override;

private slots:
    void onListItemChanged(int index);
    void onAccept();
    void onClearHistory();
    void onBrowseDBPath();
    // Ticking the skip-prompt option asks first, saying what it grants; No unticks it.
    void onSkipUACClicked(bool checked);

private:
    void createPages();
    void loadGeneralPage();
    void loadIndexingPage();
    void loadSearchPage();
    void onAddExcludePath();
    void onRemoveExcludePath();
    void onRebuild();
    void refreshDriveStates();
    void markDrivesUpdating();
    bool checkDatabasePath();
    void applyFolderVerb(QStringList& failures);
    void applySkipUAC(QStringList& failures);
    void applyIndexing(QStringList& failures);
    QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons);

    FileSearcher* searcher;
    Ui::OptionsDialog* ui;
    Ui::OptionsGeneral* uiGeneral;
    Ui::OptionsIndexing* uiIndexing;
    Ui::OptionsSearch* uiSearch;
    OptionsPageFilters* filtersPage = nullptr;
    QWidget* indexingPage = nullptr;
    bool isAdmin;
    bool contextMenuWasOn = false;
    bool skipUACOffered = false;
    bool indexingLoaded = false;
    bool accepting = false;
};
