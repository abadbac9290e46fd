#include "engine/content/EncodingDetection.h"

#include <QChar>
#include <QFile>
#include <algorithm>

namespace {

constexpr qint64 kSampleSize = kEncodingSampleSize;

enum class Utf8Verdict { Malformed, NoSequence, Valid };

// `truncatedTail`: the bytes are a cut sample, so a well-formed but unfinished sequence at the
// very end is a cut, not an error. It does not count as a sequence of its own.
Utf8Verdict checkUtf8(const QByteArray& bytes, bool truncatedTail) {
    const int size = bytes.size();
    int sequences = 0;
    int i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length;
        if ((lead & 0xE0) == 0xC0)
            length = 2;
        else if ((lead & 0xF0) == 0xE0)
            length = 3;
        else if ((lead & 0xF8) == 0xF0)
            length = 4;
        else
            return Utf8Verdict::Malformed;
        const int available = std::min(length, size - i);
        for (int k = 1; k < available; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return Utf8Verdict::Malformed;
        }
        if (available < length)
            return truncatedTail && sequences > 0 ? Utf8Verdict::Valid : Utf8Verdict::Malformed;
        ++sequences;
        i += length;
    }
    return sequences > 0 ? Utf8Verdict::Valid : Utf8Verdict::NoSequence;
}

bool printableUnit(ushort unit) {
    return unit == 9 || unit == 10 || unit == 13 || unit == 32 || QChar(unit).isPrint();
}

// True when at least three quarters of the sample's code units are printable.
bool mostlyPrintable(const QByteArray& sample, bool bigEndian) {
    int printable = 0;
    int other = 0;
    for (int i = 0; i < sample.size() - 1; i += 2) {
        const auto first = static_cast<unsigned char>(sample[i]);
        const auto second = static_cast<unsigned char>(sample[i + 1]);
        const ushort unit = bigEndian ? ushort(first << 8 | second) : ushort(second << 8 | first);
        if (printableUnit(unit))
            ++printable;
        else
            ++other;
    }
    return 3 * other <= printable;
}

} // namespace

bool isUtf8(const QByteArray& bytes) {
    return checkUtf8(bytes, false) == Utf8Verdict::Valid;
}

bool isAscii(const char* text) {
    for (const char* p = text; *p; ++p) {
        if (static_cast<unsigned char>(*p) > 0x7F)
            return false;
    }
    return true;
}

QString detectEncoding(QIODevice* device) {
    if (!device->seek(0) && !device->isSequential())
        return QString();
    const QByteArray sample = device->read(kSampleSize);
    return detectEncoding(sample, sample.size() == kSampleSize && !device->atEnd());
}

QString detectEncoding(const QByteArray& bytes, bool more) {
    const QByteArray sample =
        QByteArray::fromRawData(bytes.constData(), int(std::min<qint64>(bytes.size(), kSampleSize)));
    more = more || bytes.size() > kSampleSize;
    const int size = sample.size();
    if (size <= 0)
        return QString();

    const auto byteAt = [&](int i) { return static_cast<unsigned char>(sample[i]); };
    if (size >= 2 && byteAt(0) == 0xFE && byteAt(1) == 0xFF)
        return QStringLiteral("UTF-16BE");
    if (size >= 2 && byteAt(0) == 0xFF && byteAt(1) == 0xFE)
        return QStringLiteral("UTF-16LE");
    if (size >= 3 && byteAt(0) == 0xEF && byteAt(1) == 0xBB && byteAt(2) == 0xBF)
        return QStringLiteral("UTF-8");

    int littleEndian = 0;
    int bigEndian = 0;
    int evenZeros = 0;
    int oddZeros = 0;
    for (int i = 0; i < size; ++i) {
        const unsigned char b = byteAt(i);
        if (b == 0)
            ++((i % 2 == 0) ? evenZeros : oddZeros);
        if (b != 0x20)
            continue;
        if (i % 2 == 0 && i + 1 < size && byteAt(i + 1) == 0)
            ++littleEndian;
        else if (i % 2 == 1 && byteAt(i - 1) == 0)
            ++bigEndian;
    }
    if (bigEndian - littleEndian >= 2)
        return mostlyPrintable(sample, true) ? QStringLiteral("UTF-16BE") : QStringLiteral("BINARY");
    if (littleEndian - bigEndian >= 2)
        return mostlyPrintable(sample, false) ? QStringLiteral("UTF-16LE") : QStringLiteral("BINARY");

    // UTF-16 text with few blanks still shows the zero high bytes of its Latin characters on
    // one side only: half or more of the units on that side, hardly any on the other.
    const int units = size / 2;
    if (units >= 2) {
        if (oddZeros * 2 >= units && evenZeros * 8 <= units && mostlyPrintable(sample, false))
            return QStringLiteral("UTF-16LE");
        if (evenZeros * 2 >= units && oddZeros * 8 <= units && mostlyPrintable(sample, true))
            return QStringLiteral("UTF-16BE");
    }

    // A sample cut out of a longer text may end inside a sequence.
    const bool cut = size == kSampleSize && more;
    if (checkUtf8(sample, cut) == Utf8Verdict::Valid)
        return QStringLiteral("UTF-8");
    if (sample.contains('\0'))
        return QStringLiteral("BINARY");
    return QString();
}

QString detectFileEncoding(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return detectEncoding(&file);
}
