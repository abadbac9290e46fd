// A request and its answer over a local socket, before any event loop: the listener is checked
// (SO_PEERCRED) before anything is sent, and an answer is read as one whole frame.

#include "platform/LocalRequest.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// A listener at `path` that reads whatever comes and answers with `answer`, written in pieces.
class Listener {
public:
    // Binds a stream Unix socket at `path` and listens with a backlog of 1. The thread serves
    // exactly one client. Failed bind or listen is reported through EXPECT but the object is still
    // built.
    Listener(const QString& path, const QByteArray& answer) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(::listen(fd, 1), 0);
        server = std::thread([this, answer] {
            // A negative result is how the thread ends when no client came; the destructor's
            // shutdown wakes this accept.
            const int client = ::accept(fd, nullptr, nullptr);
            if (client < 0)
                return;
            char request[64];
            // A single read of at most 64 bytes; a read error counts as nothing received.
            // frame("ask") is 7 bytes, so it fits.
            received =
                QByteArray(request, int(std::max<ssize_t>(::read(client, request, sizeof(request)), 0)));
            // The answer goes out in 3-byte sends, so the client has to put one frame together
            // over several reads. MSG_NOSIGNAL keeps a client that already hung up from raising
            // SIGPIPE here.
            for (int at = 0; at < answer.size(); at += 3)
                (void)::send(client, answer.constData() + at, size_t(std::min(3, int(answer.size()) - at)),
                             MSG_NOSIGNAL);
            ::close(client);
        });
    }
    ~Listener() {
        ::shutdown(fd, SHUT_RDWR);
        if (server.joinable())
            server.join();
        ::close(fd);
    }
    // What the one client sent, once it has gone (the listener is done with it then).
    QByteArray takeReceived() {
        // The join is what makes reading `received` safe, since the server thread writes it.
        server.join();
        return received;
    }

private:
    QByteArray received;
    int fd = -1;
    std::thread server;
};

// A 4-byte big-endian length, then the body: "ask" becomes 00 00 00 03 followed by the three
// letters, 7 bytes in all.
QByteArray frame(const QByteArray& body) {
    const quint32 size = quint32(body.size());
    const char head[4] = {char(size >> 24), char(size >> 16), char(size >> 8), char(size)};
    return QByteArray(head, 4) + body;
}

} // namespace

TEST(LocalRequestTest, AnswersOneWholeFrameFromTheExpectedUserOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("listener"));
    const QByteArray answer = frame("HOME=/home/alice");
    QByteArray got;
    QString error;
    {
        // The bytes after the frame must not reach `got`: exactly one frame is taken.
        Listener listener(path, answer + "trailing bytes of nothing");
        ASSERT_TRUE(platform::localRequest(path, uint(::geteuid()), frame("ask"), &got, 5000, 1024, &error))
            << qPrintable(error);
        EXPECT_EQ(got, answer);
        EXPECT_EQ(listener.takeReceived(), frame("ask"));
    }
    // The socket file stays after close, and a new bind at the same path would fail while it
    // exists.
    QFile::remove(path);

    struct Row {
        const char* name;
        uint listenerUid;
        QByteArray answer;
        int maxAnswerBytes;
        const char* reason;
    } rows[] = {
        {"another user listens", uint(::geteuid()) + 1, answer, 1024, "runs as user"},
        {"the answer is larger than allowed", uint(::geteuid()), answer, 8, "too large"},
        {"the listener ends without a whole answer", uint(::geteuid()), answer.left(6), 1024,
         "without an answer"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Listener listener(path, row.answer);
        error.clear();
        EXPECT_FALSE(platform::localRequest(path, row.listenerUid, frame("ask"), &got, 5000,
                                            row.maxAnswerBytes, &error));
        EXPECT_TRUE(error.contains(QLatin1String(row.reason))) << qPrintable(error);
        if (row.listenerUid != uint(::geteuid())) {
            EXPECT_TRUE(listener.takeReceived().isEmpty()) << "nothing is sent to a listener of another user";
        }
        QFile::remove(path);
    }
    // The last row removed the socket file, so nothing listens at `path`.
    EXPECT_FALSE(platform::localRequest(path, uint(::geteuid()), frame("ask"), &got, 5000, 1024, &error));
    EXPECT_TRUE(error.contains(QLatin1String("cannot connect"))) << qPrintable(error);
}
