#pragma once

#include <QtGlobal>

namespace platform {

// Who is at the other end of a connected local socket, as the kernel recorded it when the
// connection was made (SO_PEERCRED). Unlike anything a peer writes into its messages, these
// cannot be forged, so a process id that matters is taken from here.
struct PeerCredentials {
    bool valid = false;
    qint64 pid = 0;
    uint uid = 0;
    uint gid = 0;

    // The credentials of the peer of `socketDescriptor`; not valid when the descriptor is not a
    // connected local socket.
    static PeerCredentials of(qintptr socketDescriptor);
};

// A peer the program's instances accept messages from: the same user as this process (its real or
// its effective user), root, or the user on whose behalf this process runs elevated.
bool isTrustedPeer(uint uid);

} // namespace platform
