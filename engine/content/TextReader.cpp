#include "engine/content/TextReader.h"

#include <QIODevice>
#include <QTextCodec>
#include <QTextDecoder>
#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The UTF-8 decoder appends to the target string; every other one replaces it.
constexpr int kMibUtf8 = 106;

int findLastLineFeed(const QChar* s, int size) {
    for (int i = size - 1; i >= 0; --i)
        if (s[i].unicode() == '\n')
            return i;
    return -1;
}

} // namespace

int TextReader::findLineFeed(const QChar* s, int size) {
    const ushort* u = reinterpret_cast<const ushort*>(s);
    int i = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi16('\n');
    for (; i + 8 <= size; i += 8) {
        const int bits =
            _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i)), lf));
        if (bits)
            return i + __builtin_ctz(static_cast<unsigned>(bits)) / 2;
    }
#endif
    for (; i < size; ++i)
        if (u[i] == '\n')
            return i;
    return -1;
}

TextReader::TextReader(QIODevice* device, const QString& encoding) : m_device(device) {
    // Text is UTF-8 by default; the locale's codec is the one of file names (its bytes kept).
    m_codec = QTextCodec::codecForName("UTF-8");
    if (!encoding.isEmpty())
        if (QTextCodec* named = QTextCodec::codecForName(encoding.toLatin1()))
            m_codec = named;
    m_device->seek(0);
}

TextReader::~TextReader() = default;

bool TextReader::readLine(QString* line) {
    const int bound = kMaxLineLength;
    for (;;) {
        const int available = m_text.size() - m_pos;
        const QChar* start = m_text.constData() + m_pos;
        const int end = findLineFeed(start, std::min(available, bound));
        if (end >= 0) {
            const int length = end > 0 && start[end - 1] == QLatin1Char('\r') ? end - 1 : end;
            assign(line, start, length);
            m_pos += end + 1;
            return true;
        }
        if (available >= bound) {
            assign(line, start, bound);
            m_pos += bound;
            return true;
        }
        if (!fill()) {
            if (available == 0)
                return false;
            const QChar* rest = m_text.constData() + m_pos;
            assign(line, rest, rest[available - 1] == QLatin1Char('\r') ? available - 1 : available);
            m_pos += available;
            return true;
        }
    }
}

bool TextReader::readNumberedLine(QString* line) {
    while (readLine(line)) {
        // A piece that filled the bound leaves its line end unread: the empty read that follows
        // is that line end, not a line of its own.
        if (m_atBound && line->isEmpty()) {
            m_atBound = false;
            continue;
        }
        m_atBound = line->size() == kMaxLineLength;
        return true;
    }
    return false;
}

TextReader::Run TextReader::readLines(const QChar** data, int* size) {
    for (;;) {
        const int available = m_text.size() - m_pos;
        const QChar* start = m_text.constData() + m_pos;
        const int last = findLastLineFeed(start, available);
        if (last >= 0) {
            // Only the first line can be long: the text read before the last fill held no
            // line feed, and one fill adds less than the bound.
            const int first = findLineFeed(start, std::min(available, kMaxLineLength + 1));
            if (first < 0)
                return Run::LongLine;
            *data = start;
            *size = last + 1;
            m_pos += last + 1;
            return Run::Lines;
        }
        if (available > kMaxLineLength)
            return Run::LongLine;
        if (!fill()) {
            if (available == 0)
                return Run::End;
            *data = m_text.constData() + m_pos;
            *size = available;
            m_pos += available;
            return Run::Lines;
        }
    }
}

void TextReader::assign(QString* line, const QChar* data, int size) {
    line->resize(size); // keeps the capacity of an unshared string
    std::copy(data, data + size, line->data());
}

bool TextReader::fill() {
    if (m_pos > 0) {
        m_text.remove(0, m_pos);
        m_pos = 0;
    }
    m_bytes.resize(kReadSize);
    const qint64 read = m_device->read(m_bytes.data(), kReadSize);
    if (read <= 0)
        return false;
    if (!m_decoder) {
        m_codec =
            QTextCodec::codecForUtfText(QByteArray::fromRawData(m_bytes.constData(), int(read)), m_codec);
        m_decoder.reset(m_codec->makeDecoder());
        m_appends = m_codec->mibEnum() == kMibUtf8;
    }
    if (m_appends) {
        m_decoder->toUnicode(&m_text, m_bytes.constData(), int(read));
    } else {
        m_decoder->toUnicode(&m_decoded, m_bytes.constData(), int(read));
        m_text.append(m_decoded);
    }
    return true;
}
