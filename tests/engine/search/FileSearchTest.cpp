#include "engine/search/FileSearch.h"

#include "SearchTestUtils.h"
#include "engine/common/Logger.h"
#include "engine/content/BoundedConversion.h"
#include "engine/content/ContentSearcher.h"
#include "engine/query/IncludeExcludeList.h"
#include "engine/search/ContentSearchWorker.h"
#include "engine/search/DirFileSearcher.h"
#include "platform/Volume.h"
#include "tests/engine/content/ContentFixtures.h"
#include "tests/helpers/ChildCase.h"
#include "tests/helpers/Rescue.h"

#include <QStandardPaths>
#include <QThreadPool>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>

namespace {

// One search run over a temporary tree, without the index and without the helper program.
class FileSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tree.dir.isValid());
        ASSERT_TRUE(work.isValid());
        registerBlockingFilter(work.filePath("registry"));
        QDir().mkpath(work.filePath("tmp"));
        content = std::make_unique<ContentSearcher>(nullptr, work.filePath("tmp"));
        ContentSearchSettings settings;
        settings.filters = {blockingFilterInfo()};
        content->setSettings(settings);
        // Room for every blocked check of these tests at once, whatever the machine.
        QThreadPool::globalInstance()->setMaxThreadCount(
            std::max(8, QThreadPool::globalInstance()->maxThreadCount()));
    }
    void TearDown() override {
        unregisterBlockingFilter();
        // Conversions given up end once the gate is open.
        EXPECT_TRUE(BoundedConversion::waitForStrays(kPatienceMs));
        QThreadPool::globalInstance()->waitForDone();
        EXPECT_EQ(ContentSearchWorker::liveCount(), 0);
    }

    std::unique_ptr<FileSearch> makeSearch(FileSearchRequest& request, FileSearchResults& results) {
        auto search =
            std::make_unique<FileSearch>(nullptr, &dirSearcher, content.get(), nullptr, &request, &results);
        QObject::connect(
            search.get(), &FileSearch::finished, &context,
            [this](FileSearchRequest::Id id) { finished.push_back(id); }, Qt::QueuedConnection);
        return search;
    }
    int finishedCount(FileSearchRequest::Id id) const {
        return int(std::count(finished.begin(), finished.end(), id));
    }
    bool runToEnd(FileSearch& search) {
        search.start();
        return waitFor([&] { return finishedCount(search.requestId()) > 0; });
    }

    TestTree tree;
    QTemporaryDir work;
    DirFileSearcher dirSearcher;
    std::unique_ptr<ContentSearcher> content;
    QObject context;
    std::vector<FileSearchRequest::Id> finished;
};

TEST_F(FileSearchTest, NameOnlyHitsGoStraightIntoTheResults) {
    tree.write("alpha.txt", "x");
    tree.write("sub/beta.txt", "alpha");
    tree.write("sub/alpha2.txt", "x");
    tree.mkdir("sub/alpha_dir");
    FileSearchRequest request;
    setRequest(request, {tree.root}, "alpha");
    FileSearchResults results;
    auto search = makeSearch(request, results);
    ASSERT_TRUE(runToEnd(*search));
    EXPECT_EQ(tree.rows(results), QStringList({"D sub/alpha_dir", "F alpha.txt", "F sub/alpha2.txt"}));
    int processed = -1, total = -1;
    search->progress(&processed, &total);
    EXPECT_EQ(processed, 0);
    EXPECT_EQ(total, 0);
    drainEvents(50);
    EXPECT_EQ(finishedCount(request.id), 1);
}

