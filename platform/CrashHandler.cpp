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

// Where code addresses are told as a module and an offset: the mapped file that holds each.
struct Module {
    char name[64] = {};
    unsigned long long offset = 0;
};
Module frameModules[kMaxFrames + 1]; // the frames, then the fault address

// The file name at the end of `path` (NUL-terminated), copied into `name`.
void copyBaseName(const char* path, char* name, size_t size) {
    const char* base = std::strrchr(path, '/');
    base = base ? base + 1 : path;
    size_t n = 0;
    while (base[n] && base[n] != '\n' && n + 1 < size) {
        name[n] = base[n];
        ++n;
    }
    name[n] = '\0';
}

unsigned long long parseHex(const char*& p) {
    unsigned long long value = 0;
    for (;; ++p) {
        const char c = *p;
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return value;
        value = value * 16 + unsigned(digit);
    }
}

// One line of /proc/self/maps ("start-end perms offset dev inode path"): the modules of the
// addresses that lie in its file.
void matchMapping(const char* line, const unsigned long long* addresses, int count) {
    const char* p = line;
    const unsigned long long start = parseHex(p);
    if (*p++ != '-')
        return;
    const unsigned long long end = parseHex(p);
    while (*p == ' ')
        ++p;
    while (*p && *p != ' ')
        ++p; // the permissions
    while (*p == ' ')
        ++p;
    const unsigned long long fileOffset = parseHex(p);
    const char* path = std::strchr(p, '/');
    if (!path)
        return; // not a file: anonymous memory, the heap or a stack
    for (int i = 0; i < count; ++i) {
        if (addresses[i] >= start && addresses[i] < end && !frameModules[i].name[0]) {
            copyBaseName(path, frameModules[i].name, sizeof(frameModules[i].name));
            frameModules[i].offset = addresses[i] - start + fileOffset;
        }
    }
}

// Finds the module of each address in /proc/self/maps, a line at a time, without allocating.
void findModules(const unsigned long long* addresses, int count) {
    for (int i = 0; i < count; ++i)
        frameModules[i] = Module();
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0)
        return;
    static char line[8192];
    size_t used = 0;
    for (;;) {
        const ssize_t n = ::read(maps, line + used, sizeof(line) - 1 - used);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        used += size_t(n);
        line[used] = '\0';
        char* begin = line;
        while (char* newline = std::strchr(begin, '\n')) {
            *newline = '\0';
            matchMapping(begin, addresses, count);
            begin = newline + 1;
        }
        used = size_t(line + used - begin);
        if (used == sizeof(line) - 1)
            used = 0; // a line longer than the buffer: dropped
        std::memmove(line, begin, used);
    }
    ::close(maps);
}

// An address: as it is, or, for a process whose layout the dump must not give away (`capable`), as a
// module and an offset ("libc.so.6+0x29d90"), an address in no file left out unless it is too
// small to tell anything (a null pointer's).
void writeModuleAddress(Out& out, bool capable, const Module& module, unsigned long long address) {
    if (!capable)
        out.hex(address);
    else if (module.name[0])
        out.text(module.name).text("+").hex(module.offset);
    else if (address < 0x10000)
        out.hex(address);
    else
        out.text("(not in a module)");
}

// The kernel raised the signal for a fault of this process (si_code > 0). A signal that a process
// sent (kill, tgkill, sigqueue: si_code <= 0) is no fault of this one, whatever si_pid claims:
// rt_sigqueueinfo lets the sender choose si_pid, and a dump would give it what this process holds.
bool raisedByTheKernel(const siginfo_t* info) {
    return info && info->si_code > 0;
}

void writeDump(int signal, const siginfo_t* info) {
    const int fd = ::open(dumpPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    // Asked at the crash, not at installation: the capabilities change during start-up.
    const bool capable = Privileges::holdsAnyCapability();
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    unsigned long long addresses[kMaxFrames + 1];
    for (int i = 0; i < count; ++i)
        addresses[i] = reinterpret_cast<unsigned long long>(frames[i]);
    addresses[count] = info ? reinterpret_cast<unsigned long long>(info->si_addr) : 0;
    if (capable)
        findModules(addresses, count + 1);

    Out out(fd);
    out.text("Quillonbeck crash dump\n");
    out.text("Signal: ").dec(unsigned(signal)).text(" (").text(signalName(signal)).text(")\n");
    if (info) {
        out.text("Code: ").dec(unsigned(info->si_code)).text("\n");
        out.text("Address: ");
        writeModuleAddress(out, capable, frameModules[count], addresses[count]);
        out.text("\n");
    }
    out.text("Process: ").dec(unsigned(::getpid())).text("\n");
    out.text("Thread: ").dec(static_cast<unsigned long long>(::syscall(SYS_gettid))).text("\n");
    if (exceptionText[0])
        out.text("Exception: ").text(exceptionText).text("\n");
    out.text("Backtrace:\n");
    for (int i = 0; i < count; ++i) {
        out.text("  ");
        writeModuleAddress(out, capable, frameModules[i], addresses[i]);
        out.text("\n");
    }
    // The map and absolute addresses undo address randomisation, and the dump is the user's to
    // read: not of a process whose memory the user may not see.
    if (capable) {
        out.text("Memory map: not written (the process holds capabilities)\n");
    } else {
        out.text("Memory map:\n");
        copyMaps(out);
    }
    ::fsync(fd);
    ::close(fd);
}

// Ends the process with `signal`'s default action, once the handler returns.
void takeDefaultAction(int signal) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
}

void onSignal(int signal, siginfo_t* info, void*) {
    // One dump per process: a second thread that crashes meanwhile waits for the first to end it.
    if (handling.exchange(true)) {
        for (;;)
            ::pause();
    }
    const int savedErrno = errno;
    if (raisedByTheKernel(info))
        writeDump(signal, info);
    errno = savedErrno;
    takeDefaultAction(signal);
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
    // The abort below is a signal this process sends itself, which the handler does not dump:
    // the dump is written here, and the abort only ends the process.
    if (!handling.exchange(true))
        writeDump(SIGABRT, nullptr);
    takeDefaultAction(SIGABRT);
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
