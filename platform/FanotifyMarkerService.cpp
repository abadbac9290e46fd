#include "platform/FanotifyMarkerService.h"

#include "platform/FanotifyGroup.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <linux/stat.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

// A mount table line longer than this is skipped (it cannot be a mount of a local file system
// with a path the request could name).
constexpr std::size_t kMountLineRoom = 3 * 4096;

// Ends the marker at once: no exit handlers, and none of a sanitizer's end-of-process reports,
// which would describe the threads of the process it was forked from.
[[noreturn]] void endProcess(int code) {
    ::syscall(SYS_exit_group, code);
    __builtin_unreachable();
}

void closeAll(const int* fds, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        ::close(fds[i]);
}

bool sendReply(int socketFd, int error, int fd) {
    const FanotifyMarkerService::Reply reply{FanotifyMarkerService::kReplyMagic, std::int32_t(error)};
    return FanotifyMarkerService::send(socketFd, &reply, sizeof(reply), &fd, fd >= 0 ? 1 : 0);
}

// Parses a decimal number of `text`; false when it is not one.
bool parseNumber(const char* text, unsigned long long* value) {
    if (*text == '\0')
        return false;
    unsigned long long number = 0;
    for (; *text; ++text) {
        if (*text < '0' || *text > '9' || number > (~0ull - 9) / 10)
            return false;
        number = number * 10 + unsigned(*text - '0');
    }
    *value = number;
    return true;
}

// Undoes the octal escapes (\040 for a blank) of a mount table path, in place; its new length.
std::size_t unescapeInPlace(char* text) {
    std::size_t out = 0;
    for (std::size_t in = 0; text[in]; ++in) {
        const auto octal = [](char c) { return c >= '0' && c <= '7'; };
        if (text[in] == '\\' && octal(text[in + 1]) && octal(text[in + 2]) && octal(text[in + 3])) {
            text[out++] =
                char(((text[in + 1] - '0') << 6) | ((text[in + 2] - '0') << 3) | (text[in + 3] - '0'));
            in += 3;
        } else {
            text[out++] = text[in];
        }
    }
    text[out] = '\0';
    return out;
}

// What a request asks for: the mount its descriptor is on (its id says it all: a device number
// would not, since a btrfs subvolume's files show a device of their own), and its mount point.
struct Wanted {
    unsigned long long mountId;
    const char* path;
    std::size_t length;
};

// Checks one mount table line (NUL-terminated, changed in place) against `wanted`: -1 when it is
// the line of another mount, else 0 or the errno value that refuses the request.
int checkMountLine(char* line, const Wanted& wanted) {
    // id parent major:minor root mount-point options [optional fields...] - type source options
    constexpr int kMaxFields = 64;
    char* fields[kMaxFields];
    int count = 0;
    for (char* at = line; *at && count < kMaxFields;) {
        fields[count++] = at;
        char* blank = std::strchr(at, ' ');
        if (!blank)
            break;
        *blank = '\0';
        at = blank + 1;
    }
    unsigned long long id = 0;
    if (count < 1 || !parseNumber(fields[0], &id) || id != wanted.mountId)
        return -1;
    int separator = 6;
    while (separator < count && std::strcmp(fields[separator], "-") != 0)
        ++separator;
    if (separator + 2 >= count)
        return EINVAL;
    const std::size_t length = unescapeInPlace(fields[4]);
    if (length != wanted.length || std::memcmp(fields[4], wanted.path, length) != 0)
        return ENOENT; // the descriptor is not on the mount of that path
    const char* type = fields[separator + 1];
    const char* source = fields[separator + 2];
    if (!FanotifyGroup::supportsFileSystem(type) || std::strncmp(source, "/dev/", 5) != 0)
        return EOPNOTSUPP;
    return 0;
}

// Finds the mount `wanted` names in the process's mount table and checks it.
int checkMountTable(const Wanted& wanted) {
    int table;
    do
        table = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    while (table < 0 && errno == EINTR);
    if (table < 0)
        return errno;
    char buffer[kMountLineRoom + 1];
    std::size_t filled = 0;
    bool skipping = false; // within a line too long for the buffer
    bool found = false;
    int result = ENOENT; // no such mount
    for (bool end = false; !end && !found;) {
        const ssize_t got = ::read(table, buffer + filled, kMountLineRoom - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            result = errno;
            break;
        }
        end = got == 0;
        filled += std::size_t(got);
        std::size_t start = 0;
        while (!found && start < filled) {
            char* newline = static_cast<char*>(std::memchr(buffer + start, '\n', filled - start));
            if (!newline && !end)
                break;
            const std::size_t stop = newline ? std::size_t(newline - buffer) : filled;
            buffer[stop] = '\0';
            if (!skipping) {
                const int checked = checkMountLine(buffer + start, wanted);
                found = checked >= 0;
                if (found)
                    result = checked;
            }
            skipping = false;
            start = stop + 1;
        }
        if (start >= filled) {
            filled = 0;
        } else if (start > 0) {
            std::memmove(buffer, buffer + start, filled - start);
            filled -= start;
        } else if (filled == kMountLineRoom) {
            filled = 0; // a line longer than the room: the rest of it is skipped
            skipping = true;
        }
    }
    ::close(table);
    return result;
}

