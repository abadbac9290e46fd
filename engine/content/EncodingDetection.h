#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Guesses the encoding of a text from its first 128 bytes. The verdict is a codec name for a text
// stream ("UTF-16BE", "UTF-16LE", "UTF-8"), "BINARY" for data that is not text, or the empty text
// when nothing points anywhere (the reader keeps its default decoding, which honours a byte-order
// mark). Free of shared state; any thread may call.

constexpr int kEncodingSampleSize = 128;

// Moves the device to 0 and reads up to 128 bytes; leaves the device after the bytes read.
QString detectEncoding(QIODevice* device);
// The verdict for the first bytes of a text (up to 128; more are not looked at); `more` tells
// that the text goes on after them, so that a sequence cut at their end is no error.
QString detectEncoding(const QByteArray& sample, bool more);
// The verdict for a file; the empty text when it cannot be opened.
QString detectFileEncoding(const QString& fileName);
// At least one multi-byte UTF-8 sequence and no malformed one; a sequence that runs past the end
// is malformed. Overlong forms and encoded surrogates are not rejected.
bool isUtf8(const QByteArray& bytes);
// No byte above 0x7F in the zero-terminated text; true for the empty text.
bool isAscii(const char* text);
