#pragma once

// The capabilities of the calling thread alone, for tests that run part of their work as a
// process without the right to mark file systems would.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Gives up CAP_SYS_ADMIN for the calling thread alone: fanotify on a whole file system is then
// refused to it, as in a container without it.
inline bool dropSysAdminForThisThread() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    data[CAP_SYS_ADMIN / 32].effective &= ~(1u << (CAP_SYS_ADMIN % 32));
    return ::syscall(SYS_capset, &header, data) == 0;
}
