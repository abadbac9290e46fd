/*
 * Tests of the match preview. SetUp registers the ".blk" handler and builds a content searcher
 * whose converted text goes to a temporary folder. Each test builds a MatchesSearch over one file
 * and starts it. It then runs the event loop until the queued finished signal arrives, and
 * destroys the preview before it reads the FileMatches record. TearDown opens the gate and frees
 * the searchers, then expects the temporary folder to be empty.
 */
#include "engine/search/MatchesSearch.h"

#include "SearchTestUtils.h"
#include "engine/content/ContentSearcher.h"
#include "engine/content/FileMatches.h"
#include "engine/content/Helper64.h"
#include "platform/TestZipWriter.h"
#include "tests/engine/content/ContentFixtures.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <memory>

namespace {

// An uncompressed Mobi book of one text record.
QByteArray minimalMobi(const QByteArray& html) {
    // Overwrites two bytes at `at` with `value` in big-endian order; the array keeps its size, so
    // each offset must lie inside it.
    const auto big16 = [](QByteArray& bytes, int at, quint16 value) {
        const quint16 big = qToBigEndian(value);
        bytes.replace(at, 2, reinterpret_cast<const char*>(&big), 2);
    };
    const auto big32 = [](QByteArray& bytes, int at, quint32 value) {
        const quint32 big = qToBigEndian(value);
        bytes.replace(at, 4, reinterpret_cast<const char*>(&big), 4);
    };
    QByteArray record0(32, '\0');
    big16(record0, 0, 1);
    big16(record0, 8, 1);
    big32(record0, 28, 65001);
    // The 78-byte database header carries the record count 2 at offset 76, matching the two 8-byte
    // entries that follow.
    QByteArray header(78, '\0');
    header.replace(0, 4, "book");
    header.replace(60, 8, "BOOKMOBI");
    big16(header, 76, 2);
    QByteArray entries(16, '\0');
    // Each entry starts with its record's offset: record 0 begins at 78 + 16 = 94, and the HTML
    // record at 94 + 32 = 126.
    big32(entries, 0, quint32(78 + 16));
    big32(entries, 8, quint32(78 + 16 + record0.size()));
    // The order of concatenation must match the offsets written in the entries.
    return header + entries + record0 + html;
}

class MatchesSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tree.dir.isValid());
        ASSERT_TRUE(work.isValid());
        // Registering also resets BlockGate, so no gate state or watch carries over from an
        // earlier test.
        registerBlockingFilter(work.filePath("registry"));
        tempDir = work.filePath("tmp");
        QDir().mkpath(tempDir);
        settings.filters = {blockingFilterInfo()};
        settings.useBuiltInPDF = true;
        // No helper: the content searcher converts everything in this process.
        content = std::make_unique<ContentSearcher>(nullptr, tempDir);
        content->setSettings(settings);
    }
    void TearDown() override {
        // Opening the gate lets any conversion still held in GetChunk return before the searchers
        // are destroyed.
        unregisterBlockingFilter();
        // The content searcher holds the helper's raw pointer, so it is freed before the helper.
        content.reset();
        helper.reset();
        EXPECT_TRUE(QDir(tempDir).isEmpty()) << "converted text left behind";
    }
    // Replaces the content searcher by one whose ".txt" files go through the stand-in helper.
    void useHelperProgram() {
        qunsetenv("QB_HELPER64_MODE");
        Helper64::Settings helperSettings;
        helperSettings.program = QStringLiteral(QB_HELPER64_STANDIN);
        helperSettings.startWithoutWow64 = true;
        helperSettings.requestTimeoutMs =
            kPatienceMs; // an answer of a loaded machine is never taken for a hang
        helper = std::make_unique<Helper64>(tempDir, helperSettings);
        // Assigning destroys the previous content searcher; the new one keeps a raw pointer to
        // `helper`, which must outlive it.
        content = std::make_unique<ContentSearcher>(helper.get(), tempDir);
        settings.filters64 = {
            IFilterInfo{QStringLiteral("{A}"), QStringLiteral("Text64"), {QStringLiteral("txt")}}};
        content->setSettings(settings);
    }
    // Previews `path` for "alpha" and checks the one line found and who owns its text.
    void expectPreview(const QString& path, bool converted) {
        FileSearchRequest request = FileSearchRequest::createMatchesRequest(FileSearchRequest());
        request.includeText = QStringLiteral("alpha");
        FileMatches matches;
        auto preview = makePreview(request, path, matches);
        preview->start();
        ASSERT_TRUE(waitFor([&] { return finishedCount(request.id) == 1; }));
        // The record is read only after the preview is gone, as the engine front does.
        preview.reset();
        ASSERT_EQ(matches.lines.size(), 1);
        EXPECT_TRUE(matches.lines[0].text.contains(QStringLiteral("alpha")));
        EXPECT_EQ(matches.removeTextFile, converted);
        // Converted or not, the record names a text file that exists.
        EXPECT_TRUE(QFile::exists(matches.textFile));
    }

    std::unique_ptr<MatchesSearch> makePreview(FileSearchRequest& request, const QString& path,
                                               FileMatches& matches) {
        auto preview = std::make_unique<MatchesSearch>(content.get(), &request, path, &matches);
        // A queued connection to `context` delivers `finished` only while the event loop runs,
        // that is inside waitFor, and on this thread.
        QObject::connect(
            preview.get(), &MatchesSearch::finished, &context,
            [this](FileSearchRequest::Id id) { finished.push_back(id); }, Qt::QueuedConnection);
        return preview;
    }
    int finishedCount(FileSearchRequest::Id id) const {
        return int(std::count(finished.begin(), finished.end(), id));
    }

    TestTree tree;
    QTemporaryDir work;
    QString tempDir;
    ContentSearchSettings settings;
    std::unique_ptr<Helper64> helper; // none unless a test asks for the helper program
    std::unique_ptr<ContentSearcher> content;
    QObject context;
    std::vector<FileSearchRequest::Id> finished;
};

