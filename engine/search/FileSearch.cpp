#include "engine/search/FileSearch.h"

#include "engine/common/FileSearchCancelException.h"
#include "engine/common/FileUtils.h"
#include "engine/common/Logger.h"
#include "engine/content/ContentOutcome.h"
#include "engine/content/ContentSearcher.h"
#include "engine/content/Helper64.h"
#include "engine/index/NTFSFileSearcher.h"
#include "engine/query/ExpressionLexer.h"
#include "engine/query/ExpressionMatcher.h"
#include "engine/search/ContentSearchWorker.h"
#include "engine/search/DirFileSearcher.h"
#include "engine/search/DirWalker.h"
#include "engine/search/FileSearchResults.h"
#include "engine/search/FileSearcherWorker.h"
#include "platform/Volume.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThreadPool>
#include <algorithm>
#include <map>
#include <set>

namespace {

const char* const kModule = "FileSearch";

// The first double-quoted phrase of a query in list syntax, as that syntax would have to be
// written for it (its blanks escaped: "\"annual report\"" gives "annual\ report"); empty when the
// query has none. The list syntax cuts at blanks and keeps every quote mark, so such a query looks
// for the words one by one, each with its quote mark.
QString quotedPhrase(const QString& text) {
    TokenList tokens;
    QStringList terms;
    if (!ExpressionLexer().tokenize(text, /*booleanSyntax=*/0, tokens, terms))
        return QString();
    const QLatin1Char quote('"');
    for (int first = 0; first < terms.size(); ++first) {
        const QString& opening = terms.at(first);
        if (!opening.startsWith(quote) || (opening.size() > 1 && opening.endsWith(quote)))
            continue;
        for (int last = first + 1; last < terms.size() && !terms.at(last).startsWith(quote); ++last) {
            if (!terms.at(last).endsWith(quote))
                continue;
            QStringList words = terms.mid(first, last - first + 1);
            words.first().remove(0, 1);
            words.last().chop(1);
            for (QString& word : words) {
                word.replace(QLatin1String("\\"), QLatin1String("\\\\"));
                word.replace(QLatin1String(";"), QLatin1String("\\;"));
            }
            words.removeAll(QString());
            return words.join(QLatin1String("\\ "));
        }
    }
    return QString();
}

// The exclude entry of the index that leaves out `folder` (clean, absolute) for the request, when
// the index serves the folder's drive; empty when none does. A name is left out wherever it is a
// folder below a drive's root; a path with what it holds on its own drive, so an include folder
// below it is left out only when the request takes in subfolders.
QString indexExclusion(const QString& folder, bool includeSubfolders, const FileSearch::IndexScope& index) {
    if (index.excludes.isEmpty())
        return QString();
    const QString drive = platform::mountPointOf(folder);
    if (!index.drives.contains(drive))
        return QString();
    const QString belowRoot = drive == QLatin1String("/") ? folder : folder.mid(drive.size());
    for (const QString& entry : index.excludes) {
        const DirWalker excludes(QStringList(), QStringList{entry}, false);
        if (!entry.contains(QLatin1Char('/'))) {
            if (excludes.isExcluded(belowRoot))
                return entry;
            continue;
        }
        const QString path = QDir::cleanPath(entry);
        if (platform::mountPointOf(path) == drive &&
            (folder == path || (includeSubfolders && excludes.isExcluded(folder))))
            return entry;
    }
    return QString();
}

} // namespace

FileSearch::FileSearch(NTFSFileSearcher* ntfsSearcher, const DirFileSearcher* dirSearcher,
                       ContentSearcher* contentSearcher, Helper64* helper, FileSearchRequest* request,
                       FileSearchResults* results)
    : helper(helper), candidates(std::make_unique<FileSearchResults>()), ntfsSearcher(ntfsSearcher),
      dirSearcher(dirSearcher), contentSearcher(contentSearcher), request(request), results(results),
      id(request->id), pool(std::make_unique<QThreadPool>()) {
    // As many threads as the process-wide pool would give all searches together.
    pool->setMaxThreadCount(QThreadPool::globalInstance()->maxThreadCount());
}

