#include "engine/content/MobiConverter.h"
#include "engine/common/FileSearchCancelException.h"
#include "engine/content/HtmlConverter.h"
#include "platform/TestZipWriter.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

void putBig16(QByteArray& bytes, int at, quint16 value) {
    const quint16 big = qToBigEndian(value);
    bytes.replace(at, int(sizeof big), reinterpret_cast<const char*>(&big), int(sizeof big));
}
void putBig32(QByteArray& bytes, int at, quint32 value) {
    const quint32 big = qToBigEndian(value);
    bytes.replace(at, int(sizeof big), reinterpret_cast<const char*>(&big), int(sizeof big));
}

struct Book {
    quint16 compression = 2;
    quint32 textEncoding = 65001;
    int textRecordCount = -1;       // -1: all records after record 0
    QVector<QByteArray> records;    // records 1..n as stored
    QVector<qint64> offsetOverride; // when set, replaces the computed offsets
    int recordCountOverride = -1;
};

QByteArray build(const Book& book) {
    QByteArray record0(32, '\0');
    putBig16(record0, 0, book.compression);
    putBig16(record0, 8, quint16(book.textRecordCount < 0 ? book.records.size() : book.textRecordCount));
    putBig32(record0, 28, book.textEncoding);
    QVector<QByteArray> all{record0};
    all += book.records;

    QByteArray header(78, '\0');
    header.replace(0, 4, "book");
    header.replace(60, 8, "BOOKMOBI");
    putBig16(header, 76, quint16(book.recordCountOverride < 0 ? all.size() : book.recordCountOverride));
    QByteArray entries(all.size() * 8, '\0');
    qint64 offset = 78 + entries.size();
    for (int i = 0; i < all.size(); ++i) {
        putBig32(entries, i * 8, quint32(i < book.offsetOverride.size() ? book.offsetOverride[i] : offset));
        offset += all[i].size();
    }
    QByteArray file = header + entries;
    for (const QByteArray& r : all)
        file += r;
    return file;
}

// With `shortfall`, what the conversion noted it could not read goes there.
QByteArray convertBook(const QByteArray& file, bool* ok, const std::atomic<bool>* cancel = nullptr,
                       QString* shortfall = nullptr) {
    ToPlainTextConverter::Report report;
    HtmlConverter html;
    MobiConverter converter(&html);
    QByteArray in = file;
    QBuffer input(&in);
    input.open(QIODevice::ReadOnly);
    QByteArray out;
    QBuffer output(&out);
    output.open(QIODevice::WriteOnly);
    *ok = converter.convert(QStringLiteral("book.mobi"), &input, nullptr, &output, QString(), cancel);
    if (shortfall)
        *shortfall = report.shortfall();
    return out;
}

} // namespace

