#pragma once

#include "engine/common/NTFSTypes.h"

#include <QString>

// The source of one drive's change records, through which its monitor (ChangeJournal) reads
// them. An implementation is also a QObject whose signals are the three record operations below,
// so that the monitor can connect to them; it emits them from the thread that runs `read`.
class IChangeJournalReader {
public:
    virtual ~IChangeJournalReader() = default;

    // Delivers records from `startUsn` on and returns the USN from which reading would go on.
    // With `wait` it blocks for new records until cancelled; without it, it returns once no
    // record is pending. A read that fails for another reason than the cancel (the journal lost
    // the records from `startUsn` on, was deleted, or its volume went away) raises
    // FileSearchException: the records cannot all be delivered.
    virtual USN read(USN startUsn, bool wait) = 0;
    // Ends `read` after its current batch; true only when a waiting read was interrupted.
    virtual bool cancel() = 0;

    // Signals of the implementation. `nextUsn` is where reading goes on after the record's batch.
    virtual void fileAdded(FRN frn, FRN parentFRN, const QString& fileName, bool isFolder, USN nextUsn) = 0;
    virtual void fileRenamed(FRN frn, FRN frnParent, const QString& fileName, bool isFolder, USN nextUsn) = 0;
    virtual void fileDeleted(FRN frn, bool isFolder, USN nextUsn) = 0;
    // Optional signals of a reader that tells the links of a file apart (a file has a name per
    // link): one name of a file is gone while the file lives on under others; one name of a file
    // changed from `oldName` in `oldParentFRN` to `fileName` in `parentFRN`, its other names
    // unchanged. A reader without them reports a rename with `fileRenamed` alone.
    virtual void nameRemoved(FRN frn, FRN parentFRN, const QString& fileName, bool isFolder, USN nextUsn) {
        Q_UNUSED(frn);
        Q_UNUSED(parentFRN);
        Q_UNUSED(fileName);
        Q_UNUSED(isFolder);
        Q_UNUSED(nextUsn);
    }
    virtual void fileMoved(FRN frn, FRN oldParentFRN, const QString& oldName, FRN parentFRN,
                           const QString& fileName, bool isFolder, USN nextUsn) {
        Q_UNUSED(frn);
        Q_UNUSED(oldParentFRN);
        Q_UNUSED(oldName);
        Q_UNUSED(parentFRN);
        Q_UNUSED(fileName);
        Q_UNUSED(isFolder);
        Q_UNUSED(nextUsn);
    }
    // Optional signal: every record of one read has been delivered, and reading goes on from
    // `nextUsn`. A reader that declares it lets its records be applied a batch at a time; without
    // it every record is a batch of its own.
    virtual void batchEnded(USN nextUsn) { Q_UNUSED(nextUsn); }
};
