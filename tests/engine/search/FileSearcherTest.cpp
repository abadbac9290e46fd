#include "engine/search/FileSearcher.h"

#include "SearchTestUtils.h"
#include "engine/content/BoundedConversion.h"
#include "engine/content/FileMatches.h"
#include "engine/index/NTFSUtils.h"
#include "platform/ScriptableVolume.h"
#include "tests/helpers/Rescue.h"
#include "tests/platform/Ext4Image.h"
#include "tests/platform/TestZipWriter.h"

#include <QProcess>
#include <QSignalSpy>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <memory>
#include <thread>
#include <tuple>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using platform::ScriptableVolume;
using platform::setRegistryRoot;

namespace {

// The engine front end to end on temporary trees: without the index, with an index of a
// scriptable volume, and with an index of a real ext4 image.
class FileSearcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tree.dir.isValid());
        ASSERT_TRUE(work.isValid());
        registerBlockingFilter(work.filePath("registry"));
        tempDir = work.filePath("tmp");
        QDir().mkpath(tempDir);
        contentSettings.filters = {blockingFilterInfo()};
        QThreadPool::globalInstance()->setMaxThreadCount(
            std::max(8, QThreadPool::globalInstance()->maxThreadCount()));
    }
    void TearDown() override {
        unregisterBlockingFilter();
        EXPECT_TRUE(BoundedConversion::waitForStrays(kPatienceMs));
        QThreadPool::globalInstance()->waitForDone();
    }

    std::unique_ptr<FileSearcher> makeEngine(int options) {
        auto engine = std::make_unique<FileSearcher>(tempDir, options);
        found = std::make_unique<QSignalSpy>(engine.get(), &FileSearcher::findFinished);
        previewed = std::make_unique<QSignalSpy>(engine.get(), &FileSearcher::findMatchesFinished);
        inited = std::make_unique<QSignalSpy>(engine.get(), &FileSearcher::initFinished);
        return engine;
    }
    static int count(const QSignalSpy& spy, FileSearchRequest::Id id) {
        int n = 0;
        for (const QList<QVariant>& args : spy)
            n += args.value(0).toInt() == id ? 1 : 0;
        return n;
    }
    // Generous: a walk of a whole pseudo file system under a sanitizer on a busy machine takes
    // many seconds, and a search given up on would outlive its request.
    bool waitFound(FileSearchRequest::Id id) {
        return waitFor([&] { return count(*found, id) > 0; }, 120000);
    }

    TestTree tree;
    QTemporaryDir work;
    QString tempDir;
    ContentSearchSettings contentSettings;
    std::unique_ptr<QSignalSpy> found, previewed, inited;
};

TEST_F(FileSearcherTest, WithoutIndexSearchesWaitForInitThenRun) {
    tree.write("alpha.txt", "x");
    auto engine = makeEngine(0);
    FileSearchRequest request;
    setRequest(request, {tree.root}, "alpha");
    FileSearchResults results;
    engine->find(&request, &results);
    FileSearchRequest waiting;
    setRequest(waiting, {tree.root}, "alpha");
    FileSearchResults waitingResults;
    engine->find(&waiting, &waitingResults);
    EXPECT_TRUE(engine->isSearching());
    drainEvents(50);
    EXPECT_EQ(results.count(), 0) << "a search ran before the engine was ready";
    engine->cancel(&waiting); // cancelled while it waits: it never starts

    engine->init(IndexingSettings(), contentSettings);
    EXPECT_EQ(inited->count(), 1);
    EXPECT_FALSE(engine->isIndexing());
    ASSERT_TRUE(waitFound(request.id));
    EXPECT_EQ(tree.rows(results), QStringList{"F alpha.txt"});
    EXPECT_FALSE(engine->isSearching());
    EXPECT_EQ(engine->indexingSettings(), IndexingSettings());
    drainEvents(50);
    EXPECT_EQ(found->count(), 1);
    EXPECT_EQ(waitingResults.count(), 0);
}

