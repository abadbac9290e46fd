#pragma once

// A message pipe between two processes of the same user, standing in for a one-instance duplex
// named pipe in message mode. It is a stream socket in the user's private runtime folder (mode
// 0700, the socket itself 0600); each message travels as a 32-bit little-endian byte count and
// the bytes, so a reader sees message boundaries as with a message-mode pipe. Each end checks
// the other end's uid (SO_PEERCRED) and drops a peer of another user.
//
// Blocking calls (connect, read, write) wait until done, the peer goes away or `cancel` is
// called from another thread; after `cancel` every call fails with ERROR_OPERATION_ABORTED.
// One thread uses the calls at a time; `cancel` may be called from any thread while the object
// lives.

#include "platform/WinTypes.h"

#include <QString>
#include <atomic>

namespace platform {

class LocalPipe {
public:
    LocalPipe();
    ~LocalPipe();
    LocalPipe(const LocalPipe&) = delete;
    LocalPipe& operator=(const LocalPipe&) = delete;

    // Server end: creates the pipe `name`. False with `lastError()` set when it cannot.
    bool create(const QString& name);
    // Server end: waits for a client of the same user to open the pipe.
    bool waitForClient();
    // Client end: opens the pipe `name`, waiting up to `timeoutMs` for it to exist (the server
    // may create it a moment after the client starts).
    bool open(const QString& name, int timeoutMs);

    // Reads up to `size` bytes of the current message. True when the message is complete;
    // false with ERROR_MORE_DATA when bytes of it remain (`bytesRead` is set in both cases),
    // or with another error (ERROR_BROKEN_PIPE when the peer is gone).
    bool read(void* buffer, DWORD size, DWORD* bytesRead);
    // Writes one message.
    bool write(const void* data, DWORD size);

    // Ends any waiting call and every later one. Thread-safe.
    void cancel();
    void close();

    DWORD lastError() const { return error; }
    // The socket path of the pipe `name`.
    static QString socketPath(const QString& name);

private:
    bool waitFor(int fd, short events, int timeoutMs);
    bool readExact(void* buffer, size_t size);
    bool fail(DWORD code);

    int listenFd = -1;
    int fd = -1;
    int cancelFd = -1;
    std::atomic<bool> canceled{false};
    QString boundPath;
    quint32 remaining = 0; // bytes of the current message not yet read
    DWORD error = ERROR_SUCCESS;
};

} // namespace platform