TEST_F(FileSearchTest, ContentDateAndSizeConditions) {
    const QDate today = QDate::currentDate();
    tree.write("a/match.txt", "one needle\ntwo needle needle\n");
    tree.write("a/other.txt", "nothing here\n");
    tree.write("a/size100.dat", QByteArray(100, 'x'));
    tree.write("a/size101.dat", QByteArray(101, 'x'));
    tree.write("a/today.log", "needle", QDateTime(today, QTime(10, 0)));
    tree.write("a/yesterday.log", "needle", QDateTime(today.addDays(-1), QTime(23, 59)));
    tree.mkdir("a/folder.d");
    struct Case {
        const char* label;
        QString name;
        QString text;
        QDate minDate, maxDate;
        qint64 minSize, maxSize;
        QStringList expected;
    } cases[] = {
        {"content only; folders never pass",
         "",
         "needle",
         {},
         {},
         -1,
         -1,
         {"F a/match.txt", "F a/today.log", "F a/yesterday.log"}},
        {"whole last day counts, the day before does not",
         ".log",
         "",
         today,
         today,
         -1,
         -1,
         {"F a/today.log"}},
        {"content and date",
         "",
         "needle",
         today.addDays(-1),
         today.addDays(-1),
         -1,
         -1,
         {"F a/yesterday.log"}},
        {"bounds are inclusive; no folder passes a size bound",
         "",
         "",
         {},
         {},
         100,
         100,
         {"F a/size100.dat"}},
        {"content and size", "", "needle", {}, {}, 7, -1, {"F a/match.txt"}},
        {"date bounds apply to folders", "folder", "", today, {}, -1, -1, {"D a/folder.d"}},
        {"nothing after tomorrow", "", "", today.addDays(1), {}, -1, -1, {}},
    };
    for (const Case& c : cases) {
        FileSearchRequest request;
        setRequest(request, {tree.root}, c.name, c.text);
        request.minDate = c.minDate;
        request.maxDate = c.maxDate;
        request.minSize = c.minSize;
        request.maxSize = c.maxSize;
        FileSearchResults results;
        auto search = makeSearch(request, results);
        ASSERT_TRUE(runToEnd(*search)) << c.label;
        EXPECT_EQ(tree.rows(results), c.expected) << c.label;
        int processed = 0, total = 0;
        search->progress(&processed, &total);
        EXPECT_EQ(processed, total) << c.label;
    }
}

TEST_F(FileSearchTest, MatchCountCoversEveryHitOfTheFile) {
    tree.write("m.txt", "needle\nneedle needle\n");
    FileSearchRequest request;
    setRequest(request, {tree.root}, "", "needle");
    request.countMatches = true;
    FileSearchResults results;
    auto search = makeSearch(request, results);
    ASSERT_TRUE(runToEnd(*search));
    int count = 0;
    EXPECT_FALSE(results.fullPath(0, &count).isEmpty());
    EXPECT_EQ(count, 3);
}

// Found by the fault "the filter phase runs in the handler of the thread's end": the checks are
// queued and awaited inside the "FIND" thread's own run, which is still running meanwhile.
TEST_F(FileSearchTest, FilterPhaseRunsInsideTheFindThreadsRun) {
    tree.write("a.blk", "x");
    FileSearchRequest request;
    setRequest(request, {tree.root}, "", "alpha");
    FileSearchResults results;
    auto search = makeSearch(request, results);
    search->start();
    ASSERT_TRUE(waitFor([] { return BlockGate::entered() == 1; }));
    EXPECT_TRUE(search->isRunning());
    EXPECT_EQ(finishedCount(request.id), 0);
    BlockGate::open() = true;
    ASSERT_TRUE(waitFor([&] { return finishedCount(request.id) == 1; }));
    EXPECT_EQ(tree.rows(results), QStringList{"F a.blk"});
}

// Found by the fault "one pool task per candidate, all queued at once".
TEST_F(FileSearchTest, FilterChecksAreQueuedInBoundedBatches) {
    const int bound = FileSearch::maxPendingTasks();
    const int n = bound * 8;
    for (int i = 0; i < n; ++i)
        tree.write(QStringLiteral("f%1.blk").arg(i), "x");
    FileSearchRequest request;
    setRequest(request, {tree.root}, "", "alpha");
    FileSearchResults results;
    auto search = makeSearch(request, results);
    search->start();
    // Every pool thread is held by the gate; the "FIND" thread fills up to the bound and waits.
    ASSERT_TRUE(waitFor([&] { return ContentSearchWorker::liveCount() >= bound; }));
    drainEvents(100);
    EXPECT_EQ(ContentSearchWorker::liveCount(), bound);
    int processed = -1, total = -1;
    search->progress(&processed, &total);
    EXPECT_EQ(total, n);
    EXPECT_EQ(processed, 0);
    BlockGate::open() = true;
    ASSERT_TRUE(waitFor([&] { return finishedCount(request.id) == 1; }));
    EXPECT_EQ(results.count(), n);
}

