/*
 * Encodes an InstanceMessage as a length-prefixed frame and reads such frames back from the front
 * of a growing receive buffer. toFrame builds the body first so that its size can lead the frame.
 * takeFrame checks every count against the bytes left before using it. It removes a frame from the
 * buffer only when all of it has parsed.
 */
#include "app/instances/InstanceMessage.h"

#include <QFile>
#include <QtEndian>

namespace {

void putNumber(QByteArray& out, quint32 value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// Reads one big-endian number at `at` and moves past it; returns false, with `at` unchanged, when
// fewer than four bytes remain before `end`.
bool getNumber(const QByteArray& in, int& at, int end, quint32* value) {
    if (end - at < 4)
        return false;
    *value = qFromBigEndian<quint32>(in.constData() + at);
    at += 4;
    return true;
}

} // namespace

// For example, a message with the one text "ab" gives a body of 4+4+4+4+2 = 18 bytes and a frame
// of 22.
QByteArray InstanceMessage::toFrame() const {
    QByteArray body;
    putNumber(body, message);
    putNumber(body, dataKind);
    putNumber(body, quint32(data.size()));
    for (const QString& text : data) {
        const QByteArray bytes = QFile::encodeName(text); // a path keeps its bytes
        putNumber(body, quint32(bytes.size()));
        body.append(bytes);
    }
    QByteArray frame;
    putNumber(frame, quint32(body.size()));
    return frame + body;
}

InstanceMessage::Read InstanceMessage::takeFrame(QByteArray& buffer, InstanceMessage* out) {
    if (buffer.size() < 4)
        return Read::Incomplete;
    const quint32 bodySize = qFromBigEndian<quint32>(buffer.constData());
    // 12 is the three fixed numbers, the smallest body there can be; the upper bound keeps `4 +
    // bodySize` within int.
    if (bodySize > quint32(kMaxFrameBytes) || bodySize < 12)
        return Read::Bad;
    const int end = 4 + int(bodySize);
    if (buffer.size() < end)
        return Read::Incomplete;
    int at = 4;
    quint32 count = 0;
    InstanceMessage message;
    // Each text needs at least its four-byte length, so a count above the remaining bytes divided
    // by four cannot fit and is refused before the loop runs.
    if (!getNumber(buffer, at, end, &message.message) || !getNumber(buffer, at, end, &message.dataKind) ||
        !getNumber(buffer, at, end, &count) || count > quint32(end - at) / 4)
        return Read::Bad;
    for (quint32 i = 0; i < count; ++i) {
        quint32 length = 0;
        if (!getNumber(buffer, at, end, &length) || length > quint32(end - at))
            return Read::Bad;
        message.data << QFile::decodeName(QByteArray::fromRawData(buffer.constData() + at, int(length)));
        at += int(length);
    }
    // Bytes left over inside the declared body also make the frame bad.
    if (at != end)
        return Read::Bad;
    // Incomplete and Bad leave the buffer as it was; only a whole, valid frame is consumed.
    buffer.remove(0, end);
    *out = message;
    return Read::Complete;
}
