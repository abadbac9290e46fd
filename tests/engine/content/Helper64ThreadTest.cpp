/*
 * Exercises Helper64Thread through a client pipe end that the test holds and answers as the helper
 * would. Each fixture test starts the thread, emits doConnect with a fresh braced UUID as the pipe
 * name, opens the client and waits for completion count 1. Every later doRead or doWrite adds one
 * to that count, so the tests wait for 2, 3 and so on in order. Replies are collected through a
 * direct connection to readFinished. TearDown cancels IO before quitting, so a read still waiting
 * cannot keep the thread from stopping.
 */
#include "engine/content/Helper64Thread.h"

#include "platform/LocalPipe.h"
#include "tests/helpers/WaitUntil.h"

#include <QFileInfo>
#include <QUuid>

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace {

constexpr int waitMs = kPatienceMs;

// A pipe thread connected to a client end held by the test, which plays the helper.
class Helper64ThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs on the pipe thread as the read finishes, before a queued read can replace the data.
        QObject::connect(
            &thread, &Helper64Thread::readFinished, &thread,
            [this] {
                // The mutex is needed because this lambda runs on the pipe thread while the test
                // thread later reads replies.
                std::lock_guard<std::mutex> lock(repliesMutex);
                replies.push_back(thread.readData());
                ++readSignals;
            },
            Qt::DirectConnection);
        thread.start();
        const QString pipeId = QUuid::createUuid().toString(QUuid::WithBraces);
        emit thread.doConnect(pipeId);
        ASSERT_TRUE(client.open(pipeId, waitMs)) << client.lastError();
        // Completion 1 is the accepted connection, so a test's first read or write is completion
        // 2.
        ASSERT_TRUE(thread.waitForCompletion(1, waitMs));
        ASSERT_TRUE(thread.isConnected());
    }
    void TearDown() override {
        thread.cancelIo();
        thread.quit();
        ASSERT_TRUE(thread.wait(waitMs));
    }
    void send(const QString& text) {
        // size() counts UTF-16 units, so the byte count is twice it and no terminator is sent;
        // "first", for example, goes out as 10 bytes.
        ASSERT_TRUE(client.write(text.utf16(), static_cast<DWORD>(text.size()) * 2)) << client.lastError();
    }
    std::wstring readReply(quint64 count) {
        // EXPECT is used rather than ASSERT because gtest's ASSERT macros only work in functions
        // returning void.
        EXPECT_TRUE(thread.waitForCompletion(count, waitMs));
        return thread.readData();
    }

    Helper64Thread thread;
    platform::LocalPipe client;
    std::atomic<int> readSignals{0};
    std::mutex repliesMutex;
    std::vector<std::wstring> replies; // guarded by repliesMutex
};

TEST_F(Helper64ThreadTest, ReplyLongerThanOnePieceIsReturnedWholeWithOneSignal) {
    // 1000 units arrive as 520, 520, 520 and 440 bytes; a surrogate pair straddles the first
    // piece boundary (units 259 and 260) and must survive reassembly.
    QString reply;
    for (int i = 0; i < 1000; ++i)
        reply.append(QChar('a' + i % 26));
    reply[259] = QChar(0xD83D);
    reply[260] = QChar(0xDE00);
    send(reply);
    emit thread.doRead();
    EXPECT_EQ(readReply(2), reply.toStdWString());
    EXPECT_TRUE(thread.lastSucceeded());
    EXPECT_EQ(readSignals.load(), 1);
}

TEST_F(Helper64ThreadTest, EmptyReplyGivesEmptyBufferAndSignal) {
    send(QString());
    emit thread.doRead();
    EXPECT_EQ(readReply(2), std::wstring());
    EXPECT_TRUE(thread.lastSucceeded());
    EXPECT_EQ(readSignals.load(), 1);
}

