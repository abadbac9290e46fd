#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QIODevice;
class QTextCodec;
class QTextDecoder;

// Reads a text from a device as the content search numbers its lines: decoded in large blocks as a
// text stream would (the named codec, else the locale's, a byte-order mark switching to the Unicode
// codec it names) and split at line feeds only; "\r\n" ends a line like "\n", a "\r" at the very
// end of the text is dropped, and any other "\r" stays part of its line. A line longer than
// `kMaxLineLength` UTF-16 units is handed out as consecutive pieces of that length, so memory per
// reader stays bounded. Whoever shows a line by its number (the match preview) reads it here.
//
// Not thread-safe; one reader per device and thread.
class TextReader {
public:
    static constexpr int kMaxLineLength = 1 << 20;

    enum class Run { Lines, End, LongLine };

    // Rewinds the device; `encoding` names the codec (empty: UTF-8).
    TextReader(QIODevice* device, const QString& encoding);
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // The next line as QTextStream::readLineInto(line, kMaxLineLength) reads it: without its "\n"
    // or "\r\n", a trailing "\r" at the end of the text dropped; at most kMaxLineLength units, the
    // rest of a longer line left for the next call. False at the end of the text.
    bool readLine(QString* line);
    // The next line of the numbering: as `readLine`, except that the empty read that follows a
    // piece of exactly kMaxLineLength units (that piece's own line end) is passed over. Call
    // `readLine` and this one not mixed.
    bool readNumberedLine(QString* line);

    // The next run of whole lines, line ends included, none of them longer than kMaxLineLength
    // (so reading them line by line would cut none into pieces). LongLine: the next line is
    // longer; nothing is consumed and the caller goes on with readLine.
    Run readLines(const QChar** data, int* size);

    // Index of the first line feed among the `size` units at `s`, or -1.
    static int findLineFeed(const QChar* s, int size);

private:
    static constexpr int kReadSize = 1 << 18;
    static_assert(kReadSize < kMaxLineLength, "one fill must stay below the line bound");

    static void assign(QString* line, const QChar* data, int size);
    // Appends the next block of decoded text; false when the device has no more bytes.
    bool fill();

    QIODevice* m_device;
    QTextCodec* m_codec;
    std::unique_ptr<QTextDecoder> m_decoder;
    QByteArray m_bytes;
    QString m_decoded;
    bool m_appends = false;
    QString m_text; // decoded, from m_pos on not yet handed out
    int m_pos = 0;
    bool m_atBound = false; // the last numbered line was a piece of kMaxLineLength units
};
