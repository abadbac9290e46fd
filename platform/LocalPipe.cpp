/*
 * Gives a connected Unix stream socket in the user's runtime folder the calls and Windows error
 * codes of a named pipe. A server calls create, then waitForClient, which accepts one peer with
 * the same real uid and then closes and unlinks the listening socket; a client calls open, which
 * retries until the server listens or the time runs out. Each write sends one message behind a
 * 4-byte little-endian length, and read hands it back in pieces. Every failing call stores its
 * code in `error`, and cancel wakes any wait through the eventfd.
 */
#include "platform/LocalPipe.h"

#include "platform/UserFolders.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

bool makeAddress(const QString& path, sockaddr_un& address) {
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The path must fit in sun_path with at least one byte to spare, which stays zero from the
    // memset and ends the path.
    if (bytes.isEmpty() || static_cast<size_t>(bytes.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

// SO_PEERCRED gives the uid the peer had when it connected, compared here with this process's real
// uid.
bool peerIsSameUser(int fd) {
    struct ucred cred;
    socklen_t length = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
        return false;
    return cred.uid == ::getuid();
}

// Any errno not listed becomes ERROR_INVALID_HANDLE.
DWORD errnoToError(int code) {
    switch (code) {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case EPIPE:
        return ERROR_NO_DATA;
    case ECONNRESET:
        return ERROR_BROKEN_PIPE;
    case ECONNREFUSED:
        return ERROR_PIPE_BUSY;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_INVALID_HANDLE;
    }
}

} // namespace

LocalPipe::LocalPipe() {
    // When the eventfd cannot be made, cancelFd is -1, poll skips it, and a cancel is seen only
    // through the flag between waits.
    cancelFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

LocalPipe::~LocalPipe() {
    close();
    if (cancelFd >= 0)
        ::close(cancelFd);
}

QString LocalPipe::socketPath(const QString& name) {
    // Private to the user; never a folder in /tmp that another user could have made first.
    const QString folder = UserFolders::runtimeFolder();
    if (folder.isEmpty())
        return QString();
    return folder + QStringLiteral("/quillonbeck-pipe-") + name;
}

bool LocalPipe::fail(DWORD code) {
    error = code;
    return false;
}

void LocalPipe::cancel() {
    // The flag is set before the write, so a waiter woken by the eventfd sees it; nothing here
    // clears the flag or the counter, so every later wait fails as well.
    canceled.store(true);
    if (cancelFd >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(cancelFd, &one, sizeof one);
    }
}

void LocalPipe::close() {
    if (fd >= 0)
        ::close(fd);
    if (listenFd >= 0)
        ::close(listenFd);
    fd = listenFd = -1;
    // A listener that never got a client leaves its socket file behind, and removing it lets a
    // later create of the same name bind.
    if (!boundPath.isEmpty())
        ::unlink(QFile::encodeName(boundPath).constData());
    boundPath.clear();
    // A new connection must start at a length header, not inside an old message.
    remaining = 0;
}

bool LocalPipe::waitFor(int waitFd, short events, int timeoutMs) {
    pollfd fds[2] = {{waitFd, events, 0}, {cancelFd, POLLIN, 0}};
    QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(timeoutMs));
    for (;;) {
        if (canceled.load())
            return fail(ERROR_OPERATION_ABORTED);
        // The time left is taken again after each interruption, so EINTR does not extend the
        // timeout.
        const int n = ::poll(fds, 2, deadline.isForever() ? -1 : int(deadline.remainingTime()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(errnoToError(errno));
        // A cancel wins even when the awaited descriptor is ready as well.
        if (canceled.load() || (fds[1].revents & POLLIN))
            return fail(ERROR_OPERATION_ABORTED);
        if (n == 0)
            return fail(ERROR_SEM_TIMEOUT);
        // Hang-up and errors are left to the call that follows, which reports them precisely.
        return true;
    }
}

bool LocalPipe::create(const QString& name) {
    close();
    const QString path = socketPath(name);
    sockaddr_un address;
    if (path.isEmpty() || !makeAddress(path, address))
        return fail(ERROR_INVALID_PARAMETER);
    listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenFd < 0)
        return fail(errnoToError(errno));
    // The folder is private already; the mode keeps the socket private should it be moved.
    const mode_t oldMask = ::umask(0077);
    const int bound = ::bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    const int bindErrno = errno;
    ::umask(oldMask);
    if (bound != 0) {
        ::close(listenFd);
        listenFd = -1;
        // The path already exists, whether through another server or a file left behind, and this
        // reads as a busy pipe.
        return fail(bindErrno == EADDRINUSE ? ERROR_PIPE_BUSY : errnoToError(bindErrno));
    }
    boundPath = path;
    ::chmod(QFile::encodeName(path).constData(), 0600);
    if (::listen(listenFd, 1) != 0)
        return fail(errnoToError(errno));
    return true;
}

bool LocalPipe::waitForClient() {
    if (listenFd < 0)
        return fail(ERROR_INVALID_HANDLE);
    for (;;) {
        if (!waitFor(listenFd, POLLIN, -1))
            return false;
        // The listener is non-blocking, so a connection that vanished after poll gives EAGAIN or
        // ECONNABORTED and the wait starts again.
        const int client = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EAGAIN || errno == EINTR || errno == ECONNABORTED)
                continue;
            return fail(errnoToError(errno));
        }
        // A peer of another user is dropped without an error, and the wait goes on.
        if (!peerIsSameUser(client)) {
            ::close(client);
            continue;
        }
        fd = client;
        // One instance: nobody else may connect once the client is in.
        ::close(listenFd);
        listenFd = -1;
        ::unlink(QFile::encodeName(boundPath).constData());
        boundPath.clear();
        return true;
    }
}

bool LocalPipe::open(const QString& name, int timeoutMs) {
    close();
    const QString path = socketPath(name);
    sockaddr_un address;
    if (path.isEmpty() || !makeAddress(path, address))
        return fail(ERROR_INVALID_PARAMETER);
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (canceled.load())
            return fail(ERROR_OPERATION_ABORTED);
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return fail(errnoToError(errno));
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            if (peerIsSameUser(fd))
                return true;
            close();
            return fail(ERROR_ACCESS_DENIED);
        }
        const int code = errno;
        ::close(fd);
        fd = -1;
        // ENOENT (no server yet) and ECONNREFUSED (nobody listening) are retried every 10 ms until
        // the deadline; any other error ends at once.
        if ((code != ENOENT && code != ECONNREFUSED) || deadline.hasExpired())
            return fail(errnoToError(code));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool LocalPipe::readExact(void* buffer, size_t size) {
    char* out = static_cast<char*>(buffer);
    while (size > 0) {
        if (!waitFor(fd, POLLIN, -1))
            return false;
        // With MSG_DONTWAIT, recv never blocks past waitFor, so a cancel can always end the read.
        const ssize_t n = ::recv(fd, out, size, MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            return fail(errnoToError(errno));
        }
        // The peer closed the socket in the middle of a message.
        if (n == 0)
            return fail(ERROR_BROKEN_PIPE);
        out += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool LocalPipe::read(void* buffer, DWORD size, DWORD* bytesRead) {
    *bytesRead = 0;
    if (fd < 0)
        return fail(ERROR_PIPE_NOT_CONNECTED);
    // `remaining` counts the bytes of the current message not yet handed out; at 0 the next bytes
    // are a new length header.
    if (remaining == 0) {
        unsigned char header[4];
        if (!readExact(header, sizeof header))
            return false;
        // The bytes 05 01 00 00 give 5 + 1 * 256 = 261.
        remaining = quint32(header[0]) | quint32(header[1]) << 8 | quint32(header[2]) << 16 |
                    quint32(header[3]) << 24;
    }
    // With 261 bytes and 100-byte buffers, two calls give 100 each and fail with ERROR_MORE_DATA,
    // and a third gives 61 and succeeds; an empty message succeeds with 0 bytes.
    const DWORD chunk = qMin<DWORD>(size, remaining);
    if (chunk > 0 && !readExact(buffer, chunk))
        return false;
    remaining -= chunk;
    *bytesRead = chunk;
    if (remaining > 0)
        return fail(ERROR_MORE_DATA);
    error = ERROR_SUCCESS;
    return true;
}

bool LocalPipe::write(const void* data, DWORD size) {
    if (fd < 0)
        return fail(ERROR_PIPE_NOT_CONNECTED);
    // The length goes first, least significant byte first, as read expects it.
    const unsigned char header[4] = {static_cast<unsigned char>(size), static_cast<unsigned char>(size >> 8),
                                     static_cast<unsigned char>(size >> 16),
                                     static_cast<unsigned char>(size >> 24)};
    const char* parts[2] = {reinterpret_cast<const char*>(header), static_cast<const char*>(data)};
    size_t sizes[2] = {sizeof header, size};
    for (int i = 0; i < 2; ++i) {
        const char* p = parts[i];
        size_t left = sizes[i];
        while (left > 0) {
            if (!waitFor(fd, POLLOUT, -1))
                return false;
            // MSG_NOSIGNAL turns a closed peer into EPIPE, reported as ERROR_NO_DATA, instead of a
            // SIGPIPE in this process.
            const ssize_t n = ::send(fd, p, left, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0) {
                if (errno == EAGAIN || errno == EINTR)
                    continue;
                return fail(errnoToError(errno));
            }
            p += n;
            left -= static_cast<size_t>(n);
        }
    }
    error = ERROR_SUCCESS;
    return true;
}

} // namespace platform
