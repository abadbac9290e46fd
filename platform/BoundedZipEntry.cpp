#include "platform/BoundedZipEntry.h"

#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <algorithm>

BoundedZipEntry::BoundedZipEntry(QuaZip* zip, qint64* budget)
    : file(std::make_unique<QuaZipFile>(zip)), budget(budget) {}

qint64 BoundedZipEntry::archiveBudget(qint64 archiveSize, qint64 cap) {
    return std::min(cap, std::max<qint64>(archiveSize, 0) * kMaxRatio + 1024 * 1024);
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
    const qint64 compressed = known ? qint64(info.compressedSize) : 0;
    expected = known ? qint64(info.uncompressedSize) : -1;
    limit = std::min(kMaxBytes, std::max<qint64>(compressed, 0) * kMaxRatio + 1024 * 1024);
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
    return QIODevice::bytesAvailable() + (ended ? 0 : file->bytesAvailable());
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
    if (ended)
        return failed() ? -1 : 0;
    if (maxSize <= 0)
        return 0;
    const qint64 got = file->read(data, maxSize);
    if (got < 0) {
        readError = true;
        lastZipError = file->getZipError();
        return fail(file->errorString().isEmpty()
                        ? QStringLiteral("Archive entry is damaged, error %1").arg(lastZipError)
                        : file->errorString());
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
