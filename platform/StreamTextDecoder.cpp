/*
 * Picks a decoding on the first non-empty piece and keeps it for the rest of the text.
 * codecForUtfText reads the first piece's byte-order mark and falls back to the named codec; when
 * it yields nothing, the legacy decoder does all the work. A codec's QTextDecoder holds a
 * character split between pieces, so only the legacy path needs flushing in finish.
 */
#include "platform/StreamTextDecoder.h"

#include <QByteArray>
#include <QTextCodec>
#include <QTextDecoder>

namespace platform {

namespace {

// The UTF-8 decoder appends to the target string; every other one replaces it.
constexpr int kMibUtf8 = 106;

} // namespace

StreamTextDecoder::StreamTextDecoder(const QString& encoding) {
    if (!encoding.isEmpty())
        m_codec = QTextCodec::codecForName(encoding.toLatin1());
}

StreamTextDecoder::~StreamTextDecoder() = default;

void StreamTextDecoder::decode(const char* bytes, int size, QString* target) {
    if (size <= 0)
        return;
    if (!m_started) {
        m_started = true;
        const QByteArray head = QByteArray::fromRawData(bytes, size);
        if (QTextCodec* codec = QTextCodec::codecForUtfText(head, m_codec)) {
            m_codec = codec;
            m_decoder.reset(m_codec->makeDecoder());
            m_appends = m_codec->mibEnum() == kMibUtf8;
        }
    }
    if (!m_decoder) {
        m_legacy.decode(bytes, size, target);
    } else if (m_appends) {
        m_decoder->toUnicode(target, bytes, size);
    } else {
        // Output goes to a scratch string first because this decoder replaces its target, which
        // would otherwise wipe the text already appended to it.
        m_decoder->toUnicode(&m_decoded, bytes, size);
        target->append(m_decoded);
    }
}

void StreamTextDecoder::finish(QString* target) {
    if (!m_decoder)
        m_legacy.finish(target);
}

} // namespace platform
