/*
 * Finds the user the process acts for: when the effective user is root, the uid in PKEXEC_UID,
 * else SUDO_UID, else the real uid, then reads that user's ids, name and home from the user
 * database.
 */
#include "platform/InvokingUser.h"

#include <QFile>

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

bool parseUid(const char* name, uid_t* uid) {
    bool ok = false;
    const uint value = qEnvironmentVariable(name).toUInt(&ok);
    if (ok)
        *uid = value;
    return ok;
}

} // namespace

InvokingUser InvokingUser::current() {
    uid_t uid = ::getuid();
    if (::geteuid() == 0) {
        uid_t invoking = 0;
        if (parseUid("PKEXEC_UID", &invoking) || parseUid("SUDO_UID", &invoking))
            uid = invoking;
    }
    InvokingUser user;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when the system sets no bound, and the buffer then gets 16384 bytes.
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // An unknown uid or a failed lookup leaves the result with valid false and empty fields.
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return user;
    user.valid = true;
    user.uid = found->pw_uid;
    user.gid = found->pw_gid;
    user.name = QString::fromLocal8Bit(found->pw_name);
    user.home = QFile::decodeName(found->pw_dir);
    return user;
}

bool InvokingUser::differsFromProcess() const {
    return valid && uid != ::geteuid();
}

} // namespace platform