// More candidates than the search's tasks check in one turn each: the tasks queue successors
// until every candidate is checked, and each is checked once.
TEST_F(FileSearchTest, EveryCandidateIsCheckedOnceAcrossTurns) {
    const int n = FileSearch::maxPendingTasks() * 40 + 7;
    for (int i = 0; i < n; ++i)
        tree.write(QStringLiteral("d%1/f%2.txt").arg(i % 13).arg(i), i % 3 ? "beta\n" : "alpha\n");
    FileSearchRequest request;
    setRequest(request, {tree.root}, "", "alpha");
    request.countMatches = true;
    FileSearchResults results;
    auto search = makeSearch(request, results);
    ASSERT_TRUE(runToEnd(*search));
    EXPECT_EQ(results.count(), (n + 2) / 3);
    QStringList rows = tree.rows(results);
    EXPECT_EQ(rows.removeDuplicates(), 0);
    int processed = -1, total = -1;
    search->progress(&processed, &total);
    EXPECT_EQ(total, n + 13); // the folders are candidates too
    EXPECT_EQ(processed, total);
}

// Found by the fault "the search waits for the whole pool": a search's checks run on a pool of its
// own, and its "FIND" thread waits for those only. Another search whose checks hang, every thread
// of its pool held, neither takes this search's threads nor holds back its end; and the held
// search does not end before its own checks have.
TEST_F(FileSearchTest, FindThreadWaitsForItsOwnPoolTasksOnly) {
    const int threads = QThreadPool::globalInstance()->maxThreadCount(); // each search's pool has as many
    for (int i = 0; i < threads; ++i)
        tree.write(QStringLiteral("held/%1.blk").arg(i), "x");
    tree.write("free/a.txt", "alpha\n");
    tree.write("free/b.txt", "beta\n");
    FileSearchRequest heldRequest, freeRequest;
    setRequest(heldRequest, {tree.path("held")}, "", "alpha");
    setRequest(freeRequest, {tree.path("free")}, "", "alpha");
    FileSearchResults heldResults, freeResults;
    // The held checks hold until the gate opens, not only until their conversions are given up.
    content->setConversionTimeLimit(ContentSearcher::kMaxConversionTimeLimit);
    auto held = makeSearch(heldRequest, heldResults);
    held->start();
    ASSERT_TRUE(waitFor([&] { return BlockGate::entered() == threads; }));

    auto free = makeSearch(freeRequest, freeResults);
    const bool ended = runToEnd(*free);
    EXPECT_TRUE(held->isRunning());
    EXPECT_EQ(finishedCount(heldRequest.id), 0);
    BlockGate::open() = true;
    ASSERT_TRUE(ended) << "the other search's checks held this one";
    EXPECT_EQ(tree.rows(freeResults), QStringList{"F free/a.txt"});
    ASSERT_TRUE(waitFor([&] { return finishedCount(heldRequest.id) == 1; }));
    EXPECT_EQ(heldResults.count(), threads);
}

TEST_F(FileSearchTest, CancelDuringFilterPhaseLeavesOtherSearchesRunning) {
    for (const char* name : {"A/1.blk", "A/2.blk", "B/1.blk", "B/2.blk"})
        tree.write(name, "x");
    FileSearchRequest a, b;
    setRequest(a, {tree.path("A")}, "", "alpha");
    setRequest(b, {tree.path("B")}, "", "alpha");
    BlockGate::watch(tree.path("A"), a);
    BlockGate::watch(tree.path("B"), b);
    FileSearchResults resultsA, resultsB;
    auto searchA = makeSearch(a, resultsA);
    auto searchB = makeSearch(b, resultsB);
    searchA->start();
    searchB->start();
    ASSERT_TRUE(waitFor([] { return BlockGate::entered() == 4; }));

    searchA->cancel();
    EXPECT_FALSE(searchA->isRunning());
    EXPECT_EQ(resultsA.count(), 0);
    EXPECT_TRUE(searchB->isRunning()) << "the other search's checks were stopped too";
    BlockGate::open() = true;
    ASSERT_TRUE(waitFor([&] { return finishedCount(b.id) == 1; }));
    EXPECT_EQ(tree.rows(resultsB), QStringList({"F B/1.blk", "F B/2.blk"}));
    drainEvents(50);
    EXPECT_EQ(finishedCount(a.id), 0);
}