TEST_F(Helper64ThreadTest, HelperEndingWhileReadWaitsFailsTheReadWithoutSignal) {
    emit thread.doRead();
    client.close();
    // Closing the client ends the waiting read as completion 2, yet lastSucceeded is false and
    // readFinished is never emitted.
    ASSERT_TRUE(thread.waitForCompletion(2, waitMs));
    EXPECT_FALSE(thread.lastSucceeded());
    EXPECT_EQ(readSignals.load(), 0);
}

TEST_F(Helper64ThreadTest, SecondReadQueuedBehindBlockedReadRunsAfterIt) {
    emit thread.doRead();
    emit thread.doRead();
    // The 50 ms wait must time out: with no data from the client, the first read is still waiting
    // and the second has not started.
    EXPECT_FALSE(thread.waitForCompletion(2, 50));
    send(QStringLiteral("first"));
    ASSERT_TRUE(thread.waitForCompletion(2, waitMs));
    // After "first" only the first read has finished, so count 3 stays out of reach until "second"
    // is sent.
    EXPECT_FALSE(thread.waitForCompletion(3, 50));
    send(QStringLiteral("second"));
    ASSERT_TRUE(thread.waitForCompletion(3, waitMs));
    std::lock_guard<std::mutex> lock(repliesMutex);
    EXPECT_EQ(replies, (std::vector<std::wstring>{L"first", L"second"}));
}

TEST_F(Helper64ThreadTest, BlockedReadEndsPromptlyWhenIoIsCancelled) {
    // There is no CancelIoEx: a read blocked on a silent helper must still end at shutdown.
    emit thread.doRead();
    EXPECT_FALSE(thread.waitForCompletion(2, 50));
    thread.cancelIo();
    ASSERT_TRUE(thread.waitForCompletion(2, waitMs));
    EXPECT_FALSE(thread.lastSucceeded());
    thread.quit();
    EXPECT_TRUE(thread.wait(waitMs));
}

TEST_F(Helper64ThreadTest, WriteSendsUtf16WithoutTerminatorAsOneMessage) {
    const QString request = QStringLiteral("CONVERT\n/tmp/\u00e9t\u00e9.docx");
    emit thread.doWrite(request);
    ASSERT_TRUE(thread.waitForCompletion(2, waitMs));
    EXPECT_TRUE(thread.writeSucceeded());
    char16_t buffer[64];
    DWORD n = 0;
    // The request is 21 UTF-16 units, or 42 bytes, which fits the 128-byte buffer in one read; n /
    // 2 turns the byte count back into units.
    ASSERT_TRUE(client.read(buffer, sizeof buffer, &n));
    EXPECT_EQ(n, static_cast<DWORD>(request.size() * 2));
    EXPECT_EQ(QString(reinterpret_cast<const QChar*>(buffer), static_cast<int>(n / 2)), request);
}

TEST(Helper64ThreadPipeTest, PipeIsPrivateToTheUserAndServesOneClient) {
    Helper64Thread thread;
    thread.start();
    const QString pipeId = QUuid::createUuid().toString(QUuid::WithBraces);
    emit thread.doConnect(pipeId);
    const QString path = platform::LocalPipe::socketPath(pipeId);
    // The socket file appears only after the pipe thread has handled doConnect asynchronously, so
    // the test polls for it.
    waitUntil([&] { return QFileInfo::exists(path); });
    const QFileInfo socket(path);
    ASSERT_TRUE(socket.exists());
    // Group and other read and write bits must all be clear on the socket, and the folder must
    // also lack the execute bits that would let others enter it.
    EXPECT_EQ(socket.permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    const QFileInfo folder(socket.absolutePath());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());

    platform::LocalPipe first;
    ASSERT_TRUE(first.open(pipeId, waitMs));
    ASSERT_TRUE(thread.waitForCompletion(1, waitMs));
    platform::LocalPipe second;
    // A zero timeout makes the second open fail at once while the first client holds the
    // connection.
    EXPECT_FALSE(second.open(pipeId, 0));
    thread.cancelIo();
    thread.quit();
    EXPECT_TRUE(thread.wait(waitMs));
}

} // namespace
