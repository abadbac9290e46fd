#include "app/instances/InstanceMessage.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray number(quint32 value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 4);
}

QByteArray frameOf(const QByteArray& body) {
    return number(quint32(body.size())) + body;
}

} // namespace

// Argument lists travel as lists: a "|" inside an argument, an empty argument, text outside
// Latin-1 and a path that is no UTF-8 come back exactly, several frames in one buffer are taken
// one at a time, and a frame cut short waits for the rest.
TEST(InstanceMessageTest, ListsRoundTripFrameByFrame) {
    InstanceMessage sent;
    sent.message = 0x4A;
    sent.dataKind = 1;
    sent.data = QStringList{QStringLiteral("/usr/bin/quillonbeck"),
                            QStringLiteral("-path"),
                            QStringLiteral("/srv/a|b"),
                            QString(),
                            QStringLiteral("Übersicht ✓"),
                            QFile::decodeName("/srv/bad\xFFname")};
    InstanceMessage second;
    second.message = 0x401;

    QByteArray buffer = sent.toFrame() + second.toFrame();
    QByteArray partial = buffer.left(buffer.size() - 1);
    InstanceMessage received;
    ASSERT_EQ(InstanceMessage::takeFrame(partial, &received), InstanceMessage::Read::Complete);
    EXPECT_EQ(InstanceMessage::takeFrame(partial, &received), InstanceMessage::Read::Incomplete);

    ASSERT_EQ(InstanceMessage::takeFrame(buffer, &received), InstanceMessage::Read::Complete);
    EXPECT_EQ(received.message, sent.message);
    EXPECT_EQ(received.dataKind, sent.dataKind);
    EXPECT_EQ(received.data, sent.data);
    ASSERT_EQ(InstanceMessage::takeFrame(buffer, &received), InstanceMessage::Read::Complete);
    EXPECT_EQ(received.message, 0x401u);
    EXPECT_TRUE(received.data.isEmpty());
    EXPECT_TRUE(buffer.isEmpty());
}

// Counts in a frame come from the peer: none of them may make the reader allocate or read
// beyond what arrived.
TEST(InstanceMessageTest, BadFramesAreRefused) {
    const QByteArray header = number(0x4A) + number(0);
    const struct {
        const char* name;
        QByteArray frame;
    } rows[] = {
        {"frame larger than the limit", number(InstanceMessage::kMaxFrameBytes + 1)},
        {"body too short for its header", frameOf(number(1))},
        {"text count beyond the body", frameOf(header + number(0x40000000))},
        {"text running past the body", frameOf(header + number(1) + number(100) + "abc")},
        {"bytes after the last text", frameOf(header + number(1) + number(3) + "abcXYZ")},
    };
    for (const auto& row : rows) {
        QByteArray buffer = row.frame;
        InstanceMessage message;
        EXPECT_EQ(InstanceMessage::takeFrame(buffer, &message), InstanceMessage::Read::Bad) << row.name;
    }
}
