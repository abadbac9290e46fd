/*
 * Drives the replay check through its cycle: start arms collection, takeNames hands over the
 * sorted names once lookUpDue holds, and lookUp sorts the index's holdings of them into names to
 * retry and names gone. Gone names wait in m_gone for goneDue, while noteRecord drops those an
 * applied record mentions.
 */
#include "engine/index/ReplayCheck.h"

#include "engine/common/FileSearchException.h"
#include "engine/index/ChangeJournalReader.h"
#include "engine/index/JournalInfo.h"
#include "platform/NameProbe.h"

#include <algorithm>

namespace {

// The journal's end now; 0 when it cannot be queried.
USN journalEnd(const QString& drive) {
    JournalInfo info;
    try {
        ChangeJournalReader::queryJournal(drive, &info);
    } catch (const FileSearchException&) {
        // A failed query yields 0, which lookUp treats as no journal.
        return 0;
    }
    return info.nextUsn;
}

} // namespace

void ReplayCheck::start(USN endUsn) {
    m_lookUpUsn = endUsn;
    // With 0 nothing is collected and lookUpDue stays false, since it needs a nonzero point.
    m_collecting = endUsn != 0;
}

void ReplayCheck::noteRecord(FRN frn, FRN parent, const char* name, FRN oldParent, const char* oldName) {
    if (m_gone.empty())
        return;
    // Names compare by pooled pointer; a record naming the file under either its new or its old
    // name settles that name, so it leaves m_gone.
    m_gone.erase(std::remove_if(m_gone.begin(), m_gone.end(),
                                [&](const Gone& gone) {
                                    return gone.frn == frn &&
                                           ((gone.parent == parent && gone.name == name) ||
                                            (gone.parent == oldParent && gone.name == oldName));
                                }),
                 m_gone.end());
}

std::vector<ReplayCheck::Name> ReplayCheck::takeNames() {
    // Clearing the point keeps lookUpDue false until lookUp sets a new one.
    m_collecting = false;
    m_lookUpUsn = 0;
    std::vector<Name> names;
    names.swap(m_names);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void ReplayCheck::lookUp(const QString& drive, std::vector<Held>& held, USN appliedUsn) {
    bool found = false;
    if (!held.empty()) {
        const platform::NameProbe probe(drive);
        for (Held& entry : held) {
            const platform::NameProbe::Found onDisk =
                probe.lookUp(entry.parent, entry.folderPath, entry.name);
            // An unsettled probe puts the name back for a later look-up.
            if (onDisk.state == platform::NameProbe::Found::Unknown) {
                m_names.emplace_back(entry.parent, entry.name);
            } else if (onDisk.state == platform::NameProbe::Found::Absent || onDisk.object != entry.frn ||
                       onDisk.isFolder) {
                // Gone when the folder lacks the name, or gives it to another file or to a folder.
                m_gone.push_back(Gone{entry.frn, entry.parent, entry.name});
                found = true;
            }
        }
    }
    if (m_names.empty() && !found) {
        m_names.shrink_to_fit();
        return;
    }
    const USN end = journalEnd(drive);
    if (!m_names.empty()) {
        // At least one record later: with the index as current as before, a look-up would give
        // the same answer. When the journal is gone, the names stay as the records left them.
        if (end != 0)
            m_lookUpUsn = std::max(end, appliedUsn + 1);
        else
            m_names.clear();
    }
    if (found)
        m_goneUsn = end; // unknown (0): taken at once
}

std::vector<ReplayCheck::Gone> ReplayCheck::takeGone() {
    std::vector<Gone> gone;
    gone.swap(m_gone);
    return gone;
}
