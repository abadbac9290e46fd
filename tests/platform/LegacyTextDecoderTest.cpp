/*
 * Checks two decoders against fixed tables of bytes and the exact QString each must give.
 * LegacyTextDecoder is checked through its one-shot decodeAll, and again fed in three pieces split
 * at every pair of cut points. StreamTextDecoder is checked with a named encoding or none. The
 * piece test needs the decoder to keep an unfinished sequence between decode calls and settle it
 * in finish.
 */
#include "platform/LegacyTextDecoder.h"
#include "platform/StreamTextDecoder.h"

#include <gtest/gtest.h>

using platform::LegacyTextDecoder;
using platform::StreamTextDecoder;

namespace {

// One labelled case: input bytes and the text they must give. Both LegacyTextDecoder tests read
// this table, so a new row is checked whole and in pieces.
struct Row {
    const char* what;
    QByteArray bytes;
    QString text;
};

// Text whose encoding nothing names: UTF-8 where well-formed, each other byte as Windows-1252.
const Row kRows[] = {
    {"ASCII", "plain text\n", QStringLiteral("plain text\n")},
    {"Latin-1",
     "die Gr\xf6\xdf"
     "e in M\xfcnchen",
     QStringLiteral("die Größe in München")},
    {"Windows-1252 quotes, dash and euro", "\x93quoted\x94 \x96 5 \x80",
     QStringLiteral("\u201cquoted\u201d \u2013 5 \u20ac")},
    {"UTF-8 after a long ASCII start",
     QByteArray(40, 'a') + "Gr\xc3\xb6\xc3\x9f"
                           "e \xe2\x82\xac",
     QString(40, QLatin1Char('a')) + QStringLiteral("Größe €")},
    {"UTF-8 and Latin-1 in one text", "\xc3\xa9t\xe9", QStringLiteral("été")},
    {"four-byte sequence", "\xf0\x9f\x98\x80!", QStringLiteral("\U0001F600!")},
    {"undefined Windows-1252 bytes are C1 controls", "\x81\x8d\x8f\x90\x9d",
     QStringLiteral("\u0081\u008d\u008f\u0090\u009d")},
    {"overlong form read byte by byte", "\xc0\xaf", QStringLiteral("À¯")},
    {"encoded surrogate read byte by byte", "\xed\xa0\x80", QStringLiteral("\u00ed\u00a0\u20ac")},
    {"past U+10FFFF read byte by byte", "\xf4\x90\x80\x80", QStringLiteral("\u00f4\u0090\u20ac\u20ac")},
    {"a malformed lead keeps the byte after it",
     "\xe9"
     "a",
     QStringLiteral("éa")},
    {"sequence cut by the end of the text", "caf\xc3", QStringLiteral("cafÃ")},
    {"three-byte start cut by the end", "x\xe2\x82", QStringLiteral("x\u00e2\u201a")},
    {"empty", "", QString()},
};

// The reference behaviour: the whole text in one call, which the piece test below must match
// exactly.
TEST(LegacyTextDecoderTest, DecodesUtf8WhereWellFormedAndWindows1252Elsewhere) {
    for (const Row& row : kRows)
        EXPECT_EQ(LegacyTextDecoder::decodeAll(row.bytes), row.text) << row.what;
}

// A stream is read in pieces: a sequence cut between two pieces must decode as in one piece.
TEST(LegacyTextDecoderTest, PiecesCutAnywhereDecodeAsTheWhole) {
    // Both cuts run from 0 up to the size, so empty pieces and cuts at either end are included. A
    // row of n bytes gives (n+1)(n+2)/2 splits; a 3-byte row gives 10.
    for (const Row& row : kRows) {
        for (int cut1 = 0; cut1 <= row.bytes.size(); ++cut1) {
            for (int cut2 = cut1; cut2 <= row.bytes.size(); ++cut2) {
                // A fresh decoder for each split, so nothing one split leaves pending reaches the
                // next.
                LegacyTextDecoder decoder;
                QString text;
                decoder.decode(row.bytes.constData(), cut1, &text);
                decoder.decode(row.bytes.constData() + cut1, cut2 - cut1, &text);
                decoder.decode(row.bytes.constData() + cut2, row.bytes.size() - cut2, &text);
                // The comparison includes whatever finish adds, so rows that end inside a sequence
                // only match once finish has run.
                decoder.finish(&text);
                EXPECT_EQ(text, row.text) << row.what << " cut at " << cut1 << " and " << cut2;
            }
        }
    }
}

// A named codec and a byte-order mark come before the legacy decoding, whatever the locale.
TEST(StreamTextDecoderTest, NamedCodecThenByteOrderMarkThenLegacyDecoding) {
    // An empty encoding means nothing is named, and StreamTextDecoder then relies on a mark or the
    // legacy decoding.
    struct Case {
        const char* what;
        QString encoding;
        QByteArray bytes;
        QString text;
    } const cases[] = {
        {"nothing named", QString(),
         "Gr\xf6\xdf"
         "e",
         QStringLiteral("Größe")},
        {"named codec", QStringLiteral("UTF-16BE"), QByteArray("\0G\0r\0\xf6", 6), QStringLiteral("Grö")},
        {"UTF-8 mark", QString(), "\xef\xbb\xbf\xc3\xa9", QStringLiteral("é")},
        {"UTF-16LE mark", QString(), QByteArray("\xff\xfeG\0\xf6\0", 6), QStringLiteral("Gö")},
        {"unknown name", QStringLiteral("no-such-codec"), "\x80", QStringLiteral("€")},
    };
    // In the unknown-name case the expected text is the legacy decoding's, so an unknown codec
    // falls back rather than failing.
    for (const Case& c : cases) {
        StreamTextDecoder decoder(c.encoding);
        QString text;
        decoder.decode(c.bytes.constData(), c.bytes.size(), &text);
        decoder.finish(&text);
        EXPECT_EQ(text, c.text) << c.what;
    }
}

} // namespace
