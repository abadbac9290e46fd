#pragma once

#include "engine/search/FileSearchRequest.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

class ContentSearcher;
struct ContentOutcome;
class ContentSearchWorker;
class DirFileSearcher;
class FileSearchResults;
class FileSearcherWorker;
class Helper64;
class NTFSFileSearcher;
class QThreadPool;

// One running search of one request into one page's results store, on its own "FIND" thread.
// The thread runs both phases in order: the name phase (the index, then a walk of the include
// folders on drives the index did not search: not indexed, failed to build, or still being read)
// and, for a request with a content, date or size condition,
// the filter phase, which checks every name hit as a task on the process-wide thread pool and
// appends those that pass. Each phase has its own error handling: a failed name phase still lets
// the filter phase check what was found. At the end `finished` is emitted from the "FIND" thread
// unless the request was cancelled; the receiver must connect with a queued connection and must
// still tell a late `finished` of a search it cancelled meanwhile by the id.
//
// The filter phase hands its candidates to at most `maxPendingTasks` tasks of the search's own
// thread pool at a time (as many threads as the process-wide pool has); each task checks the next
// candidates in turn, a few dozen, and then queues its successor at the back of the queue, so the
// pool holds a bounded number of tasks however many candidates there are. A pool per search: a
// search whose files are slow or whose converters hang holds its own threads only, and a search
// in another tab still gets threads of its own (the system shares the processors between them).
// A check never waits without bound: conversions are bounded in time and give way to a cancel
// within moments (ContentSearcher). A cancel takes the tasks not started yet back from the pool;
// a running task stops before its next candidate.
//
// The object lives on the GUI thread, which creates, starts, queries, cancels and deletes it. The
// request and the results are the page's and must outlive the search (or its `cancel`).
class FileSearch : public QObject {
    Q_OBJECT
public:
    // `ntfsSearcher` is null when the engine runs without the index; `helper` may be null.
    FileSearch(NTFSFileSearcher* ntfsSearcher, const DirFileSearcher* dirSearcher,
               ContentSearcher* contentSearcher, Helper64* helper, FileSearchRequest* request,
               FileSearchResults* results);
    // Waits for the "FIND" thread and for this search's tasks.
    ~FileSearch() override;

    // Starts the "FIND" thread; a search is started at most once.
    void start();
    // Candidates examined so far and the number of candidates; both 0 for a name-only request.
    void progress(int* processed, int* total) const;
    // Sets the request's cancel flag and returns once the thread and this search's tasks have
    // ended; nothing of the search reads the request or the results afterwards. No `finished`
    // is emitted after a cancel that came before the end of the run.
    void cancel();
    // Sets the cancel flag (and takes back the checks not started) only, so that several runs
    // can be told to stop before any is waited for.
    void requestCancel() { stopTasks(); }

    FileSearchRequest::Id requestId() const { return id; }
    bool isStarted() const;
    // The "FIND" thread runs (either phase, or the wait for this search's checks).
    bool isRunning() const;

    // The bound on the tasks of one search that are queued or running at once.
    static int maxPendingTasks();
    // What the index leaves out of its answers: the mount points of the drives it serves and its
    // exclude entries (Options > Exclude paths; a name without "/" anywhere below a drive's root,
    // a path on its own drive).
    struct IndexScope {
        QSet<QString> drives;
        QStringList excludes;
    };

    // Why the request cannot be searched: a name query that holds "/" (outside a regular
    // expression), a name or content query the engine cannot evaluate (an invalid regular
    // expression or boolean query among them), a content query in double quotes that reads as a
    // phrase (the quotes are searched for, and the words one by one), an include folder that is
    // relative, missing, no folder, or left out by an exclude entry of the request or of `index`
    // on a drive the index serves. Empty when it can. A refused search finishes at once with no
    // results and the reason in the request's `error`, logged as a warning. Reads the file system
    // (the include folders), so it runs on the search's thread.
    static QString refusal(const FileSearchRequest& request, const IndexScope& index = IndexScope());
    // The same reason as a function that makes its text at each call, in the language then in
    // force (from what was found when it was made: it reads nothing); null when the request can be
    // searched. A refused search keeps it in the request's `errorText`.
    using Reason = std::function<QString()>;
    static Reason refusalReason(const FileSearchRequest& request, const IndexScope& index = IndexScope());

signals:
    void finished(FileSearchRequest::Id requestId);

private:
    static Reason folderRefusal(const FileSearchRequest& request, const IndexScope& index);
    void run();
    void namePhase(FileSearchResults& target);
    void filterPhase();
    void queueTask();
    // Hands the candidates whose conversion costs most (a program run per file) to the tasks
    // ahead of the others, so that the slowest checks do not come last.
    void findCostlyCandidates();
    // The next candidate to check, claimed for the caller: its row and path; -1 when none is left.
    int takeCandidate(QString* path);
    // A task's run of checks.
    void runChecks();
    void checkCandidate(const QString& path, bool isDir);
    bool checkFile(const QString& path, bool isDir, int* count, ContentOutcome* outcome);
    // Counts what became of a candidate's content check; names the first incomplete ones in the
    // log, with what was `said` (the converters' lines) while the file was checked.
    void noteOutcome(const QString& path, const ContentOutcome& outcome, const QStringList& said);
    // Logs the counts and hands the incomplete files' count to the request.
    void reportOutcomes();
    void waitForTasks();
    void taskEnded();
    // Sets the cancel flag and takes the checks still queued back from the pool.
    void stopTasks();

    Helper64* helper;
    std::unique_ptr<FileSearcherWorker> worker;
    std::unique_ptr<FileSearchResults> candidates;
    std::atomic<int> processed{0};
    // Candidates a task checks before it makes way for the tasks queued behind it.
    static constexpr int kChecksPerTask = 32;
    int candidateCount = 0;      // set before the first task is queued
    int candidateDirs = 0;       // likewise
    std::atomic<int> nextRow{0}; // the next candidate to check in row order
    // Per candidate: taken by a task, in row order or ahead of it as a costly one.
    std::unique_ptr<std::atomic<bool>[]> claimed;
    struct CostlyRow {
        int row;
        QString path;
    };
    std::mutex costlyMutex;
    std::vector<CostlyRow> costlyRows;      // guarded by costlyMutex; found by the "FIND" thread
    std::size_t costlyTaken = 0;            // guarded by costlyMutex
    std::atomic<bool> costlyWaiting{false}; // costly rows may wait in costlyRows
    // What the content checks met, counted rather than logged file by file (a search over a
    // system folder meets thousands of binary files).
    std::atomic<int> skippedBinary{0};
    std::atomic<int> notRegular{0};
    std::atomic<int> incomplete{0}; // files whose text could not be searched whole
    // Incomplete files the log names one by one; the rest are only counted.
    static constexpr int kNamedIncompleteFiles = 100;
    NTFSFileSearcher* ntfsSearcher;
    const DirFileSearcher* dirSearcher;
    ContentSearcher* contentSearcher;
    FileSearchRequest* request;
    FileSearchResults* results;
    const FileSearchRequest::Id id;
    std::mutex appendMutex; // keeps one task's append to `results` whole
    std::mutex taskMutex;
    std::condition_variable taskEndedCondition;
    int pendingTasks = 0; // guarded by taskMutex
    // This search's checks on the pool that have not started: owned by the pool until one starts
    // (it then leaves the set) or is taken back.
    std::set<ContentSearchWorker*> queuedTasks; // guarded by taskMutex
    // The search's own threads: a search whose files are slow to convert holds only these, never
    // the threads of a search in another tab.
    std::unique_ptr<QThreadPool> pool;
};
