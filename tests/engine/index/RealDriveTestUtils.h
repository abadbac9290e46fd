#pragma once

// The index of a real volume (an ext4 image) next to what the volume holds, for the tests that
// change the volume while its index is built or followed.

#include "DriveDBTestUtils.h"
#include "engine/common/FileSearchException.h"
#include "engine/index/MFTReader.h"
#include "engine/index/NTFSDriveDB.h"
#include "tests/helpers/WaitUntil.h"

#include <QFile>
#include <QStringList>
#include <memory>
#include <set>
#include <string>
#include <tuple>

inline bool touch(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// The index of the volume mounted at `mount` (not filled yet), its database files in `dbPath`;
// null, with `why` set, when the kernel refuses to watch the volume.
inline std::unique_ptr<NTFSDriveDB> openDrive(const QString& mount, const QString& dbPath, std::string* why) {
    IndexingSettings settings;
    settings.dbPath = dbPath;
    try {
        return std::make_unique<NTFSDriveDB>(mount, nullptr, settings);
    } catch (const FileSearchException& e) {
        *why = std::string("Skipped: the kernel refuses fanotify on the image: ") + e.what();
        return nullptr;
    }
}

// Polls until `rows` is what the search gives (the monitor applies changes on its own thread).
inline bool eventually(NTFSDriveDB& db, const QString& query, const QStringList& rows) {
    return waitUntil([&] { return searchRows(db, query) == rows; });
}

// One name of an entry: its number, its folder, its name and whether it is a folder.
using Entry = std::tuple<FRN, FRN, QString, bool>;
using Entries = std::set<Entry>;

inline Entries indexEntries(const NTFSDriveDB& db) {
    Entries entries;
    db.forEachEntry([&](FRN frn, const FileEntry& entry, bool isFolder) {
        entries.insert(Entry{frn, entry.parentFRN, QFile::decodeName(entry.name), isFolder});
    });
    return entries;
}

// What a fresh read of the volume lists: every name of every entry.
inline Entries volumeEntries(const QString& mount) {
    Entries entries;
    MFTReader reader;
    QObject::connect(&reader, &MFTReader::fileFound,
                     [&](FRN frn, FRN parent, const QString& name, bool isFolder) {
                         entries.insert(Entry{frn, parent, name, isFolder});
                     });
    reader.read(mount, nullptr);
    return entries;
}

// Names of `a` that `b` lacks, as text (for a failure message).
inline QStringList differences(const Entries& a, const Entries& b) {
    QStringList out;
    for (const Entry& entry : a) {
        if (!b.count(entry))
            out << QStringLiteral("%1 in %2: %3")
                       .arg(std::get<0>(entry))
                       .arg(std::get<1>(entry))
                       .arg(std::get<2>(entry));
    }
    return out;
}

// How the index and the volume differ (the first few names each lacks), for a failure message.
inline std::string mismatch(const Entries& indexed, const Entries& expected) {
    return QStringLiteral(
               "%1 names indexed, %2 on the volume; not indexed (%3): %4; not on the volume (%5): %6")
        .arg(indexed.size())
        .arg(expected.size())
        .arg(differences(expected, indexed).size())
        .arg(differences(expected, indexed).mid(0, 10).join(QStringLiteral(", ")))
        .arg(differences(indexed, expected).size())
        .arg(differences(indexed, expected).mid(0, 10).join(QStringLiteral(", ")))
        .toStdString();
}

// Polls until the index holds what the volume holds (the monitor applies the changes on its own
// thread); false, with both in `indexed` and `expected`, when it does not within the tests' bound.
inline bool indexEqualsVolume(const NTFSDriveDB& db, const QString& mount, Entries* indexed,
                              Entries* expected) {
    *expected = volumeEntries(mount);
    return waitUntil([&] {
        *indexed = indexEntries(db);
        return *indexed == *expected;
    });
}
