#pragma once

#include "engine/common/NTFSTypes.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// Questions about drives and volumes for the index and for the code that decides which folders
// must be walked instead. A drive is named by its mount point. Only ntfsDrives raises; the other
// functions answer 0 or false when the system refuses.
namespace NTFSUtils {

// The drives to index: journal-capable local volumes ("NTFS"), neither network nor substituted,
// in mount-table order. Raises FileSearchException when the mount table cannot be read.
QStringList ntfsDrives();
// The volume's 32-bit serial number; 0 when there is no volume there.
std::uint32_t volumeSerialNumber(const QString& drive);
bool isNTFSDrive(const QString& drive);
bool isFixedDrive(const QString& drive);
bool isNetworkDrive(const QString& drive);
// A folder of another volume mounted again here (a bind mount).
bool isSubstDrive(const QString& drive);
// The file reference number of a file or folder; 0 (with a DEBUG log line) when the path cannot
// be examined. `isDir`, when given, is set on success only.
FRN fileReferenceNumber(const QString& path, bool* isDir = nullptr);

} // namespace NTFSUtils