TEST(MobiConverterTest, DecompressesPalmDocRecords) {
    struct Case {
        const char* name;
        std::string record;
        std::string text;
    } cases[] = {
        {"back-reference repeats", std::string("AB\x80\x17", 4), "ABABABABABAB"},
        {"blank and letter", "\xE1", " a"},
        {"literal run", "\x03xyz", "xyz"},
        {"literal run cut by the record end", "\x05xy", "xy"},
        {"zero ends the text", std::string("ab\0cd", 5), "ab"},
        {"reference before the start", "\x80\x1A", "?????"},
        {"reference without second byte", "ab\x80", "ab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MobiConverter::decompressPalmDoc(c.record), c.text) << c.name;

    // A run that would carry a record past 4096 bytes is cut there.
    std::string longRecord = "a";
    for (int i = 0; i < 600; ++i)
        longRecord += "\x80\x0F"; // distance 1, length 10
    EXPECT_EQ(MobiConverter::decompressPalmDoc(longRecord), std::string(4096, 'a'));
}

TEST(MobiConverterTest, ConvertsPalmDocAndUncompressedBooks) {
    Book book;
    // The second record repeats "ab" by a back-reference (distance 2, length 4) and packs " a"
    // into one byte.
    book.records = {QByteArray("<body><p>Hello</p>"), QByteArray("<p>ab\x80\x11\xE1</p></body>")};
    bool ok = false;
    EXPECT_EQ(convertBook(build(book), &ok), utf16le("Hello\r\nababab a"));
    EXPECT_TRUE(ok);

    book.compression = 1; // found by the fault "uncompressed books are decoded as PalmDOC garbage"
    book.records = {QByteArray("<body><p>Hello</p>"), QByteArray("<p>\xC3\xA9t\xC3\xA9</p></body>")};
    EXPECT_EQ(convertBook(build(book), &ok), utf16le(QString::fromUtf8("Hello\r\nété")));
    EXPECT_TRUE(ok);
}

TEST(MobiConverterTest, TextEncodingChoosesTheCodec) {
    Book book;
    book.compression = 1;
    book.textEncoding = 1252;
    book.records = {QByteArray("<body>caf\xE9</body>")};
    bool ok = false;
    EXPECT_EQ(convertBook(build(book), &ok), utf16le(QString::fromUtf8("café")));
    book.textEncoding = 65001;
    book.records = {QByteArray("<body>caf\xC3\xA9</body>")};
    EXPECT_EQ(convertBook(build(book), &ok), utf16le(QString::fromUtf8("café")));
}

// Found by the fault "the text-record count is not read: trailing non-text records are decoded".
TEST(MobiConverterTest, TrailingNonTextRecordsAreNotText) {
    Book book;
    book.records = {QByteArray("<body><p>Text</p></body>"), QByteArray("<body>INDEX garbage</body>")};
    book.textRecordCount = 1;
    bool ok = false;
    EXPECT_EQ(convertBook(build(book), &ok), utf16le("Text"));
    EXPECT_TRUE(ok);
}

// Found by the fault "HUFF/CDIC books are decoded as PalmDOC garbage".
TEST(MobiConverterTest, UnsupportedCompressionFails) {
    Book book;
    book.compression = 17480;
    book.records = {QByteArray("\x01\x02\x03\x04huffman bits")};
    bool ok = true;
    EXPECT_TRUE(convertBook(build(book), &ok).isEmpty());
    EXPECT_FALSE(ok);
}

// Found by the faults "hostile input: a Mobi with impossible offsets" and "a Mobi whose record
// table cannot be read counts as converted without text, so its own bytes, which hold the words,
// are never searched": a table without a text record fails the conversion (the search then reads
// the file's own bytes and counts it); a table that ends before the text records the book
// declares keeps the text of those before, and says so.
TEST(MobiConverterTest, ImpossibleStructuresFailOrKeepTheTextBefore) {
    Book base;
    base.records = {QByteArray("<body>one"), QByteArray("two</body>")};
    struct Case {
        const char* name;
        QByteArray file;
        bool converted;
        QByteArray text;
        bool shortfall;
    };
    Book sameOffsets = base;
    sameOffsets.offsetOverride = {102, 102, 102};
    Book beyondEnd = base;
    beyondEnd.offsetOverride = {102, 0x7FFFFFF0, 0x7FFFFFF8};
    Book firstBeyondEnd = base;
    firstBeyondEnd.offsetOverride = {0x7FFFFFF0, 102, 134};
    Book backwards = base;
    backwards.offsetOverride = {102, 134, 120};
    Book countTooLarge = base;
    countTooLarge.recordCountOverride = 65535;
    Book textCountTooLarge = base;
    textCountTooLarge.textRecordCount = 60000;
    Book noTextCount = base;
    noTextCount.textRecordCount = 0;
    Book emptyRecord = base;
    emptyRecord.records = {QByteArray("<body><p>one</p>"), QByteArray("\0two</body>")};
    const Case cases[] = {
        {"shorter than a header", QByteArray("BOOKMOBI"), false, QByteArray(), true},
        {"zero records", build(Book{2, 65001, 0, {}, {}, 0}), false, QByteArray(), true},
        {"same offsets", build(sameOffsets), false, QByteArray(), true},
        {"offsets beyond the end", build(beyondEnd), false, QByteArray(), true},
        {"record 0 beyond the end", build(firstBeyondEnd), false, QByteArray(), true},
        {"no text record declared", build(noTextCount), false, QByteArray(), true},
        {"offsets going back", build(backwards), true, utf16le("onetwo"), true},
        {"record count beyond the table", build(countTooLarge), true, utf16le("onetwo"), false},
        {"text record count beyond the records", build(textCountTooLarge), true, utf16le("onetwo"), true},
        {"text record that gives nothing", build(emptyRecord), true, utf16le("one"), true},
    };
    for (const Case& c : cases) {
        bool ok = !c.converted;
        QString shortfall;
        EXPECT_EQ(convertBook(c.file, &ok, nullptr, &shortfall), c.text) << c.name;
        EXPECT_EQ(ok, c.converted) << c.name;
        EXPECT_EQ(!shortfall.isEmpty(), c.shortfall) << c.name << ": " << shortfall.toStdString();
    }
}

TEST(MobiConverterTest, CancelThrowsAndMissingFileFails) {
    Book book;
    book.records = {QByteArray("<body>x</body>")};
    const std::atomic<bool> cancel{true};
    bool ok = false;
    EXPECT_THROW(convertBook(build(book), &ok, &cancel), FileSearchCancelException);

    QTemporaryDir dir;
    HtmlConverter html;
    MobiConverter converter(&html);
    converter.setTempDir(dir.path());
    QString textFile;
    EXPECT_FALSE(
        converter.convert(dir.filePath("missing.mobi"), nullptr, &textFile, nullptr, QString(), nullptr));
    EXPECT_EQ(converter.encoding(), "UTF-16");
}
