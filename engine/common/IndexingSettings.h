#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// Which drives the index covers and what it leaves out; a copy is handed to the engine.
struct IndexingSettings {
    QList<std::uint32_t> indexDrives;   // volume serial numbers to index
    QList<std::uint32_t> noIndexDrives; // volume serial numbers kept out of the index
    bool autoAddFixed = true;
    bool autoAddRemovable = false;
    QString dbPath;           // the folder holding the "DB" folder
    QStringList excludePaths; // a name without "/" is left out everywhere, a path on its drive

    bool operator==(const IndexingSettings& other) const;
    bool operator!=(const IndexingSettings& other) const { return !(*this == other); }
};
