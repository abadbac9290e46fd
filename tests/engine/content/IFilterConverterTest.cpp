#include "engine/content/IFilterConverter.h"
#include "platform/IFilter.h"
#include "platform/Registry.h"
#include "platform/TestZipWriter.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// One scripted chunk: GetChunk's result, the chunk's flags and break, the text GetText serves,
// and GetText's failure (S_OK: none) after the text.
struct ScriptedChunk {
    HRESULT result = S_OK;
    CHUNKSTATE flags = CHUNK_TEXT;
    CHUNK_BREAKTYPE breakType = CHUNK_NO_BREAK;
    QString text;
    HRESULT textFailure = S_OK;
};

struct Script {
    HRESULT initResult = S_OK;
    QVector<ScriptedChunk> chunks;
    std::atomic<bool>* cancelAfterFirstChunk = nullptr;
    const std::atomic<bool>* cancelFlagGiven = nullptr;
    int getTextCalls = 0;
};

Script* currentScript = nullptr;

// The scriptable filter that the tests register in place of a real handler.
class ScriptedFilter : public IFilter {
public:
    HRESULT load(const QString&) override { return S_OK; }
    HRESULT Init(ULONG, ULONG, const void*, ULONG*) override { return currentScript->initResult; }
    void setCancelFlag(const std::atomic<bool>* canceled) override {
        currentScript->cancelFlagGiven = canceled;
    }
    HRESULT GetChunk(STAT_CHUNK* chunk) override {
        if (next > 0 && currentScript->cancelAfterFirstChunk)
            *currentScript->cancelAfterFirstChunk = true;
        if (next >= currentScript->chunks.size())
            return FILTER_E_END_OF_CHUNKS;
        current = currentScript->chunks[next++];
        position = 0;
        if (FAILED(current.result))
            return current.result;
        chunk->flags = current.flags;
        chunk->breakType = current.breakType;
        return S_OK;
    }
    HRESULT GetText(ULONG* count, WCHAR* buffer) override {
        ++currentScript->getTextCalls;
        if (position >= current.text.size()) {
            *count = 0;
            return current.textFailure != S_OK ? current.textFailure : FILTER_E_NO_MORE_TEXT;
        }
        const int n = std::min<int>(int(*count), current.text.size() - position);
        std::copy(current.text.utf16() + position, current.text.utf16() + position + n, buffer);
        position += n;
        *count = ULONG(n);
        if (position < current.text.size() || current.textFailure != S_OK)
            return S_OK;
        return FILTER_S_LAST_TEXT;
    }

private:
    int next = 0;
    int position = 0;
    ScriptedChunk current;
};

class IFilterConverterTest : public ::testing::Test {
protected:
    void SetUp() override {
        setRegistryRoot(dir.filePath("registry"));
        ASSERT_TRUE(registerBuiltInIFilters());
        ASSERT_TRUE(registerIFilter({"scr"}, "{aaaa}", "{bbbb}", "Scripted filter", "test:scripted"));
        registerIFilterServer("test:scripted", [] { return new ScriptedFilter; });
        currentScript = &script;
        tempDir = dir.filePath("tmp");
        converter.setTempDir(tempDir);
    }
    void TearDown() override { currentScript = nullptr; }

    // Converts `name` (created empty in the test folder); the text file's bytes, or null.
    QByteArray convert(const QString& name, const QByteArray& content = QByteArray(),
                       const std::atomic<bool>* cancel = nullptr) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QString textFile;
        if (!converter.convert(path, nullptr, &textFile, nullptr, QString(), cancel))
            return QByteArray();
        QFile text(textFile);
        EXPECT_TRUE(text.open(QIODevice::ReadOnly));
        const QByteArray bytes = text.readAll();
        text.remove();
        return bytes;
    }

    bool tempDirEmpty() const { return QDir(tempDir).isEmpty(); }

    QTemporaryDir dir;
    QString tempDir;
    Script script;
    IFilterConverter converter;
};

const QByteArray kBom("\xFF\xFE");

} // namespace

TEST_F(IFilterConverterTest, WritesChunksWithBreaksAndLineFeeds) {
    const QString big = QString(250000, QLatin1Char('x'));
    script.chunks = {{S_OK, CHUNK_TEXT, CHUNK_EOP, big, S_OK},
                     {S_OK, CHUNK_TEXT, CHUNK_EOW, "a\rb", S_OK},
                     {S_OK, CHUNK_VALUE, CHUNK_EOP, "value only", S_OK},
                     {S_OK, CHUNK_TEXT, CHUNK_EOS, "end", S_OK}};
    EXPECT_EQ(convert("doc.scr"), kBom + utf16le(big + "\r\na\nbend\r\n"));
    // 250,000 characters are read in three calls, then one call each for the two short chunks.
    EXPECT_EQ(script.getTextCalls, 5);
    EXPECT_TRUE(converter.encoding().isEmpty());
}

