#include "platform/ByteNameCodec.h"

#include <cstdint>

namespace platform {

namespace {

// The first unit that stands for a kept byte, and the unit of a kept byte b: U+DC00 + b.
constexpr ushort kKeptBase = 0xDC00;
constexpr ushort kKeptFirst = 0xDC80;
constexpr ushort kKeptLast = 0xDCFF;
// Qt has no IANA number for this codec; negative numbers are private ones.
constexpr int kMib = -4106;

// The length of the valid UTF-8 sequence at `p` (`left` bytes readable) with its code point in
// `*code`; 0 when the bytes there start no valid sequence; -1 when they are a valid start that
// the `left` bytes end before completing.
int sequenceAt(const uchar* p, int left, uint* code) {
    const uint first = p[0];
    if (first < 0x80) {
        *code = first;
        return 1;
    }
    if (first < 0xC2 || first > 0xF4)
        return 0; // a continuation byte, an overlong two-byte lead, or a lead past U+10FFFF
    const int length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
    uint point = first & (0x7Fu >> length);
    // The range of the second byte; every later one is a plain continuation byte. These ranges
    // refuse overlong forms, surrogates and code points past U+10FFFF.
    uint lower = first == 0xE0 ? 0xA0 : first == 0xF0 ? 0x90 : 0x80;
    uint upper = first == 0xED ? 0x9F : first == 0xF4 ? 0x8F : 0xBF;
    for (int k = 1; k < length; ++k) {
        if (k >= left)
            return -1;
        const uint byte = p[k];
        if (byte < lower || byte > upper)
            return 0;
        lower = 0x80;
        upper = 0xBF;
        point = (point << 6) | (byte & 0x3F);
    }
    *code = point;
    return length;
}

// Decodes `size` bytes into `out` (room for `size` units). With `keepTail`, a valid but
// incomplete sequence at the end is left undecoded; `*consumed` tells where it starts.
int decodeBytes(const char* data, int size, QChar* out, bool keepTail, int* consumed) {
    const auto* bytes = reinterpret_cast<const uchar*>(data);
    auto* units = reinterpret_cast<ushort*>(out);
    int written = 0;
    int i = 0;
    while (i < size) {
        const uint first = bytes[i];
        if (first < 0x80) {
            units[written++] = ushort(first);
            ++i;
            continue;
        }
        uint point = 0;
        const int length = sequenceAt(bytes + i, size - i, &point);
        if (length < 0 && keepTail)
            break;
        if (length <= 0) {
            units[written++] = ushort(kKeptBase + first);
            ++i;
            continue;
        }
        if (point >= 0x10000) {
            units[written++] = QChar::highSurrogate(point);
            units[written++] = QChar::lowSurrogate(point);
        } else {
            units[written++] = ushort(point);
        }
        i += length;
    }
    if (consumed)
        *consumed = i;
    return written;
}

// Encodes `size` units into `out` (room for 3 * `size` bytes). With `keepTail`, a high surrogate
// at the end is left unencoded; `*consumed` tells whether it was. Units that stand for no
// character and no kept byte become `invalid`, counted in `*invalidCount`.
int encodeUnits(const QChar* text, int size, char* out, bool keepTail, int* consumed, char invalid,
                int* invalidCount) {
    auto* bytes = reinterpret_cast<uchar*>(out);
    int written = 0;
    int i = 0;
    for (; i < size; ++i) {
        uint unit = text[i].unicode();
        if (unit < 0x80) {
            bytes[written++] = uchar(unit);
            continue;
        }
        if (unit < 0x800) {
            bytes[written++] = uchar(0xC0 | (unit >> 6));
            bytes[written++] = uchar(0x80 | (unit & 0x3F));
            continue;
        }
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 < size && text[i + 1].isLowSurrogate()) {
                unit = QChar::surrogateToUcs4(ushort(unit), text[++i].unicode());
                bytes[written++] = uchar(0xF0 | (unit >> 18));
                bytes[written++] = uchar(0x80 | ((unit >> 12) & 0x3F));
                bytes[written++] = uchar(0x80 | ((unit >> 6) & 0x3F));
                bytes[written++] = uchar(0x80 | (unit & 0x3F));
                continue;
            }
            if (i + 1 == size && keepTail)
                break;
            bytes[written++] = uchar(invalid);
            ++*invalidCount;
            continue;
        }
        if (QChar::isLowSurrogate(unit)) {
            if (unit >= kKeptFirst && unit <= kKeptLast) {
                bytes[written++] = uchar(unit - kKeptBase);
            } else {
                bytes[written++] = uchar(invalid);
                ++*invalidCount;
            }
            continue;
        }
        bytes[written++] = uchar(0xE0 | (unit >> 12));
        bytes[written++] = uchar(0x80 | ((unit >> 6) & 0x3F));
        bytes[written++] = uchar(0x80 | (unit & 0x3F));
    }
    if (consumed)
        *consumed = i;
    return written;
}

} // namespace

ByteNameCodec* ByteNameCodec::instance() {
    // Registered in Qt's codec list by its constructor; Qt deletes the list's codecs at exit.
    static ByteNameCodec* const codec = new ByteNameCodec;
    return codec;
}

void ByteNameCodec::installForLocale() {
    QTextCodec::setCodecForLocale(instance());
}

int ByteNameCodec::decode(const char* data, int size, QChar* out) {
    return decodeBytes(data, size, out, false, nullptr);
}