TEST_F(FileSearcherTest, SeveralSearchesAtOnceEachEndWithItsOwnFinished) {
    tree.write("a/alpha.txt", "needle\n");
    tree.write("a/beta.txt", "needle needle\n" + QByteArray(100, 'x'));
    tree.write("a/gamma.txt", "nothing\n");
    tree.mkdir("a/alpha.d");
    auto engine = makeEngine(0);
    engine->init(IndexingSettings(), contentSettings);
    struct Case {
        const char* name;
        const char* text;
        qint64 minSize;
        QDate maxDate;
        QStringList expected;
    } cases[] = {
        {"alpha", "", -1, {}, {"D a/alpha.d", "F a/alpha.txt"}},
        {"", "needle", -1, {}, {"F a/alpha.txt", "F a/beta.txt"}},
        {"", "needle", 50, QDate::currentDate(), {"F a/beta.txt"}},
        {"txt", "", -1, QDate::currentDate().addDays(-1), {}},
    };
    const int n = int(std::size(cases));
    std::vector<std::unique_ptr<FileSearchRequest>> requests;
    std::vector<std::unique_ptr<FileSearchResults>> results;
    for (const Case& c : cases) {
        requests.push_back(std::make_unique<FileSearchRequest>());
        setRequest(*requests.back(), {tree.root}, c.name, c.text);
        requests.back()->minSize = c.minSize;
        requests.back()->maxDate = c.maxDate;
        results.push_back(std::make_unique<FileSearchResults>());
        engine->find(requests.back().get(), results.back().get());
    }
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(waitFound(requests[i]->id)) << i;
        EXPECT_EQ(tree.rows(*results[i]), cases[i].expected) << i;
    }
    drainEvents(50);
    EXPECT_EQ(found->count(), n);
    EXPECT_FALSE(engine->isSearching());
}

// Found by the fault "findFinished comes for a cancelled search whose end was already queued".
TEST_F(FileSearcherTest, NoFindFinishedForACancelledSearchEvenWhenItsEndWasQueued) {
    for (int i = 0; i < 20; ++i)
        tree.write(QStringLiteral("f%1.txt").arg(i), "x");
    auto engine = makeEngine(0);
    engine->init(IndexingSettings(), contentSettings);
    FileSearchRequest request;
    setRequest(request, {tree.root}, "f");
    FileSearchResults results;
    engine->find(&request, &results);
    // The search ends on its thread while this thread runs no event loop: its end is queued.
    const QDateTime until = QDateTime::currentDateTime().addSecs(10);
    while (results.count() < 20 && QDateTime::currentDateTime() < until)
        QThread::msleep(5);
    QThread::msleep(200);
    engine->cancel(&request);
    EXPECT_FALSE(engine->isSearching());
    drainEvents(100);
    EXPECT_EQ(found->count(), 0);
}

TEST_F(FileSearcherTest, CancelDuringFilterPhaseReturnsStoppedWithoutFinished) {
    tree.write("a.blk", "x");
    tree.write("b.blk", "x");
    auto engine = makeEngine(0);
    engine->init(IndexingSettings(), contentSettings);
    FileSearchRequest request;
    setRequest(request, {tree.root}, "", "alpha");
    BlockGate::watch(tree.root, request);
    FileSearchResults results;
    engine->find(&request, &results);
    ASSERT_TRUE(waitFor([] { return BlockGate::entered() == 2; }));
    int processed = -1, total = -1;
    engine->progress(&request, &processed, &total);
    EXPECT_EQ(processed, 0);
    EXPECT_EQ(total, 2);

    engine->cancel(&request);
    EXPECT_FALSE(engine->isSearching());
    processed = total = 7;
    engine->progress(&request, &processed, &total);
    EXPECT_EQ(processed, 7);
    EXPECT_EQ(total, 7);
    engine->cancel(&request); // nothing stored any more: nothing happens
    drainEvents(100);
    EXPECT_EQ(found->count(), 0);
}

