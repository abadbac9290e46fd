#pragma once

#include "engine/search/FileSearchRequest.h"
#include "workspace/pages/FormState.h"
#include "workspace/pages/InstantSearch.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class FileMatches;
class FileSearcher;
class FileSearchResults;
class FileTable;
class FileTextLoader;
class ISearchEngine;
class InstantToolBar;
class QPlainTextEdit;
class QXmlStreamReader;
class QXmlStreamWriter;
class SearchWindow;
class QTextDocument;

namespace Ui {
class TabPage;
}

// One search tab of the main window. The page owns the search it runs (request, results store,
// result table) and the match preview of the selected file (the Matches and File views), and
// keeps its own copy of the shared search form's values (`FormState`).
//
// The search form and the instant search bar exist once per window. The page on show borrows
// them: it receives the form's find button and name changes and the bar's requests (queued), shows
// its state on the form's find button and progress bar, and writes the form's values back into its
// FormState when it is hidden. A page in the background never touches the shared form. A search
// from the bar leaves the form alone: the page keeps that instant search (saved with its tab) and
// puts it back into the bar when it comes to the front; a search from the form, or clearing the
// page, lets it go.
//
// States: Idle (nothing running), Searching (the engine fills the results; the table is refreshed
// every `refreshInterval` ms), Finished (set by the main window when the engine reports the
// page's request id). The main window also routes the end of a preview by `matchesRequestId`.
//
// The status text says how a search ended: the objects found in the filter bar's category (it
// follows a change of category and the rows a deletion removed), and the time until the page had
// shown them; a cancel says so with the rows found until then; a refused query says why. The title
// names the search the page shows: it is set when a search starts (SearchTitle), by a folder the
// page was opened on, and by the saved tabs; typing in the fields does not change it. Without the
// index, a search that names no folder walks the user's home folder, and the status says so.
//
// The File view shows the converted text of the previewed file with its blocks numbered exactly as
// the engine numbered the lines; it loads at most the first `FileTextLoader::kMaximumBytes` off
// the GUI thread, with a notice line after a cut.
//
// GUI thread only. The engine is told to stop a search or preview before the page frees what the
// engine works on.
class TabPage : public QWidget {
    Q_OBJECT
public:
    enum State { Idle = 1, Searching = 2, Finished = 3 };
    static constexpr int DefaultRefreshInterval = 2000; // ms between table refreshes while searching
    static constexpr int DefaultDoneInterval = 500;     // ms the find button reads "Done"
    // Milliseconds since some fixed point; the search duration is measured with it.
    using Clock = std::function<qint64()>;

    // The page over the main window's engine front.
    TabPage(QWidget* parent, SearchWindow* form, InstantToolBar* bar, std::shared_ptr<FileSearcher> engine,
            int tabId);
    // The page over any engine (tests use a stand-in).
    TabPage(QWidget* parent, SearchWindow* form, InstantToolBar* bar, std::shared_ptr<ISearchEngine> engine,
            int tabId);
    ~TabPage() override;

    // Starts a search from the form, replacing a running one. Nothing starts (and a running search
    // goes on) when the form refuses its values.
    void startSearch();
    // Stops the running search; the request (its id) and the rows found so far stay.
    void cancelSearch();
    // Enters a state; the main window sets Finished when the engine reports `requestId()`.
    void setState(int state);
    int state() const { return m_state; }
    // Cancels, empties the shared form and the views.
    void clear();

    // -1 when there is none.
    FileSearchRequest::Id requestId() const;
    FileSearchRequest::Id matchesRequestId() const;
    QString statusText() const { return m_statusText; }
    QString title() const { return m_title; }
    int tabId() const { return m_tabId; }
    // Sets the shared form's folder (a new tab for a folder); a page that has not searched yet is
    // titled by the folder.
    void setPath(const QString& path);

    bool isEmpty() const;
    bool hasSelection() const;
    bool isFilterBarVisible() const;
    void setFilterBarVisible(bool visible);

    // Edit commands on the selected rows (copy acts on a text view that has the focus).
    void copy();
    void copyNames();
    void copyFullNames();
    void copyPaths();
    void cut();
    void deleteFiles();
    void selectAll();
    // Starts editing the name of the current row, as F2 in the table does.
    void rename();
    // Gives the result table the keyboard focus.
    void focusResults();