int ByteNameCodec::encode(const QChar* text, int size, char* out) {
    int invalid = 0;
    return encodeUnits(text, size, out, false, nullptr, '?', &invalid);
}

bool ByteNameCodec::isKeptByte(const QChar* text, int size, int index) {
    if (index < 0 || index >= size)
        return false;
    const ushort unit = text[index].unicode();
    return unit >= kKeptFirst && unit <= kKeptLast && !(index > 0 && text[index - 1].isHighSurrogate());
}

int ByteNameCodec::firstKeptByte(const QString& text) {
    const int size = text.size();
    int i = 0;
    while (i < size && !isKeptByte(text.constData(), size, i))
        ++i;
    return i;
}

QString ByteNameCodec::displayText(const QString& text) {
    const QChar* units = text.constData();
    const int size = text.size();
    int i = firstKeptByte(text);
    if (i == size)
        return text;
    QString shown = text;
    for (; i < size; ++i) {
        if (isKeptByte(units, size, i))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

QString ByteNameCodec::escapedText(const QString& text) {
    const int size = text.size();
    if (firstKeptByte(text) == size)
        return text;
    const QChar* units = text.constData();
    static const char hex[] = "0123456789ABCDEF";
    QString escaped;
    escaped.reserve(size + 8);
    for (int i = 0; i < size; ++i) {
        if (isKeptByte(units, size, i)) {
            const uint byte = units[i].unicode() - kKeptBase;
            escaped += QLatin1Char('%');
            escaped += QLatin1Char(hex[byte >> 4]);
            escaped += QLatin1Char(hex[byte & 0xF]);
        } else if (units[i] == QLatin1Char('%')) {
            escaped += QLatin1String("%25");
        } else {
            escaped += units[i];
        }
    }
    return escaped;
}

QByteArray ByteNameCodec::fileUrl(const QString& path) {
    // Besides the unreserved bytes, the characters a URL path holds as they are.
    return QByteArrayLiteral("file://") + instance()->fromUnicode(path).toPercentEncoding("/!$&'()*+,;=:@[]");
}

std::wstring ByteNameCodec::toWide(const QString& text) {
    std::wstring wide;
    wide.reserve(std::size_t(text.size()));
    for (int i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            wide.push_back(wchar_t(QChar::surrogateToUcs4(unit, text.at(++i))));
            continue;
        }
        wide.push_back(wchar_t(unit.unicode()));
    }
    return wide;
}

QString ByteNameCodec::fromWide(const std::wstring& text) {
    QString units;
    units.reserve(int(text.size()));
    for (const wchar_t c : text) {
        const auto point = std::uint32_t(c);
        if (point >= 0x10000 && point <= 0x10FFFF) {
            units.append(QChar(QChar::highSurrogate(point)));
            units.append(QChar(QChar::lowSurrogate(point)));
        } else {
            units.append(QChar(ushort(point <= 0xFFFF ? point : 0xFFFD)));
        }
    }
    return units;
}

QByteArray ByteNameCodec::name() const {
    return QByteArrayLiteral("UTF-8-surrogateescape");
}

int ByteNameCodec::mibEnum() const {
    return kMib;
}

QString ByteNameCodec::convertToUnicode(const char* data, int size, ConverterState* state) const {
    if (size <= 0 && !state)
        return QString();
    if (!state) {
        QString out(size, Qt::Uninitialized);
        out.resize(decodeBytes(data, size, out.data(), false, nullptr));
        return out;
    }
    // The bytes of a sequence that the previous chunk ended inside come first.
    QByteArray joined;
    if (state->remainingChars > 0) {
        for (int k = 0; k < state->remainingChars; ++k)
            joined.append(char((state->state_data[0] >> (8 * k)) & 0xFF));
        joined.append(data, size);
        data = joined.constData();
        size = joined.size();
    }
    QString out(size, Qt::Uninitialized);
    int consumed = 0;
    out.resize(decodeBytes(data, size, out.data(), true, &consumed));
    state->remainingChars = size - consumed; // at most 3 bytes
    state->state_data[0] = 0;
    for (int k = 0; k < state->remainingChars; ++k)
        state->state_data[0] |= uint(uchar(data[consumed + k])) << (8 * k);
    return out;
}

QByteArray ByteNameCodec::convertFromUnicode(const QChar* text, int size, ConverterState* state) const {
    const char invalid = state && (state->flags & ConvertInvalidToNull) ? '\0' : '?';
    int invalidCount = 0;
    if (!state) {
        QByteArray out(3 * qMax(size, 0), Qt::Uninitialized);
        out.resize(encodeUnits(text, size, out.data(), false, nullptr, invalid, &invalidCount));
        return out;
    }
    // A high surrogate that ended the previous chunk comes first.
    QString joined;
    if (state->remainingChars > 0) {
        joined.append(QChar(ushort(state->state_data[0])));
        joined.append(text, size);
        text = joined.constData();
        size = joined.size();
    }
    QByteArray out(3 * size, Qt::Uninitialized);
    int consumed = 0;
    out.resize(encodeUnits(text, size, out.data(), true, &consumed, invalid, &invalidCount));
    state->remainingChars = size - consumed; // 0 or 1
    state->state_data[0] = state->remainingChars > 0 ? text[consumed].unicode() : 0;
    state->invalidChars += invalidCount;
    return out;
}

} // namespace platform