TEST_F(FileSearcherTest, PreviewsEndWithTheirFinishedAlsoWhenCancelled) {
    const QString plain = tree.write("a.txt", "x\nalpha\n");
    const QString slow = tree.write("slow.blk", "x");
    auto engine = makeEngine(0); // no init: previews do not wait for the engine
    engine->setContentSettings(contentSettings);
    FileSearchRequest quick = FileSearchRequest::createMatchesRequest(FileSearchRequest());
    quick.includeText = QStringLiteral("alpha");
    FileSearchRequest cancelled = FileSearchRequest::createMatchesRequest(quick);
    BlockGate::watch(tree.root, cancelled);
    FileMatches quickMatches, cancelledMatches;
    engine->findMatches(&quick, plain, &quickMatches);
    engine->findMatches(&cancelled, slow, &cancelledMatches);
    ASSERT_TRUE(waitFor([&] { return count(*previewed, quick.id) == 1; }));
    EXPECT_EQ(quickMatches.lines.value(0).lineNumber, 1);
    ASSERT_TRUE(waitFor([] { return BlockGate::entered() == 1; }));
    engine->cancelMatches(&cancelled);
    ASSERT_TRUE(waitFor([&] { return count(*previewed, cancelled.id) == 1; }));
    EXPECT_EQ(previewed->count(), 2);
}

// Found by the fault "exit after a tab's preview was cancelled writes into its freed request": a
// page lets a preview's request and record go once cancelMatches has returned (a new preview, a
// closed tab); the engine's stop, before that preview's end has arrived, touched the request again.
TEST_F(FileSearcherTest, ACancelledPreviewTouchesItsRequestNoMore) {
    tree.write("slow.blk", "x");
    auto engine = makeEngine(0);
    engine->setContentSettings(contentSettings);
    auto preview =
        std::make_unique<FileSearchRequest>(FileSearchRequest::createMatchesRequest(FileSearchRequest()));
    preview->includeText = QStringLiteral("alpha");
    BlockGate::watch(tree.root, *preview);
    auto matches = std::make_unique<FileMatches>();
    engine->findMatches(preview.get(), tree.path("slow.blk"), matches.get());
    ASSERT_TRUE(waitFor([] { return BlockGate::entered() == 1; }));
    engine->cancelMatches(preview.get());
    // What the page would free: the engine must not write into it any more.
    preview->canceled = false;
    engine->cancelMatches(preview.get());
    engine.reset();
    EXPECT_FALSE(preview->canceled.load());
}

// Destroying the engine while searches in both phases and previews run stops them all before
// anything they use is freed; the pages free their requests and records right after.
// Found by the fault "Exit froze the window: its end waited for converters that never return":
// the engine's stop returns although the converters of a search and of a preview ignore the
// cancel (nothing is watched); the conversions left behind end once their converters do.
TEST_F(FileSearcherTest, StopReturnsWhileConvertersIgnoreTheCancel) {
    tree.write("held/a.blk", "x");
    tree.write("held/b.blk", "x");
    auto engine = makeEngine(0);
    engine->init(IndexingSettings(), contentSettings);
    FileSearchRequest request;
    setRequest(request, {tree.path("held")}, "", "alpha");
    FileSearchResults results;
    engine->find(&request, &results);
    FileSearchRequest preview = FileSearchRequest::createMatchesRequest(request);
    FileMatches matches;
    engine->findMatches(&preview, tree.path("held/a.blk"), &matches);
    ASSERT_TRUE(waitFor([] { return BlockGate::entered() == 3; }));

    EXPECT_TRUE(returnsWithoutRescue([&] { engine.reset(); }, [] { BlockGate::open() = true; }))
        << "the stop waited for a converter";
    EXPECT_EQ(BoundedConversion::strayCount(), 3);
    EXPECT_EQ(results.count(), 0);
    BlockGate::open() = true;
    EXPECT_TRUE(BoundedConversion::waitForStrays(kPatienceMs));
}

