#include "engine/content/TextReader.h"

#include <QIODevice>
#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A thread keeps buffers up to this size between readers; a larger one (a file of very long
// lines) is given back.
constexpr int kKeptCapacity = 4 << 20;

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

TextReader::Buffers* TextReader::takeBuffers() {
    thread_local Buffers buffers;
    if (buffers.taken)
        return nullptr;
    buffers.taken = true;
    return &buffers;
}

TextReader::TextReader(QIODevice* device, const QString& encoding)
    : m_device(device), m_encoding(encoding), m_shared(takeBuffers()) {
    if (m_shared) {
        m_bytes.swap(m_shared->bytes);
        m_text.swap(m_shared->text);
        m_text.resize(0); // keeps the capacity
    }
    if (m_device->pos() != 0)
        m_device->seek(0);
}

QByteArray TextReader::head(int size, bool* more) {
    if (!m_decoder && m_undecoded == 0 && !m_finished)
        m_undecoded = readBlock();
    const int given = std::min(size, m_undecoded);
    *more = m_undecoded > given || !m_finished;
    return QByteArray::fromRawData(m_bytes.constData(), given);
}

int TextReader::readBlock() {
    m_bytes.resize(kReadSize);
    const qint64 read = m_device->read(m_bytes.data(), kReadSize);
    // A file or buffer gives less only at its end: no read is spent to hear it again.
    if (read <= 0 || (read < kReadSize && !m_device->isSequential()))
        m_finished = true;
    return read > 0 ? int(read) : 0;
}

TextReader::~TextReader() {
    if (!m_shared)
        return;
    if (m_text.capacity() <= kKeptCapacity)
        m_shared->text.swap(m_text);
    if (m_bytes.capacity() <= kKeptCapacity)
        m_shared->bytes.swap(m_bytes);
    m_shared->taken = false;
}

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
    if (!m_decoder)
        m_decoder.emplace(m_encoding);
    int size = m_undecoded;
    m_undecoded = 0;
    if (size == 0 && !m_finished)
        size = readBlock();
    if (size == 0) {
        // A character the text ended inside is text too.
        const int before = m_text.size();
        m_decoder->finish(&m_text);
        return m_text.size() > before;
    }
    m_decoder->decode(m_bytes.constData(), size, &m_text);
    return true;
}
