/*
 * Checks HtmlConverter's plain-text output against exact UTF-16LE bytes. Most tests pass HTML
 * through convertBytes, which hands the converter in-memory QBuffers and no file path. Other tests
 * write a real file and let the converter create a text file in its temp folder. Two custom
 * sequential devices probe the streaming limits: EndlessLine serves one huge line and raises the
 * cancel flag part way through, while GrowingFile claims 100 bytes but never ends.
 */
#include "engine/content/HtmlConverter.h"
#include "engine/common/FileSearchCancelException.h"
#include "platform/TestZipWriter.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QTextCodec>
#include <gtest/gtest.h>

namespace {

// With an empty path and an output device, the converter writes its text straight into out; the
// expected bytes here carry no FF FE mark, unlike the text file written in the FictionBook test.
QByteArray convertBytes(const QByteArray& html, const QString& encoding = QString()) {
    HtmlConverter converter;
    QByteArray in = html;
    QBuffer input(&in);
    input.open(QIODevice::ReadOnly);
    QByteArray out;
    QBuffer output(&out);
    output.open(QIODevice::WriteOnly);
    EXPECT_TRUE(converter.convert(QString(), &input, nullptr, &output, encoding, nullptr));
    return out;
}

// An endless document: "<body>" and then one line of 'x' of `size` bytes. It sets the cancel flag
// once `cancelAfter` bytes were read, and counts what was read.
class EndlessLine : public QIODevice {
public:
    // The device opens itself in the constructor so the converter can read it at once; with a null
    // cancel pointer no flag is ever raised.
    EndlessLine(qint64 size, qint64 cancelAfter, std::atomic<bool>* cancel)
        : size(size), cancelAfter(cancelAfter), cancel(cancel) {
        open(ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool atEnd() const override { return served >= size; }
    // Adds the bytes not yet generated to those Qt has buffered, so callers see the whole
    // remaining length, up to 2 GB in the cancel test.
    qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + (size - served); }
    qint64 served = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        static const QByteArray head("<body>");
        const qint64 n = std::min(maxSize, size - served);
        for (qint64 i = 0; i < n; ++i)
            data[i] = served + i < head.size() ? head[int(served + i)] : 'x';
        served += n;
        // The flag rises on the first read that reaches cancelAfter, at 4 MB in the cancel test,
        // and then stays set.
        if (served >= cancelAfter && cancel)
            *cancel = true;
        // Returning -1 once nothing is left signals end of stream, as QIODevice expects.
        return n > 0 ? n : -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 size;
    qint64 cancelAfter;
    std::atomic<bool>* cancel;
};

} // namespace

TEST(HtmlConverterTest, WritesTheBodyTextByteForByte) {
    struct Case {
        const char* name;
        QByteArray html;
        QString text;
    } cases[] = {
        {"paragraphs", "<body><p>Hello</p><p>World</p></body>", "Hello\r\nWorld"},
        {"sections", "<body><section><p>One</p></section><section><p>Two</p></section></body>",
         "One\r\n\r\nTwo"},
        {"table cells", "<body><td>a</td><td>b</td></body>", "a\r\nb"},
        {"entity", "<body>a&amp;b</body>", "a&b"},
        {"no-break space", "<body>a&nbsp;x</body>", QStringLiteral("a\u00A0x")},
        {"unknown entity", "<body>&foo;</body>", "&foo;"},
        {"lone ampersand", "<body>a & b; c</body>", "a & b; c"},
        {"numeric entity beyond U+FFFF", "<body>&#x1F600;</body>", QString::fromUtf8("😀")},
        {"attributes", "<body>A<p class=x>Text</body>", "A\r\nText"},
        {"closing tag is no break", "<body>A</p>B</body>", "AB"},
        {"white space", "<body><b>  Hello   world  </b></body>", " Hello   world "},
        {"head is dropped", "<html><head><title>T</title></head><body>x</body>", "x"},
        {"second body not read", "<body>a</body><body>b</body>", "a"},
        {"less-than opens a tag", "<body><p>a < b> c</p></body>", "a  c"},
        {"no break before the first text", "<body><p><p><hr>x</p></body>", "x"},
        {"text after the last tag", "<body>a</p>tail", "a"},
        {"no body", "<p>text</p>", ""},
    };
    // Expected bytes carry no byte order mark, and each case's name goes into the failure message
    // so the failing one of the seventeen can be found.
    for (const Case& c : cases)
        EXPECT_EQ(convertBytes(c.html), utf16le(c.text)) << c.name;
}

// Found by the fault "line ends are dropped, gluing the words of two lines into one".
TEST(HtmlConverterTest, LineEndSeparatesWords) {
    EXPECT_EQ(convertBytes("<body><p>Hello\nworld</p></body>"), utf16le("Hello world"));
    EXPECT_EQ(convertBytes("<body><p>Hello\r\nworld</p></body>"), utf16le("Hello world"));
    // A line end inside a tag belongs to the tag and adds no space, so only "a" remains.
    EXPECT_EQ(convertBytes("<body><p\nclass=x>a</p></body>"), utf16le("a"));
}

// Found by the fault "upper-case tags such as <BODY> and <P> are not recognised".
TEST(HtmlConverterTest, UpperCaseTagsAreRecognised) {
    EXPECT_EQ(convertBytes("<HTML><BODY><P>One<P>Two<BR>Three</BODY>Four"), utf16le("One\r\nTwo\r\nThree"));
}

TEST(HtmlConverterTest, LongTextIsWrittenInPiecesWithTheSameResult) {
    QString body;
    // Each "word  " is 6 characters, so the loop stops after 50,000 repetitions at exactly
    // 300,000.
    while (body.size() < 300000)
        body += QStringLiteral("word  ");
    const QByteArray html = "<body><p>   " + body.toLatin1() + "   </p><p>end</p></body>";
    // The three spaces before the body and the five after it (two from the last "word  " plus
    // three) each shrink to one space. The double spaces between words stay, as in the short
    // white-space case.
    EXPECT_EQ(convertBytes(html), utf16le(QStringLiteral(" ") + body.trimmed() + QStringLiteral(" \r\nend")));
}

TEST(HtmlConverterTest, FictionBookFileInItsDeclaredCodePage) {
    QTemporaryDir dir;
    const QString path = dir.filePath("book.fb2");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QString text = QString::fromUtf8("Привет, мир");
    // The Cyrillic text is stored as single bytes in the code page the XML declaration names, so
    // the expected UTF-16 comes out only if the converter follows that declaration.
    file.write("<?xml version=\"1.0\" encoding=\"windows-1251\"?><FictionBook><body><section><p>" +
               QTextCodec::codecForName("windows-1251")->fromUnicode(text) +
               "</p></section></body></FictionBook>");
    file.close();

    HtmlConverter converter;
    converter.setTempDir(dir.path());
    QString textFile;
    ASSERT_TRUE(converter.convert(path, nullptr, &textFile, nullptr, QString(), nullptr));
    EXPECT_EQ(QFileInfo(textFile).path(), dir.path());
    QFile result(textFile);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    // A text file, unlike the device output, begins with the FF FE byte order mark.
    EXPECT_EQ(result.readAll(), QByteArray("\xFF\xFE") + utf16le(text));
    EXPECT_EQ(converter.encoding(), "UTF-16");
}

TEST(HtmlConverterTest, MissingFileFails) {
    QTemporaryDir dir;
    HtmlConverter converter;
    converter.setTempDir(dir.path());
    QString textFile;
    EXPECT_FALSE(
        converter.convert(dir.filePath("missing.fb2"), nullptr, &textFile, nullptr, QString(), nullptr));
    // A failed conversion must leave nothing in the temp folder.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// Found by the faults "a 2 GB line" and "temporary text files are left behind when a conversion
// is cancelled": the converter streams the line, so the cancel flag raised after 4 MB stops it
// long before the 2 GB are read, and its text file is removed.
TEST(HtmlConverterTest, HugeLineStreamsAndCancelLeavesNoFile) {
    QTemporaryDir dir;
    HtmlConverter converter;
    converter.setTempDir(dir.path());
    std::atomic<bool> cancel{false};
    // The line is 2 GB long and the flag rises after 4 MB.
    EndlessLine input(2LL * 1024 * 1024 * 1024, 4 * 1024 * 1024, &cancel);
    QString textFile;
    EXPECT_THROW(converter.convert(QString(), &input, &textFile, nullptr, QStringLiteral("UTF-8"), &cancel),
                 FileSearchCancelException);
    // The 16 MB bound leaves room for some reading past the 4 MB mark, yet proves the flag is
    // checked while streaming rather than at the end.
    EXPECT_LT(input.served, 16 * 1024 * 1024);
    // On cancel, both the returned path and the folder stay empty.
    EXPECT_TRUE(textFile.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A file that grows while it is read (or a device that gives more than its size says) is read
// no further than its read ceiling, and the conversion fails.
TEST(HtmlConverterTest, InputBeyondItsReadCeilingFails) {
    class GrowingFile : public QIODevice {
    public:
        GrowingFile() { open(ReadOnly); }
        qint64 size() const override { return 100; }
        // atEnd never becomes true and readData always fills the whole request, so only the
        // converter's ceiling can stop the reading.
        bool atEnd() const override { return false; }
        qint64 served = 0;

    protected:
        qint64 readData(char* data, qint64 maxSize) override {
            for (qint64 i = 0; i < maxSize; ++i)
                data[i] = served + i < 6 ? "<body>"[served + i] : 'x';
            served += maxSize;
            return maxSize;
        }
        qint64 writeData(const char*, qint64) override { return -1; }
    } input;
    HtmlConverter converter;
    QByteArray out;
    QBuffer output(&out);
    output.open(QIODevice::WriteOnly);
    EXPECT_FALSE(converter.convert(QString(), &input, nullptr, &output, QStringLiteral("UTF-8"), nullptr));
    const qint64 ceiling = ToPlainTextConverter::readCeiling(100);
    // Reading must pass readCeiling(100), but by less than 1 MB, showing the check happens during
    // the reading.
    EXPECT_GT(input.served, ceiling);
    EXPECT_LT(input.served, ceiling + 1024 * 1024);
}
