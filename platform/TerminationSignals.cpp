#include "platform/TerminationSignals.h"

#include "platform/ExitWatchdog.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

const int kSignals[] = {SIGTERM, SIGHUP};

// The write end, read by the handler; -1 while no object lives. A lock-free atomic is safe to
// read in a signal handler.
std::atomic<int> writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

void onSignal(int signalNumber) {
    const int savedErrno = errno;
    const int fd = writeEnd.load();
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        // Non-blocking: a flood of signals that fills the socket loses only repeats.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
        // The end has begun, also when the event loop never gets to hear of it.
        ExitWatchdog::arm();
    }
    errno = savedErrno;
}

} // namespace

struct TerminationSignals::Previous {
    struct sigaction actions[std::size(kSignals)];
    bool saved[std::size(kSignals)] = {};
};

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent), m_previous(std::make_unique<Previous>()) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds) != 0)
        return;
    m_readEnd = fds[0];
    writeEnd = fds[1];
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::onReadable);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    m_installed = true;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        m_previous->saved[i] = ::sigaction(kSignals[i], &action, &m_previous->actions[i]) == 0;
        m_installed = m_installed && m_previous->saved[i];
    }
}

TerminationSignals::~TerminationSignals() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        if (m_previous->saved[i])
            ::sigaction(kSignals[i], &m_previous->actions[i], nullptr);
    }
    const int fd = writeEnd.exchange(-1);
    if (fd >= 0)
        ::close(fd);
    delete m_notifier;
    if (m_readEnd >= 0)
        ::close(m_readEnd);
}

void TerminationSignals::onReadable() {
    unsigned char bytes[64];
    const ssize_t count = ::read(m_readEnd, bytes, sizeof bytes);
    for (ssize_t i = 0; i < count; ++i)
        emit received(bytes[i]);
}

} // namespace platform
