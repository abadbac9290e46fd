#pragma once

#include "platform/StreamTextDecoder.h"
#include "platform/TextChunkFilter.h"

#include <QByteArray>
#include <QFile>

// The plain-text handler: the file's text (decoded by its byte-order mark, else with the legacy
// decoding of StreamTextDecoder, as the content search reads a file itself) in chunks of at most
// one line, a line end closing a paragraph chunk. A line longer than a chunk
// continues in the next chunk, so memory stays bounded whatever the line length.
namespace platform {

class PlainTextFilter : public TextChunkFilter {
public:
    HRESULT load(const QString& fileName) override;

protected:
    HRESULT nextChunk(QString* text, CHUNK_BREAKTYPE* breakType) override;

private:
    // Appends the next piece of decoded text to `buffer`; false at the end of the file.
    bool readMore();

    QFile file;
    StreamTextDecoder decoder;
    QByteArray bytes;
    bool atEnd = false;
    QString buffer; // decoded text not yet handed out
    int offset = 0;
};

} // namespace platform
