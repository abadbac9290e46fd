#pragma once

// The real journal backend: a change journal for one mounted file system, fed by fanotify on the
// whole file system (creates, deletes, renames and objects deleted, with directory and target file
// ids and names). A thread of its own drains the fanotify queue into the journal as events come,
// so the kernel queue never piles up. Records name one link of an object (its folder and name),
// with the CLOSE bit unless said otherwise, made up so that an index that follows them stays equal
// to the disk, every name of a file with several hard links included:
// - a new name (a new object, or a new link of a file): FILE_CREATE;
// - a name of a file removed: HARD_LINK_CHANGE, the file living on under its other names until its
//   end comes;
// - a rename: RENAME_OLD_NAME (old folder and name, not closed), then RENAME_NEW_NAME;
// - an object deleted (FILE_DELETE) when its last name goes, a folder when it is removed, or when
//   another object is renamed over its last name (the kernel reports no removal of the name then,
//   only the end of the object).
// Events the kernel merged (a name made and removed, or removed and made again, on one object)
// are told apart by a look at the disk. The kernel merges an event into an equal one still queued,
// however many others came between, so a merged event can stand where the first of its changes
// was, ahead of later changes of the same name: a name that two events of one drain of the queue
// name is looked up on the disk once the queue is drained, and where the disk holds something else
// there than the records leave, records made up from what it holds follow (the name removed from
// the files that no longer hold it, a new name for what holds it), once a later drain brought no
// event of that name (a change shows on the disk a moment before its event is queued). A link of
// a file made and removed so is recorded as made, and its removal follows that look-up: the file
// had that name more meanwhile, which decides what a rename over another of its names takes away.
// Folder renames are remembered (with the folder's own file handle), so that a walk of the volume
// can read again the folders moved while it ran (see folderMovesSince).

#include "platform/UsnJournal.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

class FanotifyJournal {
public:
    // Starts watching the file system of `volumeFd` (mounted at `mountPoint`). The descriptor is
    // needed only here: the journal keeps none on the file system (its fanotify mark is on the
    // file system itself, its unmount watch an inotify watch), so it never keeps it mounted and
    // the caller closes it at once. Returns null with `error` set (ERROR_ACCESS_DENIED without
    // CAP_SYS_ADMIN, ERROR_NOT_SUPPORTED where the file system cannot report file ids).
    static std::unique_ptr<FanotifyJournal> start(int volumeFd, const QString& mountPoint,
                                                  std::uint64_t maximumSize, DWORD* error);
    ~FanotifyJournal();
    FanotifyJournal(const FanotifyJournal&) = delete;
    FanotifyJournal& operator=(const FanotifyJournal&) = delete;

    const std::shared_ptr<UsnJournal>& journal() const { return m_journal; }
    // Returns once every event the kernel queued before the call is in the journal (at once when
    // the file system is gone).
    void sync();
    // The file handles (struct file_handle, bytes) of the folders renamed under USN `from` or
    // later, oldest first. `complete` is false when older moves were forgotten (far too many).
    std::vector<QByteArray> folderMovesSince(USN from, bool* complete) const;
    // False once the file system was unmounted for good (its fanotify mark went with it, so the
    // journal would stay silent), or once the kernel dropped events. A later call must then get
    // a new journal, whose new id makes the index read the volume again.
    bool alive() const;

private:
    FanotifyJournal(int fanotifyFd, int wakeFd, int syncFd, int unmountFd, const QString& mountPoint,
                    std::uint64_t maximumSize);
    void run();
    void drain();
    void handleEvents(const char* buffer, long length);
    std::uint64_t inodeOf(const void* fileHandle);
    // The descriptor of the mount point for one batch of events (opened on first use).
    int mountFd();
    // What a name holds on the disk now: the object there (0 for none) and whether it is a folder;
    // not `known` when the folder could not be opened for another cause than being gone, or when
    // another file system is mounted on the name.
    struct OnDisk {
        bool known = false;
        std::uint64_t object = 0;
        bool isFolder = false;
    };
    OnDisk lookUp(const QByteArray& folderHandle, const char* name);
    // Whether `name` in the folder `folderHandle` names `object` now.
    bool nameIsObject(const void* folderHandle, const char* name, std::uint64_t object);
    void recordDeleted(std::uint64_t inode, bool isFolder, std::uint64_t parent, const QString& name);
    // The new name of a rename; a folder's move is remembered for the walk.
    void recordNewName(std::uint64_t object, bool isFolder, const void* folderHandle, const char* name,
                       const void* objectHandle);
    void flushPendingEnd();
    // Notes a name a record is made of (`holds`: the record leaves `object` there, or takes it
    // away); a name noted twice in one drain, or with `mustLookUp`, is looked up at its end.
    void noteName(const void* folderHandle, const char* name, std::uint64_t object, bool isFolder, bool holds,
                  bool mustLookUp = false);
    // Looks up on the disk the names to be looked up that are not yet.
    void lookUpNames();
    // Where the disk held something else under a name looked up (and named by no event since)
    // than the records leave there, records what it held; keeps the names still to be looked up
    // and forgets the others.
    void recordLookUps();

    const int m_fanotifyFd;
    const int m_wakeFd;
    const int m_syncFd;
    // An inotify watch on the volume's root: the kernel reports IN_UNMOUNT there when the file
    // system goes away (and, unlike an open descriptor, the watch does not keep it mounted).
    const int m_unmountFd;
    const QString m_mountPoint;
    std::shared_ptr<UsnJournal> m_journal;
    // The kernel dropped events: the journal no longer holds every change and is given up.
    std::atomic<bool> m_overflowed{false};
    std::thread m_thread;

    // The drain thread's own state.
    int m_batchMountFd = -1;
    // Objects recorded as deleted whose end of object is still to come.
    std::unordered_set<std::uint64_t> m_deleted;
    // The object whose end was the last event, not recorded yet; 0 for none.
    std::uint64_t m_pendingEnd = 0;
    DWORD m_pendingEndAttributes = 0;
    QByteArray m_pendingEndHandle;
    // The names the events of this drain carried (keyed by a hash of folder and name), and those
    // carried more than once, to be looked up on the disk.
    struct SeenName {
        std::uint64_t folder;
        std::uint64_t firstObject;
        bool firstIsFolder;
        std::uint64_t holder; // what the records leave under the name; 0 for nothing
        bool replaced;        // an object was put there in the place of another
        int check;            // in m_nameChecks, -1 while not to be looked up
    };
    struct NameCheck {
        std::uint64_t key = 0;   // in m_seenNames
        QByteArray folderHandle; // of the newest folder of that number with events of the name
        std::uint64_t folder = 0;
        QByteArray name;
        std::vector<std::uint64_t> files; // the files the events named there
        OnDisk onDisk;                    // what the last look-up found
        bool lookedUp = false;            // and named by no event since
    };
    std::unordered_map<std::uint64_t, SeenName> m_seenNames;
    std::vector<NameCheck> m_nameChecks;

    mutable std::mutex m_mutex;
    std::condition_variable m_synced;
    std::uint64_t m_syncRequests = 0; // guarded by m_mutex
    std::uint64_t m_syncsDone = 0;    // guarded by m_mutex
    bool m_ended = false;             // guarded by m_mutex; the drain thread has ended
    struct FolderMove {
        USN usn;
        QByteArray handle;
    };
    std::deque<FolderMove> m_folderMoves; // guarded by m_mutex
    USN m_movesForgottenBefore = 0;       // guarded by m_mutex
};

} // namespace platform