TEST_F(FileSearcherTest, StopWhileSearchesAndPreviewsRun) {
    for (int d = 0; d < 20; ++d)
        for (int f = 0; f < 50; ++f)
            tree.write(QStringLiteral("walk/d%1/f%2.txt").arg(d).arg(f), "alpha\n");
    tree.write("held/a.blk", "x");
    tree.write("held/b.blk", "x");
    auto engine = makeEngine(0);
    engine->init(IndexingSettings(), contentSettings);

    auto held = std::make_unique<FileSearchRequest>();
    setRequest(*held, {tree.path("held")}, "", "alpha");
    BlockGate::watch(tree.path("held"), *held);
    auto walking = std::make_unique<FileSearchRequest>();
    setRequest(*walking, {tree.path("walk")}, "", "alpha");
    auto naming = std::make_unique<FileSearchRequest>();
    setRequest(*naming, {tree.path("walk")}, "f1");
    auto heldResults = std::make_unique<FileSearchResults>();
    auto walkingResults = std::make_unique<FileSearchResults>();
    auto namingResults = std::make_unique<FileSearchResults>();
    engine->find(held.get(), heldResults.get());
    engine->find(walking.get(), walkingResults.get());
    engine->find(naming.get(), namingResults.get());

    auto preview = std::make_unique<FileSearchRequest>(FileSearchRequest::createMatchesRequest(*held));
    BlockGate::watch(tree.path("held"), *preview);
    auto previewMatches = std::make_unique<FileMatches>();
    engine->findMatches(preview.get(), tree.path("held/a.blk"), previewMatches.get());
    ASSERT_TRUE(waitFor([] { return BlockGate::entered() == 3; }));

    const int foundBefore = found->count(); // the name-only search may be done already
    engine.reset();
    held.reset();
    walking.reset();
    naming.reset();
    heldResults.reset();
    walkingResults.reset();
    namingResults.reset();
    preview.reset();
    previewMatches.reset();
    drainEvents(100);
    EXPECT_EQ(found->count(), foundBefore);
    EXPECT_EQ(previewed->count(), 0);
}

// Regression: the built-in handlers were registered only by tests, so an installed program
// searched Office and OpenDocument files as their raw (deflated) bytes and found nothing.
TEST_F(FileSearcherTest, EngineRegistersTheBuiltInHandlersSoOfficeDocumentsAreSearched) {
    setRegistryRoot(work.filePath("fresh-registry"));
    ASSERT_TRUE(writeTestZip(
        tree.path("report.docx"),
        {{"word/document.xml", "<w:document xmlns:w=\"urn:w\"><w:body><w:p><w:r>"
                               "<w:t>quarterly alpha</w:t></w:r></w:p></w:body></w:document>"}}));
    ASSERT_TRUE(writeTestZip(tree.path("notes.odt"),
                             {{"content.xml", "<r xmlns:text=\"urn:t\"><text:p>alpha notes</text:p></r>"}}));
    ASSERT_TRUE(writeTestZip(tree.path("other.docx"), {{"word/document.xml", "<w:document/>"}}));
    auto engine = makeEngine(0);
    const std::list<IFilterInfo> installed = engine->getIFilters();
    QStringList extensions;
    for (const IFilterInfo& filter : installed)
        extensions += filter.extensions;
    extensions.sort();
    EXPECT_EQ(extensions,
              (QStringList{"csv", "docx", "log", "odp", "ods", "odt", "pptx", "text", "txt", "xlsx"}));
    FileSearcher(tempDir, 0); // a second engine registers nothing twice
    EXPECT_EQ(engine->getIFilters().size(), installed.size());

    contentSettings.filters = QList<IFilterInfo>(installed.begin(), installed.end());
    engine->init(IndexingSettings(), contentSettings);
    FileSearchRequest request;
    setRequest(request, {tree.root}, "", "alpha");
    FileSearchResults results;
    engine->find(&request, &results);
    ASSERT_TRUE(waitFound(request.id));
    EXPECT_EQ(tree.rows(results), (QStringList{"F notes.odt", "F report.docx"}));
}