TEST_F(FileSearchTest, CancelDuringNamePhaseEndsWithoutFinished) {
    for (int d = 0; d < 40; ++d)
        for (int f = 0; f < 50; ++f)
            tree.write(QStringLiteral("d%1/f%2.txt").arg(d).arg(f), "alpha\n");
    FileSearchRequest request;
    setRequest(request, {tree.root}, "", "alpha");
    FileSearchResults results;
    auto search = makeSearch(request, results);
    search->start();
    search->cancel();
    EXPECT_FALSE(search->isRunning());
    const int rows = results.count();
    drainEvents(100);
    EXPECT_EQ(finishedCount(request.id), 0);
    EXPECT_EQ(results.count(), rows) << "a check went on after cancel returned";
    EXPECT_LT(rows, 2000);
}

TEST_F(FileSearchTest, CancelBeforeStartAndDestroyWhileRunning) {
    tree.write("a.blk", "x");
    FileSearchRequest idle;
    setRequest(idle, {tree.root}, "", "alpha");
    FileSearchResults idleResults;
    makeSearch(idle, idleResults)->cancel(); // never started: nothing to wait for

    FileSearchRequest request;
    setRequest(request, {tree.root}, "", "alpha");
    BlockGate::watch(tree.root, request);
    FileSearchResults results;
    auto search = makeSearch(request, results);
    search->start();
    ASSERT_TRUE(waitFor([] { return BlockGate::entered() == 1; }));
    search->requestCancel();
    search.reset(); // waits for the thread and the check
    drainEvents(50);
    EXPECT_TRUE(finished.empty());
}

} // namespace

// Found by the faults "a search whose converters hang takes every worker from the others" and
// "Cancel waits for a converter that never returns": the ".blk" handler below ignores the cancel
// (nothing is watched), as a converter stuck in a loop does. Its search holds only threads of its
// own, so another search runs to its end, and its cancel returns, leaving the stuck conversions
// behind and taking its queued checks back.
TEST_F(FileSearchTest, StuckConvertersHoldNeitherOtherSearchesNorTheCancel) {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(2);
    for (int i = 0; i < 4; ++i)
        tree.write(QStringLiteral("stuck/s%1.blk").arg(i), "x");
    tree.write("free/a.txt", "alpha\n");
    tree.write("free/b.txt", "beta\n");
    FileSearchRequest stuck;
    setRequest(stuck, {tree.path("stuck")}, "", "alpha");
    FileSearchResults stuckResults;
    auto stuckSearch = makeSearch(stuck, stuckResults);
    stuckSearch->start();
    ASSERT_TRUE(waitFor([] { return BlockGate::entered() == 2; })) << "both threads held";

    FileSearchRequest other;
    setRequest(other, {tree.path("free")}, "", "alpha");
    FileSearchResults otherResults;
    auto otherSearch = makeSearch(other, otherResults);
    const bool otherEnded = runToEnd(*otherSearch);
    pool->setMaxThreadCount(threads);
    ASSERT_TRUE(otherEnded) << "a search waited for another search's stuck conversions";
    EXPECT_EQ(tree.rows(otherResults), QStringList{"F free/a.txt"});
    EXPECT_TRUE(stuckSearch->isRunning());

    EXPECT_TRUE(returnsWithoutRescue([&] { stuckSearch->cancel(); }, [] { BlockGate::open() = true; }))
        << "the cancel waited for a converter that ignores it";
    EXPECT_EQ(BlockGate::entered(), 2) << "a check of the cancelled search ran";
    EXPECT_EQ(BoundedConversion::strayCount(), 2);
    EXPECT_EQ(stuckResults.count(), 0);
    drainEvents(50);
    EXPECT_EQ(finishedCount(stuck.id), 0);
    BlockGate::open() = true;
    EXPECT_TRUE(BoundedConversion::waitForStrays(kPatienceMs));
}

