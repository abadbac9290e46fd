#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// One request and its answer over a local stream socket, blocking, with no event loop: for a
// process that asks before it has an application object. Frames start with their body's size as a
// 32-bit big-endian number. The listener is trusted only when the kernel says it runs as
// `listenerUid` (SO_PEERCRED), checked before anything is sent.
//
// Writes `request` (a whole frame) to the socket at `path` and reads one whole answer frame into
// `answer` (size field included), waiting at most `timeoutMs` in all. False, with the reason in
// `error`, when the socket is missing, the listener is another user, it does not answer in time,
// or the answer is larger than `maxAnswerBytes`.
bool localRequest(const QString& path, uint listenerUid, const QByteArray& request, QByteArray* answer,
                  int timeoutMs, int maxAnswerBytes, QString* error);

} // namespace platform
