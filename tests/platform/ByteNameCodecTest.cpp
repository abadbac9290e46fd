// The codec of file names: every byte string decodes and encodes back to itself, valid UTF-8
// reads as its characters, and Qt's file classes reach files whose names are not UTF-8.

#include "platform/ByteNameCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDecoder>
#include <QTextEncoder>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

using platform::ByteNameCodec;

namespace {

QString units(std::initializer_list<ushort> list) {
    QString text;
    for (ushort unit : list)
        text.append(QChar(unit));
    return text;
}

struct Case {
    const char* label;
    QByteArray bytes;
    QString text; // what the bytes decode to
};

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"ASCII", "report.txt", QStringLiteral("report.txt")},
        {"two-, three- and four-byte characters", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
         units({0x00E9, 0x20AC, 0xD83D, 0xDE00})},
        {"a leading byte-order mark stays", "\xEF\xBB\xBFname", units({0xFEFF, 'n', 'a', 'm', 'e'})},
        {"0xFF inside a name", "bad\xFFname", units({'b', 'a', 'd', 0xDCFF, 'n', 'a', 'm', 'e'})},
        {"overlong slash", "\xC0\xAF", units({0xDCC0, 0xDCAF})},
        {"overlong three-byte NUL", "\xE0\x80\x80", units({0xDCE0, 0xDC80, 0xDC80})},
        {"sequence cut short by ASCII",
         "\xE2\x82"
         "A",
         units({0xDCE2, 0xDC82, 'A'})},
        {"sequence cut short by the end", "x\xF0\x9F\x98", units({'x', 0xDCF0, 0xDC9F, 0xDC98})},
        {"lone continuation bytes", "\x80\xBF", units({0xDC80, 0xDCBF})},
        {"surrogates encoded one by one (CESU)", "\xED\xA0\xBD\xED\xB8\x80",
         units({0xDCED, 0xDCA0, 0xDCBD, 0xDCED, 0xDCB8, 0xDC80})},
        {"past U+10FFFF", "\xF4\x90\x80\x80", units({0xDCF4, 0xDC90, 0xDC80, 0xDC80})},
        {"the largest code point", "\xF4\x8F\xBF\xBF", units({0xDBFF, 0xDFFF})},
        {"a character whose low half looks like a kept byte", "\xF0\x90\x82\x80", units({0xD800, 0xDC80})},
        {"a kept byte after a four-byte character", "\xF0\x90\x80\x80\xFF", units({0xD800, 0xDC00, 0xDCFF})},
        {"bytes that never start a sequence", "\xC1\xF5\xFE", units({0xDCC1, 0xDCF5, 0xDCFE})},
        {"Latin-1 text",
         "Gr\xF6\xDF"
         "e",
         units({'G', 'r', 0xDCF6, 0xDCDF, 'e'})},
        {"the empty name", "", QString()},
    };
    return table;
}

} // namespace

TEST(ByteNameCodecTest, EveryByteStringDecodesAsExpectedAndEncodesBackToItself) {
    QTextCodec* codec = ByteNameCodec::instance();
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.label);
        const QString text = codec->toUnicode(c.bytes);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(codec->fromUnicode(text), c.bytes);
        // The allocation-free forms agree.
        std::vector<QChar> decoded(std::size_t(c.bytes.size()) + 1);
        const int n = ByteNameCodec::decode(c.bytes.constData(), c.bytes.size(), decoded.data());
        EXPECT_EQ(QString(decoded.data(), n), c.text);
        std::vector<char> encoded(std::size_t(3 * text.size()) + 1);
        const int m = ByteNameCodec::encode(text.constData(), text.size(), encoded.data());
        EXPECT_EQ(QByteArray(encoded.data(), m), c.bytes);
        // Through the wide strings of the text filters.
        EXPECT_EQ(ByteNameCodec::fromWide(ByteNameCodec::toWide(text)), text);
    }
}

TEST(ByteNameCodecTest, EveryByteRoundTripsAloneAndInAnyPair) {
    QTextCodec* codec = ByteNameCodec::instance();
    for (int a = 1; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            QByteArray bytes(1, char(a));
            if (b > 0)
                bytes.append(char(b));
            ASSERT_EQ(codec->fromUnicode(codec->toUnicode(bytes)), bytes) << a << " " << b;
        }
    }
}

// A stream decoded in chunks (a text read in blocks) gives the same text wherever a sequence
// is cut, and a stream encoded in chunks the same bytes wherever a surrogate pair is cut.
TEST(ByteNameCodecTest, StreamsCutAnywhereConvertAsAWhole) {
    QTextCodec* codec = ByteNameCodec::instance();
    const QByteArray bytes = "a\xC3\xA9"
                             "b\xE2\x82\xAC\xF0\x9F\x98\x80\xFF"
                             "c\xE2\x82"
                             "d";
    const QString whole = codec->toUnicode(bytes);
    for (int cut = 0; cut <= bytes.size(); ++cut) {
        std::unique_ptr<QTextDecoder> decoder(codec->makeDecoder());
        QString text = decoder->toUnicode(bytes.left(cut));
        text += decoder->toUnicode(bytes.mid(cut));
        EXPECT_EQ(text, whole) << "cut at byte " << cut;
    }
    for (int cut = 0; cut <= whole.size(); ++cut) {
        std::unique_ptr<QTextEncoder> encoder(codec->makeEncoder());
        QByteArray out = encoder->fromUnicode(whole.left(cut));
        out += encoder->fromUnicode(whole.mid(cut));
        EXPECT_EQ(out, bytes) << "cut at unit " << cut;
    }
}