// A conversion still running at its time limit is given up: the search goes on with the next
// file, ends, and counts the file among those not searched completely.
TEST_F(FileSearchTest, ConversionPastItsTimeLimitIsGivenUpAndCounted) {
    content->setConversionTimeLimit(50);
    tree.write("stuck.blk", "x");
    tree.write("a.txt", "alpha\n");
    FileSearchRequest request;
    setRequest(request, {tree.root}, "", "alpha");
    FileSearchResults results;
    auto search = makeSearch(request, results);
    ASSERT_TRUE(runToEnd(*search));
    EXPECT_EQ(tree.rows(results), QStringList{"F a.txt"});
    EXPECT_EQ(request.incompleteFiles.load(), 1);
    EXPECT_EQ(BlockGate::entered(), 1);
}

namespace {

// Found by the fault "the slowest checks are queued last": a PDF, whose conversion runs a program
// of its own, is checked ahead of its turn. Here it is the last candidate of the walk (the only
// file below the first level) and one pool thread checks the candidates one after the other, so
// the order of the results is the order of the checks.
TEST_F(FileSearchTest, CostlyConversionsAreCheckedAheadOfTheirTurn) {
    const int n = 600;
    for (int i = 0; i < n; ++i)
        tree.write(QStringLiteral("a/f%1.h").arg(i), "Hello\n");
    // Found by its text once converted, or by its own bytes when no extractor is installed.
    tree.write("a/b/c/late.pdf", minimalPdf());
    ContentSearchSettings settings;
    settings.useBuiltInPDF = true;
    content->setSettings(settings);
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    FileSearchRequest request;
    setRequest(request, {tree.root}, "", "Hello");
    FileSearchResults results;
    auto search = makeSearch(request, results);
    const bool ended = runToEnd(*search);
    pool->setMaxThreadCount(threads);
    ASSERT_TRUE(ended);
    ASSERT_EQ(results.count(), n + 1);
    int position = -1;
    for (int row = 0; row < results.count(); ++row)
        if (results.fullPath(row).endsWith(QLatin1String("late.pdf")))
            position = row;
    EXPECT_GE(position, 0);
    EXPECT_LT(position, n / 2) << "the PDF was checked in its turn, last";
}

// A search that is refused, and one that meets binary files and a damaged document; run in a
// child process whose log the next test reads.
TEST_F(FileSearchTest, DISABLED_RefusedSearchAndFilesNotSearchedWhole) {
    FileSearchRequest refused;
    setRequest(refused, {tree.root}, "docs/report");
    FileSearchResults none;
    auto search = makeSearch(refused, none);
    ASSERT_TRUE(runToEnd(*search));
    EXPECT_FALSE(refused.error.isEmpty());

    for (int i = 0; i < 3; ++i)
        tree.write(QStringLiteral("bin%1.dat").arg(i), QByteArray("alpha\0\0\0\1\2", 10));
    tree.write("broken.epub", "alpha, but no archive\n");
    tree.write("good.txt", "alpha\n");
    ContentSearchSettings settings;
    settings.autoDetectEncoding = true;
    settings.skipBinary = true;
    content->setSettings(settings);
    FileSearchRequest request;
    setRequest(request, {tree.root}, "", "alpha");
    FileSearchResults results;
    search = makeSearch(request, results);
    ASSERT_TRUE(runToEnd(*search));
    // The damaged book is searched as its own bytes, but its text was not.
    EXPECT_EQ(tree.rows(results), QStringList({"F broken.epub", "F good.txt"}));
    EXPECT_EQ(request.incompleteFiles.load(), 1);
}

// Found by the faults "a refused search ends as 'Found: 0 objects' and an ERROR line", "a damaged
// archive is only a line in the log", and "one INFO line per skipped binary file": the refusal is
// a warning that names the reason, a file not searched whole is named with its reason and counted
// at the end, and binary files are counted, not listed.
TEST_F(FileSearchTest, RefusalsAndFilesNotSearchedWholeAreSaidOnceAndBinaryFilesCounted) {
    const QStringList log =
        logOfChildCase(QStringLiteral("FileSearchTest.DISABLED_RefusedSearchAndFilesNotSearchedWhole"),
                       work.filePath("child.log"));
    const auto lines = [&log](const QString& level, const QString& text) {
        QStringList found;
        for (const QString& line : log)
            if (line.contains(QLatin1Char('\t') + level + QLatin1Char('\t')) && line.contains(text))
                found << line;
        return found;
    };
    EXPECT_EQ(lines("WARNING", "Search refused: File name: A name cannot hold \"/\"").size(), 1)
        << log.join('\n').toStdString();
    const QStringList named = lines("WARNING", "Could not search ");
    ASSERT_EQ(named.size(), 1) << log.join('\n').toStdString();
    EXPECT_TRUE(named[0].contains("broken.epub completely: no converter could turn it into text"));
    EXPECT_EQ(lines("WARNING", ": 1 files could not be searched completely").size(), 1);
    EXPECT_EQ(lines("INFO", ": 3 binary files skipped").size(), 1);
    EXPECT_TRUE(lines("INFO", "skip BINARY").isEmpty());
}

namespace {

// A handler that cannot start on any file: its converter logs a line of its own for each.
class FailingInitFilter : public BlockingFilter {
public:
    HRESULT Init(ULONG, ULONG, const void*, ULONG*) override { return E_FAIL; }
};

constexpr int kFailingFiles = 160;

} // namespace

// A search over more failing files than the log names, of every kind that fails (a book that is no
// archive, a Mobi without a record table, a handler that cannot start, a PDF whose page tree
// loops), on one thread so that the files are met in turn; run in a child process whose log the
// next test reads.
TEST_F(FileSearchTest, DISABLED_ManyFilesNotSearchedWhole) {
    Logger::instance()->log(LOG_INFO, "main", "Start-up line");
    platform::registerIFilter({"bad"}, "{bad0}", "{bad1}", QString(), "test:failing-init");
    platform::registerIFilterServer("test:failing-init", [] { return new FailingInitFilter; });
    ContentSearchSettings settings;
    settings.filters = {blockingFilterInfo(), IFilterInfo{"{bad1}", "Failing", {"bad"}}};
    settings.useBuiltInPDF = true;
    content->setSettings(settings);
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QByteArray loop = minimalPdf();
    loop.replace("/Kids [3 0 R]", "/Kids [2 0 R]");
    const QStringList kinds{"epub", "mobi", "bad", "pdf"};
    for (int i = 0; i < kFailingFiles; ++i) {
        const QString& kind = kinds[i % kinds.size()];
        tree.write(QStringLiteral("broken%1.%2").arg(i, 3, 10, QLatin1Char('0')).arg(kind),
                   kind == QLatin1String("pdf") ? loop : QByteArray("no document\n"));
    }
    FileSearchRequest request;
    setRequest(request, {tree.root}, "", "alpha");
    FileSearchResults results;
    auto search = makeSearch(request, results);
    ASSERT_TRUE(runToEnd(*search));
    EXPECT_EQ(request.incompleteFiles.load(), kFailingFiles);
    platform::unregisterIFilterServer("test:failing-init");
}

// Found by the fault "a whole-disk search wrote thousands of lines, one or two per damaged
// document, and rotated the start-up lines away": the log names the first 100 files a search
// could not search whole, with what their converters said (their own lines folded in, pdftotext's
// messages among them), then gives the count; nothing else is written about any file.
TEST_F(FileSearchTest, LogNamesTheFirstHundredFilesNotSearchedWhole) {
    const QStringList log = logOfChildCase(
        QStringLiteral("FileSearchTest.DISABLED_ManyFilesNotSearchedWhole"), work.filePath("child.log"));
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.first().endsWith("\tmain\tStart-up line"));
    const auto count = [&log](const QString& text) {
        return int(
            std::count_if(log.begin(), log.end(), [&](const QString& line) { return line.contains(text); }));
    };
    const auto started = std::find_if(
        log.begin(), log.end(), [](const QString& line) { return line.contains("File search started"); });
    const auto ended = std::find_if(
        log.begin(), log.end(), [](const QString& line) { return line.contains("File search finished"); });
    ASSERT_TRUE(started != log.end() && ended != log.end());
    // The search's own start and end, the named files and the count line.
    EXPECT_EQ(ended - started, 1 + 100 + 1) << log.join('\n').toStdString();
    EXPECT_EQ(count("\tWARNING\tFileSearch\tCould not search "), 100);
    EXPECT_EQ(
        count(QStringLiteral(": %1 files could not be searched completely (the first 100 are named above)")
                  .arg(kFailingFiles)),
        1);
    // What the converters said is part of the naming line, never a line of its own.
    EXPECT_GT(count("(zip.open() failed, error"), 0);
    EXPECT_GT(count("[IFilterConvert: Failed to init ifilter for file "), 0);
    EXPECT_EQ(count("Failed to init ifilter"), count("[IFilterConvert: Failed to init ifilter"));
    if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        EXPECT_GT(count("pdftotext said: Syntax Error: Loop in Pages tree"), 0);
    }
}

