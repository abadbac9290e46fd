/*
 * Sends one framed request over a Unix stream socket and reads one framed answer, with no event
 * loop. The socket is non-blocking, so connecting, sending and receiving wait through poll. A
 * single clock started before connect sets one deadline for all three steps. The listener's uid is
 * checked before any byte of the request is sent. The answer's 32-bit big-endian length header
 * decides how many bytes are read and kept.
 */
#include "platform/LocalRequest.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

bool failed(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Waits for `events` on `fd` until the deadline; false on time-out or error.
bool waitFor(int fd, short events, const QElapsedTimer& clock, int timeoutMs) {
    for (;;) {
        // The wait left is worked out again on each pass, so a poll cut short by a signal resumes
        // with less time and never runs past the shared deadline.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return false;
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        return ready > 0;
    }
}

} // namespace

bool localRequest(const QString& path, uint listenerUid, const QByteArray& request, QByteArray* answer,
                  int timeoutMs, int maxAnswerBytes, QString* error) {
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must hold the path and its terminating NUL; the address is zero-filled, so the copy
    // below stays terminated.
    if (native.isEmpty() || size_t(native.size()) >= sizeof(address.sun_path))
        return failed(error, QStringLiteral("no usable socket path \"%1\"").arg(path));
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));

    // Non-blocking, so each connect and send can be bounded by poll against the deadline instead
    // of blocking.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return failed(error, QStringLiteral("socket: %1").arg(systemError()));
    // Closes the socket on every return path below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    QElapsedTimer clock;
    clock.start();
    // Either errno means the connection is not yet made; writability, then SO_ERROR being 0, tells
    // whether it succeeded in time.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        if (errno != EINPROGRESS && errno != EAGAIN)
            return failed(error, QStringLiteral("cannot connect to %1: %2").arg(path, systemError()));
        int code = 0;
        socklen_t length = sizeof(code);
        if (!waitFor(fd, POLLOUT, clock, timeoutMs) ||
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &code, &length) != 0 || code != 0)
            return failed(error, QStringLiteral("cannot connect to %1").arg(path));
    }
    // Checked before sending, so the request never reaches a listener that runs as another user.
    ucred peer{};
    socklen_t length = sizeof(peer);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || length != sizeof(peer))
        return failed(error, QStringLiteral("the listener at %1 cannot be identified").arg(path));
    if (peer.uid != listenerUid)
        return failed(error, QStringLiteral("the listener at %1 runs as user %2, not %3")
                                 .arg(path)
                                 .arg(peer.uid)
                                 .arg(listenerUid));

    for (int sent = 0; sent < request.size();) {
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of a SIGPIPE that would end
        // the process.
        const ssize_t n = ::send(fd, request.constData() + sent, size_t(request.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += int(n);
        } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
            return failed(error, QStringLiteral("cannot write to %1: %2").arg(path, systemError()));
        } else if (n < 0 && errno == EAGAIN && !waitFor(fd, POLLOUT, clock, timeoutMs)) {
            return failed(error, QStringLiteral("%1 takes no request").arg(path));
        }
    }

    QByteArray received;
    qint64 expected = -1;
    char buffer[4096];
    while (expected < 0 || received.size() < expected) {
        if (!waitFor(fd, POLLIN, clock, timeoutMs))
            return failed(error, QStringLiteral("no answer from %1 within %2 ms").arg(path).arg(timeoutMs));
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            return failed(error, QStringLiteral("%1 ended the connection without an answer").arg(path));
        received.append(buffer, int(n));
        // Once the header is in, the full frame length is fixed: bytes 00 00 01 00 give a body of
        // 256, so 260 bytes are expected, and the read fails if maxAnswerBytes is below 260.
        if (expected < 0 && received.size() >= 4) {
            const auto* bytes = reinterpret_cast<const uchar*>(received.constData());
            const quint64 body = (quint64(bytes[0]) << 24) | (quint64(bytes[1]) << 16) |
                                 (quint64(bytes[2]) << 8) | quint64(bytes[3]);
            // Worked in 64 bits, so a body near 4 GiB cannot wrap around when 4 is added.
            if (body + 4 > quint64(maxAnswerBytes))
                return failed(error, QStringLiteral("the answer from %1 is too large").arg(path));
            // The answer is later cut to this length, so any bytes sent after the frame are
            // dropped.
            expected = qint64(body) + 4;
        }
    }
    *answer = received.left(int(expected));
    return true;
}

} // namespace platform
