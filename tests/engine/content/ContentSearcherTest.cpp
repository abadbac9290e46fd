#include "engine/content/ContentSearcher.h"

#include "engine/common/FileSearchCancelException.h"
#include "engine/content/Helper64.h"
#include "engine/content/ToPlainTextConverter.h"
#include "engine/search/FileSearchRequest.h"
#include "platform/IFilter.h"
#include "platform/Registry.h"

#include "platform/TestZipWriter.h"
#include "tests/engine/content/ContentFixtures.h"
#include "tests/helpers/ChildCase.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace platform;

namespace {

// An in-process handler for ".scr" files whose text is always "converted alpha".
class FixedFilter : public IFilter {
public:
    HRESULT load(const QString&) override { return S_OK; }
    HRESULT Init(ULONG, ULONG, const void*, ULONG*) override { return S_OK; }
    HRESULT GetChunk(STAT_CHUNK* chunk) override {
        if (given)
            return FILTER_E_END_OF_CHUNKS;
        given = true;
        chunk->flags = CHUNK_TEXT;
        chunk->breakType = CHUNK_EOP;
        return S_OK;
    }
    HRESULT GetText(ULONG* count, WCHAR* buffer) override {
        if (read)
            return FILTER_E_NO_MORE_TEXT;
        read = true;
        const std::u16string text = u"converted alpha";
        std::copy(text.begin(), text.end(), buffer);
        *count = ULONG(text.size());
        return FILTER_S_LAST_TEXT;
    }

private:
    bool given = false;
    bool read = false;
};

const QString kScriptedClsid = QStringLiteral("{cccc}");

class ContentSearcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        setRegistryRoot(dir.filePath("registry"));
        ASSERT_TRUE(registerIFilter({"scr"}, "{dddd}", kScriptedClsid, QString(), "test:fixed"));
        registerIFilterServer("test:fixed", [] { return new FixedFilter; });
        tempDir = dir.filePath("tmp");
        ASSERT_TRUE(QDir().mkpath(tempDir));
        searcher = std::make_unique<ContentSearcher>(nullptr, tempDir);
        settings.filters = {IFilterInfo{kScriptedClsid, QStringLiteral("Fixed"), {QStringLiteral("scr")}}};
        settings.useBuiltInPDF = true;
        searcher->setSettings(settings);
    }
    void TearDown() override {
        searcher.reset();
        unregisterIFilterServer("test:fixed");
        EXPECT_TRUE(QDir(tempDir).isEmpty()) << "converted text files left behind";
    }

    QString write(const QString& name, const QByteArray& content) {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    static FileSearchRequest request(const QString& text, int format = 0, bool scopeLine = false) {
        FileSearchRequest r;
        r.includeText = text;
        r.textFormat = format;
        r.textScopeLine = scopeLine;
        return r;
    }

    QTemporaryDir dir;
    QString tempDir;
    ContentSearchSettings settings;
    std::unique_ptr<ContentSearcher> searcher;
};

TEST_F(ContentSearcherTest, ExtensionPicksTheConverterWithoutCase) {
    const QByteArray book = "<FictionBook><body><p>alpha</p></body></FictionBook>";
    struct Case {
        const char* name;
        QByteArray content;
        const char* query;
        bool found;
    } cases[] = {
        {"BOOK.FB2", book, "alpha", true},
        {"BOOK.FB2", book, "FictionBook", false},  // markup is gone once converted
        {"book.txt", book, "FictionBook", true},   // no converter: the bytes themselves
        {"a.fb2/book", book, "FictionBook", true}, // the folder's dot is no extension
        {"REPORT.PDF", minimalPdf(), "Hello PDF", true},
        {"REPORT.PDF", minimalPdf(), "Catalog", false},
        {"doc.SCR", "raw bytes", "converted alpha", true},
        {"doc.scr", "raw bytes", "raw", false},
    };
    for (const Case& c : cases) {
        const QString path = write(QString::fromLatin1(c.name), c.content);
        EXPECT_EQ(searcher->find(request(QString::fromLatin1(c.query)), path), c.found)
            << c.name << " " << c.query;
    }
}

