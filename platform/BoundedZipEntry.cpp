#include "platform/BoundedZipEntry.h"

#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/unzip.h>

#include <algorithm>

BoundedZipEntry::BoundedZipEntry(QuaZip* zip, qint64* budget)
    : zip(zip), file(std::make_unique<QuaZipFile>(zip)), budget(budget) {}

qint64 BoundedZipEntry::boundFor(quint64 compressedSize, qint64 cap) {
    constexpr quint64 kSlack = 1024 * 1024;
    const quint64 ceiling = quint64(std::max<qint64>(cap, 0));
    // Past this size the product passes the ceiling anyway, and past 2^57 it would overflow.
    if (compressedSize >= ceiling / kMaxRatio)
        return qint64(ceiling);
    return qint64(std::min(ceiling, compressedSize * kMaxRatio + kSlack));
}

qint64 BoundedZipEntry::archiveBudget(qint64 archiveSize, qint64 cap) {
    return boundFor(quint64(std::max<qint64>(archiveSize, 0)), cap);
}

BoundedZipEntry::~BoundedZipEntry() {
    close();
}

bool BoundedZipEntry::open(OpenMode mode) {
    if ((mode & WriteOnly) || !file->open(QIODevice::ReadOnly)) {
        lastZipError = file->getZipError();
        return false;
    }
    QuaZipFileInfo64 info;
    const bool known = file->getFileInfo(&info);
    // A stated size past what a qint64 holds cannot be met: such an entry fails at its end.
    expected = !known ? -1 : qint64(std::min<quint64>(info.uncompressedSize, quint64(kNoSuchSize)));
    limit = boundFor(known ? info.compressedSize : 0, kMaxBytes);
    inflated = 0;
    lastZipError = 0;
    limitHit = false;
    readError = false;
    ended = false;
    return QIODevice::open(ReadOnly);
}

void BoundedZipEntry::close() {
    if (file->isOpen())
        file->close();
    QIODevice::close();
}

bool BoundedZipEntry::atEnd() const {
    return ended && QIODevice::bytesAvailable() == 0;
}

qint64 BoundedZipEntry::bytesAvailable() const {
    return QIODevice::bytesAvailable() +
           (ended || expected < 0 ? 0 : std::max<qint64>(expected - inflated, 0));
}

int BoundedZipEntry::zipError() const {
    return lastZipError != 0 ? lastZipError : file->getZipError();
}

qint64 BoundedZipEntry::fail(const QString& reason) {
    ended = true;
    setErrorString(reason);
    if (file->isOpen())
        file->close();
    return -1;
}

qint64 BoundedZipEntry::readData(char* data, qint64 maxSize) {
    qint64 total = 0;
    while (total < maxSize) {
        const qint64 got = readPiece(data + total, std::min(maxSize - total, kPieceBytes));
        if (got <= 0)
            return total > 0 ? total : got; // a failure after some pieces comes with the next read
        total += got;
    }
    return total;
}

qint64 BoundedZipEntry::readPiece(char* data, qint64 maxSize) {
    if (ended)
        return failed() ? -1 : 0;
    if (maxSize <= 0)
        return 0;
    // Read past the entry's own buffer: each piece is one inflate call, whose bytes are lost
    // when it fails, so damage loses no more than that piece.
    const int got = unzReadCurrentFile(zip->getUnzFile(), data, unsigned(maxSize));
    if (got < 0) {
        readError = true;
        lastZipError = got;
        return fail(QStringLiteral("Archive entry is damaged, error %1").arg(lastZipError));
    }
    if (got == 0) {
        // The entry gives no more, whatever its header said of its size. Closing it checks the
        // checksum of an entry read to its end.
        ended = true;
        file->close();
        lastZipError = file->getZipError();
        if (lastZipError != 0) {
            readError = true;
            setErrorString(QStringLiteral("Archive entry is damaged, error %1").arg(lastZipError));
            return -1;
        }
        // Compressed data that ends early (the checksum is then not checked) is damaged too.
        if (expected >= 0 && inflated != expected) {
            readError = true;
            setErrorString(
                QStringLiteral("Archive entry ends after %1 of its %2 bytes").arg(inflated).arg(expected));
            return -1;
        }
        return 0;
    }
    inflated += got;
    if (inflated > limit) {
        limitHit = true;
        return fail(QStringLiteral("Archive entry inflates beyond %1 bytes").arg(limit));
    }
    if (budget && (*budget -= got) < 0) {
        limitHit = true;
        return fail(QStringLiteral("Archive inflates beyond its bound"));
    }
    return got;
}

qint64 BoundedZipEntry::writeData(const char*, qint64) {
    return -1;
}