TEST(ByteNameCodecTest, UnitsStandingForNoByteBecomeQuestionMarks) {
    EXPECT_EQ(ByteNameCodec::instance()->fromUnicode(units({'a', 0xD800, 'b', 0xDC41, 0xDBFF})),
              QByteArray("a?b??"));
}

TEST(ByteNameCodecTest, ShownTextHasAReplacementCharacterForEachKeptByte) {
    EXPECT_EQ(ByteNameCodec::displayText(units({'b', 0xDCFF, 0xDC80, 'x'})),
              units({'b', 0xFFFD, 0xFFFD, 'x'}));
    // The low half of a real character is not a kept byte.
    const QString character = units({0xD800, 0xDC80, 0xDCC0});
    EXPECT_EQ(ByteNameCodec::displayText(character), units({0xD800, 0xDC80, 0xFFFD}));
    EXPECT_EQ(ByteNameCodec::displayText(QStringLiteral("plain")), QStringLiteral("plain"));
}

// Found by the fault "Copy full name gives bad?name.txt, a shell wildcard": a name leaves the
// program as text that is valid UTF-8, holds no "?" in place of a byte, and percent-decodes to
// exactly the name's bytes; a name that is UTF-8 leaves as it is, "%" and all.
TEST(ByteNameCodecTest, NamesLeaveAsTextThatDecodesToTheirBytes) {
    struct Row {
        const char* label;
        QByteArray bytes;
        QString text;
    } const rows[] = {
        {"UTF-8 name", "caf\xC3\xA9 100%.txt", QString::fromUtf8("caf\xC3\xA9 100%.txt")},
        {"one invalid byte", "bad\xFFname.txt", QStringLiteral("bad%FFname.txt")},
        {"a \"%\" beside an invalid byte", "50%\xFE", QStringLiteral("50%25%FE")},
        {"a \"%\" that reads like an escape", "%FF\x80", QStringLiteral("%25FF%80")},
        {"Latin-1 path",
         "/data/Gr\xF6\xDF"
         "e/f\xFC.txt",
         QStringLiteral("/data/Gr%F6%DFe/f%FC.txt")},
        {"four-byte character beside a kept byte", "\xF0\x9F\x98\x80\xC0",
         QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("%C0")},
        {"sequence cut short", "x\xE2\x82", QStringLiteral("x%E2%82")},
        {"the empty name", "", QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const QString escaped = ByteNameCodec::escapedText(QFile::decodeName(row.bytes));
        EXPECT_EQ(escaped, row.text);
        EXPECT_FALSE(escaped.contains(QChar(0xFFFD)));
        // Valid UTF-16, so its UTF-8 is valid too and decodes back to the same text.
        EXPECT_EQ(QString::fromUtf8(escaped.toUtf8()), escaped);
        if (escaped != QFile::decodeName(row.bytes)) {
            EXPECT_EQ(QByteArray::fromPercentEncoding(escaped.toUtf8()), row.bytes);
        }
    }
}

// The test programs install the codec as the program does: Qt's file classes then reach files
// whose names are no UTF-8, and two names that differ in an invalid byte stay two files.
TEST(ByteNameCodecTest, QtFileClassesReachNamesThatAreNotUtf8) {
    ASSERT_EQ(QTextCodec::codecForLocale(), ByteNameCodec::instance());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray names[] = {"bad\xFFname.txt", "bad\xFEname.txt",
                                "\xEF\xBB\xBF"
                                "bom.txt",
                                "latin\xE9.txt"};
    for (const QByteArray& name : names) {
        const int fd = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0) << name.toHex().constData();
        ASSERT_EQ(::write(fd, name.constData(), std::size_t(name.size())), name.size());
        ::close(fd);
    }
    const QStringList listed = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(listed.size(), 4);
    for (const QString& name : listed) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(file.readAll(), QFile::encodeName(name)) << "each name opens its own file";
        EXPECT_TRUE(QFileInfo(dir.filePath(name)).isFile());
    }
    const QString renamed = dir.filePath(QFile::decodeName("renamed\xFF"));
    ASSERT_TRUE(QFile::rename(dir.filePath(QFile::decodeName(names[0])), renamed));
    EXPECT_TRUE(QFile::exists(renamed));
    EXPECT_EQ(::access((folder + "/renamed\xFF").constData(), F_OK), 0);
}