// Reads one request and answers it; false when the other side has closed the socket.
bool serveOne(int socketFd) {
    alignas(FanotifyMarkerService::Request) char
        bytes[sizeof(FanotifyMarkerService::Request) + FanotifyMarkerService::kMaxPathLength + 1];
    int fds[FanotifyMarkerService::kMaxMessageFds];
    std::size_t fdCount = 0;
    bool truncated = false;
    const long got =
        FanotifyMarkerService::receive(socketFd, bytes, sizeof(bytes), fds, &fdCount, &truncated);
    if (got < 0)
        return false;
    if (got == 0 && fdCount == 0) {
        // An empty message reads as the end too: the end is what the peer's hang-up says.
        pollfd peer{socketFd, POLLIN | POLLRDHUP, 0};
        if (::poll(&peer, 1, 0) < 0 || (peer.revents & (POLLHUP | POLLRDHUP | POLLERR)))
            return false;
    }
    FanotifyMarkerService::Request request{};
    if (std::size_t(got) >= sizeof(request))
        std::memcpy(&request, bytes, sizeof(request));
    const bool wellFormed = !truncated && fdCount == 1 && std::size_t(got) >= sizeof(request) &&
                            request.magic == FanotifyMarkerService::kRequestMagic &&
                            request.pathLength <= FanotifyMarkerService::kMaxPathLength &&
                            std::size_t(got) == sizeof(request) + request.pathLength;
    int error = EBADMSG;
    int group = -1;
    if (wellFormed) {
        error = FanotifyMarkerService::check(bytes + sizeof(request), request.pathLength, fds[0]);
        if (error == 0)
            group = FanotifyGroup::make(fds[0], &error);
    }
    closeAll(fds, fdCount);
    const bool sent = sendReply(socketFd, group >= 0 ? 0 : error, group);
    if (group >= 0)
        ::close(group);
    return sent || errno != EPIPE;
}

} // namespace

bool FanotifyMarkerService::send(int socketFd, const void* bytes, std::size_t size, const int* fds,
                                 std::size_t fdCount) {
    if (fdCount > kMaxMessageFds)
        return false;
    iovec part{const_cast<void*>(bytes), size};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(kMaxMessageFds * sizeof(int))] = {};
    if (fdCount > 0) {
        message.msg_control = control;
        message.msg_controllen = CMSG_SPACE(fdCount * sizeof(int));
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(fdCount * sizeof(int));
        std::memcpy(CMSG_DATA(header), fds, fdCount * sizeof(int));
    }
    ssize_t sent;
    do
        sent = ::sendmsg(socketFd, &message, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent == ssize_t(size);
}

long FanotifyMarkerService::receive(int socketFd, void* bytes, std::size_t size, int* fds,
                                    std::size_t* fdCount, bool* truncated) {
    iovec part{bytes, size};
    alignas(cmsghdr) char control[CMSG_SPACE(kMaxMessageFds * sizeof(int))];
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof(control);
    ssize_t got;
    do
        got = ::recvmsg(socketFd, &message, MSG_CMSG_CLOEXEC);
    while (got < 0 && errno == EINTR);
    *fdCount = 0;
    *truncated = false;
    if (got < 0)
        return -1;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS)
            continue;
        const std::size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count && *fdCount < kMaxMessageFds; ++i)
            std::memcpy(&fds[(*fdCount)++], CMSG_DATA(header) + i * sizeof(int), sizeof(int));
    }
    *truncated = (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) != 0;
    return long(got);
}

int FanotifyMarkerService::check(const char* path, std::size_t length, int fd) {
    if (length == 0 || length > kMaxPathLength || path[0] != '/' || std::memchr(path, '\0', length))
        return EINVAL;
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_MNT_ID, &sx) != 0)
        return errno;
    if (!(sx.stx_mask & STATX_MNT_ID) || !(sx.stx_mask & STATX_TYPE))
        return EOPNOTSUPP;
    if (!S_ISDIR(sx.stx_mode))
        return ENOTDIR;
    // The root of a mount, not a folder within one.
    if (!(sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) || !(sx.stx_attributes & STATX_ATTR_MOUNT_ROOT))
        return ENOENT;
    return checkMountTable(Wanted{sx.stx_mnt_id, path, length});
}

void FanotifyMarkerService::serve(int socketFd) {
    while (serveOne(socketFd)) {
    }
}

void FanotifyMarkerService::run(int socketFd, int parentPid, const Privileges::UserIds* user) {
    // Ends with the thread that started it, and never outlives its process.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0) != 0 || ::getppid() != parentPid)
        endProcess(1);
    ::prctl(PR_SET_NAME, "qb-marker", 0, 0, 0);
    // Nothing of the parent's: its signal handlers, its descriptors (only the socket is kept; no
    // input or output but the error output).
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal)
        ::sigaction(signal, &defaults, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    constexpr int kSocket = 3;
    if (socketFd != kSocket) {
        if (::dup3(socketFd, kSocket, O_CLOEXEC) != kSocket)
            endProcess(1);
    }
    if (::syscall(SYS_close_range, kSocket + 1, ~0u, 0) != 0) {
        for (int fd = kSocket + 1; fd < 65536; ++fd)
            ::close(fd);
    }
    const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nothing < 0 || ::dup2(nothing, 0) != 0 || ::dup2(nothing, 1) != 1)
        endProcess(1);
    ::close(nothing);

    if (Privileges::dropTo(user, Privileges::KeptCapability::MarkFileSystems)) {
        sendReply(kSocket, errno ? errno : EPERM, -1);
        endProcess(1);
    }
    if (!sendReply(kSocket, 0, -1))
        endProcess(1);
    serve(kSocket);
    endProcess(0);
}

} // namespace platform
