#include "platform/LimitedProcess.h"

#include "platform/ArgumentVector.h"
#include "platform/RegularFile.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform {

namespace {

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    void reset(int fd = -1) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

bool setLimit(pid_t pid, __rlimit_resource resource, qint64 bytes) {
    if (bytes <= 0)
        return true;
    const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
    return ::prlimit(pid, resource, &limit, nullptr) == 0;
}

constexpr int kChunk = 64 * 1024;

} // namespace

LimitedProcess::LimitedProcess(qint64 addressSpaceBytes, qint64 fileSizeBytes)
    : m_addressSpaceBytes(addressSpaceBytes), m_fileSizeBytes(fileSizeBytes) {}

LimitedProcess::~LimitedProcess() {
    kill();
}

void LimitedProcess::kill() {
    if (m_pid == 0)
        return;
    ::kill(pid_t(m_pid), SIGKILL);
    int status = 0;
    while (::waitpid(pid_t(m_pid), &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = 0;
}

LimitedProcess::Result LimitedProcess::run(const QString& program, const QStringList& arguments,
                                           const std::atomic<bool>* canceled, int pollMs,
                                           qint64 timeLimitMs) {
    QFile input;
    if (!m_inputFile.isEmpty() && !openRegularFile(m_inputFile, input))
        return Result::InputError;

    // The program's standard input: a socket, so that a program that ends without reading it all
    // makes a write fail rather than raise SIGPIPE here.
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return Result::FailedToStart;
    Descriptor ours(ends[0]);
    Descriptor theirs(ends[1]);

    // Its standard error, when captured: a pipe whose end here is read without blocking.
    Descriptor errorsHere;
    Descriptor errorsThere;
    if (m_errorLimit >= 0) {
        int pipeEnds[2];
        if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
            return Result::FailedToStart;
        errorsHere.reset(pipeEnds[0]);
        errorsThere.reset(pipeEnds[1]);
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, theirs.get(), STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (errorsThere.get() >= 0)
        posix_spawn_file_actions_adddup2(&actions, errorsThere.get(), STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const ArgumentVector argv(program, arguments);
    pid_t pid = 0;
    // glibc's posix_spawn reports a failed exec as its result, so success means the program runs.
    const int spawned = ::posix_spawn(&pid, argv.program(), &actions, &attributes, argv.argv(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0)
        return Result::FailedToStart;
    m_pid = pid;
    theirs.reset();
    errorsThere.reset();

    // The limits come before any input: until then the program has nothing to work on.
    if (!setLimit(pid, RLIMIT_AS, m_addressSpaceBytes) || !setLimit(pid, RLIMIT_FSIZE, m_fileSizeBytes)) {
        // Only a program that already ended cannot be limited; anything else is not run.
        if (errno != ESRCH) {
            kill();
            return Result::FailedToStart;
        }
    }

    // Readable once the program has ended (none on kernels before 5.3: the end is then polled).
    Descriptor ended(int(::syscall(SYS_pidfd_open, pid, 0)));
    std::vector<char> buffer(kChunk);
    int pending = 0; // bytes of `buffer` not yet sent, from `sent` on
    int sent = 0;
    bool inputDone = m_inputFile.isEmpty();
    if (inputDone)
        ::shutdown(ours.get(), SHUT_WR);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (canceled && canceled->load()) {
            kill();
            return Result::Canceled;
        }
        if (timeLimitMs > 0 && clock.elapsed() >= timeLimitMs) {
            kill();
            return Result::TimedOut;
        }
        pollfd fds[3];
        int count = 0;
        if (ended.get() >= 0)
            fds[count++] = {ended.get(), POLLIN, 0};
        if (!inputDone)
            fds[count++] = {ours.get(), POLLOUT, 0};
        if (errorsHere.get() >= 0)
            fds[count++] = {errorsHere.get(), POLLIN, 0};
        // Without a process descriptor the end is looked for after each wait.
        const int wait = ended.get() >= 0 ? pollMs : std::min(pollMs, 5);
        if (::poll(fds, nfds_t(count), wait) < 0 && errno != EINTR) {
            kill();
            return Result::FailedToStart;
        }
        if (!inputDone) {
            if (pending == 0) {
                const qint64 read = input.read(buffer.data(), kChunk);
                if (read < 0) {
                    kill();
                    return Result::InputError;
                }
                pending = int(read);
                sent = 0;
                if (read == 0) {
                    inputDone = true;
                    ::shutdown(ours.get(), SHUT_WR);
                }
            }
            if (pending > 0) {
                const ssize_t n =
                    ::send(ours.get(), buffer.data() + sent, size_t(pending), MSG_NOSIGNAL | MSG_DONTWAIT);
                if (n > 0) {
                    sent += int(n);
                    pending -= int(n);
                } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                    inputDone = true; // the program stopped reading: it ends on its own
                }
            }
        }
        // Once the program has closed it, it is no longer waited on (it would wake every wait).
        if (errorsHere.get() >= 0 && !drainErrors(errorsHere.get()))
            errorsHere.reset();
        int status = 0;
        const pid_t reaped = ::waitpid(pid, &status, WNOHANG);
        if (reaped == pid) {
            m_pid = 0;
            if (errorsHere.get() >= 0)
                drainErrors(errorsHere.get()); // what it wrote just before its end
            if (WIFEXITED(status)) {
                m_exitCode = WEXITSTATUS(status);
                return Result::Finished;
            }
            return Result::Crashed;
        }
        if (reaped < 0 && errno != EINTR) {
            m_pid = 0;
            return Result::Crashed;
        }
    }
}

bool LimitedProcess::drainErrors(int fd) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0; // 0: the program closed it
        m_errorBytes += n;
        const qint64 room = qint64(m_errorLimit) - m_errors.size();
        if (room > 0)
            m_errors.append(buffer, int(std::min<qint64>(room, n)));
    }
}

} // namespace platform