TEST_F(ContentSearcherTest, DisabledFiltersAndExtensionsAreSearchedDirectly) {
    const QString path = write("doc.scr", "raw bytes");
    ContentSearchSettings byFilter = settings;
    byFilter.disabledFilters = QStringList{kScriptedClsid};
    ContentSearchSettings byExtension = settings;
    byExtension.disabledExtensions = QStringList{QStringLiteral("SCR")};
    ContentSearchSettings only64 = settings; // the 64-bit list does not disable the 32-bit handler
    only64.disabledExtensions64 = QStringList{QStringLiteral("scr")};
    for (const ContentSearchSettings& s : {byFilter, byExtension}) {
        searcher->setSettings(s);
        EXPECT_TRUE(searcher->find(request("raw"), path));
    }
    searcher->setSettings(only64);
    EXPECT_FALSE(searcher->find(request("raw"), path));
}

TEST_F(ContentSearcherTest, FindAllOwnsTheConvertedTextUntilDestroyed) {
    const QString converted = write("doc.scr", "raw bytes");
    {
        FileMatches matches;
        EXPECT_TRUE(searcher->findAll(request("alpha"), converted, &matches));
        EXPECT_TRUE(matches.removeTextFile);
        EXPECT_TRUE(matches.textFile.startsWith(tempDir));
        EXPECT_TRUE(QFile::exists(matches.textFile));
        ASSERT_EQ(matches.lines.size(), 1);
        EXPECT_EQ(matches.lines[0].text, QStringLiteral("converted alpha"));
    }
    EXPECT_TRUE(QDir(tempDir).isEmpty());

    // A failed conversion searches the file itself, which the record must not delete.
    const QString broken = write("broken.pdf", "not a pdf\nalpha");
    {
        FileMatches matches;
        EXPECT_TRUE(searcher->findAll(request("alpha"), broken, &matches));
        EXPECT_EQ(matches.textFile, broken);
        EXPECT_FALSE(matches.removeTextFile);
        EXPECT_EQ(matches.lineCount, 2);
    }
    EXPECT_TRUE(QFile::exists(broken));

    FileMatches missing;
    EXPECT_FALSE(searcher->findAll(request("alpha"), dir.filePath("missing.txt"), &missing));
    EXPECT_FALSE(searcher->find(request("alpha"), dir.filePath("missing.txt")));
}

TEST_F(ContentSearcherTest, FindAllRecordsEveryLineWithAHitAndJudgesTheWholeText) {
    const QString path = write("a.txt", "alpha one\nnothing\nalpha two\n");
    FileMatches matches;
    EXPECT_FALSE(searcher->findAll(request("alpha and beta", 3), path, &matches));
    EXPECT_EQ(matches.lineCount, 3);
    ASSERT_EQ(matches.lines.size(), 2); // the second "alpha" line too, though the term was seen
    EXPECT_EQ(matches.lines[0].lineNumber, 0);
    EXPECT_EQ(matches.lines[1].lineNumber, 2);
    EXPECT_EQ(matches.lines[1].text, QStringLiteral("alpha two"));
    ASSERT_EQ(matches.lines[1].ranges.size(), 1);
    EXPECT_EQ(matches.lines[1].ranges[0].first, 0);
    EXPECT_EQ(matches.lines[1].ranges[0].second, 5);

    // Line scope: the verdict is of the whole text, not of its last line.
    FileMatches scoped;
    EXPECT_TRUE(searcher->findAll(request("alpha", 0, true), path, &scoped));
}

TEST_F(ContentSearcherTest, EmptyTextAndNegation) {
    const QString path = write("empty.txt", "");
    FileMatches matches;
    EXPECT_TRUE(searcher->findAll(request("not x", 3), path, &matches));
    EXPECT_EQ(matches.lineCount, 0);
    EXPECT_TRUE(searcher->find(request("not x", 3), path));
    EXPECT_FALSE(searcher->find(request("x"), path));
}

TEST_F(ContentSearcherTest, TextScope) {
    const QString apart = write("apart.txt", "alpha\nbeta\n");
    const QString together = write("together.txt", "gamma\nalpha beta\n");
    EXPECT_TRUE(searcher->find(request("alpha beta"), apart));
    EXPECT_FALSE(searcher->find(request("alpha beta", 0, true), apart));
    EXPECT_TRUE(searcher->find(request("alpha beta", 0, true), together));
}

