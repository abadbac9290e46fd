#pragma once

#include <QString>

namespace platform {

// The user on whose behalf the process runs: the one who started an elevated process through
// pkexec (PKEXEC_UID) or sudo (SUDO_UID), else the process's real user. Only an elevated process
// trusts those variables. `valid` is false when the user database has no such user.
struct InvokingUser {
    bool valid = false;
    unsigned int uid = 0;
    unsigned int gid = 0;
    QString name;
    QString home;

    static InvokingUser current();
    // The process runs with another user's rights (an elevated process started by a user).
    bool differsFromProcess() const;
};

} // namespace platform
