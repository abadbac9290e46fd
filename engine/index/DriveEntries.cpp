/*
 * Keeps a drive's folder, file-name, folders-by-parent and linked-name tables in step through
 * adds, moves and removals, and fills them in bulk. A key is copied before its record is erased,
 * because an erasure shifts a chunk's records and leaves held pointers aimed at other entries.
 * Names of files with several links are tracked by folder and pooled name pointer, so a rename
 * over a link finds and drops the former holder. Bulk loading fills the folder and file tables
 * only; finishBulk derives the other two.
 */
#include "engine/index/DriveEntries.h"

#include <algorithm>

namespace {

// Linked names are keyed by the pooled pointer, not the text: equal texts share one pointer, so
// this builds the same key as LinkName::key().
std::uintptr_t address(const char* name) {
    return reinterpret_cast<std::uintptr_t>(name);
}

} // namespace

const DriveEntries::Record* DriveEntries::folder(FRN frn) const {
    // A folder has one record, keyed by number first, so the first record at or after first(frn)
    // is that folder if it exists.
    const Table::Position pos = m_folders.lowerBound(first(frn));
    if (pos.chunk >= m_folders.chunkCount())
        return nullptr;
    const Record& record = m_folders.chunk(pos.chunk).records[pos.index];
    return record.frn == frn ? &record : nullptr;
}

int DriveEntries::nameCount(FRN frn, int atMost) const {
    int count = 0;
    // Stops at the first record of another number or once `atMost` is reached, so the count is
    // capped: a file of five names with atMost 3 gives 3.
    for (Table::Position pos = m_files.lowerBound(first(frn)); pos.chunk < m_files.chunkCount();
         pos = {pos.chunk + 1, 0}) {
        const Table::Chunk& chunk = m_files.chunk(pos.chunk);
        for (int i = pos.index; i < chunk.count; ++i) {
            if (chunk.records[i].frn != frn || ++count == atMost)
                return count;
        }
    }
    return count;
}

void DriveEntries::putFolder(FRN frn, FRN parent, const char* name) {
    if (const Record* old = folder(frn)) {
        if (old->parent == parent && old->name == name)
            return;
        // Copied before erasing: the erasure shifts records, and `old` would then point at another
        // one.
        const Key oldKey = old->key();
        m_folders.erase(oldKey);
        m_children.erase({oldKey.parent, frn});
    }
    m_folders.insert(Record{frn, parent, name});
    m_children.insert(Child{parent, frn});
}

void DriveEntries::removeFolder(FRN frn) {
    if (const Record* old = folder(frn)) {
        const Key oldKey = old->key();
        m_folders.erase(oldKey);
        m_children.erase({oldKey.parent, frn});
    }
}

void DriveEntries::setFileName(FRN frn, FRN parent, const char* name) {
    removeFile(frn);
    m_files.insert(Record{frn, parent, name});
}

void DriveEntries::dropHolder(FRN frn, FRN parent, const char* name) {
    const LinkName* holder = m_linked.find({parent, address(name)});
    if (holder && holder->frn != frn) {
        const FRN other = holder->frn;
        removeFileName(other, parent, name);
    }
}

void DriveEntries::addFileName(FRN frn, FRN parent, const char* name) {
    // One folder holds one entry of a name: a file of several names that held it lost it to this
    // one (renamed over). A file of one name that held it ends, which the journal reports.
    dropHolder(frn, parent, name);
    if (!m_files.insert(Record{frn, parent, name}))
        return;
    // Three is enough to tell the cases: 2 means the file just became linked, so both names are
    // recorded; 3 means it already was, so only the new name is added.
    const int names = nameCount(frn, 3);
    if (names == 2)
        forEachName(frn, [&](const Record& r) { m_linked.insertOrAssign(LinkName{r.parent, r.name, frn}); });
    else if (names > 2)
        m_linked.insertOrAssign(LinkName{parent, name, frn});
}

void DriveEntries::removeFileName(FRN frn, FRN parent, const char* name) {
    if (!m_files.erase(Key{frn, parent, name}))
        return;
    // Drops a linked name only while this file holds it; another file may have taken it over.
    const auto forget = [this, frn](FRN p, const char* n) {
        const LinkName* linked = m_linked.find({p, address(n)});
        if (linked && linked->frn == frn)
            m_linked.erase({p, address(n)});
    };
    forget(parent, name);
    // With one name left the file is no longer linked, so that name is forgotten too; with none
    // left nothing is visited.
    if (nameCount(frn, 2) == 1)
        forEachName(frn, [&](const Record& r) { forget(r.parent, r.name); });
}

