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
    if ((mode & WriteOnly) || !file->open(QIODevice::ReadOnly))
        return false;
    QuaZipFileInfo64 info;
    const qint64 compressed = file->getFileInfo(&info) ? qint64(info.compressedSize) : 0;
    limit = std::min(kMaxBytes, compressed * kMaxRatio + 1024 * 1024);
    inflated = 0;
    limitHit = false;
    return QIODevice::open(ReadOnly);
}

void BoundedZipEntry::close() {
    if (file->isOpen())
        file->close();
    QIODevice::close();
}

bool BoundedZipEntry::atEnd() const {
    return limitHit || (file->atEnd() && QIODevice::bytesAvailable() == 0);
}

qint64 BoundedZipEntry::bytesAvailable() const {
    return QIODevice::bytesAvailable() + (limitHit ? 0 : file->bytesAvailable());
}

int BoundedZipEntry::zipError() const {
    return file->getZipError();
}

qint64 BoundedZipEntry::readData(char* data, qint64 maxSize) {
    if (limitHit)
        return -1;
    const qint64 got = file->read(data, maxSize);
    if (got < 0) {
        setErrorString(file->errorString());
        return -1;
    }
    inflated += got;
    if (inflated > limit) {
        limitHit = true;
        setErrorString(QStringLiteral("Archive entry inflates beyond %1 bytes").arg(limit));
        return -1;
    }
    if (budget && (*budget -= got) < 0) {
        limitHit = true;
        setErrorString(QStringLiteral("Archive inflates beyond its bound"));
        return -1;
    }
    return got;
}

qint64 BoundedZipEntry::writeData(const char*, qint64) {
    return -1;
}
