#include "platform/LegacyTextDecoder.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// Windows-1252 from 0x80 to 0x9F; the rest of the upper half is Latin-1.
constexpr char16_t kHighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Copies the ASCII bytes from `p` on, widened, up to the first other byte or `end`; returns
// where it stopped.
const unsigned char* copyAscii(const unsigned char* p, const unsigned char* end, char16_t*& out) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    while (end - p >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int high = _mm_movemask_epi8(chunk);
        if (high != 0) {
            const int run = __builtin_ctz(static_cast<unsigned>(high));
            for (int i = 0; i < run; ++i)
                *out++ = p[i];
            return p + run;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(chunk, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(chunk, zero));
        out += 16;
        p += 16;
    }
#endif
    while (p < end && *p < 0x80)
        *out++ = *p++;
    return p;
}

// Decodes the sequence that starts at `p` with `available` bytes at hand (at least one) into
// `out`. Returns the bytes taken: the whole sequence when it is well-formed, else one byte, read
// as Windows-1252. 0 when the bytes at hand are a well-formed start that the text cut off.
int decodeSequence(const unsigned char* p, int available, char16_t*& out) {
    const unsigned char lead = p[0];
    if (lead < 0x80) {
        *out++ = lead;
        return 1;
    }
    int length = 0;
    unsigned char low = 0x80; // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // shorter forms are overlong
        else if (lead == 0xED)
            high = 0x9F; // beyond are the surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // beyond is past U+10FFFF
    }
    if (length > 0) {
        for (int k = 1; k < length; ++k) {
            if (k >= available)
                return 0;
            const unsigned char byte = p[k];
            const bool fits = k == 1 ? byte >= low && byte <= high : (byte & 0xC0) == 0x80;
            if (!fits) {
                length = 0;
                break;
            }
        }
    }
    switch (length) {
    case 2:
        *out++ = char16_t((lead & 0x1F) << 6 | (p[1] & 0x3F));
        return 2;
    case 3:
        *out++ = char16_t((lead & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F));
        return 3;
    case 4: {
        const char32_t value = char32_t(lead & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 |
                               char32_t(p[2] & 0x3F) << 6 | (p[3] & 0x3F);
        *out++ = char16_t(0xD800 + ((value - 0x10000) >> 10));
        *out++ = char16_t(0xDC00 + ((value - 0x10000) & 0x3FF));
        return 4;
    }
    default:
        *out++ = LegacyTextDecoder::windows1252(lead);
        return 1;
    }
}

} // namespace

char16_t LegacyTextDecoder::windows1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte);
}

void LegacyTextDecoder::decode(const char* bytes, int size, QString* target) {
    if (size <= 0)
        return;
    const int before = target->size();
    // No byte gives more than one UTF-16 unit: a 4-byte sequence gives two.
    target->resize(before + m_pendingSize + size);
    char16_t* const begin = reinterpret_cast<char16_t*>(target->data()) + before;
    char16_t* out = begin;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* const end = p + size;

    if (m_pendingSize > 0) {
        // The cut sequence with the bytes that may finish it; decoded until none of its own
        // bytes is left.
        unsigned char joined[6];
        std::memcpy(joined, m_pending, std::size_t(m_pendingSize));
        const int taken = std::min(3, size);
        std::memcpy(joined + m_pendingSize, p, std::size_t(taken));
        const int available = m_pendingSize + taken;
        int at = 0;
        while (at < m_pendingSize) {
            const int used = decodeSequence(joined + at, available - at, out);
            if (used == 0) {
                // Still cut: the whole piece is part of the sequence.
                std::memmove(m_pending, joined + at, std::size_t(available - at));
                m_pendingSize = available - at;
                target->resize(before + int(out - begin));
                return;
            }
            at += used;
        }
        p += at - m_pendingSize;
        m_pendingSize = 0;
    }

    while (p < end) {
        p = copyAscii(p, end, out);
        if (p == end)
            break;
        const int used = decodeSequence(p, int(end - p), out);
        if (used == 0) {
            m_pendingSize = int(end - p);
            std::memcpy(m_pending, p, std::size_t(m_pendingSize));
            break;
        }
        p += used;
    }
    target->resize(before + int(out - begin));
}

void LegacyTextDecoder::finish(QString* target) {
    for (int i = 0; i < m_pendingSize; ++i)
        target->append(QChar(windows1252(m_pending[i])));
    m_pendingSize = 0;
}

QString LegacyTextDecoder::decodeAll(const QByteArray& bytes) {
    LegacyTextDecoder decoder;
    QString text;
    decoder.decode(bytes.constData(), bytes.size(), &text);
    decoder.finish(&text);
    return text;
}

} // namespace platform
