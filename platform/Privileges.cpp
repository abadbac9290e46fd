/*
 * Reads and sets the calling thread's capability sets through raw capget and capset, and uses them
 * to tell whether the process may index and to turn a root process into a user that keeps one
 * capability. dropTo does the work. While still root it sets the groups, gid and uid, then narrows
 * the capabilities and clears the ambient ones and dumpability. Last it reads everything back and
 * refuses any mismatch. becomeUser wraps it with checks and a message. FileSystemUser and its
 * nested Root switch only the thread's file-system ids and restore the previous ones on
 * destruction.
 */
#include "platform/Privileges.h"

#include "platform/FanotifyMarker.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <linux/capability.h>
#include <sys/fsuid.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace Privileges {

namespace {

// Each capability number is a bit position in the 64-bit masks built from the two 32-bit words
// below.
constexpr quint64 kReadCapability = quint64(1) << CAP_DAC_READ_SEARCH;
constexpr quint64 kMarkCapability = quint64(1) << CAP_SYS_ADMIN;

struct CapabilitySets {
    quint64 effective = 0;
    quint64 permitted = 0;
    quint64 inheritable = 0;
};

// The calling thread's sets (the raw system call: no library needed for three masks).
bool readCapabilities(CapabilitySets* sets) {
    // Version 3 carries two 32-bit words per set, and pid 0 names the calling thread. join puts
    // word 1 above word 0.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    const auto join = [&](__u32 __user_cap_data_struct::*field) {
        return quint64(data[0].*field) | (quint64(data[1].*field) << 32);
    };
    sets->effective = join(&__user_cap_data_struct::effective);
    sets->permitted = join(&__user_cap_data_struct::permitted);
    sets->inheritable = join(&__user_cap_data_struct::inheritable);
    return true;
}

