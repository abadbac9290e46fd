#include "platform/ZipTextFilter.h"
#include "engine/content/SampleDocuments.h"
#include "platform/BoundedZipEntry.h"
#include "platform/IFilter.h"
#include "platform/PlainTextFilter.h"
#include "platform/Registry.h"
#include "platform/TestZipWriter.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The text of a document through the registered handler: chunks joined, "|" after each
// paragraph chunk. Null when loading fails; "<error>" appended when a chunk fails.
QString filterText(const QString& path) {
    IFilter* filter = nullptr;
    if (FAILED(LoadIFilter(path, nullptr, &filter)))
        return QString();
    QString text = QStringLiteral("");
    STAT_CHUNK chunk;
    HRESULT hr;
    while (SUCCEEDED(hr = filter->GetChunk(&chunk))) {
        WCHAR buffer[100];
        ULONG count = 100;
        HRESULT textResult;
        while (SUCCEEDED(textResult = filter->GetText(&count, buffer))) {
            text += QString::fromUtf16(buffer, int(count));
            if (textResult == FILTER_S_LAST_TEXT)
                break;
            count = 100;
        }
        if (chunk.breakType == CHUNK_EOP)
            text += QLatin1Char('|');
    }
    if (hr != FILTER_E_END_OF_CHUNKS)
        text += QStringLiteral("<error>");
    filter->Release();
    return text;
}

class ZipTextFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        setRegistryRoot(dir.filePath("registry"));
        ASSERT_TRUE(registerBuiltInIFilters());
    }
    QString zipFile(const QString& name, const QVector<QPair<QString, QByteArray>>& entries) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeTestZip(path, entries));
        return path;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ZipTextFilterTest, OfficeDocumentsGiveTheirParagraphs) {
    const QByteArray docx =
        "<w:document xmlns:w=\"urn:w\"><w:body><w:p><w:r><w:t>Hello</w:t></w:r><w:r><w:tab/>"
        "<w:t xml:space=\"preserve\"> world</w:t></w:r></w:p><w:p><w:r><w:instrText>PAGE"
        "</w:instrText><w:t>Second</w:t></w:r></w:p></w:body></w:document>";
    const QByteArray xlsx =
        "<sst xmlns=\"urn:s\"><si><t>Cell one</t></si><si><r><t>Rich</t></r><r><t> cell</t></r>"
        "</si></sst>";
    const QByteArray slide =
        "<p:sld xmlns:p=\"urn:p\" xmlns:a=\"urn:a\"><a:p><a:r><a:t>Slide %1</a:t></a:r></a:p>"
        "</p:sld>";
    const QByteArray odf =
        "<office:document-content xmlns:office=\"urn:o\" xmlns:text=\"urn:t\"><office:body>"
        "<text:h>Title</text:h><text:p>One<text:s text:c=\"3\"/>two<text:tab/>three"
        "<text:line-break/>four</text:p></office:body></office:document-content>";
    struct Case {
        const char* name;
        QString path;
        QString text;
    } cases[] = {
        {"docx", zipFile("a.docx", {{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", docx}}),
         "Hello\t world|Second|"},
        {"xlsx", zipFile("a.xlsx", {{"xl/sharedStrings.xml", xlsx}}), "Cell one|Rich cell|"},
        {"pptx",
         zipFile("a.pptx", {{"ppt/slides/slide10.xml", QString(slide).arg(10).toUtf8()},
                            {"ppt/slides/slide2.xml", QString(slide).arg(2).toUtf8()},
                            {"ppt/slides/slide1.xml", QString(slide).arg(1).toUtf8()}}),
         "Slide 1|Slide 2|Slide 10|"},
        {"odt", zipFile("a.odt", {{"content.xml", odf}}), "Title|One   two\tthree\nfour|"},
        {"ods upper-case names", zipFile("B.ODS", {{"CONTENT.XML", odf}}), "Title|One   two\tthree\nfour|"},
        {"odp", zipFile("a.odp", {{"content.xml", "<r><text:p xmlns:text=\"urn:t\">Slide</text:p></r>"}}),
         "Slide|"},
        {"docx without its part", zipFile("b.docx", {{"word/other.xml", docx}}), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filterText(c.path), c.text) << c.name;

    QFile notZip(dir.filePath("c.docx"));
    ASSERT_TRUE(notZip.open(QIODevice::WriteOnly));
    notZip.write("plain text, not an archive");
    notZip.close();
    EXPECT_TRUE(filterText(notZip.fileName()).isNull());
    EXPECT_TRUE(filterText(dir.filePath("missing.docx")).isNull());
}

// Found by the fault "hostile input: a zip bomb": the part stops inflating at its bound and the
// chunk fails instead of filling memory.
TEST_F(ZipTextFilterTest, ZipBombFailsTheChunk) {
    const QString path =
        zipFile("bomb.docx", {{"word/document.xml", "<w:document xmlns:w=\"urn:w\"><w:body><w:p><w:t>" +
                                                        QByteArray(12 * 1024 * 1024, 'a') +
                                                        "</w:t></w:p></w:body></w:document>"}});
    const QString text = filterText(path);
    EXPECT_TRUE(text.endsWith("<error>"));
    EXPECT_LT(text.size(), 8 * 1024 * 1024);
}

// Found by the fault "hostile input: a 2 GB line": the plain-text handler hands a line of any
// length out in bounded chunks (the file is sparse, so nothing of it is really stored).
TEST_F(ZipTextFilterTest, HugeLineComesInBoundedChunks) {
    QFile file(dir.filePath("huge.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    if (!file.resize(2LL * 1012 * 1024 * 1024))
        GTEST_SKIP() << "the file system refuses a sparse 2 GB file";
    file.close();
    IFilter* filter = nullptr;
    ASSERT_EQ(LoadIFilter(file.fileName(), nullptr, &filter), S_OK);
    STAT_CHUNK chunk;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(filter->GetChunk(&chunk), S_OK);
        EXPECT_EQ(chunk.breakType, CHUNK_NO_BREAK);
        std::vector<WCHAR> buffer(200000);
        ULONG count = ULONG(buffer.size());
        EXPECT_EQ(filter->GetText(&count, buffer.data()), FILTER_S_LAST_TEXT);
        EXPECT_LE(count, ULONG(TextChunkFilter::kMaxChunkChars));
        EXPECT_GT(count, 0u);
    }
    filter->Release();
}

// Found by the fault "the zip bound holds per entry only": a presentation of many small slides,
// each well within its own bound, stops once all of them together pass the archive's bound (here
// set low by the test), instead of adding up to any size.
TEST_F(ZipTextFilterTest, ManySmallPartsShareTheArchiveBound) {
    QVector<QPair<QString, QByteArray>> slides;
    for (int i = 1; i <= 200; ++i)
        slides.append({QStringLiteral("ppt/slides/slide%1.xml").arg(i),
                       "<p:sld xmlns:p=\"urn:p\" xmlns:a=\"urn:a\"><a:p><a:t>" +
                           QByteArray(2000, 'a' + char(i % 26)) + "</a:t></a:p></p:sld>"});
    const QString path = zipFile("many.pptx", slides);
    const auto read = [&path](qint64 maxArchiveBytes) {
        auto* filter = new ZipTextFilter;
        filter->setMaxArchiveBytes(maxArchiveBytes);
        QString text;
        HRESULT hr = filter->load(path);
        ULONG flags = 0;
        if (SUCCEEDED(hr))
            hr = filter->Init(0, 0, nullptr, &flags);
        STAT_CHUNK chunk;
        while (SUCCEEDED(hr) && SUCCEEDED(hr = filter->GetChunk(&chunk))) {
            WCHAR buffer[4096];
            ULONG count = 4096;
            if (SUCCEEDED(filter->GetText(&count, buffer)))
                text += QString::fromUtf16(buffer, int(count));
        }
        filter->Release();
        return qMakePair(hr, text.size());
    };
    const auto whole = read(BoundedZipEntry::kMaxBytes);
    EXPECT_EQ(whole.first, FILTER_E_END_OF_CHUNKS);
    EXPECT_EQ(whole.second, 200 * 2000);
    const auto bounded = read(64 * 1024);
    EXPECT_EQ(bounded.first, FILTER_E_ACCESS);
    EXPECT_LT(bounded.second, 64 * 1024);
}

// Found by the fault "a damaged document hangs the search": after a read error the entry gave -1
// on every read but never reached its end, so the parser's loop never ended. Now every damaged
// entry ends, says so and keeps its reason, and a later read gives nothing more.
TEST_F(ZipTextFilterTest, DamagedEntryEndsAndFails) {
    const QByteArray valid = samples::validDocument("docx");
    const samples::ZipEntry entry = samples::zipEntries(valid).at(1);
    ASSERT_EQ(entry.name, "word/document.xml");
    const auto central = [&](int field, quint32 value) {
        return samples::withNumber(valid, entry.central + field, value, 4, false);
    };
    const struct {
        const char* name;
        QByteArray zip;
        bool fails;
    } cases[] = {
        {"valid", valid, false},
        {"data overwritten", samples::overwritten(valid, entry.data, entry.compressedSize, 'A'), true},
        {"data flipped", samples::flipped(valid, entry.data + entry.compressedSize / 2), true},
        {"checksum lie", central(16, 0x12345678u), true},
        {"size larger than the data", central(24, quint32(entry.uncompressedSize * 2)), true},
        {"size smaller than the data", central(24, quint32(entry.uncompressedSize / 2)), true},
    };
    for (const auto& c : cases) {
        QByteArray bytes = c.zip;
        QBuffer buffer(&bytes);
        QuaZip zip(&buffer);
        ASSERT_TRUE(zip.open(QuaZip::mdUnzip)) << c.name;
        ASSERT_TRUE(zip.setCurrentFile("word/document.xml")) << c.name;
        BoundedZipEntry device(&zip);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly)) << c.name;
        char block[64];
        qint64 total = 0;
        int reads = 0;
        while (!device.atEnd() && reads++ < 1000) {
            const qint64 got = device.read(block, sizeof block);
            total += std::max<qint64>(got, 0);
        }
        EXPECT_TRUE(device.atEnd()) << c.name;
        EXPECT_EQ(device.failed(), c.fails) << c.name;
        EXPECT_EQ(device.errorString() != QBuffer().errorString(), c.fails) << c.name; // the reason
        EXPECT_LE(device.read(block, sizeof block), 0) << c.name;
        if (!c.fails) {
            EXPECT_EQ(total, entry.uncompressedSize);
        }
        // The handler answers the same damage with a failed chunk.
        QFile file(dir.filePath("case.docx"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.zip);
        file.close();
        EXPECT_EQ(filterText(file.fileName()).endsWith("<error>"), c.fails) << c.name;
    }
}

// The caller's cancel flag reaches the handler: once it is set, the next chunk is not read.
TEST_F(ZipTextFilterTest, CancelStopsTheChunks) {
    const QString path =
        zipFile("cancel.docx", {{"word/document.xml", samples::ooxmlBody("w:p", "w:t", "w:document")}});
    IFilter* filter = nullptr;
    ASSERT_EQ(LoadIFilter(path, nullptr, &filter), S_OK);
    std::atomic<bool> canceled{false};
    filter->setCancelFlag(&canceled);
    STAT_CHUNK chunk;
    EXPECT_EQ(filter->GetChunk(&chunk), S_OK);
    canceled = true;
    EXPECT_EQ(filter->GetChunk(&chunk), E_ABORT);
    filter->Release();
}

// Found by use: the handler read only the main part. A document of each kind, shaped as its
// writers make it, gives a made-up word from every place that holds text, the main text first
// and each further part on lines of its own, and a word split by a soft hyphen whole.
TEST_F(ZipTextFilterTest, WholeDocumentIsRead) {
    for (const QString format : {"docx", "xlsx", "pptx", "odt", "ods", "odp"}) {
        const QString path = zipFile("whole." + format, samples::wholeDocumentEntries(format));
        EXPECT_EQ(filterText(path), samples::wholeDocumentText(format)) << qPrintable(format);
    }
}

// Found by use: a part that failed in any way failed the whole document, though the text before
// the damage and the parts after it were readable. Now the handler serves all the text it could
// read and then answers FILTER_E_ACCESS, so the caller keeps it and knows it is not all; a
// further part that is simply missing is normal and fails nothing.
TEST_F(ZipTextFilterTest, DamagedPartKeepsTheTextReadAndIsReported) {
    const QString whole = samples::wholeDocumentText("docx");
    const QByteArray valid = samples::zipOf(samples::wholeDocumentEntries("docx"));
    const auto damaged = [&valid](const QString& name, int field, quint32 value, int width) {
        for (const samples::ZipEntry& entry : samples::zipEntries(valid)) {
            if (entry.name == name)
                return samples::withNumber(valid, entry.central + field, value, width, false);
        }
        return QByteArray();
    };
    const auto entry = [&valid](const QString& name) {
        for (const samples::ZipEntry& e : samples::zipEntries(valid)) {
            if (e.name == name)
                return e;
        }
        return samples::ZipEntry();
    };
    const auto withContent = [](const QString& name, const QByteArray& content) {
        auto entries = samples::wholeDocumentEntries("docx");
        for (auto& e : entries) {
            if (e.first == name)
                e.second = content;
        }
        return samples::zipOf(entries);
    };
    const auto without = [](const QString& name) {
        auto entries = samples::wholeDocumentEntries("docx");
        entries.erase(
            std::remove_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == name; }),
            entries.end());
        return samples::zipOf(entries);
    };
    const samples::ZipEntry footer = entry("word/footer1.xml");
    const QString body = "Vantrelle report|Soft Hyphenwort.|Tablorin|";
    QString withoutFooter = whole;
    withoutFooter.remove("First footer|");
    QString withoutNotes = whole;
    withoutNotes.remove("||Nottaric note|");
    const QByteArray documentXml = samples::wholeDocumentEntries("docx").at(2).second;
    const struct {
        const char* name;
        QByteArray zip;
        QString text;
    } cases[] = {
        {"body with a wrong checksum", damaged("word/document.xml", 16, 0x12345678u, 4), whole + "<error>"},
        {"body cut in its second paragraph",
         withContent("word/document.xml", documentXml.left(documentXml.indexOf("enwort"))),
         QString(whole).remove("Soft Hyphenwort.|Tablorin|") + "<error>"},
        {"footer with a wrong checksum", damaged("word/footer1.xml", 16, 0x12345678u, 4), whole + "<error>"},
        {"footer data overwritten", samples::overwritten(valid, footer.data, footer.compressedSize, 'A'),
         withoutFooter + "<error>"},
        {"footer not XML", withContent("word/footer1.xml", "\x01\x02 not XML <<"), withoutFooter + "<error>"},
        {"footer stored with an unknown method", damaged("word/footer1.xml", 10, 99, 2),
         withoutFooter + "<error>"},
        {"footer's local header lost", damaged("word/footer1.xml", 42, 0xFFFFFFF0u, 4),
         withoutFooter + "<error>"},
        {"no footnotes", without("word/footnotes.xml"), withoutNotes},
        {"nothing but the body", samples::zipOf({{"word/document.xml", documentXml}}), body},
        {"no body", without("word/document.xml"), QString()},
    };
    for (const auto& c : cases) {
        QFile file(dir.filePath("case.docx"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.zip);
        file.close();
        EXPECT_EQ(filterText(file.fileName()), c.text) << c.name;
    }
}

// Found by use: damage in the last quarter of a long part lost all of its text, as the entry
// inflated in large blocks and a failed block gave nothing. Now the text inflated before the
// damage is served.
TEST_F(ZipTextFilterTest, DamageLateInALongPartKeepsTheTextBefore) {
    QByteArray body;
    for (int i = 0; i < 4000; ++i)
        body += samples::wordParagraph(samples::wordRun("Paragraph " + QByteArray::number(i * 7919 % 10007)));
    const QByteArray valid = samples::zipOf({{"word/document.xml", samples::wordPart("w:document", body)}});
    const samples::ZipEntry entry = samples::zipEntries(valid).at(0);
    for (const auto& damage : {samples::overwritten(valid, entry.data + entry.compressedSize * 3 / 4,
                                                    entry.compressedSize / 8, '\x55'),
                               samples::flipped(valid, entry.data + entry.compressedSize * 3 / 4)}) {
        QFile file(dir.filePath("late.docx"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damage);
        file.close();
        const QString text = filterText(file.fileName());
        EXPECT_TRUE(text.startsWith("Paragraph 0|Paragraph 7919|")) << text.left(100).toStdString();
        EXPECT_GT(text.count('|'), 1000);
        EXPECT_TRUE(text.endsWith("<error>"));
    }
}

// Found by attack: one element of 500,000 attributes kept a core busy for 11 minutes inside one
// call of the XML reader, and a part of 2^28 nested elements made the process hold 2.9 GB. Each
// hostile part now ends promptly at a bound, with the text before it served and the failure
// reported.
TEST_F(ZipTextFilterTest, HostileXmlEndsWithTheTextBefore) {
    const QByteArray before = "<w:document xmlns:w=\"w\"><w:body><w:p><w:r><w:t>Before</w:t></w:r></w:p>";
    QByteArray attributes = "<w:p";
    for (int i = 0; i < 500000; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"\"";
    QByteArray namespaces;
    for (int i = 0; i < 40; ++i) {
        namespaces += "<w:r";
        for (int j = 0; j < 10; ++j)
            namespaces += " xmlns:n" + QByteArray::number(i * 10 + j) + "=\"u\"";
        namespaces += ">";
    }
    const struct {
        const char* name;
        QByteArray flood;
    } cases[] = {
        {"attributes", attributes + ">"},
        {"nested elements", QByteArray("<w:p>").repeated(100000)},
        {"namespace declarations", namespaces},
        {"text run", "<w:p><w:t>" + QByteArray(1100 * 1024, 'x')},
        {"comment", "<!--" + QByteArray(1100 * 1024, 'c')},
        {"document type", "<!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"},
    };
    for (const auto& c : cases) {
        const QString path = zipFile("flood.docx", {{"word/document.xml", before + c.flood}});
        EXPECT_EQ(filterText(path), "Before|<error>") << c.name;
    }
}

// Found by the sanitizer build: a zip64 size of 2^61 overflowed the entry's bound. Every stated
// size gives a bound within the cap, and an entry whose stated sizes are far beyond its data
// ends with a failure while the rest of the document is read.
TEST_F(ZipTextFilterTest, Zip64SizesNeitherOverflowNorStopTheRest) {
    constexpr qint64 kCap = BoundedZipEntry::kMaxBytes;
    const struct {
        quint64 size;
        qint64 bound;
    } bounds[] = {
        {0, 1024 * 1024},    {1000, 1000 * 100 + 1024 * 1024}, {kCap / 100, kCap}, {quint64(1) << 61, kCap},
        {~quint64(0), kCap},
    };
    for (const auto& b : bounds)
        EXPECT_EQ(BoundedZipEntry::boundFor(b.size, kCap), b.bound) << b.size;

    // Past the true size, the archive library fails the entry's first read: its text is lost,
    // but the failure is reported and the other parts are read. With its true compressed size,
    // the entry gives its text and then fails, as it ends short of the size it states.
    const QByteArray valid = samples::zipOf(samples::wholeDocumentEntries("docx"));
    const quint64 compressed = quint64(samples::zipEntries(valid).at(2).compressedSize);
    const QString whole = samples::wholeDocumentText("docx");
    const struct {
        quint64 compressed;
        quint64 uncompressed;
        QString text;
    } cases[] = {
        {quint64(1) << 61, quint64(1) << 61,
         QString(whole).remove("Vantrelle report|Soft Hyphenwort.|Tablorin|")},
        {~quint64(0), ~quint64(0), QString(whole).remove("Vantrelle report|Soft Hyphenwort.|Tablorin|")},
        {compressed, quint64(1) << 61, whole},
        {compressed, ~quint64(0), whole},
    };
    for (const auto& c : cases) {
        QFile file(dir.filePath("zip64.docx"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(samples::withZip64Sizes(valid, "word/document.xml", c.compressed, c.uncompressed));
        file.close();
        EXPECT_EQ(filterText(file.fileName()), c.text + "<error>") << c.compressed << " " << c.uncompressed;
    }
}
