/*
 * Answers drive and volume questions through the platform layer. Every refusal turns into 0 or
 * false, except a failed mount-table read in ntfsDrives, which throws.
 */
#include "engine/index/NTFSUtils.h"

#include "engine/common/FileSearchException.h"
#include "engine/common/Logger.h"
#include "platform/Volume.h"

namespace NTFSUtils {

QStringList ntfsDrives() {
    QStringList mountPoints;
    // A failed mount-table read throws instead of returning an empty list, so callers can tell no
    // drives apart from failure.
    if (!platform::logicalDrives(mountPoints))
        throw FileSearchException(QString(), QStringLiteral("NTFSUtils"), 52);
    QStringList drives;
    for (const QString& drive : mountPoints) {
        // A drive is kept only when its file system is named NTFS and it is neither remote nor a
        // bind mount.
        if (isNTFSDrive(drive) && !isNetworkDrive(drive) && !isSubstDrive(drive))
            drives.append(drive);
    }
    return drives;
}

std::uint32_t volumeSerialNumber(const QString& drive) {
    DWORD serial = 0;
    // A failed query answers 0, the same as an absent volume, so callers cannot tell the two
    // apart.
    return platform::volumeInformation(drive, nullptr, &serial) ? serial : 0;
}

bool isNTFSDrive(const QString& drive) {
    QString name;
    // The comparison ignores case, so "ntfs" counts as well as "NTFS".
    return platform::volumeInformation(drive, &name, nullptr) &&
           name.compare(QLatin1String("NTFS"), Qt::CaseInsensitive) == 0;
}

bool isFixedDrive(const QString& drive) {
    return platform::driveType(drive) == DRIVE_FIXED;
}

bool isNetworkDrive(const QString& drive) {
    return platform::driveType(drive) == DRIVE_REMOTE;
}

bool isSubstDrive(const QString& drive) {
    return platform::isBindMount(drive);
}

FRN fileReferenceNumber(const QString& path, bool* isDir) {
    bool folder = false;
    const FRN frn = platform::fileId(path, &folder);
    // A returned id of 0 is taken as failure, and the platform's last error is logged at DEBUG
    // level.
    if (frn == 0) {
        Logger::instance()->log(
            LOG_DEBUG, "NTFSDB",
            QStringLiteral("Failed to open file %1, error = %2").arg(path).arg(platform::lastError()));
        return 0;
    }
    // isDir is written only on success, so the caller's value survives a failure.
    if (isDir)
        *isDir = folder;
    return frn;
}

} // namespace NTFSUtils