// Regression: a FIFO among the candidates of a content search blocked its check in the open for
// ever, and with it the search, its cancel, the engine's stop and the match preview.
TEST_F(FileSearcherTest, SpecialFilesAmongTheCandidatesAreNeverOpened) {
    tree.write("real.txt", "alpha\n");
    ASSERT_EQ(::mkfifo(QFile::encodeName(tree.path("pipe.txt")).constData(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(tree.path("socket.txt"));
    ASSERT_LT(socketPath.size(), int(sizeof(address.sun_path)));
    std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), tree.path("zero.txt")));
    ASSERT_TRUE(QFile::link(tree.path("real.txt"), tree.path("link.txt")));
    auto engine = makeEngine(0);
    // Whatever the outcome, nothing stays blocked in the FIFO when the test ends
    // (released before the engine is stopped).
    struct Release {
        QString fifo;
        ~Release() {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    } release{tree.path("pipe.txt")};

    engine->init(IndexingSettings(), contentSettings);
    FileSearchRequest request;
    setRequest(request, {tree.root}, "", "alpha");
    FileSearchResults results;
    engine->find(&request, &results);
    ASSERT_TRUE(waitFound(request.id)) << "the search hung on a special file";
    EXPECT_EQ(tree.rows(results), (QStringList{"F link.txt", "F real.txt"}));

    for (const char* special : {"pipe.txt", "zero.txt", "socket.txt"}) {
        FileSearchRequest preview = FileSearchRequest::createMatchesRequest(request);
        FileMatches matches;
        engine->findMatches(&preview, tree.path(special), &matches);
        ASSERT_TRUE(waitFor([&] { return count(*previewed, preview.id) == 1; })) << special;
        EXPECT_TRUE(matches.lines.isEmpty()) << special;
        EXPECT_TRUE(matches.textFile.isEmpty()) << special << ": no text for the page to open";
    }
    ::close(sock);
}

// Regression: with the index, an include folder such as "/" missed the files of other indexed
// volumes below it (and of volumes below an indexed one that are not indexed); without it, the
// walk went down into /proc and the like.
TEST_F(FileSearcherTest, FileSystemsBelowAnIncludeFolderAreEachSearchedByTheirOwnMeans) {
    Ext4Image outer;
    if (!outer.mounted())
        GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << outer.error().toStdString() << ")";
    QDir().mkpath(outer.path("inner"));
    Ext4Image inner(32 * 1024 * 1024, {}, outer.path("inner"));
    ASSERT_TRUE(inner.mounted()) << inner.error().toStdString();
    // A tmpfs to walk and a pseudo file system to leave alone, both below the outer volume. The
    // pseudo one is a fresh instance of devpts (one entry, "ptmx"): small enough to walk at once
    // when it is the include folder, even under a sanitizer on a busy machine.
    struct Mounts {
        QStringList points;
        ~Mounts() {
            for (const QString& point : points)
                QProcess::execute("umount", {point});
        }
    } mounts;
    for (const auto& [type, name, options] :
         {std::tuple<QString, QString, QString>{"tmpfs", "scratch", "defaults"},
          {"devpts", "pts", "newinstance"}}) {
        QDir().mkpath(outer.path(name));
        ASSERT_EQ(QProcess::execute("mount", {"-t", type, "-o", options, type, outer.path(name)}), 0)
            << name.toStdString();
        mounts.points.prepend(outer.path(name));
    }
    const auto put = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    };
    put(outer.path("a-target.txt"));
    put(outer.path("inner/b-target.txt"));
    put(outer.path("scratch/c-target.txt"));
    const QString o = outer.mountPoint();

    for (int options : {int(FileSearcher::UseIndex), 0}) {
        SCOPED_TRACE(options ? "with the index" : "without the index");
        std::list<FileSearchRequest> requests;
        std::list<FileSearchResults> answers;
        auto engine = makeEngine(options);
        IndexingSettings settings;
        settings.autoAddFixed = false;
        settings.indexDrives = {NTFSUtils::volumeSerialNumber(o),
                                NTFSUtils::volumeSerialNumber(inner.mountPoint())};
        settings.dbPath = work.filePath("db");
        engine->init(settings, contentSettings);
        ASSERT_TRUE(waitFor([&] { return inited->count() > 0; }));
        std::map<QString, int> counts;
        engine->objectCounts(counts);
        if (options && counts.size() != 2)
            GTEST_SKIP() << "Skipped: the images could not be indexed here (fanotify refused?)";
        struct Row {
            const char* label;
            QString include;
            QString name;
            QStringList expected;
        } rows[] = {
            {"every file system below",
             o,
             "target",
             {"F " + o + "/a-target.txt", "F " + o + "/inner/b-target.txt",
              "F " + o + "/scratch/c-target.txt"}},
            {"a mount point is a folder of its holder", o, "inner", {"D " + o + "/inner"}},
            {"a pseudo file system is not entered", o, "ptmx", {}},
            {"unless it is the include folder", o + "/pts", "ptmx", {"F " + o + "/pts/ptmx"}},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            // Kept until the engine has gone: a search given up on still holds them.
            FileSearchRequest& request = requests.emplace_back();
            setRequest(request, {row.include}, row.name);
            request.nameFormat = 1; // whole word: "target" in "a-target.txt"
            FileSearchResults& results = answers.emplace_back();
            engine->find(&request, &results);
            ASSERT_TRUE(waitFound(request.id));
            EXPECT_EQ(tree.rows(results), row.expected);
        }
        engine.reset(); // saves the index before the images go
    }
}

