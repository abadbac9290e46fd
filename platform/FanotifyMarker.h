#pragma once

// The fanotify marker: a small process of its own that keeps CAP_SYS_ADMIN, the right to make
// fanotify groups and mark whole file systems, so that the process that shows the window, parses
// documents, fonts and themes need not hold it. On request it makes the change journal's group
// (FanotifyGroup) for a mounted local file system, marks it and hands the group's descriptor back
// over a socket pair (SCM_RIGHTS); it checks each request's form, size and file system and refuses
// anything else (FanotifyMarkerService). It ends when this process ends: its socket then closes,
// and the kernel ends it when the thread that started it ends.
//
// The process has at most one marker. Requests may come from any thread; one is answered at a
// time.

#include "platform/Privileges.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace platform {

class FanotifyMarker {
public:
    // Starts the marker, a child forked from this process that takes the ids `user` (null: stays
    // root) keeping only CAP_SYS_ADMIN, non-dumpable, with nothing inheritable or ambient. Needs
    // root. Call it on the thread that lives as long as the process (the main thread), best before
    // other threads exist; the child allocates nothing, so threads do no harm. False, with the
    // reason, when no marker runs afterwards; true at once when one runs already.
    static bool start(const Privileges::UserIds* user, QString* error);
    // A marker was started and has not failed since.
    static bool isRunning();
    // The marker's process id; 0 when none runs.
    static int processId();
    // Closes this side's socket, which ends the marker, and reaps it. True when it ended of itself
    // within a few seconds (else it is killed); true at once when none runs.
    static bool stop();

    // The journal's fanotify group for the file system mounted at `mountPoint` (encoded for the
    // system calls), open at `volumeFd`, made and marked by the marker when one runs, else by this
    // process. The descriptor (close-on-exec), or -1 with `*error` set to an errno value: EPERM
    // without the right to mark, another value when the request was refused.
    static int makeGroup(int volumeFd, const QByteArray& mountPoint, int* error);

    // The request for the mount point `mountPoint`, as makeGroup sends it with the mount point's
    // descriptor.
    static QByteArray request(const QByteArray& mountPoint);
    // Sends `message` with the descriptors `fds` to the marker and waits for its reply: the
    // reply's errno value (0: `*group` is the group made), or -1 when no marker runs or it did not
    // answer (it is then taken as failed). For makeGroup, and for tests of what the marker refuses.
    static int exchange(const QByteArray& message, const std::vector<int>& fds, int* group);
};

} // namespace platform
