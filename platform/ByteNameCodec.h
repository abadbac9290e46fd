#pragma once

// The text codec of file names and paths: UTF-8 that keeps every byte. Linux names are bytes,
// mostly UTF-8 but not always; this codec turns any byte string into a QString and back into the
// same bytes, so that a name read from a folder opens, renames and deletes the file it came from.
//
// Decoding: valid UTF-8 becomes its characters (a leading U+FEFF stays a character: a byte-order
// mark is never eaten); each byte of a malformed sequence (overlong forms, UTF-8-encoded
// surrogates, code points past U+10FFFF, truncated sequences, lone continuation bytes, 0xC0,
// 0xC1, 0xF5 to 0xFF) becomes the lone surrogate U+DC00 + byte (U+DC80 to U+DCFF), as Python's
// "surrogateescape" does. Encoding reverses it: such a lone surrogate becomes its byte again;
// other lone surrogates, which no decoded name holds, become "?". So decode followed by encode
// gives back every byte string unchanged.
//
// Installed as Qt's codec for the locale at start-up (`installForLocale`), it is what
// QFile::encodeName/decodeName, QString::toLocal8Bit/fromLocal8Bit and every QFile, QDir and
// QFileInfo use: the program turns names and paths into text and back only through it. Text
// shown to the user goes through `displayText`, which shows each kept byte as U+FFFD, one unit
// for one, so positions found in the name stay right in what is shown. A name or path that leaves
// the program as text (the clipboard, a CSV file, a window title) goes through `escapedText`.
//
// Streaming use (QTextDecoder, QTextStream) carries a sequence split between two chunks, and a
// surrogate pair split between two encoded chunks, in the converter state.

#include <QTextCodec>
#include <string>

namespace platform {

class ByteNameCodec : public QTextCodec {
public:
    // The one instance, made on first use; Qt's codec list owns it for the life of the process.
    static ByteNameCodec* instance();
    // Makes it Qt's codec for the locale. Call once, before any name is converted.
    static void installForLocale();

    // The UTF-16 of `size` bytes at `data` into `out`, which has room for `size` units. Returns
    // the units written. The same as `toUnicode`, without an allocation.
    static int decode(const char* data, int size, QChar* out);
    // The bytes of `size` units at `text` into `out`, which has room for 3 * `size` bytes.
    // Returns the bytes written. The same as `fromUnicode`, without an allocation.
    static int encode(const QChar* text, int size, char* out);
    // A unit that stands for a kept byte (U+DC80 to U+DCFF), not part of a surrogate pair.
    static bool isKeptByte(const QChar* text, int size, int index);
    // `text` as shown: each unit that stands for a kept byte replaced by U+FFFD.
    static QString displayText(const QString& text);
    // `text` as handed to other programs as text: unchanged when it holds no kept byte; otherwise
    // each kept byte written "%" and two upper-case hex digits and each "%" written "%25", so that
    // percent-decoding the text gives back exactly the name's bytes, as with the path of a file
    // URL. The result is valid UTF-16 (and so valid UTF-8), and no byte becomes a "?", which a
    // shell would read as a wildcard.
    static QString escapedText(const QString& text);
    // The "file://" URL of the absolute `path`, its bytes percent-encoded where a URL path needs it
    // (as QUrl::fromLocalFile writes a UTF-8 path, and for every other byte as well), so that a
    // program that decodes it gets the path's bytes back.
    static QByteArray fileUrl(const QString& path);
    // A path as wide characters (code points, for interfaces that take wide strings) and back,
    // keeping the units that stand for kept bytes, which QString's own conversions replace.
    static std::wstring toWide(const QString& text);
    static QString fromWide(const std::wstring& text);

    QByteArray name() const override;
    int mibEnum() const override;

protected:
    QString convertToUnicode(const char* data, int size, ConverterState* state) const override;
    QByteArray convertFromUnicode(const QChar* text, int size, ConverterState* state) const override;

private:
    ByteNameCodec() = default;
    // The index of the first unit of `text` that stands for a kept byte; its size when none does.
    static int firstKeptByte(const QString& text);
};

} // namespace platform