FileSearch::~FileSearch() {
    if (worker)
        worker->join();
    waitForTasks();
}

int FileSearch::maxPendingTasks() {
    // Enough to keep every pool thread busy while the "FIND" thread sleeps between refills.
    return std::max(16, 4 * QThreadPool::globalInstance()->maxThreadCount());
}

bool FileSearch::isStarted() const {
    return worker != nullptr;
}

bool FileSearch::isRunning() const {
    return worker && worker->isRunning();
}

void FileSearch::start() {
    if (worker)
        return;
    worker = std::make_unique<FileSearcherWorker>([this] { run(); });
    worker->setObjectName(QStringLiteral("FIND"));
    worker->start(QThread::InheritPriority);
}

void FileSearch::progress(int* processedCount, int* total) const {
    if (processedCount)
        *processedCount = processed.load(std::memory_order_relaxed);
    if (total)
        *total = candidates->count();
}

void FileSearch::stopTasks() {
    std::lock_guard<std::mutex> lock(taskMutex);
    // Under the lock that the queueing takes too: no check is queued after this.
    request->canceled = true;
    for (ContentSearchWorker* task : queuedTasks) {
        if (pool->tryTake(task)) {
            delete task;
            --pendingTasks;
        }
    }
    queuedTasks.clear();
    taskEndedCondition.notify_all();
}

void FileSearch::cancel() {
    stopTasks();
    if (worker) {
        // The thread stops queueing checks and waits for those of this search, which end at once
        // or through the content searcher's cancel exception.
        worker->join();
        worker.reset();
    }
    waitForTasks();
}

QString FileSearch::refusal(const FileSearchRequest& request, const IndexScope& index) {
    const Reason reason = refusalReason(request, index);
    return reason ? reason() : QString();
}

namespace {

// A reason of this unit, translated at each call: `source` (marked where it is written) with its
// arguments, given at once so that neither is read for place markers.
FileSearch::Reason reasonOf(const char* source) {
    return [source] { return FileSearch::tr(source); };
}
FileSearch::Reason reasonOf(const char* source, const QString& a) {
    return [source, a] { return FileSearch::tr(source).arg(a); };
}
FileSearch::Reason reasonOf(const char* source, const QString& a, const QString& b) {
    return [source, a, b] { return FileSearch::tr(source).arg(a, b); };
}

} // namespace

FileSearch::Reason FileSearch::refusalReason(const FileSearchRequest& request, const IndexScope& index) {
    // A name never holds "/": a query that asks for one is a path, which no name can match.
    if (request.nameFormat != 2 && request.includeName.contains(QLatin1Char('/')))
        return reasonOf(
            QT_TR_NOOP("File name: A name cannot hold \"/\"; give the folder in \"In directory\""));
    // The matcher's own reason is made again with the text, in the language then in force.
    const auto matcherReason = [](const char* source, const QString& text,
                                  const MatchOptions& options) -> Reason {
        if (ExpressionMatcher(text, options).error().isEmpty())
            return nullptr;
        return [source, text, options] { return tr(source).arg(ExpressionMatcher(text, options).error()); };
    };
    if (Reason name = matcherReason(QT_TR_NOOP("File name: %1"), request.includeName,
                                    request.matchOptions(/*forName=*/true)))
        return name;
    if (!request.includeText.isEmpty()) {
        if (Reason content = matcherReason(QT_TR_NOOP("In contents: %1"), request.includeText,
                                           request.matchOptions(/*forName=*/false)))
            return content;
        const QString phrase = request.matchOptions(/*forName=*/false).booleanSyntax == 0
                                   ? quotedPhrase(request.includeText)
                                   : QString();
        if (!phrase.isEmpty())
            return reasonOf(
                QT_TR_NOOP(
                    "In contents: Double quotes do not make a phrase; write its blanks as \"\\ \": %1"),
                phrase);
    }
    return folderRefusal(request, index);
}

