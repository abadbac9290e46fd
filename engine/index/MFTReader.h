#pragma once

#include "engine/common/NTFSTypes.h"

#include <QObject>
#include <QString>
#include <atomic>

// Lists every folder and file of a volume in one pass through FSCTL_ENUM_USN_DATA and reports
// each by `fileFound`: the root first (named by the mount point, parent 0), then every record of
// the table except the metadata records ("$" names not directly in the root) among the first 30.
// Malformed records end their batch; the enumeration ends at the first failing call.
class MFTReader : public QObject {
    Q_OBJECT
public:
    static constexpr int BufferSize = 65536 + 8;
    static constexpr int MetadataRecordCount = 30;

    // Raises FileSearchException when the volume cannot be opened and FileSearchCancelException
    // when `canceled` (may be null) is set, tested after each call; the volume's walk behind the
    // first call looks at it too, so a cancel ends a long enumeration soon.
    void read(const QString& drive, const std::atomic<bool>* canceled);

signals:
    void fileFound(FRN frn, FRN parentFRN, const QString& fileName, bool isFolder);
};
