#include "platform/Process.h"

#include "platform/ArgumentVector.h"
#include "platform/Privileges.h"
#include "platform/WinTypes.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform {

namespace {
std::atomic<bool> coInitializeFails{false};

bool isAdminGroupName(const char* name) {
    return std::strcmp(name, "sudo") == 0 || std::strcmp(name, "wheel") == 0 ||
           std::strcmp(name, "admin") == 0;
}
} // namespace

bool isProcessElevated() {
    return Privileges::holdsIndexCapabilities();
}

bool userInAdminGroup(bool& member) {
    member = false;
    if (::getuid() == 0) {
        member = true;
        return true;
    }
    const int count = ::getgroups(0, nullptr);
    if (count < 0)
        return false;
    std::vector<gid_t> groups(static_cast<size_t>(count) + 1);
    const int n = ::getgroups(count, groups.data());
    if (n < 0)
        return false;
    groups.resize(static_cast<size_t>(n));
    groups.push_back(::getgid());
    // Group membership in the user database counts too: a user added to "sudo" after logging
    // in is an administrator for the next elevated start.
    if (const passwd* pw = ::getpwuid(::getuid())) {
        int ngroups = 64;
        std::vector<gid_t> listed(static_cast<size_t>(ngroups));
        if (::getgrouplist(pw->pw_name, pw->pw_gid, listed.data(), &ngroups) < 0 && ngroups > 0) {
            listed.resize(static_cast<size_t>(ngroups));
            ::getgrouplist(pw->pw_name, pw->pw_gid, listed.data(), &ngroups);
        }
        listed.resize(static_cast<size_t>(std::max(ngroups, 0)));
        groups.insert(groups.end(), listed.begin(), listed.end());
    }
    for (gid_t gid : groups) {
        if (const group* gr = ::getgrgid(gid)) {
            if (isAdminGroupName(gr->gr_name)) {
                member = true;
                break;
            }
        }
    }
    return true;
}

void kernelVersion(int& major, int& minor) {
    major = 0;
    minor = 0;
    utsname un{};
    if (::uname(&un) != 0)
        return;
    const QStringList parts = QString::fromLatin1(un.release).split(QLatin1Char('.'));
    if (!parts.isEmpty())
        major = parts.at(0).toInt();
    if (parts.size() > 1)
        minor = parts.at(1).toInt();
}

namespace {

constexpr int kPkexecDismissed = 126;
constexpr int kPkexecFailed = 127;
constexpr int kStartPollMs = 50;
// The kernel keeps 15 characters of a process's name.
constexpr int kCommandNameLength = 15;

// Reaps `pid` whenever it ends, so an elevated program that outlives the call leaves no zombie.
void reapLater(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

// The name the kernel gives the process `pid` (its executable's name, cut to 15 characters).
// Anyone may read it, also for a process that runs as root.
QByteArray commandName(pid_t pid) {
    QFile file(QStringLiteral("/proc/%1/comm").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

} // namespace

bool elevatedCommand(const QString& program, const QStringList& arguments, QString* launcher,
                     QStringList* launcherArguments) {
    const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
    if (pkexec.isEmpty())
        return false;
    *launcher = pkexec;
    *launcherArguments = QStringList{program} + arguments;
    return true;
}

ElevationResult runElevated(const QString& program, const QStringList& arguments) {
    QString pkexec;
    QStringList args;
    if (!elevatedCommand(program, arguments, &pkexec, &args))
        return ElevationResult::Missing;
    const ArgumentVector argv(pkexec, args);
    pid_t child = 0;
    if (::posix_spawn(&child, argv.program(), nullptr, nullptr, argv.argv(), environ) != 0)
        return ElevationResult::NotAvailable;
    // pkexec becomes the program in the same process once the user has authorised it: the
    // process's name changes from pkexec's to the program's. Until the exec of pkexec has gone
    // through, the child may still bear this process's name (posix_spawn resumes the caller a moment
    // before the kernel renames the child), which may also be the program's: a name counts only
    // once pkexec's was seen, or when it is neither pkexec's nor this process's. pkexec's own name
    // is looked for closely, so that a quick authorisation cannot pass unseen. A program that ends
    // before it was seen ends with its own exit code; pkexec itself ends with 126 (dismissed) or
    // 127 (not authorised, or an error).
    const QByteArray launcherName = QFile::encodeName(QFileInfo(pkexec).fileName()).left(kCommandNameLength);
    const QByteArray ownName = commandName(::getpid());
    bool launcherSeen = false;
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended < 0 && errno == EINTR)
            continue;
        if (ended == child || ended < 0) {
            if (ended < 0 || !WIFEXITED(status) || WEXITSTATUS(status) == kPkexecFailed)
                return ElevationResult::NotAvailable;
            return WEXITSTATUS(status) == kPkexecDismissed ? ElevationResult::Refused
                                                           : ElevationResult::Started;
        }
        const QByteArray name = commandName(child);
        launcherSeen = launcherSeen || name == launcherName;
        if (!name.isEmpty() && name != launcherName && (launcherSeen || name != ownName)) {
            reapLater(child);
            return ElevationResult::Started;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(launcherSeen ? kStartPollMs : 1));
    }
}

bool runElevatedAndWait(const QString& program, const QStringList& arguments, int timeoutMs) {
    QString launcher;
    QStringList launcherArguments;
    if (!elevatedCommand(program, arguments, &launcher, &launcherArguments))
        return false;
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    process.start(launcher, launcherArguments);
    loop.exec();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString executablePath() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

long long currentThreadId() {
    return static_cast<long long>(::syscall(SYS_gettid));
}

long coInitialize() {
    return coInitializeFails.load() ? E_FAIL : S_OK;
}

void coUninitialize() {}

void setCoInitializeFailsForTesting(bool fail) {
    coInitializeFails.store(fail);
}

} // namespace platform
