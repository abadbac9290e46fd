#include "platform/PlainTextFilter.h"

#include "platform/RegularFile.h"

#include <QFileInfo>

namespace platform {

HRESULT PlainTextFilter::load(const QString& fileName) {
    // Only a regular file has a text: a FIFO would block the open, a device give bytes for ever.
    if (!openRegularFile(fileName, file))
        return QFileInfo::exists(fileName) ? FILTER_E_ACCESS : STG_E_FILENOTFOUND;
    return S_OK;
}

bool PlainTextFilter::readMore() {
    if (atEnd)
        return false;
    bytes.resize(kMaxChunkChars);
    const qint64 read = file.read(bytes.data(), bytes.size());
    if (read <= 0) {
        atEnd = true;
        decoder.finish(&buffer);
        return false;
    }
    decoder.decode(bytes.constData(), int(read), &buffer);
    return true;
}

HRESULT PlainTextFilter::nextChunk(QString* text, CHUNK_BREAKTYPE* breakType) {
    if (offset >= buffer.size() - 1) {
        // Keep a last character back so that a CR LF split between two reads stays together.
        buffer.remove(0, offset);
        offset = 0;
        while (buffer.size() < 2 && readMore()) {
        }
        if (file.error() != QFile::NoError)
            return FILTER_E_ACCESS;
        if (buffer.isEmpty())
            return FILTER_E_END_OF_CHUNKS;
    }
    const int limit = std::min(buffer.size(), offset + kMaxChunkChars);
    int end = offset;
    while (end < limit && buffer[end] != QLatin1Char('\n') && buffer[end] != QLatin1Char('\r'))
        ++end;
    *text = buffer.mid(offset, end - offset);
    if (end == limit) {
        *breakType = CHUNK_NO_BREAK;
        offset = end;
        return S_OK;
    }
    *breakType = CHUNK_EOP;
    if (buffer[end] == QLatin1Char('\r') && end + 1 < buffer.size() && buffer[end + 1] == QLatin1Char('\n'))
        ++end;
    offset = end + 1;
    return S_OK;
}

} // namespace platform