FileSearch::Reason FileSearch::folderRefusal(const FileSearchRequest& request, const IndexScope& index) {
    for (const QString& given : request.includePath) {
        if (given.isEmpty())
            continue;
        if (!given.startsWith(QLatin1Char('/')))
            return reasonOf(
                QT_TR_NOOP("In directory: \"%1\" is not a full path; a folder's path starts with \"/\""),
                given);
        const QString folder = QDir::cleanPath(given);
        // Asked of the volume layer, which also answers for the volumes tests script.
        bool isFolder = false;
        if (platform::fileId(folder, &isFolder) == 0) {
            const DWORD error = platform::lastError();
            if (error != ERROR_FILE_NOT_FOUND)
                return [given, error] {
                    return tr("In directory: The folder \"%1\" cannot be examined: %2")
                        .arg(given, platform::errorMessage(error));
                };
            // An unpaired double quote in the folder line joins the folders after it into one.
            const bool quoting = given.contains(QLatin1Char('"')) || given.contains(QLatin1Char(';'));
            return reasonOf(quoting
                                ? QT_TR_NOOP("In directory: The folder \"%1\" does not exist (a double quote "
                                             "without its pair joins the folders after it into one)")
                                : QT_TR_NOOP("In directory: The folder \"%1\" does not exist"),
                            given);
        }
        if (!isFolder)
            return reasonOf(QT_TR_NOOP("In directory: \"%1\" is not a folder"), given);
        for (const QString& exclude : request.excludePath) {
            if (DirWalker(QStringList(), QStringList{exclude}, false).isExcluded(folder))
                return reasonOf(
                    QT_TR_NOOP("In directory: The folder \"%1\" is left out by the exclusion \"!%2\""), given,
                    exclude);
        }
        const QString entry = indexExclusion(folder, request.includeSubfolders, index);
        if (!entry.isEmpty())
            return reasonOf(
                QT_TR_NOOP("In directory: The folder \"%1\" is left out by the exclude path \"%2\" of "
                           "the options"),
                given, entry);
    }
    return nullptr;
}

void FileSearch::run() {
    // A query that cannot be evaluated would match nothing without a word: the search is refused
    // and says why.
    IndexScope index; // only the include folders are checked against it
    if (ntfsSearcher && !request->includePath.isEmpty()) {
        std::map<QString, int> counts;
        ntfsSearcher->objectCounts(counts);
        for (const auto& drive : counts)
            index.drives.insert(drive.first);
        index.excludes = ntfsSearcher->indexingSettings().excludePaths;
    }
    if (const Reason reason = refusalReason(*request, index)) {
        const QString error = reason();
        request->error = error;
        request->errorText = reason;
        Logger::instance()->log(LOG_WARNING, kModule,
                                QStringLiteral("Search refused: %1 (id = %2)").arg(error).arg(id));
        if (!request->canceled.load())
            emit finished(id);
        return;
    }
    const bool nameOnly = request->isNameOnly();
    FileSearchResults& target = nameOnly ? *results : *candidates;
    FileSearcherWorker::runGuarded([&] { namePhase(target); }, "FileSearcherWorker");
    if (!nameOnly && !request->canceled.load()) {
        FileSearcherWorker::runGuarded([this] { filterPhase(); }, "FileSearcherWorker");
        // Also after an error while queueing: the queued checks use this object.
        waitForTasks();
    }
    reportOutcomes();
    Logger::instance()->log(
        LOG_INFO, kModule,
        QStringLiteral("File search finished: id = %1, %2 objects found").arg(id).arg(results->count()));
    if (!request->canceled.load())
        emit finished(id);
}

void FileSearch::reportOutcomes() {
    const int binary = skippedBinary.load();
    const int special = notRegular.load();
    if (binary > 0 || special > 0)
        Logger::instance()->log(
            LOG_INFO, kModule,
            QStringLiteral("File search %1: %2 binary files skipped, %3 special or vanished "
                           "files passed over")
                .arg(id)
                .arg(binary)
                .arg(special));
    const int shortfalls = incomplete.load();
    request->incompleteFiles.store(shortfalls);
    if (shortfalls > 0)
        Logger::instance()->log(
            LOG_WARNING, kModule,
            QStringLiteral("File search %1: %2 files could not be searched completely%3")
                .arg(id)
                .arg(shortfalls)
                .arg(shortfalls > kNamedIncompleteFiles
                         ? QStringLiteral(" (the first %1 are named above)").arg(kNamedIncompleteFiles)
                         : QString()));
}

