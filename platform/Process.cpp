#include "platform/Process.h"

#include "platform/WinTypes.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <atomic>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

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

bool runElevated(const QString& program, const QStringList& arguments) {
    QString launcher;
    QStringList args;
    return elevatedCommand(program, arguments, &launcher, &args) && QProcess::startDetached(launcher, args);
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