bool writeCapabilities(const CapabilitySets& sets) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    // Splits each mask into its low word (i = 0) and high word (i = 1), the reverse of join in
    // readCapabilities.
    for (int i = 0; i < 2; ++i) {
        data[i].effective = __u32(sets.effective >> (32 * i));
        data[i].permitted = __u32(sets.permitted >> (32 * i));
        data[i].inheritable = __u32(sets.inheritable >> (32 * i));
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

bool fail(QString* error, const char* step) {
    if (error)
        *error = QStringLiteral("%1 failed: %2")
                     .arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

} // namespace

bool holdsIndexCapabilities() {
    CapabilitySets sets;
    return readCapabilities(&sets) && (sets.permitted & kReadCapability) &&
           ((sets.permitted & kMarkCapability) || FanotifyMarker::isRunning());
}

bool holdsAnyCapability() {
    CapabilitySets sets;
    // A failed capget counts as holding a capability, so a caller that refuses capabilities
    // refuses when it cannot tell.
    return !readCapabilities(&sets) || sets.permitted != 0 || sets.effective != 0;
}

bool isRoot() {
    return ::geteuid() == 0;
}

bool userIds(const InvokingUser& user, UserIds* ids) {
    if (!user.valid)
        return false;
    const QByteArray name = QFile::encodeName(user.name);
    int count = 64;
    for (int attempt = 0; attempt < 8; ++attempt) {
        // getgrouplist writes the number of groups it needs into found when count is too small. A
        // user in 70 groups fails with 64, then the retry uses 70. There are at most 8 tries.
        std::vector<gid_t> groups(std::size_t(count) + 1);
        int found = count;
        if (::getgrouplist(name.constData(), gid_t(user.gid), groups.data(), &found) >= 0) {
            ids->uid = user.uid;
            ids->gid = user.gid;
            ids->groups.assign(groups.begin(), groups.begin() + found);
            return true;
        }
        if (found <= count) // failed for another cause than room
            return false;
        count = found;
    }
    return false;
}

const char* dropTo(const UserIds* user, KeptCapability kept) {
    // errno is set so that the message built by fail has a reason to show.
    if (::geteuid() != 0) {
        errno = EPERM;
        return "starting as root";
    }
    const quint64 capability = kept == KeptCapability::ReadEverything ? kReadCapability : kMarkCapability;
    if (user) {
        // Keeps the permitted set across the change of uid; the groups are set while still root.
        if (::prctl(PR_SET_KEEPCAPS, 1, 0, 0, 0) != 0)
            return "PR_SET_KEEPCAPS";
        // setgroups and setresgid must come before setresuid, since the change away from uid 0
        // clears the effective set they rely on.
        if (::setgroups(user->groups.size(), user->groups.data()) != 0)
            return "setgroups";
        if (::setresgid(gid_t(user->gid), gid_t(user->gid), gid_t(user->gid)) != 0)
            return "setresgid";
        if (::setresuid(uid_t(user->uid), uid_t(user->uid), uid_t(user->uid)) != 0)
            return "setresuid";
    }
    // The new effective set must lie within the permitted set, which KEEPCAPS kept across the uid
    // change. Every other bit, inheritable included, becomes zero.
    CapabilitySets keep;
    keep.permitted = capability;
    keep.effective = capability;
    if (!writeCapabilities(keep))
        return "capset";
    // EINVAL is tolerated, since a kernel without ambient capabilities has none to clear.
    if (::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) != 0 && errno != EINVAL)
        return "clearing the ambient capabilities";
    // Turned back off so that any later change of uid clears the capabilities again.
    if (::prctl(PR_SET_KEEPCAPS, 0, 0, 0, 0) != 0)
        return "PR_SET_KEEPCAPS";
    // The kernel made the process non-dumpable with the change of uid; it must stay so (and a
    // process that stays root is made so), since the user's own processes could otherwise attach
    // to a process that holds a capability.
    if (::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0)
        return "PR_SET_DUMPABLE";

    // Read back: a process that is not exactly what it should be does not go on.
    uid_t ruid = 0, euid = 0, suid = 0;
    gid_t rgid = 0, egid = 0, sgid = 0;
    CapabilitySets now;
    if (::getresuid(&ruid, &euid, &suid) != 0 || ::getresgid(&rgid, &egid, &sgid) != 0 ||
        !readCapabilities(&now))
        return "reading the process's ids back";
    // setfsuid(-1) changes nothing and returns the current file-system uid. With no user, only the
    // capabilities and dumpability are checked.
    const bool idsKept =
        !user || (ruid == user->uid && euid == user->uid && suid == user->uid && rgid == user->gid &&
                  egid == user->gid && sgid == user->gid && ::setfsuid(uid_t(-1)) == int(user->uid));
    if (!idsKept || now.permitted != capability || now.effective != capability || now.inheritable != 0 ||
        ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) != 0) {
        errno = EPERM;
        return "checking the process's ids and capabilities";
    }
    return nullptr;
}

bool becomeUser(const UserIds& user, QString* error) {
    if (user.uid == 0) {
        if (error)
            *error = QStringLiteral("no user to become");
        return false;
    }
    if (::geteuid() != 0) {
        if (error)
            *error = QStringLiteral("the process is not root");
        return false;
    }
    if (const char* step = dropTo(&user, KeptCapability::ReadEverything))
        return fail(error, step);
    return true;
}

FileSystemUser::FileSystemUser(const InvokingUser& user)
    : m_active(user.valid && ::geteuid() == 0 && user.uid != 0) {
    if (!m_active)
        return;
    // setfsgid and setfsuid return the previous id, which is kept for the destructor.
    m_oldGid = ::setfsgid(gid_t(user.gid));
    m_oldUid = ::setfsuid(uid_t(user.uid));
}

FileSystemUser::~FileSystemUser() {
    if (!m_active)
        return;
    ::setfsuid(uid_t(m_oldUid));
    ::setfsgid(gid_t(m_oldGid));
}

// Sets the thread's file-system ids to 0 for the scope. The destructor restores those found, which
// inside a FileSystemUser are the user's.
FileSystemUser::Root::Root() : m_oldUid(::setfsuid(0)), m_oldGid(::setfsgid(0)) {}

FileSystemUser::Root::~Root() {
    ::setfsgid(gid_t(m_oldGid));
    ::setfsuid(uid_t(m_oldUid));
}

} // namespace Privileges
} // namespace platform