// The query is compiled once per search and thread and serves file after file: what one file
// showed must not count for the next, nor one search's query for another's.
TEST_F(ContentSearcherTest, OneCompiledQueryServesFileAfterFile) {
    const QString alphaOnly = write("a.txt", "alpha\n");
    const QString betaOnly = write("b.txt", "beta\n");
    const QString both = write("ab.txt", "beta\nalpha\n");
    struct Case {
        const char* text;
        int format;
        bool expected[3]; // alphaOnly, betaOnly, both, in this order, twice over
    };
    const Case cases[] = {
        {"alpha beta", 0, {false, false, true}},
        {"alpha and beta", 3, {false, false, true}},
        {"alpha or beta", 3, {true, true, true}},
        {"beta", 0, {false, true, true}},
    };
    FileSearchRequest shared = request("alpha beta");
    for (const Case& c : cases) {
        // The same request object with a new query, as a page reuses none but could.
        shared.includeText = QString::fromLatin1(c.text);
        shared.textFormat = c.format;
        for (int round = 0; round < 2; ++round) {
            int i = 0;
            for (const QString& path : {alphaOnly, betaOnly, both}) {
                int count = 0;
                EXPECT_EQ(searcher->find(shared, path, round ? &count : nullptr), c.expected[i])
                    << c.text << " " << path.toStdString() << " round " << round;
                ++i;
            }
        }
    }
}

// Found by the fault "the Matches count covers only the lines up to the deciding one".
TEST_F(ContentSearcherTest, CountMatchesCoversTheWholeFile) {
    const QString path = write("a.txt", "alpha\nbeta alpha\nalpha alpha\nbeta\n");
    for (const bool scopeLine : {false, true}) {
        int count = 0;
        EXPECT_TRUE(searcher->find(request("alpha beta", 0, scopeLine), path, &count));
        EXPECT_EQ(count, 6) << "scope line " << scopeLine;
    }
    int count = 0;
    EXPECT_FALSE(searcher->find(request("alpha gamma"), path, &count));
    EXPECT_EQ(count, 4);
}

// Found by the fault "a file without line ends is read as one line of any length".
TEST_F(ContentSearcherTest, LongLineIsReadInBoundedPieces) {
    const int n = ContentSearcher::kMaxLineLength;
    QByteArray text(n * 2 + n / 2, 'x');
    text.replace(n + 10, 6, "needle");
    const QString path = write("long.txt", text);
    FileMatches matches;
    EXPECT_TRUE(searcher->findAll(request("needle"), path, &matches));
    EXPECT_EQ(matches.lineCount, 3);
    ASSERT_EQ(matches.lines.size(), 1);
    EXPECT_EQ(matches.lines[0].lineNumber, 1);
    EXPECT_EQ(matches.lines[0].text.size(), n);
    EXPECT_EQ(matches.lines[0].ranges.value(0).first, 10);
    EXPECT_TRUE(searcher->find(request("needle"), path));

    // A line of exactly the bound keeps the numbering of the lines after it.
    const QString exact = write("exact.txt", QByteArray(n, 'x') + "\nneedle\n");
    FileMatches exactMatches;
    EXPECT_TRUE(searcher->findAll(request("needle"), exact, &exactMatches));
    EXPECT_EQ(exactMatches.lineCount, 2);
    EXPECT_EQ(exactMatches.lines.value(0).lineNumber, 1);
}