void FileSearch::namePhase(FileSearchResults& target) {
    Logger::instance()->log(LOG_INFO, kModule,
                            QStringLiteral("File search started: %1").arg(request->toString()));
    // Only the drives the index actually searched are served by it; the folders of every other
    // drive (not indexed, failed to build, being read) are walked.
    QSet<QString> servedDrives;
    if (ntfsSearcher)
        ntfsSearcher->search(request, &target, &servedDrives);
    dirSearcher->search(*request, target, servedDrives);
}

void FileSearch::filterPhase() {
    if (helper)
        helper->restartIfHanged();
    processed = 0;
    candidateCount = candidates->count();
    candidateDirs = candidates->counts().dirs; // filter 0: the folders come first
    nextRow = 0;
    claimed.reset(new std::atomic<bool>[std::size_t(candidateCount)]);
    for (int row = 0; row < candidateCount; ++row)
        claimed[row].store(false, std::memory_order_relaxed);
    try {
        if (request->canceled.load())
            throw FileSearchCancelException(QStringLiteral("Request %1 canceled").arg(id), kModule, 143);
        const int tasks = std::min(candidateCount, maxPendingTasks());
        for (int i = 0; i < tasks; ++i)
            queueTask();
    } catch (const FileSearchCancelException& e) {
        Logger::instance()->log(LOG_INFO, kModule, e.what());
    }
    if (!request->includeText.isEmpty())
        findCostlyCandidates();
}

void FileSearch::findCostlyCandidates() {
    // From the end: the tasks take the rows from the front, so a costly file near the end is the
    // one that would otherwise start last and hold the search up.
    for (int row = candidateCount - 1; row >= candidateDirs; --row) {
        if (request->canceled.load(std::memory_order_relaxed) ||
            nextRow.load(std::memory_order_relaxed) > row)
            break;
        QString path = candidates->fullPath(row);
        if (!contentSearcher->isCostly(path))
            continue;
        std::lock_guard<std::mutex> lock(costlyMutex);
        costlyRows.push_back({row, std::move(path)});
        costlyWaiting.store(true, std::memory_order_release);
    }
}

int FileSearch::takeCandidate(QString* path) {
    // A costly file while its converters have room; when they have none, the task checks other
    // files meanwhile rather than waiting.
    if (costlyWaiting.load(std::memory_order_acquire) && contentSearcher->hasConversionRoom()) {
        std::lock_guard<std::mutex> lock(costlyMutex);
        while (costlyTaken < costlyRows.size()) {
            CostlyRow& costly = costlyRows[costlyTaken++];
            if (!claimed[costly.row].exchange(true)) {
                *path = std::move(costly.path);
                return costly.row;
            }
        }
        costlyWaiting.store(false, std::memory_order_relaxed);
    }
    for (;;) {
        const int row = nextRow.fetch_add(1);
        if (row >= candidateCount)
            return -1;
        if (!claimed[row].exchange(true)) {
            *path = candidates->fullPath(row);
            return row;
        }
    }
}

void FileSearch::queueTask() {
    std::lock_guard<std::mutex> lock(taskMutex);
    // Under the lock that a cancel takes too: no task is queued after it.
    if (request->canceled.load())
        return;
    ++pendingTasks;
    auto* task = new ContentSearchWorker;
    task->setJob([this, task] {
        {
            std::lock_guard<std::mutex> started(taskMutex);
            queuedTasks.erase(task);
        }
        runChecks();
    });
    queuedTasks.insert(task);
    pool->start(task, 0);
}

