/*
 * Reads a local socket peer's pid, uid and gid from the kernel, and decides whether a uid counts
 * as a peer to accept.
 */
#include "platform/PeerCredentials.h"

#include "platform/InvokingUser.h"

#include <sys/socket.h>
#include <unistd.h>

namespace platform {

PeerCredentials PeerCredentials::of(qintptr socketDescriptor) {
    PeerCredentials credentials;
    ucred peer{};
    socklen_t length = sizeof(peer);
    // A failed query, a short answer or a pid that is not positive leaves the result marked
    // invalid.
    if (socketDescriptor < 0 ||
        ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 ||
        length != sizeof(peer) || peer.pid <= 0)
        return credentials;
    credentials.valid = true;
    credentials.pid = peer.pid;
    credentials.uid = peer.uid;
    credentials.gid = peer.gid;
    return credentials;
}

// Root, the process's real or effective uid, or the invoking user's uid is accepted.
bool isTrustedPeer(uint uid) {
    if (uid == 0 || uid == ::getuid() || uid == ::geteuid())
        return true;
    const InvokingUser user = InvokingUser::current();
    return user.valid && user.uid == uid;
}

} // namespace platform