TEST_F(FileSearchTest, RefusalsSayWhyTheSearchCannotRun) {
    struct Query {
        const char* label;
        QString name;
        int nameFormat;
        QString text;
        int textFormat;
        QString reason; // the start of the refusal; empty: none
    } const queries[] = {
        {"a path in the name", "docs/report", 0, "", 0, "File name: A name cannot hold \"/\""},
        {"\"/\" inside a regular expression", "[^/]x", 2, "", 0, ""},
        {"invalid name expression", "([a-z", 2, "", 0,
         "File name: The regular expression \"([a-z\" is not valid"},
        {"invalid content expression", "", 0, "([a-z", 2, "In contents: The regular expression"},
        {"boolean terms not joined", "", 0, "alpha beta", 3,
         "In contents: The boolean query is not well formed"},
        {"boolean operator without a term", "x and", 3, "", 0,
         "File name: The boolean query is not well formed"},
        {"searchable queries", "x", 0, "alpha or beta", 3, ""},
        // Found by the fault "a quoted phrase in the contents field gives a silent 0".
        {"quoted phrase", "", 0, "\"annual report\"", 0,
         "In contents: Double quotes do not make a phrase; write its blanks as \"\\ \": annual\\ report"},
        {"quoted phrase among words, whole word", "", 0, "tax \"net  2024 sum\" x", 1,
         "In contents: Double quotes do not make a phrase"},
        {"quoted phrase in a regular expression", "", 0, "\"a.c d\"", 2, "In contents: Double quotes"},
        {"a quoted word", "", 0, "\"report\"", 0, ""},
        {"quotes that open no phrase", "", 0, "say\" \"hello", 0, ""},
        {"an opening quote without its pair", "", 0, "\"open words", 0, ""},
        {"phrase written with escaped blanks", "", 0, "annual\\ report", 0, ""},
        {"boolean terms in quotes", "", 0, "\"a\" and \"b\"", 3, ""},
    };
    for (const Query& q : queries) {
        FileSearchRequest request;
        setRequest(request, {tree.root}, q.name, q.text);
        request.nameFormat = q.nameFormat;
        request.textFormat = q.textFormat;
        const QString refusal = FileSearch::refusal(request);
        EXPECT_TRUE(q.reason.isEmpty() ? refusal.isEmpty() : refusal.startsWith(q.reason))
            << q.label << ": " << refusal.toStdString();
    }

    tree.write("file.txt", "x");
    tree.mkdir("build");
    // What a folder line with a double quote and no pair for it gives: one folder of both.
    QStringList joined, none;
    splitIncludeExclude(QLatin1Char('"') + tree.path("a") + QLatin1Char(';') + tree.path("b"), joined, none);
    const QString folder = QStringLiteral("In directory: The folder \"%1\" ");
    struct Folders {
        const char* label;
        QString include;
        QString exclude;
        QString reason;
    } const folders[] = {
        {"relative folder", "relative/dir", "", "In directory: \"relative/dir\" is not a full path"},
        {"missing folder", tree.path("missing"), "", folder.arg(tree.path("missing")) + "does not exist"},
        {"unpaired quote", joined.value(0), "",
         folder.arg(joined.value(0)) + "does not exist (a double quote"},
        {"a file", tree.path("file.txt"), "",
         "In directory: \"" + tree.path("file.txt") + "\" is not a folder"},
        {"left out", tree.path("build"), "build",
         folder.arg(tree.path("build")) + "is left out by the exclusion \"!build\""},
        {"searchable folder", tree.root, "build", ""},
    };
    for (const Folders& f : folders) {
        FileSearchRequest request;
        setRequest(request, {f.include}, "");
        if (!f.exclude.isEmpty())
            request.excludePath = QStringList{f.exclude};
        const QString refusal = FileSearch::refusal(request);
        EXPECT_TRUE(f.reason.isEmpty() ? refusal.isEmpty() : refusal.startsWith(f.reason))
            << f.label << ": " << refusal.toStdString();
    }
}

