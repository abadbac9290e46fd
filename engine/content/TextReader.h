#pragma once

#include "platform/StreamTextDecoder.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QIODevice;

// Reads a text from a device as the content search numbers its lines: decoded in large blocks with
// the named codec, else by the Unicode codec a byte-order mark names, else as text whose encoding
// nothing names (UTF-8 where it is well-formed, Windows-1252 byte by byte where not), whatever the
// locale (platform::StreamTextDecoder); and split at line feeds only; "\r\n" ends a line like
// "\n", a "\r" at the very end of the text is dropped, and any other "\r" stays part of its line.
// A line longer than `kMaxLineLength` UTF-16 units is handed out as consecutive pieces of that
// length, so memory per reader stays bounded. Whoever shows a line by its number (the match
// preview) reads it here.
//
// The read and decoding buffers are the thread's own and outlive the reader, so that a search
// reading file after file allocates them once per thread, not once per file.
//
// Not thread-safe; one reader per device and thread.
class TextReader {
public:
    static constexpr int kMaxLineLength = 1 << 20;

    enum class Run { Lines, End, LongLine };

    // Rewinds the device; `encoding` names the codec (empty, or a name no codec has: a byte-order
    // mark's codec, else the legacy decoding).
    explicit TextReader(QIODevice* device, const QString& encoding = QString());

    // The first bytes of the text, at most `size`, read with the first block so that nothing is
    // read twice (to detect the encoding); `more` tells that the text goes on after them. Only
    // before the first line is read.
    QByteArray head(int size, bool* more);
    // Replaces the codec named at construction; only before the first line is read.
    void setEncoding(const QString& encoding) { m_encoding = encoding; }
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
    // Reads the next block of bytes into m_bytes; its size, 0 at the end.
    int readBlock();

    struct Buffers {
        QByteArray bytes;
        QString text;
        bool taken = false;
    };
    // The calling thread's buffers, when no other reader of the thread holds them.
    static Buffers* takeBuffers();

    QIODevice* m_device;
    QString m_encoding;
    std::optional<platform::StreamTextDecoder> m_decoder; // made with the first block decoded
    Buffers* m_shared;                                    // the thread's buffers, or null
    QByteArray m_bytes;                                   // the block read last
    int m_undecoded = 0;     // bytes of m_bytes read by `head` and not yet decoded
    QString m_text;          // decoded, from m_pos on not yet handed out
    bool m_finished = false; // the device has no more bytes
    int m_pos = 0;
    bool m_atBound = false; // the last numbered line was a piece of kMaxLineLength units
};