TEST_F(MatchesSearchTest, PreviewOfEachConverterFileType) {
    // With the gate open, "doc.blk" converts at once instead of waiting for a cancel.
    BlockGate::open() = true;
    const QByteArray page = "<html><body><p>one alpha line</p></body></html>";
    ASSERT_TRUE(writeTestZip(
        tree.path("book.epub"),
        {{"META-INF/container.xml",
          "<?xml version=\"1.0\"?><container><rootfiles><rootfile full-path=\"OEBPS/c.opf\" "
          "media-type=\"application/oebps-package+xml\"/></rootfiles></container>"},
         {"OEBPS/c.opf", "<?xml version=\"1.0\"?><package><manifest><item id=\"p\" href=\"p.xhtml\" "
                         "media-type=\"application/xhtml+xml\"/></manifest><spine><itemref idref=\"p\"/>"
                         "</spine></package>"},
         {"OEBPS/p.xhtml", page}}));
    struct Case {
        const char* file;
        QByteArray bytes; // empty: written above
        bool converted;   // the record owns a converted text file
    } cases[] = {
        {"plain.log", "first\nsecond alpha\n", false},
        {"report.pdf", minimalPdf("Hello alpha"), true},
        {"book.fb2", "<FictionBook><body><p>fb alpha</p></body></FictionBook>", true},
        {"book.epub", {}, true},
        {"book.mobi", minimalMobi(page), true},
        {"doc.blk", "raw bytes", true}, // an in-process IFilter handler
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Only the EPUB case has empty bytes; its archive was already written above, so only its
        // path is taken.
        expectPreview(c.bytes.isEmpty() ? tree.path(c.file) : tree.write(c.file, c.bytes), c.converted);
    }
}

TEST_F(MatchesSearchTest, PreviewThroughTheHelperProgram) {
    useHelperProgram();
    // The helper must have connected for the ".txt" file to reach it.
    ASSERT_EQ(helper->state(), Helper64::Connected);
    expectPreview(tree.write("sixty-four.txt", "x\nalpha 64\n"), true);
}

TEST_F(MatchesSearchTest, NoHitStillEnds) {
    const QString path = tree.write("a.log", "nothing\n");
    FileSearchRequest request = FileSearchRequest::createMatchesRequest(FileSearchRequest());
    request.includeText = QStringLiteral("alpha");
    FileMatches matches;
    auto preview = makePreview(request, path, matches);
    preview->start();
    ASSERT_TRUE(waitFor([&] { return finishedCount(request.id) == 1; }));
    preview.reset(); // as the engine front does before it hands the record back
    EXPECT_TRUE(matches.lines.isEmpty());
    // With no hit there are no lines, yet the one line of the file is still counted.
    EXPECT_EQ(matches.lineCount, 1);
}

TEST_F(MatchesSearchTest, CancelWhileConvertingReturnsAfterTheThreadAndStillEnds) {
    const QString path = tree.write("slow.blk", "x");
    FileSearchRequest request = FileSearchRequest::createMatchesRequest(FileSearchRequest());
    request.includeText = QStringLiteral("alpha");
    // Without this watch, cancelling would never release the handler, because the gate stays
    // closed.
    BlockGate::watch(tree.root, request);
    FileMatches matches;
    auto preview = makePreview(request, path, matches);
    preview->start();
    // Waiting for the handler to be entered ensures the cancel lands while the conversion is in
    // progress.
    ASSERT_TRUE(waitFor([] { return BlockGate::entered() == 1; }));
    preview->cancel();
    // After cancel returns, no line has been added to the record.
    EXPECT_TRUE(matches.lines.isEmpty());
    // A cancelled preview still emits finished exactly once.
    ASSERT_TRUE(waitFor([&] { return finishedCount(request.id) == 1; }));
}

} // namespace