// `find` without line output judges and counts runs of whole lines at once; the match preview
// reads line by line. Both must answer alike, and the preview must see the lines a text stream
// reads: line ends "\n" and "\r\n", a lone "\r", byte-order marks, a multi-byte character and a
// term cut by the end of a read block, a line beyond the length bound, no final line end.
TEST_F(ContentSearcherTest, RunsOfLinesAnswerAsTheLineLoop) {
    const int block = 1 << 18; // bytes decoded at a time
    QByteArray filler;
    while (filler.size() < block - 40)
        filler += "x beta y\n";
    filler += QByteArray(block - 3 - filler.size(), 'z');
    static const char16_t utf16Text[] = u"alpha\r\n\u212aey beta\n";
    const QByteArray utf16 = QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char*>(utf16Text),
                                                                    int(sizeof utf16Text - sizeof(char16_t)));
    const QList<QByteArray> files{
        "",
        "\n\n",
        "alpha",
        "alpha\r\nbeta\r\n",
        "a\rb alpha\r",
        "beta\n\nALPHA beta alpha\n",
        "\xef\xbb\xbf"
        "caf\xc3\xa9 alpha\n\xe2\x84\xaa"
        "ey\n",
        utf16,
        filler + "caf\xc3\xa9 alpha\nalp" + "ha key\n", // "\xc3\xa9" spans the block end
        filler.left(filler.size() - 2) + " alpha\nkey", // "alpha" spans the block end
        QByteArray(ContentSearcher::kMaxLineLength + 5, 'q') + " alpha key\nbeta alpha\n",
    };
    const QStringList queries{"alpha", "alpha beta", "key", "caf\u00e9", "\u00e9", "alpha gamma"};
    int file = 0;
    for (const QByteArray& content : files) {
        const QString path = write(QStringLiteral("runs%1.txt").arg(file++), content);
        QFile text(path);
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        QTextStream stream(&text);
        QStringList streamLines;
        QString line;
        while (stream.readLineInto(&line, ContentSearcher::kMaxLineLength))
            streamLines << line;
        // Large texts are slow to read under the sanitizers: the queries their cuts concern suffice.
        const QStringList used = content.size() > ContentSearcher::kMaxLineLength ? QStringList{queries[1]}
                                 : content.size() >= block ? QStringList{queries[0], queries[3]}
                                                           : queries;
        for (const QString& query : used) {
            // (format, case-sensitive, line scope): whole words, case, and the line-scope road
            const struct {
                int format;
                bool caseSensitive;
                bool scopeLine;
            } variants[] = {{0, false, false}, {0, true, false}, {1, false, false}, {0, false, true}};
            for (const auto& v : variants) {
                FileSearchRequest r = request(query, v.format, v.scopeLine);
                r.textCaseSensitive = v.caseSensitive;
                const std::string where =
                    path.toStdString() + " " + query.toStdString() + " format " + std::to_string(v.format) +
                    " cs " + std::to_string(v.caseSensitive) + " line " + std::to_string(v.scopeLine);
                FileMatches matches;
                const bool expected = searcher->findAll(r, path, &matches);
                int hits = 0;
                for (const LineMatch& m : matches.lines) {
                    hits += m.ranges.size();
                    if (m.text.size() < ContentSearcher::kMaxLineLength) {
                        EXPECT_EQ(m.text, streamLines.value(m.lineNumber)) << where;
                    }
                }
                if (content.size() < ContentSearcher::kMaxLineLength) {
                    EXPECT_EQ(matches.lineCount, streamLines.size()) << where;
                }
                EXPECT_EQ(searcher->find(r, path), expected) << where;
                int count = 0;
                EXPECT_EQ(searcher->find(r, path, &count), expected) << where;
                EXPECT_EQ(count, hits) << where;
            }
        }
    }
}

TEST_F(ContentSearcherTest, EncodingDetectionAndBinarySkip) {
    const QString utf16 = write("u16.txt", QByteArray("h\0e\0l\0l\0o\0 \0b\0i\0g\0 \0w\0o\0r\0l\0d\0", 30));
    const QString binary = write("bin.dat", QByteArray("alpha\0\0\0\x01\x02", 10));
    EXPECT_FALSE(searcher->find(request("big world"), utf16));
    EXPECT_TRUE(searcher->find(request("alpha"), binary));
    settings.autoDetectEncoding = true;
    settings.skipBinary = true;
    searcher->setSettings(settings);
    EXPECT_TRUE(searcher->find(request("big world"), utf16));
    EXPECT_FALSE(searcher->find(request("alpha"), binary));
}

TEST_F(ContentSearcherTest, CancelThrowsAndLeavesNoTextFile) {
    const QString plain = write("a.txt", "alpha\n");
    const QString converted = write("doc.scr", "raw");
    FileSearchRequest r = request("alpha");
    r.id = 42;
    r.canceled = true;
    for (const QString& path : {plain, converted}) {
        try {
            searcher->find(r, path);
            ADD_FAILURE() << "no cancel for " << path.toStdString();
        } catch (const FileSearchCancelException& e) {
            EXPECT_NE(std::string(e.what()).find("Request 42 canceled"), std::string::npos);
        }
        FileMatches matches;
        EXPECT_THROW(searcher->findAll(r, path, &matches), FileSearchCancelException);
    }
}

