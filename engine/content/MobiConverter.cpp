#include "engine/content/MobiConverter.h"

#include "engine/common/FileSearchCancelException.h"
#include "engine/common/Logger.h"
#include "engine/content/HtmlConverter.h"

#include <QBuffer>
#include <QFile>
#include <QVector>
#include <QtEndian>

namespace {

constexpr int kPdbHeaderSize = 78;
constexpr int kRecordEntrySize = 8;
constexpr qint64 kMaxRecordSize = 4096;
constexpr quint16 kNoCompression = 1;
constexpr quint16 kPalmDocCompression = 2;

void debug(const QString& message) {
    Logger::instance()->log(LOG_DEBUG, "MobiConverter", message);
}

// Reads `size` bytes at `offset`; empty when they are not all there.
QByteArray readAt(QIODevice* device, qint64 offset, qint64 size) {
    if (offset < 0 || !device->seek(offset))
        return QByteArray();
    QByteArray bytes = device->read(size);
    return bytes.size() == size ? bytes : QByteArray();
}

} // namespace

MobiConverter::MobiConverter(HtmlConverter* htmlConverter) : htmlConverter(htmlConverter) {}

QString MobiConverter::encoding() const {
    return htmlConverter->encoding();
}

std::string MobiConverter::decompressPalmDoc(const std::string& record) {
    std::string out;
    out.reserve(kMaxRecordSize);
    const size_t size = record.size();
    size_t i = 0;
    // A record holds at most 4096 bytes of text; a run that would cross that bound is cut there.
    while (i < size && out.size() < size_t(kMaxRecordSize)) {
        const auto b = static_cast<unsigned char>(record[i++]);
        if (b == 0x00)
            break;
        if (b <= 0x08) {
            for (unsigned k = 0; k < b && i < size && out.size() < size_t(kMaxRecordSize); ++k)
                out.push_back(record[i++]);
        } else if (b <= 0x7F) {
            out.push_back(char(b));
        } else if (b <= 0xBF) {
            if (i >= size)
                break;
            const auto c = static_cast<unsigned char>(record[i++]);
            const size_t distance = (((b & 0x3F) << 8) | c) >> 3;
            const size_t length = (c & 7) + 3;
            for (size_t k = 0; k < length && out.size() < size_t(kMaxRecordSize); ++k)
                out.push_back(distance == 0 || distance > out.size() ? '?' : out[out.size() - distance]);
        } else {
            out.push_back(' ');
            if (out.size() < size_t(kMaxRecordSize))
                out.push_back(char(b ^ 0x80));
        }
    }
    return out;
}

bool MobiConverter::convert(const QString& fileName, QIODevice* input, QString* textFile, QIODevice* output,
                            const QString&, const std::atomic<bool>* canceled) {
    QFile file;
    if (!input) {
        file.setFileName(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            Logger::instance()->log(LOG_WARNING, "MobiConverter",
                                    QStringLiteral("Failed to open %1").arg(fileName));
            return false;
        }
        input = &file;
    }
    const qint64 inputSize = input->size();

    const QByteArray header = readAt(input, 0, kPdbHeaderSize);
    if (header.isEmpty()) {
        debug(QStringLiteral("PDB header not found in %1.").arg(fileName));
        return true;
    }
    const int recordCount = qFromBigEndian<quint16>(header.constData() + 76);
    if (recordCount == 0) {
        debug(QStringLiteral("zero record count in %1.").arg(fileName));
        return true;
    }

    // Record offsets; the list ends before an offset that does not grow or lies beyond the input.
    QVector<qint64> offsets;
    for (int i = 0; i < recordCount; ++i) {
        if (canceled && *canceled)
            throw FileSearchCancelException("Convert canceled", QStringLiteral("MobiConverter"), 193);
        const QByteArray entry =
            readAt(input, kPdbHeaderSize + qint64(i) * kRecordEntrySize, kRecordEntrySize);
        if (entry.isEmpty()) {
            debug(QStringLiteral("Failed to read PDB record info in %1.").arg(fileName));
            return true;
        }
        const qint64 offset = qFromBigEndian<quint32>(entry.constData());
        if ((!offsets.isEmpty() && offset <= offsets.last()) || offset >= inputSize)
            break;
        offsets.append(offset);
    }
    if (offsets.isEmpty()) {
        debug(QStringLiteral("Failed to read PDB record info in %1.").arg(fileName));
        return true;
    }
    const auto recordSize = [&](int i) {
        return (i + 1 < offsets.size() ? offsets[i + 1] : inputSize) - offsets[i];
    };

    // Record 0: compression (offset 0), text record count (8), text encoding (28).
    const QByteArray book = readAt(input, offsets[0], std::min<qint64>(32, recordSize(0)));
    if (book.size() < 10) {
        debug(QStringLiteral("Failed to read PDB record info in %1.").arg(fileName));
        return true;
    }
    const quint16 compression = qFromBigEndian<quint16>(book.constData());
    if (compression != kNoCompression && compression != kPalmDocCompression) {
        Logger::instance()->log(
            LOG_INFO, "MobiConverter",
            QStringLiteral("Unsupported compression %1 in %2").arg(compression).arg(fileName));
        return false;
    }
    const int textRecords = std::min<int>(qFromBigEndian<quint16>(book.constData() + 8), offsets.size() - 1);
    const quint32 textEncoding = book.size() >= 32 ? qFromBigEndian<quint32>(book.constData() + 28) : 65001;

    QByteArray html;
    for (int i = 1; i <= textRecords; ++i) {
        if (canceled && *canceled)
            throw FileSearchCancelException("Convert canceled", QStringLiteral("MobiConverter"), 231);
        const qint64 size = recordSize(i);
        if (size < 1 || (compression == kPalmDocCompression && size > kMaxRecordSize))
            break;
        const QByteArray record = readAt(input, offsets[i], std::min(size, kMaxRecordSize));
        if (record.isEmpty())
            break;
        if (compression == kNoCompression) {
            html.append(record);
            continue;
        }
        const std::string text = decompressPalmDoc(record.toStdString());
        if (text.empty())
            break;
        html.append(text.data(), int(text.size()));
    }

    QBuffer buffer(&html);
    buffer.open(QIODevice::ReadOnly);
    return htmlConverter->convert(
        QString(), &buffer, textFile, output,
        textEncoding == 1252 ? QStringLiteral("Windows-1252") : QStringLiteral("UTF-8"), canceled);
}
