#pragma once

#include "platform/TextChunkFilter.h"

#include <QFile>
#include <QTextStream>

// The plain-text handler: the file's text (decoded by its byte-order mark, else as UTF-8) in
// chunks of at most one line, a line end closing a paragraph chunk. A line longer than a chunk
// continues in the next chunk, so memory stays bounded whatever the line length.
namespace platform {

class PlainTextFilter : public TextChunkFilter {
public:
    HRESULT load(const QString& fileName) override;

protected:
    HRESULT nextChunk(QString* text, CHUNK_BREAKTYPE* breakType) override;

private:
    QFile file;
    QTextStream stream;
    QString buffer; // decoded text not yet handed out
    int offset = 0;
};

} // namespace platform