    // Writes the page's rows (in the filter bar's category, in the table's order) as CSV, on a
    // thread of its own with a progress dialog and Cancel. A file of that name is replaced only
    // once the new one is complete. False, with the reason in `error`, when it cannot be written;
    // false with an empty `error` when the user cancelled.
    bool exportResults(const QString& fileName, QString* error = nullptr);

    // The page's "tab" element of the saved tabs (the form's values; the results are not saved).
    void saveState(QXmlStreamWriter& writer);
    // Reads a "tab" element; the reader stands on its start element.
    void loadState(QXmlStreamReader& reader);
    const FormState& formState() const { return m_formState; }
    // The instant search the page ran last, unless a search from the form came after it.
    const std::optional<InstantSearch>& instantSearch() const { return m_instantSearch; }

    // The match preview pane below the table: shown, or collapsed.
    void showMatchesPane(bool shown);
    bool isMatchesPaneShown() const;

    // Tests: timer intervals in ms, and the clock that measures the search duration.
    void setTimerIntervals(int refreshInterval, int doneInterval);
    void setClock(Clock clock);
    FileTable* fileTable() const { return m_table.get(); }

public slots:
    // A ready request of the instant search bar; replaces a running search. The page keeps it.
    void startInstantSearch(std::shared_ptr<FileSearchRequest> request);
    // The form's find button: cancels a running search, else starts one.
    void onFindClicked();
    void setTitle(const QString& text);
    // The engine filled the preview record: shows the matching lines and the file.
    void onFindMatchesFinished();
    // The current result row changed: starts the preview of that file (content searches only).
    void onFileSelected(const QString& path);

signals:
    void statusTextChanged(int tabId);
    void tabTextChanged(int tabId, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onRefreshTimer();
    void onDoneTimer();
    void onMatchesContextMenu(const QPoint& pos);
    void onFileTextContextMenu(const QPoint& pos);

private:
    void init();
    void makeConnections();
    void run(std::shared_ptr<FileSearchRequest> request);
    void stopRunning();
    void updateState();
    void setStatusText(const QString& text);
    void clearViews();
    void selectFirstRowForPreview();
    void showFile();
    void onFileTextLoaded(QTextDocument* document, int lineCount);
    bool jumpToMatch(int block);
    void applyWordWrap();
    // The status of an ended search (finished, cancelled or refused), with the current row count.
    QString endStatus() const;
    void onRowsChanged();
    // The Tab key goes from the filter bar's boxes to the table and on to the two text views.
    void updateTabOrder();
    // Shows the view's own context menu with a checkable entry for a boolean setting first; true
    // when the user picked it (the setting is then switched and stored).
    bool toggleFromContextMenu(QPlainTextEdit* view, const QPoint& pos, const QString& text, int setting);
    QStringList selectedFiles() const;
    void copyPathParts(const std::function<QString(const QString&)>& part);
    // The form takes the page's values, and the instant bar the page's instant search.
    void showSharedInputs();
    void connectShared();
    void disconnectShared();

    std::unique_ptr<Ui::TabPage> ui;
    const int m_tabId;
    std::shared_ptr<FileSearchRequest> m_request;
    std::unique_ptr<FileSearchResults> m_results;
    std::unique_ptr<FileSearchRequest> m_matchesRequest;
    std::unique_ptr<FileMatches> m_matches;
    SearchWindow* m_form;
    InstantToolBar* m_bar;
    std::shared_ptr<ISearchEngine> m_engine;
    Clock m_clock;
    qint64 m_searchStart = 0;
    int m_searchSeconds = 0;
    QString m_statusText;
    QTimer m_refreshTimer;
    QTimer m_doneTimer;
    int m_state = Idle;
    QString m_title;
    FormState m_formState;
    std::optional<InstantSearch> m_instantSearch;
    std::unique_ptr<FileTable> m_table;
    bool m_onShow = false;
    bool m_paneOpened = false;                          // the preview pane was opened for this search
    QPair<int, int> m_progress{0, 0};                   // (total, processed) of the last refresh
    QList<QMetaObject::Connection> m_sharedConnections; // to the form and the bar while on show
    FileTextLoader* m_loader;                           // child of the page
    int m_fileLinesShown = 0; // lines of the file in the File view; -1 while they are read
    int m_pendingJump = -1;   // a Matches view block whose jump waits for the File view
    enum class Outcome { None, Finished, Cancelled };
    Outcome m_outcome = Outcome::None; // how the last search ended; None while one runs
    bool m_searchedHome = false;       // the last search walked the home folder for want of the index
};
