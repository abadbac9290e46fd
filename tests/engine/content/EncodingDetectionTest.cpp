/*
 * Tests the encoding sniffing functions. `detectEncoding` looks at a sample from a device and
 * answers "UTF-8", "UTF-16LE", "UTF-16BE", "BINARY", or an empty string, which the cases expect
 * for empty input, plain ASCII and lone Latin-1 bytes. `isUtf8` and `isAscii` judge byte arrays,
 * and `detectFileEncoding` takes a path. Local helpers build UTF-16 without a byte-order mark and
 * wrap bytes in a read-only QBuffer.
 */
#include "engine/content/EncodingDetection.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes each 16-bit unit as two bytes with no byte-order mark: 'h' (0x0068) gives 00 68
// big-endian and 68 00 little-endian, so detection must infer the order.
QByteArray utf16(const QString& text, bool bigEndian) {
    QByteArray bytes;
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

QString detect(const QByteArray& bytes) {
    // QBuffer needs a non-const array, hence the copy of the const argument.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return detectEncoding(&buffer);
}

} // namespace

TEST(EncodingDetectionTest, DetectsTheEncodingOfSamples) {
    // 2 + 125 bytes put the three-byte E4 B8 AD at offsets 127–129, so a 128-byte sample ends
    // after E4 alone.
    const QByteArray cutUtf8 =
        QByteArray("\xC3\xA9") + QByteArray(125, 'a') + QByteArray("\xE4\xB8\xAD rest");
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* expected;
    } cases[] = {
        {"empty", QByteArray(), ""},
        {"one letter", "A", ""},
        {"plain ASCII", "just some ascii text\r\n", ""},
        {"UTF-8 mark", QByteArray("\xEF\xBB\xBF\x01\x02", 5), "UTF-8"},
        {"UTF-16BE mark", QByteArray("\xFE\xFF\x00\x01", 4), "UTF-16BE"},
        {"UTF-16LE mark", QByteArray("\xFF\xFE\x01\x00", 4), "UTF-16LE"},
        {"LE two spaces", utf16("hello big world", false), "UTF-16LE"},
        {"BE two spaces", utf16("hello big world", true), "UTF-16BE"},
        {"LE CJK", utf16(QString::fromUtf8("中文中文 中文 中文"), false), "UTF-16LE"},
        {"LE control units",
         utf16(QString(QChar(1)) + " " + QChar(2) + " " + QChar(3) + QChar(4) + QChar(5), false), "BINARY"},
        {"UTF-8 sequence", "caf\xC3\xA9", "UTF-8"},
        {"UTF-8 and a NUL", QByteArray("caf\xC3\xA9\0x", 7), "UTF-8"},
        {"Latin-1 lone e-acute", "caf\xE9s", ""},
        {"NUL without UTF-8", QByteArray("ab\0\0\x01\x02\x03\x04\x05", 9), "BINARY"},
        {"full sample cut inside a sequence", cutUtf8, "UTF-8"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(detect(c.bytes), QString::fromLatin1(c.expected)) << c.name;
}

// Found by the fault "BOM-less UTF-16 with few spaces is called binary".
TEST(EncodingDetectionTest, BomLessUtf16WithFewSpacesIsText) {
    EXPECT_EQ(detect(utf16("hello world", false)), "UTF-16LE");
    EXPECT_EQ(detect(utf16("hello world", true)), "UTF-16BE");
    // No spaces at all, yet the alternating zero bytes still mark it as UTF-16LE.
    EXPECT_EQ(detect(utf16("HelloWorld", false)), "UTF-16LE");
}

// Found by the fault "a UTF-8 sample cut in the middle of a sequence is unknown".
TEST(EncodingDetectionTest, Utf8SampleCutInsideSequenceIsUtf8) {
    QByteArray text;
    while (text.size() < 300)
        text.append("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 "); // "Привет " in UTF-8
    // The 13-byte pattern repeats, so offset 127 is pattern offset 10, the lead byte D1 of "т",
    // whose continuation lies at 128.
    ASSERT_NE(static_cast<unsigned char>(text[127]) & 0xC0, 0x80);        // the cut lies inside a sequence
    EXPECT_EQ(detect(text), "UTF-8");
    // A text that itself ends inside a sequence is not cut: it is malformed.
    EXPECT_FALSE(isUtf8(text.left(128)));
    EXPECT_EQ(detect(text.left(128)), "");
}

TEST(EncodingDetectionTest, Utf8AndAsciiTests) {
    EXPECT_TRUE(isUtf8("a\xC3\xA9"));
    EXPECT_TRUE(isUtf8("\xF0\x9F\x98\x80"));
    // Pure ASCII is not counted as UTF-8.
    EXPECT_FALSE(isUtf8("plain"));
    // A lone continuation byte, an F8 lead and a C3 followed by '(' are all rejected.
    EXPECT_FALSE(isUtf8("\x80"));
    EXPECT_FALSE(isUtf8("\xF8\x80\x80\x80\x80"));
    EXPECT_FALSE(isUtf8("\xC3("));
    EXPECT_TRUE(isAscii(""));
    EXPECT_TRUE(isAscii("abc ~"));
    EXPECT_FALSE(isAscii("ab\xC3\xA9"));
}

TEST(EncodingDetectionTest, FileDetectionAndDevicePosition) {
    QTemporaryDir dir;
    const QString path = dir.filePath("le.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 204 characters give 408 bytes, every odd byte zero.
    file.write(utf16(QString(200, QLatin1Char('x')) + " a b", false));
    file.close();
    EXPECT_EQ(detectFileEncoding(path), "UTF-16LE");
    EXPECT_EQ(detectFileEncoding(dir.filePath("missing")), "");

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    file.seek(50);
    detectEncoding(&file);
    // The device ends at 128 even after the seek to 50.
    EXPECT_EQ(file.pos(), 128);
}
