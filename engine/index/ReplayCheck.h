#pragma once

#include "engine/common/NTFSTypes.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// The check of the names renames gave while the journal was replayed over a fresh enumeration of
// the volume. The replay mixes the moments at which the enumeration read each folder with the
// moment of each record: a file renamed over one name of a file of several names may find that
// file with fewer names than it had, and so not known as linked, and its name is not taken from
// it. So the names renames gave until the replay passes the journal's end of the moment the
// enumeration was over are looked up on the disk then, and a name the disk no longer gives the
// file that holds it in the index is taken from it.
//
// A name is looked up in its folder reached by the folder's own number where the file system
// allows it, else by the path the index gives the folder, which counts only when it leads to that
// folder. A folder reached neither way (it moved on the disk, its record not applied yet) gives no
// answer: its names are looked up again once the records up to that moment are applied. The
// look-up is later than the records applied: a name found gone is taken once the records up to
// the journal's end after the look-up are applied (a rename over another name of such a file
// must find it linked), and not at all when one of them names it.
//
// Used by a drive database on its monitor thread alone (and before the monitor starts).
class ReplayCheck {
public:
    // A name in a folder: the folder's number and the pooled name.
    using Name = std::pair<FRN, const char*>;
    // One name of a file as the index holds it, with the path of its folder.
    struct Held {
        FRN frn;
        FRN parent;
        const char* name;
        QString folderPath;
    };

    // Starts the check of the replay that is over at `endUsn` (0: nothing is replayed).
    void start(USN endUsn);
    // The renames of a replayed record's new name are noted until the first look-up.
    bool collecting() const { return m_collecting; }
    void noteRenamed(FRN parent, const char* name) { m_names.emplace_back(parent, name); }
    // A record applied that names `frn` in `parent` as `name`, or in `oldParent` as `oldName`:
    // that name is the records' to keep or take.
    void noteRecord(FRN frn, FRN parent, const char* name, FRN oldParent, const char* oldName);

    // The names are to be looked up once the records up to `appliedUsn` are applied.
    bool lookUpDue(USN appliedUsn) const { return m_lookUpUsn != 0 && appliedUsn >= m_lookUpUsn; }
    // The names to look up, sorted, each once; the check waits for `lookUp` then.
    std::vector<Name> takeNames();
    // Looks up on the volume mounted at `drive` the names the index holds (`held`, from the
    // names taken), the records applied ending at `appliedUsn`.
    void lookUp(const QString& drive, std::vector<Held>& held, USN appliedUsn);

    // The names found gone are to be taken once the records up to `appliedUsn` are applied.
    bool goneDue(USN appliedUsn) const { return !m_gone.empty() && appliedUsn >= m_goneUsn; }
    struct Gone {
        FRN frn;
        FRN parent;
        const char* name;
    };
    std::vector<Gone> takeGone();

private:
    bool m_collecting = false;
    // The names to look up once the records up to m_lookUpUsn are applied (0: none).
    std::vector<Name> m_names;
    USN m_lookUpUsn = 0;
    std::vector<Gone> m_gone;
    USN m_goneUsn = 0;
};
