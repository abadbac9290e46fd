/*
 * Runs a forked helper process, the marker, that makes fanotify groups for mount points on this
 * process's behalf over a Unix seqpacket socket pair. start forks it and waits for a first reply
 * saying whether it took its rights. makeGroup then sends a request carrying the volume descriptor
 * through exchange and receives the group descriptor in the reply. One process-wide MarkerState
 * holds the socket and child pid under its mutex. Any failed exchange ends the marker, and
 * makeGroup then falls back to making the group in this process.
 */
#include "platform/FanotifyMarker.h"

#include "platform/FanotifyGroup.h"
#include "platform/FanotifyMarkerService.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

// How long a reply may take: the marker's work is a look at the mount table and two system
// calls; a marker that does not answer in this time is taken as failed.
constexpr int kReplyLimitMs = 10000;
// How long the marker may take to end once its socket is closed.
constexpr int kEndLimitMs = 5000;

// running is atomic so isRunning can read it without the mutex; it becomes true only after the
// marker has answered ready.
struct MarkerState {
    std::mutex mutex;
    int socket = -1; // guarded by mutex
    pid_t pid = 0;   // guarded by mutex
    std::atomic<bool> running{false};
};

MarkerState& markerState() {
    static MarkerState state;
    return state;
}

QString systemError(const char* step, int error) {
    return QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(error)));
}

// Receives one reply within kReplyLimitMs: false when none came whole. `*fd` is the descriptor it
// carried (-1 for none); any further ones are closed.
bool receiveReply(int socketFd, FanotifyMarkerService::Reply* reply, int* fd) {
    *fd = -1;
    pollfd ready{socketFd, POLLIN, 0};
    int polled;
    do
        polled = ::poll(&ready, 1, kReplyLimitMs);
    while (polled < 0 && errno == EINTR);
    // Both a timeout (0) and a poll failure other than EINTR count as no reply.
    if (polled <= 0)
        return false;
    int fds[FanotifyMarkerService::kMaxMessageFds];
    std::size_t fdCount = 0;
    bool truncated = false;
    const long got =
        FanotifyMarkerService::receive(socketFd, reply, sizeof(*reply), fds, &fdCount, &truncated);
    // A reply counts only when exactly sizeof(Reply) bytes arrived, no control data was cut off
    // and the magic matches. When it does not, every received descriptor is closed, so none leaks.
    const bool whole =
        got == long(sizeof(*reply)) && !truncated && reply->magic == FanotifyMarkerService::kReplyMagic;
    for (std::size_t i = 0; i < fdCount; ++i) {
        if (whole && i == 0)
            *fd = fds[0];
        else
            ::close(fds[i]);
    }
    return whole;
}

// Closes the socket, which ends the marker, and reaps it; true when it ended of itself in time.
bool endLocked(MarkerState& state) {
    state.running = false;
    if (state.socket >= 0)
        ::close(state.socket);
    state.socket = -1;
    if (state.pid == 0)
        return true;
    bool ended = false;
    // Polls with WNOHANG every 10 ms, about 500 tries within kEndLimitMs. ECHILD means the child
    // is already reaped, which also counts as ended.
    for (int waited = 0; !ended && waited < kEndLimitMs; waited += 10) {
        const pid_t reaped = ::waitpid(state.pid, nullptr, WNOHANG);
        ended = reaped == state.pid || (reaped < 0 && errno == ECHILD);
        if (!ended)
            ::usleep(10000);
    }
    // A marker still alive at the limit is killed and then waited for blocking, so no zombie
    // remains; the result is false.
    if (!ended) {
        ::kill(state.pid, SIGKILL);
        ::waitpid(state.pid, nullptr, 0);
    }
    state.pid = 0;
    return ended;
}

} // namespace

bool FanotifyMarker::start(const Privileges::UserIds* user, QString* error) {
    MarkerState& state = markerState();
    std::lock_guard<std::mutex> lock(state.mutex);
    // A second start while the marker runs does nothing and reports success.
    if (state.running)
        return true;
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
        if (error)
            *error = systemError("socketpair", errno);
        return false;
    }
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    // The child closes the parent's end, so the marker sees its socket close once the parent
    // closes pair[0]; endLocked relies on that to end it.
    if (child == 0) {
        ::close(pair[0]);
        FanotifyMarkerService::run(pair[1], parent, user);
    }
    // errno is saved before close can overwrite it.
    const int forkError = errno;
    ::close(pair[1]);
    if (child < 0) {
        ::close(pair[0]);
        if (error)
            *error = systemError("fork", forkError);
        return false;
    }
    state.socket = pair[0];
    state.pid = child;
    // The first message is the ready reply; a descriptor in it is not wanted and is closed.
    FanotifyMarkerService::Reply ready{};
    int fd = -1;
    const bool answered = receiveReply(state.socket, &ready, &fd);
    if (fd >= 0)
        ::close(fd);
    // On a failed start endLocked closes the socket and reaps the child, leaving state as before.
    if (!answered || ready.error != 0) {
        if (error)
            *error = answered ? systemError("the marker could not take its rights", ready.error)
                              : QStringLiteral("the marker ended at its start");
        endLocked(state);
        return false;
    }
    state.running = true;
    return true;
}

bool FanotifyMarker::isRunning() {
    return markerState().running;
}

int FanotifyMarker::processId() {
    MarkerState& state = markerState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.running ? int(state.pid) : 0;
}

bool FanotifyMarker::stop() {
    MarkerState& state = markerState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return endLocked(state);
}

QByteArray FanotifyMarker::request(const QByteArray& mountPoint) {
    const FanotifyMarkerService::Request header{FanotifyMarkerService::kRequestMagic,
                                                std::uint32_t(mountPoint.size())};
    // The message is a fixed header with the magic and the name's length, then the mount point
    // bytes; "/mnt" gives the header plus 4 bytes.
    return QByteArray(reinterpret_cast<const char*>(&header), sizeof(header)) + mountPoint;
}

int FanotifyMarker::exchange(const QByteArray& message, const std::vector<int>& fds, int* group) {
    *group = -1;
    MarkerState& state = markerState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.running || fds.size() > FanotifyMarkerService::kMaxMessageFds)
        return -1;
    const bool sent = FanotifyMarkerService::send(state.socket, message.constData(),
                                                  std::size_t(message.size()), fds.data(), fds.size());
    FanotifyMarkerService::Reply reply{};
    int fd = -1;
    // A reply must carry a descriptor exactly when its error is 0. A negative error or a mismatch
    // is taken as a broken marker, which is ended so later calls use the fallback. Otherwise the
    // error value is returned, with the group set only when it is 0.
    if (!sent || !receiveReply(state.socket, &reply, &fd) || (reply.error == 0) != (fd >= 0) ||
        reply.error < 0) {
        if (fd >= 0)
            ::close(fd);
        endLocked(state);
        return -1;
    }
    *group = fd;
    return reply.error;
}

int FanotifyMarker::makeGroup(int volumeFd, const QByteArray& mountPoint, int* error) {
    if (isRunning()) {
        int group = -1;
        const int answer = exchange(request(mountPoint), {volumeFd}, &group);
        // A non-negative answer, a refusal included, is passed back as is; only a marker failure
        // (-1) falls through to FanotifyGroup::make.
        if (answer >= 0) {
            *error = answer;
            return group;
        }
        // The marker failed: made here, if this process may.
    }
    return FanotifyGroup::make(volumeFd, error);
}

} // namespace platform
