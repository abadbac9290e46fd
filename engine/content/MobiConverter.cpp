/*
 * Feeds a Mobipocket file to the HTML converter as HTML. `convert` reads the 78-byte Palm database
 * header and then the table of record offsets. It reads record 0 for the compression, the declared
 * number of text records and the encoding, and wraps records 1..n in a sequential device. That
 * device reads and decompresses one record each time the HTML converter pulls from it. Faults
 * found before any text record can be used make the conversion fail. Later faults end the text
 * early and are noted as a shortfall.
 */
#include "engine/content/MobiConverter.h"

#include "engine/common/FileSearchCancelException.h"
#include "engine/content/HtmlConverter.h"

#include <QFile>
#include <QVector>
#include <QtEndian>
#include <cstring>

namespace {

// The record count is the big-endian 16-bit value at byte 76, so the header is 78 bytes. Table
// entries of 8 bytes follow it directly.
constexpr int kPdbHeaderSize = 78;
constexpr int kRecordEntrySize = 8;
constexpr qint64 kMaxRecordSize = 4096;
constexpr quint16 kNoCompression = 1;
constexpr quint16 kPalmDocCompression = 2;

// Reads `size` bytes at `offset`; empty when they are not all there.
QByteArray readAt(QIODevice* device, qint64 offset, qint64 size) {
    // A negative offset or a failed seek gives an empty array, the same as a short read.
    if (offset < 0 || !device->seek(offset))
        return QByteArray();
    QByteArray bytes = device->read(size);
    // A partial read counts as missing, so callers need only check for empty.
    return bytes.size() == size ? bytes : QByteArray();
}

} // namespace

MobiConverter::MobiConverter(HtmlConverter* htmlConverter) : htmlConverter(htmlConverter) {}

QString MobiConverter::encoding() const {
    return htmlConverter->encoding();
}

// Each input byte selects a case. 0x01..0x08 copies that many following bytes; 0x09..0x7F is
// itself; 0x80..0xBF starts a two-byte back-reference; 0xC0..0xFF is a space plus the byte xor
// 0x80.
std::string MobiConverter::decompressPalmDoc(const std::string& record) {
    std::string out;
    out.reserve(kMaxRecordSize);
    const size_t size = record.size();
    size_t i = 0;
    // A record holds at most 4096 bytes of text; a run that would cross that bound is cut there.
    while (i < size && out.size() < size_t(kMaxRecordSize)) {
        const auto b = static_cast<unsigned char>(record[i++]);
        // A zero byte stops decoding, and whatever follows it in the record is ignored.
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
            // Of the 14 low bits, the top 11 give the distance and the low 3 the length minus 3.
            // Example: bytes 0x80 0x1A give 26, so distance 3 and length 5, and "abc" becomes
            // "abcabcab".
            const size_t distance = (((b & 0x3F) << 8) | c) >> 3;
            const size_t length = (c & 7) + 3;
            for (size_t k = 0; k < length && out.size() < size_t(kMaxRecordSize); ++k)
                out.push_back(distance == 0 || distance > out.size() ? '?' : out[out.size() - distance]);
        } else {
            // Example: 0xE1 appends " a". The second character is dropped when only one byte of
            // room is left.
            out.push_back(' ');
            if (out.size() < size_t(kMaxRecordSize))
                out.push_back(char(b ^ 0x80));
        }
    }
    return out;
}

