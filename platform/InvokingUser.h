#pragma once

#include <QString>

namespace platform {

// The user on whose behalf the process runs: the one who started a root process through pkexec
// (PKEXEC_UID) or sudo (SUDO_UID), else the process's real user. Only a root process trusts those
// variables (only pkexec, sudo or root itself can have started it); such a process becomes that
// user at start-up (Privileges::becomeUser). `valid` is false when the user database has no such
// user.
struct InvokingUser {
    bool valid = false;
    unsigned int uid = 0;
    unsigned int gid = 0;
    QString name;
    QString home;

    static InvokingUser current();
    // The process runs with another user's rights (a root process started for a user).
    bool differsFromProcess() const;
};

} // namespace platform