void FileSearch::runChecks() {
    // Ends the task's use of this object on every way out; the search may be destroyed as soon
    // as the last task has ended.
    struct TaskEnd {
        FileSearch* search;
        ~TaskEnd() { search->taskEnded(); }
    } end{this};
    for (int checks = 0; checks < kChecksPerTask; ++checks) {
        if (request->canceled.load(std::memory_order_relaxed))
            return;
        QString path;
        const int row = takeCandidate(&path);
        if (row < 0)
            return;
        const bool isDir = row < candidateDirs;
        FileSearcherWorker::runGuarded([&] { checkCandidate(path, isDir); }, kModule);
        processed.fetch_add(1, std::memory_order_relaxed);
    }
    // Rows are left: a successor goes to the back of the pool's queue, so the queue stays short.
    if (nextRow.load() < candidateCount)
        queueTask();
}

void FileSearch::checkCandidate(const QString& path, bool isDir) {
    int count = 0;
    ContentOutcome outcome;
    // What the converters say about the file is kept, and said with the file's name when the
    // search names it: a search over any number of damaged files writes a bounded number of
    // lines. A conversion given up that still runs says nothing more once the check has ended.
    const auto said = std::make_shared<Logger::Capture>();
    bool passed = false;
    {
        const Logger::CaptureScope capture(said);
        passed = checkFile(path, isDir, request->countMatches ? &count : nullptr, &outcome);
    }
    said->close();
    noteOutcome(path, outcome, said->lines());
    if (!passed)
        return;
    const QString name = FileUtils::fileName(path);
    QString folder = FileUtils::directoryName(path);
    if (folder.isEmpty())
        folder = QStringLiteral("/"); // an entry directly under the root
    std::lock_guard<std::mutex> lock(appendMutex);
    if (isDir)
        results->addDir(name, folder);
    else
        results->addFile(name, folder, count);
}

void FileSearch::noteOutcome(const QString& path, const ContentOutcome& outcome, const QStringList& said) {
    if (outcome.skippedBinary)
        skippedBinary.fetch_add(1, std::memory_order_relaxed);
    if (outcome.notRegular)
        notRegular.fetch_add(1, std::memory_order_relaxed);
    if (outcome.shortfall.isEmpty())
        return;
    // The log names them with what their converters said, up to a bound: a folder of damaged
    // documents must not flood it. The rest are only counted.
    if (incomplete.fetch_add(1, std::memory_order_relaxed) >= kNamedIncompleteFiles)
        return;
    QString line = QStringLiteral("Could not search %1 completely: %2").arg(path, outcome.shortfall);
    if (!said.isEmpty())
        line += QStringLiteral(" [%1]").arg(said.join(QStringLiteral("; ")));
    Logger::instance()->log(LOG_WARNING, kModule, line);
}

bool FileSearch::checkFile(const QString& path, bool isDir, int* count, ContentOutcome* outcome) {
    if (!request->includeText.isEmpty()) {
        if (isDir || !contentSearcher->find(*request, path, count, outcome))
            return false;
    }
    const bool dates = request->minDate.isValid() || request->maxDate.isValid();
    const bool sizes = request->minSize != -1 || request->maxSize != -1;
    if (!dates && !sizes)
        return true;
    const QFileInfo info(path);
    if (dates) {
        const QDateTime modified = info.lastModified();
        if (request->minDate.isValid() && modified < request->minDate.startOfDay())
            return false;
        if (request->maxDate.isValid() && modified >= request->maxDate.addDays(1).startOfDay())
            return false;
    }
    if (request->minSize != -1 && (isDir || info.size() < request->minSize))
        return false;
    if (request->maxSize != -1 && (isDir || info.size() > request->maxSize))
        return false;
    return true;
}

void FileSearch::waitForTasks() {
    std::unique_lock<std::mutex> lock(taskMutex);
    taskEndedCondition.wait(lock, [this] { return pendingTasks == 0; });
}

void FileSearch::taskEnded() {
    // Notified under the lock: the waiter cannot wake, and free this object, before the task is
    // done with the condition.
    std::lock_guard<std::mutex> lock(taskMutex);
    --pendingTasks;
    taskEndedCondition.notify_all();
}