namespace {

// The book's HTML as a sequential device: each read gives the next text record, decompressed,
// so that the book is never held whole. A record that cannot be read or gives nothing ends the
// text, and is noted as what the conversion could not read.
class TextRecords : public QIODevice {
public:
    // Opens itself read-only so that QIODevice::read reaches readData.
    TextRecords(QIODevice* input, QVector<qint64> offsets, qint64 inputSize, int textRecords, bool compressed)
        : input(input), offsets(std::move(offsets)), inputSize(inputSize), textRecords(textRecords),
          compressed(compressed) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    // The device ends only when nothing is pending, no record is left and QIODevice's own buffer
    // is empty.
    bool atEnd() const override { return pending.isEmpty() && next > textRecords && QIODevice::atEnd(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // When a record fails it lowers textRecords below `next`, so this loop stops and the read
        // returns 0.
        while (pending.isEmpty() && next <= textRecords)
            pending = record(next++);
        // Bytes beyond maxSize stay in `pending` for the next read.
        const qint64 n = std::min<qint64>(maxSize, pending.size());
        memcpy(data, pending.constData(), size_t(n));
        pending.remove(0, int(n));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray record(int i) {
        // The size runs up to the next offset, or to the end of the input for the last record.
        // Example: offsets 0, 100, 4196 and input size 5000 give 4096 bytes for record 1 and 804
        // for record 2.
        const qint64 size = (i + 1 < offsets.size() ? offsets[i + 1] : inputSize) - offsets[i];
        QByteArray bytes;
        // A compressed record over 4096 bytes is not read and counts as unreadable. An
        // uncompressed one is read only up to its first 4096 bytes.
        if (size >= 1 && (!compressed || size <= kMaxRecordSize))
            bytes = readAt(input, offsets[i], std::min(size, kMaxRecordSize));
        if (!bytes.isEmpty() && compressed) {
            const std::string text = MobiConverter::decompressPalmDoc(bytes.toStdString());
            bytes = QByteArray(text.data(), int(text.size()));
        }
        if (bytes.isEmpty()) {
            ToPlainTextConverter::noteShortfall(
                "MobiConverter",
                QStringLiteral("text record %1 of %2 cannot be read").arg(i).arg(textRecords));
            // With textRecords below `next`, readData stops asking for records and atEnd becomes
            // true.
            textRecords = i - 1; // the text ends here
        }
        return bytes;
    }

    QIODevice* input;
    const QVector<qint64> offsets;
    const qint64 inputSize;
    int textRecords;
    const bool compressed;
    // Record 0 describes the book, so the text starts at record 1.
    int next = 1;
    QByteArray pending;
};

} // namespace

bool MobiConverter::convert(const QString& fileName, QIODevice* input, QString* textFile, QIODevice* output,
                            const QString&, const std::atomic<bool>* canceled) {
    QFile file;
    // Without a device the file is opened here. It lives until htmlConverter has finished reading
    // through `html`.
    if (!input) {
        file.setFileName(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return fail("MobiConverter", QStringLiteral("Failed to open %1").arg(fileName));
        input = &file;
    }
    const qint64 inputSize = input->size();

    // A file whose structure cannot be read fails, so that it is searched as its own bytes.
    const QByteArray header = readAt(input, 0, kPdbHeaderSize);
    if (header.isEmpty())
        return fail("MobiConverter", QStringLiteral("PDB header not found"));
    const int recordCount = qFromBigEndian<quint16>(header.constData() + 76);
    if (recordCount == 0)
        return fail("MobiConverter", QStringLiteral("zero record count"));

    // Record offsets; the list ends before an offset that does not grow or lies beyond the input.
    QVector<qint64> offsets;
    QString tableEnd; // why the list ended before the last record, when it did
    // The loop checks for cancellation once per table entry.
    for (int i = 0; i < recordCount; ++i) {
        if (canceled && *canceled)
            throw FileSearchCancelException("Convert canceled", QStringLiteral("MobiConverter"), 193);
        const QByteArray entry =
            readAt(input, kPdbHeaderSize + qint64(i) * kRecordEntrySize, kRecordEntrySize);
        if (entry.isEmpty()) {
            tableEnd = QStringLiteral("the record table is cut at record %1").arg(i);
            break;
        }
        // Only the first 4 bytes of an entry are used.
        const qint64 offset = qFromBigEndian<quint32>(entry.constData());
        if (offset >= inputSize) {
            tableEnd = QStringLiteral("record %1 lies beyond the end of the file").arg(i);
            break;
        }
        // Strictly growing offsets keep every record size positive in TextRecords.
        if (!offsets.isEmpty() && offset <= offsets.last()) {
            tableEnd = QStringLiteral("record %1 does not follow record %2").arg(i).arg(i - 1);
            break;
        }
        offsets.append(offset);
    }
    // With fewer than two offsets there is at most record 0 and no text.
    if (offsets.size() < 2)
        return fail("MobiConverter", tableEnd.isEmpty() ? QStringLiteral("no text record") : tableEnd);

    // Record 0: compression (offset 0), text record count (8), text encoding (28).
    const QByteArray book = readAt(input, offsets[0], std::min<qint64>(32, offsets[1] - offsets[0]));
    // Ten bytes cover the compression and the count. The encoding is read only when 32 bytes are
    // there.
    if (book.size() < 10)
        return fail("MobiConverter", QStringLiteral("record 0 is too short"));
    const quint16 compression = qFromBigEndian<quint16>(book.constData());
    if (compression != kNoCompression && compression != kPalmDocCompression)
        return fail("MobiConverter", QStringLiteral("unsupported compression %1").arg(compression));
    const int declared = qFromBigEndian<quint16>(book.constData() + 8);
    if (declared == 0)
        return fail("MobiConverter", QStringLiteral("no text record"));
    // Records 1..n hold the text, so at most offsets.size() - 1 can be read. Example: 10 declared
    // and 6 offsets give 5 records plus a shortfall note.
    const int textRecords = std::min<int>(declared, offsets.size() - 1);
    if (textRecords < declared)
        noteShortfall("MobiConverter", QStringLiteral("%1 of its %2 text records can be read: %3")
                                           .arg(textRecords)
                                           .arg(declared)
                                           .arg(tableEnd));
    // Any value but 1252 selects UTF-8, including this default for a short record 0.
    const quint32 textEncoding = book.size() >= 32 ? qFromBigEndian<quint32>(book.constData() + 28) : 65001;

    TextRecords html(input, offsets, inputSize, textRecords, compression == kPalmDocCompression);
    // The file name is empty because the HTML comes from `html`, not from a file.
    return htmlConverter->convert(
        QString(), &html, textFile, output,
        textEncoding == 1252 ? QStringLiteral("Windows-1252") : QStringLiteral("UTF-8"), canceled);
}