// Found by the fault "a folder of the exclude paths searched through In directory gives 'Found: 0
// objects' with no word": a folder that an exclude entry of the index leaves out, on a drive the
// index serves, is refused with the entry named; the same folder on a drive the index does not
// serve is walked, and a path entry leaves out a folder below it only with its subfolders.
TEST_F(FileSearchTest, FoldersTheIndexLeavesOutAreRefused) {
    tree.mkdir("build/out");
    tree.mkdir("cache/inner");
    tree.mkdir("kept");
    const QString drive = platform::mountPointOf(tree.root);
    FileSearch::IndexScope index{{drive}, {QStringLiteral("build"), tree.path("cache") + QLatin1Char('/')}};
    const QString left =
        QStringLiteral("In directory: The folder \"%1\" is left out by the exclude path \"%2\"");
    struct Case {
        const char* label;
        QString include;
        bool subfolders;
        bool served;
        QString reason;
    } const cases[] = {
        {"a folder of an excluded name", tree.path("build"), true, true,
         left.arg(tree.path("build"), "build")},
        {"a folder below one of an excluded name", tree.path("build/out"), false, true,
         left.arg(tree.path("build/out"), "build")},
        {"an excluded path", tree.path("cache"), false, true,
         left.arg(tree.path("cache"), tree.path("cache") + "/")},
        {"below an excluded path, with subfolders", tree.path("cache/inner"), true, true,
         left.arg(tree.path("cache/inner"), tree.path("cache") + "/")},
        {"below an excluded path, without subfolders", tree.path("cache/inner"), false, true, ""},
        {"a folder no entry leaves out", tree.path("kept"), true, true, ""},
        {"a drive the index does not serve", tree.path("build"), true, false, ""},
    };
    for (const Case& c : cases) {
        FileSearchRequest request;
        setRequest(request, {c.include}, "x");
        request.includeSubfolders = c.subfolders;
        FileSearch::IndexScope scope = index;
        if (!c.served)
            scope.drives.clear();
        const QString refusal = FileSearch::refusal(request, scope);
        EXPECT_TRUE(c.reason.isEmpty() ? refusal.isEmpty() : refusal.startsWith(c.reason))
            << c.label << ": " << refusal.toStdString();
    }
}

