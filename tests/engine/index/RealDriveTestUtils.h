#pragma once

// The index of a real volume (an ext4 image) next to what the volume holds, for the tests that
// change the volume while its index is built or followed.

#include "DriveDBTestUtils.h"
#include "engine/common/FileSearchException.h"
#include "engine/index/MFTReader.h"
#include "engine/index/NTFSDriveDB.h"
#include "tests/helpers/WaitUntil.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The index of the volume mounted at `mount` (not filled yet), its database files in a temporary
// folder, and whether its journal failed (lost records: the index is no longer followed then).
// `db` is null, with `why` set, when the kernel refuses to watch the volume.
struct IndexedDrive {
    explicit IndexedDrive(const QString& mount) : db(openDrive(mount, data.path(), &why)) {
        if (db)
            QObject::connect(
                db.get(), &NTFSDriveDB::journalFailed, &context, [this] { journalFailed = true; },
                Qt::DirectConnection);
    }
    QTemporaryDir data;
    std::string why;
    std::unique_ptr<NTFSDriveDB> db;
    QObject context; // the connection ends with the object
    std::atomic<bool> journalFailed{false};
};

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

// The random numbers of one writer of the stress tests (xorshift): a sequence of its own for each.
class WriterRandom {
public:
    explicit WriterRandom(std::uint32_t seed) : m_seed(seed) {}
    std::uint32_t next() {
        m_seed ^= m_seed << 13;
        m_seed ^= m_seed >> 17;
        m_seed ^= m_seed << 5;
        return m_seed;
    }

private:
    std::uint32_t m_seed;
};

// The changes the writers make, as users' programs make them.
enum class WriterChange { MakeFile, MakeFolder, MakeSymbolicLink, Link, Unlink, RemoveFolder, Rename };

// Makes one change of `a` (`b` is the new name of a link or a rename, replaced when it is there);
// fails harmlessly where the names do not allow it.
inline void makeChange(WriterChange change, const QByteArray& a, const QByteArray& b) {
    switch (change) {
    case WriterChange::MakeFile: {
        const int fd = ::open(a.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            ::close(fd);
        break;
    }
    case WriterChange::MakeFolder:
        ::mkdir(a.constData(), 0755);
        break;
    case WriterChange::MakeSymbolicLink:
        ::symlink("target", a.constData());
        break;
    case WriterChange::Link:
        ::link(a.constData(), b.constData());
        break;
    case WriterChange::Unlink:
        ::unlink(a.constData());
        break;
    case WriterChange::RemoveFolder:
        ::rmdir(a.constData());
        break;
    case WriterChange::Rename:
        ::rename(a.constData(), b.constData());
        break;
    }
}