void DriveEntries::moveFileName(FRN frn, FRN oldParent, const char* oldName, FRN parent, const char* name) {
    removeFileName(frn, oldParent, oldName);
    addFileName(frn, parent, name);
}

void DriveEntries::renameFile(FRN frn, FRN parent, const char* name) {
    // Exactly one name: it goes first, so the file ends with the new one alone. With several or
    // none, the new name is only added.
    if (nameCount(frn, 2) == 1) {
        Key only;
        forEachName(frn, [&](const Record& r) { only = r.key(); });
        removeFileName(frn, only.parent, only.name);
    }
    addFileName(frn, parent, name);
}

void DriveEntries::removeFile(FRN frn) {
    std::vector<Key> names;
    // Keys are gathered first, as erasing during forEachName would shift the records it walks.
    forEachName(frn, [&](const Record& r) { names.push_back(r.key()); });
    for (const Key& key : names) {
        m_files.erase(key);
        const LinkName* linked = m_linked.find({key.parent, address(key.name)});
        if (linked && linked->frn == frn)
            m_linked.erase({key.parent, address(key.name)});
    }
}

void DriveEntries::bulkAdd(const Record& record, bool isFolder) {
    if (!isFolder) {
        m_files.insert(record);
        return;
    }
    // Folders come in number order: replacing one is rare, and the look-up before an append is
    // answered by the last chunk.
    if (const Record* old = folder(record.frn)) {
        if (old->parent == record.parent && old->name == record.name)
            return;
        m_folders.erase(old->key());
    }
    m_folders.insert(record);
}

void DriveEntries::finishBulk() {
    std::vector<Child> children;
    // Folder numbers are unique, so the sorted (parent, number) pairs have no repeats, which
    // assignSorted requires.
    children.reserve(m_folders.size());
    for (std::size_t c = 0; c < m_folders.chunkCount(); ++c) {
        const Table::Chunk& chunk = m_folders.chunk(c);
        for (int i = 0; i < chunk.count; ++i)
            children.push_back(Child{chunk.records[i].parent, chunk.records[i].frn});
    }
    std::sort(children.begin(), children.end(),
              [](const Child& a, const Child& b) { return a.key() < b.key(); });
    m_children.assignSorted(children);

    // The names of files that have several lie side by side in the file table.
    std::vector<LinkName> linked;
    const Record* previous = nullptr;
    bool previousAdded = false;
    for (std::size_t c = 0; c < m_files.chunkCount(); ++c) {
        const Table::Chunk& chunk = m_files.chunk(c);
        for (int i = 0; i < chunk.count; ++i) {
            const Record& record = chunk.records[i];
            // Example: names A1, A2, A3, B1 in table order. At A2, A1 was not yet added, so A1 and
            // A2 are pushed; at A3 only A3; at B1 nothing, so a file of one name adds none.
            const bool sameFile = previous && previous->frn == record.frn;
            if (sameFile && !previousAdded)
                linked.push_back(LinkName{previous->parent, previous->name, previous->frn});
            if (sameFile)
                linked.push_back(LinkName{record.parent, record.name, record.frn});
            previousAdded = sameFile;
            previous = &record;
        }
    }
    std::sort(linked.begin(), linked.end(),
              [](const LinkName& a, const LinkName& b) { return a.key() < b.key(); });
    // A name held by two files (a damaged database file) is kept once: the table's keys are unique.
    linked.erase(std::unique(linked.begin(), linked.end(),
                             [](const LinkName& a, const LinkName& b) { return a.key() == b.key(); }),
                 linked.end());
    m_linked.assignSorted(linked);
}

void DriveEntries::clear() {
    m_folders.clear();
    m_files.clear();
    m_children.clear();
    m_linked.clear();
}

long long DriveEntries::bytesReserved() const {
    return m_folders.bytesReserved() + m_files.bytesReserved() + m_children.bytesReserved() +
           m_linked.bytesReserved();
}
