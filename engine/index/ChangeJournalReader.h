#pragma once

#include "engine/common/VolumeHandle.h"
#include "engine/index/IChangeJournalReader.h"
#include "engine/index/JournalInfo.h"

#include <QObject>
#include <atomic>

// Reads the change journal of one volume: makes sure a journal exists, keeps its id, and turns
// closed create, rename and delete records into signals. Records name one link of a file: a
// closed HARD_LINK_CHANGE record (without FILE_CREATE) is a name removed while the file keeps
// others, and a RENAME_OLD_NAME record (closed or not) gives the old name of the rename whose
// closed RENAME_NEW_NAME record follows for the same file, which then comes as `fileMoved`; a
// rename whose old name did not come is a `fileRenamed`. `read` runs on one thread (the
// monitor's); `cancel` may be called from any other.
class ChangeJournalReader : public QObject, public IChangeJournalReader {
    Q_OBJECT
public:
    // Raises FileSearchException when the volume has no journal and none can be made, or cannot
    // be opened.
    explicit ChangeJournalReader(const QString& drive);
    ~ChangeJournalReader() override;

    USN read(USN startUsn, bool wait) override;
    bool cancel() override;

    static void checkJournal(const QString& drive);
    static void createJournal(platform::Handle volume);
    static void waitForJournalDeletion(platform::Handle volume);
    // Leaves `out` unchanged on failure; raises only for a failure with a Win32 error.
    static void queryJournal(const QString& drive, JournalInfo* out);

signals:
    void fileAdded(FRN frn, FRN parentFRN, const QString& fileName, bool isFolder, USN nextUsn) override;
    void fileRenamed(FRN frn, FRN frnParent, const QString& fileName, bool isFolder, USN nextUsn) override;
    void fileDeleted(FRN frn, bool isFolder, USN nextUsn) override;
    void nameRemoved(FRN frn, FRN parentFRN, const QString& fileName, bool isFolder, USN nextUsn) override;
    void fileMoved(FRN frn, FRN oldParentFRN, const QString& oldName, FRN parentFRN, const QString& fileName,
                   bool isFolder, USN nextUsn) override;
    void batchEnded(USN nextUsn) override;

private:
    JournalID m_journalId = 0;
    VolumeHandle m_volume;
    std::atomic<bool> m_cancelled{false};
};
