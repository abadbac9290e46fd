#pragma once

// The fanotify marker's side: the request and reply it exchanges with the process that started it
// over their socket pair, its start as a child forked from that process, and the check of each
// request. It does nothing else: it holds CAP_SYS_ADMIN so that the window's process need not.
// All of it runs without allocation, through system calls only, so that it is safe in a child
// forked from a process with threads.

#include "platform/Privileges.h"

#include <cstddef>
#include <cstdint>

namespace platform {

class FanotifyMarkerService {
public:
    // A request: this header, then `pathLength` bytes of the mount point (no NUL), in one message
    // with exactly one descriptor (SCM_RIGHTS): the mount point opened by the requester.
    struct Request {
        std::uint32_t magic;
        std::uint32_t pathLength;
    };
    // The reply: this, with the group's descriptor when `error` is 0, else an errno value.
    // The marker's first message, once it is ready, is a reply without a descriptor (`error` 0),
    // or the errno value of the step of its start that failed, after which it ends.
    struct Reply {
        std::uint32_t magic;
        std::int32_t error;
    };
    static constexpr std::uint32_t kRequestMagic = 0x4d464251; // "QBFM"
    static constexpr std::uint32_t kReplyMagic = 0x52464251;   // "QBFR"
    static constexpr std::uint32_t kMaxPathLength = 4096;
    // Descriptors one message may carry: more than a request's one, so that a request with too
    // many is seen as such.
    static constexpr std::size_t kMaxMessageFds = 4;

    // Sends one message of `size` bytes with `fdCount` descriptors (at most kMaxMessageFds): true
    // when it went whole. Never raises SIGPIPE.
    static bool send(int socketFd, const void* bytes, std::size_t size, const int* fds, std::size_t fdCount);
    // Receives one message into `bytes` (at most `size`) with its descriptors (close-on-exec) in
    // `fds` (room for kMaxMessageFds; the kernel closes any beyond, and flags the message): the
    // bytes received, or -1 with errno. `*truncated`: the message or its descriptors did not fit.
    static long receive(int socketFd, void* bytes, std::size_t size, int* fds, std::size_t* fdCount,
                        bool* truncated);

    // The marker's whole life in the child forked by FanotifyMarker: ends with the thread of
    // `parentPid` that forked it (PR_SET_PDEATHSIG), closes every descriptor but `socketFd`, takes
    // the ids `user` (none: stays root) keeping only CAP_SYS_ADMIN, non-dumpable, says it is ready
    // and serves requests until the socket closes. Never returns.
    [[noreturn]] static void run(int socketFd, int parentPid, const Privileges::UserIds* user);

    // Serves requests on `socketFd` until the other side closes it: a well-formed request for a
    // mounted local file system gets a marked group (FanotifyGroup::make), anything else an error.
    static void serve(int socketFd);

    // Whether the descriptor `fd` is the root of what is mounted at the mount point `path`
    // (`length` bytes), a file system the journal supports mounted from a block device, as the
    // process's mount table says: 0 when it is, else the errno value that refuses it.
    static int check(const char* path, std::size_t length, int fd);
};

} // namespace platform