TEST_F(IFilterConverterTest, ValuesOnlyGiveAnEmptyText) {
    script.chunks = {{S_OK, CHUNK_VALUE, CHUNK_EOP, "v", S_OK}};
    EXPECT_EQ(convert("doc.scr"), kBom);
}

TEST_F(IFilterConverterTest, NoHandlerOrFailingInitGivesNothing) {
    EXPECT_TRUE(convert("doc.unknown").isNull());
    EXPECT_TRUE(convert("noextension").isNull());
    script.initResult = E_FAIL;
    EXPECT_TRUE(convert("doc.scr").isNull());
    EXPECT_TRUE(tempDirEmpty());
}

// Found by the faults "an IFilter failure on a chunk is reported as a successful conversion" and
// "a failing chunk throws the text read before it away": the text gathered before the failure is
// kept, and the failure is noted so that the search counts the file.
TEST_F(IFilterConverterTest, ChunkFailureKeepsTheTextBeforeAndIsNoted) {
    const struct {
        const char* name;
        QVector<ScriptedChunk> chunks;
        QString text;
    } cases[] = {
        {"failing chunk",
         {{S_OK, CHUNK_TEXT, CHUNK_EOP, "first", S_OK},
          {FILTER_E_ACCESS, CHUNK_TEXT, CHUNK_NO_BREAK, QString(), S_OK},
          {S_OK, CHUNK_TEXT, CHUNK_EOP, "never", S_OK}},
         "first\r\n"},
        {"failing text", {{S_OK, CHUNK_TEXT, CHUNK_EOP, "first", E_FAIL}}, "first"},
        {"failing first chunk", {{FILTER_E_ACCESS, CHUNK_TEXT, CHUNK_NO_BREAK, QString(), S_OK}}, QString()},
    };
    for (const auto& c : cases) {
        script.chunks = c.chunks;
        ToPlainTextConverter::Report report;
        EXPECT_EQ(convert("doc.scr"), kBom + utf16le(c.text)) << c.name;
        EXPECT_TRUE(report.shortfall().contains("Failed to read ifilter text")) << c.name;
    }
    EXPECT_TRUE(tempDirEmpty());
}

// Found by the fault "temporary text files are left behind when a conversion is cancelled".
TEST_F(IFilterConverterTest, CancelBetweenChunksLeavesNoFile) {
    std::atomic<bool> cancel{false};
    script.cancelAfterFirstChunk = &cancel;
    script.chunks = {{S_OK, CHUNK_TEXT, CHUNK_EOP, "one", S_OK}, {S_OK, CHUNK_TEXT, CHUNK_EOP, "two", S_OK}};
    EXPECT_TRUE(convert("doc.scr", QByteArray(), &cancel).isNull());
    EXPECT_TRUE(tempDirEmpty());
    // The handler is given the flag, so that it can stop inside a chunk too.
    EXPECT_EQ(script.cancelFlagGiven, &cancel);
}

// Found by the fault "extensions are compared with their case, so REPORT.PDF gets no converter".
TEST_F(IFilterConverterTest, ExtensionsCompareWithoutCase) {
    EXPECT_EQ(ToPlainTextConverter::extensionKey("/data/REPORT.PDF"), "pdf");
    EXPECT_EQ(ToPlainTextConverter::extensionKey("/data/a.b/file"), "");
    EXPECT_EQ(convert("NOTES.TXT", "one\r\ntwo\nthree"), kBom + utf16le("one\r\ntwo\r\nthree"));
    script.chunks = {{S_OK, CHUNK_TEXT, CHUNK_NO_BREAK, "scripted", S_OK}};
    EXPECT_EQ(convert("DOC.Scr"), kBom + utf16le("scripted"));
}

// Found by the fault "the converted text of one file has no ceiling": a small document whose
// handler hands out far more text than the ceiling of its size fails, and leaves no file behind,
// instead of filling the temporary folder.
TEST_F(IFilterConverterTest, TextBeyondTheCeilingFailsTheConversion) {
    const qint64 ceiling = ToPlainTextConverter::textCeiling(10);
    const QString chunk(64 * 1024, QLatin1Char('x'));
    for (qint64 written = 0; written <= ceiling; written += chunk.size() * 2)
        script.chunks.append({S_OK, CHUNK_TEXT, CHUNK_NO_BREAK, chunk, S_OK});
    EXPECT_TRUE(convert("small.scr", "0123456789").isNull());
    EXPECT_TRUE(tempDirEmpty());

    script.chunks.removeLast(); // just below the ceiling: converted
    script.chunks.removeLast();
    EXPECT_FALSE(convert("small.scr", "0123456789").isNull());
}