const QString kDrive = QStringLiteral("/scripted/q");

TEST_F(FileSearcherTest, IndexServesItsDrivesAndOtherFoldersAreWalked) {
    auto volume = ScriptableVolume::mount(kDrive);
    volume->createJournal(0x51, 0);
    volume->addFile(10, 5, QStringLiteral("docs"), true);
    volume->addFile(11, 10, QStringLiteral("alpha.d"), true);
    volume->addFile(20, 10, QStringLiteral("alpha.txt"), false);
    volume->addFile(21, 5, QStringLiteral("beta.txt"), false);
    volume->addFile(12, 10, QStringLiteral("old"), true);
    volume->addFile(22, 12, QStringLiteral("alpha.old"), false);
    tree.write("walked/alpha.txt", "x");
    tree.write("other/old/alpha.txt", "x");

    {
        auto engine = makeEngine(FileSearcher::UseIndex);
        IndexingSettings settings;
        settings.indexDrives = {0x1234ABCD};
        settings.autoAddFixed = false;
        settings.dbPath = work.filePath("db");
        settings.excludePaths = QStringList{kDrive + "/docs/old", QStringLiteral("old")};
        engine->init(settings, contentSettings);
        EXPECT_TRUE(engine->isIndexing());
        ASSERT_TRUE(waitFor([&] { return inited->count() == 1; }));
        EXPECT_FALSE(engine->isIndexing());
        std::map<QString, int> counts;
        engine->objectCounts(counts);
        ASSERT_EQ(counts.count(kDrive), 1u) << "the scriptable drive was not indexed";

        struct Case {
            QStringList include;
            QStringList expected;
        } cases[] = {
            {{}, {"D /scripted/q/docs/alpha.d", "F /scripted/q/docs/alpha.txt"}}, // the index alone
            {{kDrive + "/docs", tree.path("walked")},
             {"D /scripted/q/docs/alpha.d", "F /scripted/q/docs/alpha.txt", "F walked/alpha.txt"}},
        };
        for (const Case& c : cases) {
            FileSearchRequest request;
            setRequest(request, c.include, "alpha");
            FileSearchResults results;
            engine->find(&request, &results);
            ASSERT_TRUE(waitFound(request.id));
            EXPECT_EQ(tree.rows(results), c.expected) << c.include.join(",").toStdString();
            EXPECT_TRUE(request.error.isEmpty()) << request.error.toStdString();
        }

        // Found by the fault "a folder of the exclude paths searched through In directory gives
        // 'Found: 0 objects' with no word": the search is refused and names the entry. A folder
        // the index does not serve is walked, whatever its name.
        const QString left = kDrive + "/docs/old";
        const struct {
            QString include;
            QString error;
            QStringList expected;
        } excluded[] = {
            {left,
             QStringLiteral("In directory: The folder \"%1\" is left out by the exclude path \"%1\"")
                 .arg(left),
             {}},
            {tree.path("other/old"), QString(), {"F other/old/alpha.txt"}},
        };
        for (const auto& c : excluded) {
            FileSearchRequest request;
            setRequest(request, {c.include}, "alpha");
            FileSearchResults results;
            engine->find(&request, &results);
            ASSERT_TRUE(waitFound(request.id));
            EXPECT_TRUE(c.error.isEmpty() ? request.error.isEmpty() : request.error.startsWith(c.error))
                << request.error.toStdString();
            EXPECT_EQ(tree.rows(results), c.expected) << c.include.toStdString();
        }
    }
    ScriptableVolume::unmount(kDrive);
}

