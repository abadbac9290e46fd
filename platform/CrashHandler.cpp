#include "platform/CrashHandler.h"

#include "platform/Privileges.h"

#include <QFile>

#include <atomic>
#include <csignal>
#include <cstring>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int kMaxFrames = 64;

char dumpPath[4096];
char exceptionText[1024];
std::atomic<bool> handling{false};
alignas(16) char alternateStack[64 * 1024];

// A small writer over a file descriptor that formats numbers without the C library's stdio.
class Out {
public:
    explicit Out(int fd) : m_fd(fd) {}
    Out& text(const char* s) {
        write(s, std::strlen(s));
        return *this;
    }
    Out& dec(unsigned long long value) {
        char digits[24];
        int n = 0;
        do {
            digits[sizeof(digits) - 1 - n++] = char('0' + value % 10);
            value /= 10;
        } while (value && n < int(sizeof(digits)));
        write(digits + sizeof(digits) - n, size_t(n));
        return *this;
    }
    Out& hex(unsigned long long value) {
        char digits[18] = {'0', 'x'};
        for (int i = 0; i < 16; ++i)
            digits[17 - i] = "0123456789abcdef"[(value >> (4 * i)) & 0xF];
        write(digits, sizeof(digits));
        return *this;
    }
    void write(const char* data, size_t size) {
        while (size > 0) {
            const ssize_t n = ::write(m_fd, data, size);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            data += n;
            size -= size_t(n);
        }
    }

private:
    int m_fd;
};

const char* signalName(int signal) {
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "?";
    }
}

void copyMaps(Out& out) {
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(maps, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        out.write(buffer, size_t(n));
    }
    ::close(maps);
}

// Another process sent the signal (kill, tgkill, sigqueue): nothing in this process failed, and
// whoever sent it must not get a dump of it. The process's own raise and abort come with its id.
bool sentByAnotherProcess(const siginfo_t* info) {
    return info && info->si_code <= 0 && info->si_pid != ::getpid();
}

void writeDump(int signal, const siginfo_t* info) {
    const int fd = ::open(dumpPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    Out out(fd);
    out.text("Quillonbeck crash dump\n");
    out.text("Signal: ").dec(unsigned(signal)).text(" (").text(signalName(signal)).text(")\n");
    if (info) {
        out.text("Code: ").dec(unsigned(info->si_code)).text("\n");
        out.text("Address: ").hex(reinterpret_cast<unsigned long long>(info->si_addr)).text("\n");
    }
    out.text("Process: ").dec(unsigned(::getpid())).text("\n");
    out.text("Thread: ").dec(static_cast<unsigned long long>(::syscall(SYS_gettid))).text("\n");
    if (exceptionText[0])
        out.text("Exception: ").text(exceptionText).text("\n");
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    out.text("Backtrace:\n");
    for (int i = 0; i < count; ++i)
        out.text("  ").hex(reinterpret_cast<unsigned long long>(frames[i])).text("\n");
    // The map undoes address randomisation, and the dump is the user's to read: not of a process
    // whose memory the user may not see. Asked at the crash, not at installation: the
    // capabilities change during start-up.
    if (Privileges::holdsAnyCapability()) {
        out.text("Memory map: not written (the process holds capabilities)\n");
    } else {
        out.text("Memory map:\n");
        copyMaps(out);
    }
    ::fsync(fd);
    ::close(fd);
}

void onSignal(int signal, siginfo_t* info, void*) {
    // One dump per process: a second thread that crashes meanwhile waits for the first to end it.
    if (handling.exchange(true)) {
        for (;;)
            ::pause();
    }
    const int savedErrno = errno;
    if (!sentByAnotherProcess(info))
        writeDump(signal, info);
    errno = savedErrno;
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    // Blocked while this handler runs: delivered with its default action as soon as it returns.
    ::raise(signal);
}

void copyText(char* target, size_t size, const char* text) {
    std::strncpy(target, text, size - 1);
    target[size - 1] = '\0';
}

[[noreturn]] void onTerminate() {
    // Not a signal context: the exception's text may be read normally.
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            copyText(exceptionText, sizeof(exceptionText), e.what());
        } catch (const char* text) {
            copyText(exceptionText, sizeof(exceptionText), text ? text : "(null)");
        } catch (...) {
            copyText(exceptionText, sizeof(exceptionText), "unknown exception");
        }
    } else {
        copyText(exceptionText, sizeof(exceptionText), "terminate called without an active exception");
    }
    std::abort();
}

} // namespace

void installCrashHandler(const QString& dumpFile) {
    copyText(dumpPath, sizeof(dumpPath), QFile::encodeName(dumpFile).constData());
    exceptionText[0] = '\0';

    // The first backtrace loads the unwinder library, which allocates; do it now, not in a crash.
    void* frames[2];
    (void)::backtrace(frames, 2);

    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof(alternateStack);
    stack.ss_flags = 0;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = onSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);

    std::set_terminate(onTerminate);
}

} // namespace platform
