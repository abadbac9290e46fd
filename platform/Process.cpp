#include "platform/Process.h"

#include "platform/ArgumentVector.h"
#include "platform/InvokingUser.h"
#include "platform/WinTypes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <atomic>
#include <cerrno>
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
    return ::geteuid() == 0;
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

// Written by the shell that pkexec runs once the user has authorised it, just before it becomes
// the program; the program's own standard output goes to standard error.
const char kStartedMarker[] = "quillonbeck-elevated-start";
constexpr int kPkexecDismissed = 126;

// Reaps `pid` whenever it ends, so an elevated program that outlives the call leaves no zombie.
void reapLater(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

bool elevatedCommand(const QString& program, const QStringList& arguments, QString* launcher,
                     QStringList* launcherArguments) {
    const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
    if (pkexec.isEmpty())
        return false;
    // pkexec clears the environment; pass what a graphical program needs on the command line.
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QStringList args;
    args << QStringLiteral("env");
    for (const char* name : {"DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
        const QString value = env.value(QString::fromLatin1(name));
        if (!value.isEmpty())
            args << QStringLiteral("%1=%2").arg(QString::fromLatin1(name), value);
    }
    args << QStringLiteral("PKEXEC_UID=%1").arg(::getuid());
    args << program << arguments;
    *launcher = pkexec;
    *launcherArguments = args;
    return true;
}

ElevationResult runElevated(const QString& program, const QStringList& arguments) {
    // The program and its arguments reach the shell as positional parameters, never as script text.
    QString pkexec;
    QStringList args;
    if (!elevatedCommand(
            QStringLiteral("/bin/sh"),
            QStringList{
                QStringLiteral("-c"),
                QStringLiteral("printf '%s\\n' %1; exec \"$@\" >&2").arg(QLatin1String(kStartedMarker)),
                QStringLiteral("sh"), program} +
                arguments,
            &pkexec, &args))
        return ElevationResult::NotAvailable;

    const ArgumentVector argv(pkexec, args);

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return ElevationResult::NotAvailable;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, argv.program(), &actions, nullptr, argv.argv(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return ElevationResult::NotAvailable;
    }
    // The marker arrives once the program is about to run; without it, the pipe ends with pkexec.
    QByteArray received;
    char buffer[256];
    const QByteArray marker = QByteArray(kStartedMarker) + '\n';
    while (!received.contains(marker)) {
        const ssize_t n = ::read(fds[0], buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        received.append(buffer, int(n));
    }
    ::close(fds[0]);
    if (received.contains(marker)) {
        reapLater(child);
        return ElevationResult::Started;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kPkexecDismissed)
        return ElevationResult::Refused;
    return ElevationResult::NotAvailable;
}

bool giveToInvokingUser(const QString& path) {
    const InvokingUser user = InvokingUser::current();
    if (!user.differsFromProcess() || ::geteuid() != 0)
        return true;
    const uid_t uid = user.uid;
    const gid_t gid = user.gid;
    // Opened without following a link in its last component, and changed through the
    // descriptor, so that a link put in its place cannot redirect the change.
    const int fd = ::open(QFile::encodeName(path).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && st.st_uid == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)))
        ok = ::fchownat(fd, "", uid, gid, AT_EMPTY_PATH) == 0;
    else if (ok)
        ok = st.st_uid == uid;
    ::close(fd);
    return ok;
}

bool makePathForInvokingUser(const QString& folder) {
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList missing;
    for (QString at = clean; !at.isEmpty() && !QFileInfo::exists(at); at = QFileInfo(at).path()) {
        missing.prepend(at);
        if (at == QFileInfo(at).path())
            break;
    }
    if (!QDir().mkpath(clean))
        return false;
    for (const QString& created : missing)
        giveToInvokingUser(created);
    return true;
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