// The reasons reach the user in the window's language: every refusal, the query's own reasons
// included, comes through the translator.
TEST_F(FileSearchTest, RefusalsComeThroughTheTranslator) {
    class Marking : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override {
            return QLatin1Char('<') + QLatin1String(context) + QLatin1Char('|') + QString::fromUtf8(source) +
                   QLatin1Char('>');
        }
        bool isEmpty() const override { return false; }
    } marking;
    QCoreApplication::installTranslator(&marking);
    struct Case {
        const char* label;
        QString name;
        int nameFormat;
        QString folder;
        QString reason;
    } const cases[] = {
        {"a path in the name", "a/b", 0, tree.root, "<FileSearch|File name: A name cannot hold"},
        {"invalid expression", "([a-z", 2, tree.root,
         "<FileSearch|File name: <ExpressionMatcher|The regular expression"},
        {"boolean query", "x and", 3, tree.root,
         "<FileSearch|File name: <ExpressionParser|The boolean query"},
        {"missing folder", "x", 0, tree.path("missing"), "<FileSearch|In directory: The folder"},
    };
    for (const Case& c : cases) {
        FileSearchRequest request;
        setRequest(request, {c.folder}, c.name);
        request.nameFormat = c.nameFormat;
        const QString refusal = FileSearch::refusal(request);
        EXPECT_TRUE(refusal.startsWith(c.reason)) << c.label << ": " << refusal.toStdString();
    }
    QCoreApplication::removeTranslator(&marking);
}

} // namespace
