#pragma once

#include <QByteArray>
#include <QString>

// The decoding of text whose encoding nothing names: what the ANSI code page is to a Windows
// reader. Every well-formed UTF-8 sequence is read as UTF-8, and every other byte as its
// Windows-1252 character, so UTF-8 text stays right wherever its first non-ASCII character
// stands, and Latin-1 and Windows-1252 text ("Größe", “quotes”, €) reads as written. A byte
// Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D) becomes the C1 control of the same number.
//
// Well-formed means the shortest form of a scalar value: overlong forms, encoded surrogates and
// values past U+10FFFF are read byte by byte. Every byte gives at least one character, so no
// text is lost and a malformed byte never swallows the bytes after it.
//
// Decodes a stream in pieces of any size: a sequence cut at the end of one piece waits for the
// next; `finish` gives what a cut sequence left at the end of the text. One decoder per stream.
namespace platform {

class LegacyTextDecoder {
public:
    // Appends the characters of `size` bytes at `bytes` to `target`.
    void decode(const char* bytes, int size, QString* target);
    // Appends the bytes of a sequence the text ended inside, one character each; the decoder is
    // then ready for a new text.
    void finish(QString* target);

    // The whole text of `bytes`.
    static QString decodeAll(const QByteArray& bytes);
    // The Windows-1252 character of one byte.
    static char16_t windows1252(unsigned char byte);

private:
    unsigned char m_pending[3] = {};
    int m_pendingSize = 0;
};

} // namespace platform
