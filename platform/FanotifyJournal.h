#pragma once

// The real journal backend: a change journal for one mounted file system, fed by fanotify on the
// whole file system (creates, deletes and renames with directory and target file ids and names).
// A thread of its own drains the fanotify queue into the journal as events come, so the kernel
// queue never piles up; each event becomes one version-2 record with the CLOSE bit.

#include "platform/UsnJournal.h"

#include <QString>
#include <atomic>
#include <memory>
#include <thread>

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
    // False once the file system was unmounted for good (its fanotify mark went with it, so the
    // journal would stay silent), or once the kernel dropped events. A later call must then get
    // a new journal, whose new id makes the index read the volume again.
    bool alive() const;

private:
    FanotifyJournal(int fanotifyFd, int wakeFd, int unmountFd, const QString& mountPoint,
                    std::uint64_t maximumSize);
    void run();
    void handleEvents(const char* buffer, long length);
    std::uint64_t inodeOf(const void* fileHandle) const;

    const int m_fanotifyFd;
    const int m_wakeFd;
    // An inotify watch on the volume's root: the kernel reports IN_UNMOUNT there when the file
    // system goes away (and, unlike an open descriptor, the watch does not keep it mounted).
    const int m_unmountFd;
    const QString m_mountPoint;
    std::shared_ptr<UsnJournal> m_journal;
    // The kernel dropped events: the journal no longer holds every change and is given up.
    std::atomic<bool> m_overflowed{false};
    std::thread m_thread;
};

} // namespace platform
