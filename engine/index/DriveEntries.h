#pragma once

#include "engine/common/NTFSTypes.h"
#include "engine/index/ChunkedTable.h"
#include "engine/index/NameGrams.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

// The entries of one drive's index: every folder and every name of every file, each as its file
// reference number, the number of the folder that holds it and its pooled name, in two compact
// tables ordered by number (sorted chunks of 24-byte records with a summary per chunk of its
// parents and of its names' three-byte runs). A folder has one name; a file has one entry per
// name it has (hard links), its entries side by side in the table, ordered by folder and name.
// Beside them: the folders by parent, so that the folders below a folder are found without a
// pass over the drive, and the names of the files that have several, by folder and name, so that
// a name taken over by another file (a rename over one of its links) is found and dropped.
//
// The change operations keep all of these in step. Not locked: the owner (NTFSDriveDB) serialises
// writers against readers. Names are pooled: equal texts are one pointer.
class DriveEntries {
public:
    // An entry's place in its table: its number, then its folder and the bytes of its name.
    struct Key {
        FRN frn = 0;
        FRN parent = 0;
        const char* name = nullptr; // null sorts first
        bool operator<(const Key& other) const {
            if (frn != other.frn)
                return frn < other.frn;
            if (parent != other.parent)
                return parent < other.parent;
            if (name == other.name)
                return false;
            if (!name || !other.name)
                return !name;
            return std::strcmp(name, other.name) < 0;
        }
    };
    // The first key of a number: below every entry of it.
    static Key first(FRN frn) { return Key{frn, 0, nullptr}; }

    struct Record {
        FRN frn;
        FRN parent;
        const char* name;
        Key key() const { return Key{frn, parent, name}; }
        // The parent's bits in its chunk's summary: a search limited to folders passes over the
        // chunks of files whose summary holds none of the folders' bits. Then the bits of the
        // name (see NameGrams): a name search passes over the chunks that lack its term's runs.
        static constexpr int SummaryWords = 2 + NameGrams::Words;
        static void mark(const Record& record, std::uint64_t* bits) {
            markParent(record.parent, bits);
            NameGrams::mark(record.name, bits + 2);
        }
    };
    using Table = ChunkedTable<Record>;

    // One folder of the by-parent table.
    struct Child {
        FRN parent;
        FRN frn;
        std::pair<FRN, FRN> key() const { return {parent, frn}; }
        static constexpr int SummaryWords = 1;
        static void mark(const Child&, std::uint64_t*) {}
    };
    using Children = ChunkedTable<Child>;

    static void markParent(FRN parent, std::uint64_t bits[2]) {
        const std::uint64_t h = parent * 0x9E3779B97F4A7C15ull;
        bits[(h >> 63) & 1] |= std::uint64_t(1) << ((h >> 57) & 63);
        bits[(h >> 56) & 1] |= std::uint64_t(1) << ((h >> 50) & 63);
    }

    DriveEntries() = default;
    DriveEntries(const DriveEntries&) = delete;
    DriveEntries& operator=(const DriveEntries&) = delete;

    const Table& folders() const { return m_folders; }
    const Table& files() const { return m_files; }
    const Children& children() const { return m_children; }
    // The folder of number `frn`, or null.
    const Record* folder(FRN frn) const;
    // Calls `visit(const Record&)` for each name of the file `frn`, in table order.
    template <typename Visit>
    void forEachName(FRN frn, Visit&& visit) const {
        for (Table::Position pos = m_files.lowerBound(first(frn)); pos.chunk < m_files.chunkCount();
             pos = {pos.chunk + 1, 0}) {
            const Table::Chunk& chunk = m_files.chunk(pos.chunk);
            for (int i = pos.index; i < chunk.count; ++i) {
                if (chunk.records[i].frn != frn)
                    return;
                visit(chunk.records[i]);
            }
        }
    }

    // The folder `frn` is `name` in `parent` (added, or moved and renamed: a folder has one name).
    void putFolder(FRN frn, FRN parent, const char* name);
    void removeFolder(FRN frn);
    // The file `frn` has the one name `name` in `parent`, its other names gone.
    void setFileName(FRN frn, FRN parent, const char* name);
    // The file `frn` has one more name (a new file, or a new link). A file that held that name
    // until now (renamed over) loses it.
    void addFileName(FRN frn, FRN parent, const char* name);
    // The file `frn` no longer has this name (a link removed); its other names stay.
    void removeFileName(FRN frn, FRN parent, const char* name);
    // One name of the file `frn` changed; its other names stay.
    void moveFileName(FRN frn, FRN oldParent, const char* oldName, FRN parent, const char* name);
    // The file `frn` was renamed, which of its names is not known: a file of one name keeps only
    // the new one, a file of several gains it.
    void renameFile(FRN frn, FRN parent, const char* name);
    // The file `frn` is gone with every name.
    void removeFile(FRN frn);

    // Bulk filling (an enumeration, a database file): entries in any order, each added as it
    // comes (a folder replaces an earlier one of its number, a file name already there is not
    // added again); `finishBulk` then builds the folders by parent and the names of linked files.
    void bulkAdd(const Record& record, bool isFolder);
    void finishBulk();
    void clear();

    // Heap bytes held.
    long long bytesReserved() const;

private:
    // A name of a file that has several: its folder and name, and the file.
    struct LinkName {
        FRN parent;
        const char* name;
        FRN frn;
        std::pair<FRN, std::uintptr_t> key() const {
            return {parent, reinterpret_cast<std::uintptr_t>(name)};
        }
        static constexpr int SummaryWords = 1;
        static void mark(const LinkName&, std::uint64_t*) {}
    };
    int nameCount(FRN frn, int atMost) const;
    // The file that holds `name` in `parent` among the files of several names gives it up.
    void dropHolder(FRN frn, FRN parent, const char* name);
    // Records the names of `frn` as linked names when it has several, forgets them otherwise.
    void updateLinked(FRN frn);

    Table m_folders;
    Table m_files;
    Children m_children;
    ChunkedTable<LinkName> m_linked;
};