TEST_F(FileSearcherTest, EndToEndOnAnIndexedExt4Volume) {
    Ext4Image image;
    if (!image.mounted())
        GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << image.error().toStdString() << ")";
    const QString mount = image.mountPoint();
    QDir().mkpath(image.path("docs/alpha.d"));
    const auto put = [&](const QString& relative, const QByteArray& bytes) {
        QFile file(image.path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    put("docs/alpha.txt", "first\nneedle here\n");
    put("docs/big.txt", "needle\n" + QByteArray(4000, 'x'));
    put("docs/other.txt", "nothing\n");
    tree.write("walked/alpha.log", "needle\n");

    auto engine = makeEngine(FileSearcher::UseIndex);
    IndexingSettings settings;
    settings.indexDrives = {NTFSUtils::volumeSerialNumber(mount)};
    settings.autoAddFixed = false;
    settings.dbPath = work.filePath("db");
    engine->init(settings, contentSettings);
    ASSERT_TRUE(waitFor([&] { return inited->count() == 1; }));
    std::map<QString, int> counts;
    engine->objectCounts(counts);
    if (counts.count(mount) == 0)
        GTEST_SKIP() << "Skipped: the image could not be indexed here (fanotify refused?)";

    const QString m = mount + QLatin1Char('/');
    struct Case {
        const char* label;
        QStringList include;
        QString name, text;
        qint64 minSize;
        QStringList expected;
    } cases[] = {
        {"name only, index and walk, each hit once",
         {mount, tree.path("walked")},
         "alpha",
         "",
         -1,
         {"D " + m + "docs/alpha.d", "F " + m + "docs/alpha.txt", "F walked/alpha.log"}},
        {"content only",
         {mount + "/docs"},
         "",
         "needle",
         -1,
         {"F " + m + "docs/alpha.txt", "F " + m + "docs/big.txt"}},
        {"content and size", {mount}, "", "needle", 1000, {"F " + m + "docs/big.txt"}},
    };
    for (const Case& c : cases) {
        FileSearchRequest request;
        setRequest(request, c.include, c.name, c.text);
        request.minSize = c.minSize;
        FileSearchResults results;
        engine->find(&request, &results);
        ASSERT_TRUE(waitFound(request.id)) << c.label;
        EXPECT_EQ(tree.rows(results), c.expected) << c.label;
    }

    FileSearchRequest preview = FileSearchRequest::createMatchesRequest(FileSearchRequest());
    preview.includeText = QStringLiteral("needle");
    FileMatches matches;
    engine->findMatches(&preview, image.path("docs/alpha.txt"), &matches);
    ASSERT_TRUE(waitFor([&] { return count(*previewed, preview.id) == 1; }));
    EXPECT_EQ(matches.lines.value(0).lineNumber, 1);
    engine.reset(); // saves the index before the image goes
}

} // namespace

// Found by the fault "a query the engine cannot evaluate matches nothing, silently": the search is
// refused, finishes at once, and the request carries the reason for the page to show. Both a name
// query too large for the expression engine and a content expression the bounded matcher cannot
// run are refused; a query it can run is not.
TEST_F(FileSearcherTest, QueriesTheEngineCannotEvaluateRefuseTheSearch) {
    tree.write("t1.txt", "t1");
    auto engine = makeEngine(0);
    engine->init(IndexingSettings(), contentSettings);
    QStringList terms;
    for (int i = 0; i < 5000; ++i)
        terms << QStringLiteral("t%1").arg(i);
    struct Case {
        const char* label;
        QString name;
        QString text;
        int textFormat;
        bool refused;
    } cases[] = {
        {"5000 alternatives", terms.join(';'), QString(), 0, true},
        {"content expression not covered", "t1", "\\2(a)", 2, true},
        {"100 alternatives", terms.mid(0, 100).join(';'), QString(), 0, false},
    };
    for (const Case& c : cases) {
        FileSearchRequest request;
        setRequest(request, {tree.root}, c.name);
        request.includeText = c.text;
        request.textFormat = c.textFormat;
        FileSearchResults results;
        engine->find(&request, &results);
        ASSERT_TRUE(waitFound(request.id)) << c.label;
        EXPECT_EQ(!request.error.isEmpty(), c.refused) << c.label << ": " << request.error.toStdString();
        EXPECT_EQ(results.count(), c.refused ? 0 : 1) << c.label;
    }
}

namespace {

// Found by the fault "a Latin-1 file holding 'die Größe in München' is never found by 'Größe'":
// text whose encoding nothing names is read as UTF-8 where it is well-formed and as Windows-1252
// byte by byte elsewhere, by the plain-text handler (".txt") as by the direct reading (".h"), in
// the search and in the preview, whose hit positions index that text.
TEST_F(FileSearcherTest, LegacyEightBitTextIsFoundAndPreviewedAsWritten) {
    tree.write("latin1.txt", "Zeile eins\ndie Gr\xf6\xdf"
                             "e in M\xfcnchen\n");
    tree.write("latin1.h", "// die Gr\xf6\xdf"
                           "e\n");
    tree.write("cp1252.txt", "\x93Preis\x94 \x96 5 \x80\n");
    tree.write("utf8.txt", QByteArray(200, 'a') + "\ndie Gr\xc3\xb6\xc3\x9f"
                                                  "e\n");
    auto engine = makeEngine(0);
    ContentSearchSettings settings = contentSettings;
    for (const IFilterInfo& filter : engine->getIFilters())
        settings.filters << filter; // the program's plain-text handler for ".txt" among them
    settings.autoDetectEncoding = true;
    settings.skipBinary = true;
    engine->init(IndexingSettings(), settings);
    const struct {
        QString text;
        QStringList expected;
    } searches[] = {
        {QStringLiteral("Größe"), {"F latin1.h", "F latin1.txt", "F utf8.txt"}},
        {QStringLiteral("“Preis” – 5 €"), {"F cp1252.txt"}},
    };
    for (const auto& search : searches) {
        FileSearchRequest request;
        setRequest(request, {tree.root}, "", search.text);
        FileSearchResults results;
        engine->find(&request, &results);
        ASSERT_TRUE(waitFound(request.id));
        EXPECT_EQ(tree.rows(results), search.expected) << search.text.toStdString();
    }

    FileSearchRequest preview = FileSearchRequest::createMatchesRequest(FileSearchRequest());
    preview.includeText = QStringLiteral("München");
    FileMatches matches;
    engine->findMatches(&preview, tree.path("latin1.txt"), &matches);
    ASSERT_TRUE(waitFor([&] { return count(*previewed, preview.id) == 1; }));
    ASSERT_EQ(matches.lines.size(), 1);
    EXPECT_EQ(matches.lines[0].lineNumber, 1);
    EXPECT_EQ(matches.lines[0].text, QStringLiteral("die Größe in München"));
    EXPECT_EQ(matches.lines[0].ranges, MatchRanges({{13, 7}}));
}

} // namespace