TEST_F(ContentSearcherTest, SettingsChangeWhileSearchesRun) {
    const QString converted = write("doc.scr", "raw");
    const QString plain = write("a.txt", "alpha\n");
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            const FileSearchRequest r = request("alpha");
            while (!stop) {
                if (!searcher->find(r, plain))
                    ++wrong;
                searcher->find(r, converted); // either route, never a crash
            }
        });
    ContentSearchSettings off = settings;
    off.disabledFilters = QStringList{kScriptedClsid};
    for (int i = 0; i < 200; ++i)
        searcher->setSettings(i % 2 ? settings : off);
    stop = true;
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
}

} // namespace

// Found by the fault "the converted text of one file has no ceiling": a small book that inflates
// to more text than the ceiling of its size is not taken as converted (the file is searched as
// its own bytes), whichever converter produced the text.
TEST_F(ContentSearcherTest, ConvertedTextBeyondTheCeilingIsRefused) {
    const auto book = [this](const QString& name, int letters) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeTestZip(
            path, {{"META-INF/container.xml",
                    "<container><rootfiles><rootfile full-path=\"content.opf\"/></rootfiles></container>"},
                   {"content.opf", "<package><manifest><item id=\"c\" href=\"c.xhtml\" "
                                   "media-type=\"application/xhtml+xml\"/></manifest>"
                                   "<spine><itemref idref=\"c\"/></spine></package>"},
                   {"c.xhtml", "<html><body><p>" + QByteArray(letters, 'a') + "</p></body></html>"}}));
        return path;
    };
    const qint64 ceiling = ToPlainTextConverter::textCeiling(0);
    const QString small = book("small.epub", int(ceiling / 4));
    const QString large = book("large.epub", int(ceiling / 2) + 1); // two bytes a letter
    ASSERT_LT(QFileInfo(large).size() * 64, ceiling);
    {
        FileMatches matches;
        EXPECT_TRUE(searcher->findAll(request(QStringLiteral("aaaa")), small, &matches));
        EXPECT_TRUE(matches.removeTextFile);
    }
    FileMatches matches;
    searcher->findAll(request(QStringLiteral("aaaa")), large, &matches);
    EXPECT_EQ(matches.textFile, large);
    EXPECT_FALSE(matches.removeTextFile);
}

// The child half of the next test: runs only when started by it.
TEST_F(ContentSearcherTest, DISABLED_SearchALineThatDefeatsTheExpression) {
    const QString path = write("long.txt", "before\n" + QByteArray(20000, 'a') + "X\nafter aaa\n");
    FileSearchRequest r = request(QStringLiteral("(a+)+$"), 2, true);
    EXPECT_TRUE(searcher->find(r, path)); // the last line still matches
    EXPECT_FALSE(searcher->find(request(QStringLiteral("(a+)+$;zzz"), 2, true),
                                write("other.txt", QByteArray(20000, 'a') + "X")));
}

// Found by the fault "a regular expression with nested repetition takes minutes on one long line":
// the line stops at the expression's limit within moments, the search goes on with the next
// lines, and the stop is logged with the file rather than taken silently as no match.
TEST_F(ContentSearcherTest, ExpressionLimitOnALongLineIsLoggedWithTheFile) {
    const QStringList log =
        logOfChildCase(QStringLiteral("ContentSearcherTest.DISABLED_SearchALineThatDefeatsTheExpression"),
                       dir.filePath("child.log"));
    QStringList warnings;
    for (const QString& line : log)
        if (line.contains(QStringLiteral("\tWARNING\tContentSearcher\t")) &&
            line.contains(QStringLiteral("could not be searched completely: the regular expression stopped "
                                         "at its limit")))
            warnings << line;
    ASSERT_EQ(warnings.size(), 2) << log.join('\n').toStdString();
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("long.txt")));
    EXPECT_TRUE(warnings[1].contains(QStringLiteral("other.txt")));
}
