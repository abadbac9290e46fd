#pragma once

#include <QByteArray>
#include <QStringList>

// One message between instances and its frame on the socket:
//   u32 body size, then the body: u32 message, u32 data kind, u32 text count, and per text a u32
//   byte count and its bytes: UTF-8, a path's bytes kept through the name codec (all numbers
//   big-endian).
// Reading never trusts a count: a frame larger than `kMaxFrameBytes`, more texts than fit, or
// texts running past the body make the stream bad, and the connection is dropped.
struct InstanceMessage {
    static constexpr int kMaxFrameBytes = 1 << 20;

    quint32 message = 0;
    quint32 dataKind = 0;
    QStringList data;

    enum class Read { Incomplete, Complete, Bad };

    QByteArray toFrame() const;
    // Takes one whole frame from the front of `buffer` into `message`.
    static Read takeFrame(QByteArray& buffer, InstanceMessage* message);
};
