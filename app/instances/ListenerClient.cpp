/*
 * Opens a fresh local socket for each call. exists only tests whether a connection succeeds, post
 * writes one frame and leaves, and send writes one frame and then runs a local event loop until an
 * answer frame, a disconnect or the timeout. Both sides build and parse frames through
 * InstanceMessage, so send reads its answer with the same takeFrame the listener uses.
 */
#include "app/instances/ListenerClient.h"

#include "app/instances/InstanceProtocol.h"
#include "platform/UserFolders.h"

#include <QEventLoop>
#include <QLocalSocket>
#include <QTimer>

namespace ListenerClient {

namespace {

constexpr int kConnectTimeoutMs = 2000;

// Connecting needs no event loop on the other side: the kernel accepts into the listener's
// backlog, so a listener of this same process can be reached from a blocking connect.
bool connectTo(QLocalSocket& socket, const QString& path) {
    if (path.isEmpty())
        return false;
    socket.connectToServer(path);
    return socket.waitForConnected(kConnectTimeoutMs);
}

bool writeFrame(QLocalSocket& socket, const InstanceMessage& message) {
    const QByteArray frame = message.toFrame();
    // write only queues the frame; the loop waits until nothing is left to write, and each wait is
    // limited to kConnectTimeoutMs.
    if (socket.write(frame) != frame.size())
        return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kConnectTimeoutMs))
            return false;
    }
    return true;
}

} // namespace

QString listenerPath(const QString& title, const QString& folder) {
    const QString base = folder.isEmpty() ? platform::UserFolders::runtimeFolder() : folder;
    // An empty base folder gives an empty path, which connectTo refuses.
    return base.isEmpty() ? QString() : base + QLatin1Char('/') + title;
}

bool exists(const QString& path) {
    QLocalSocket socket;
    if (!connectTo(socket, path))
        return false;
    // Aborted at once: the connection only had to prove that a listener accepts.
    socket.abort();
    return true;
}

bool send(const QString& path, const InstanceMessage& message, int timeoutMs) {
    QLocalSocket socket;
    if (!connectTo(socket, path) || !writeFrame(socket, message))
        return false;

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QByteArray received;
    bool handled = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    // An answer may arrive in pieces; bytes gather in `received` until a whole frame or a bad
    // stream ends the wait.
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        received += socket.readAll();
        InstanceMessage answer;
        const InstanceMessage::Read read = InstanceMessage::takeFrame(received, &answer);
        if (read == InstanceMessage::Read::Incomplete)
            return;
        // A bad frame, any other message or data kind 0 all count as not handled.
        handled = read == InstanceMessage::Read::Complete &&
                  answer.message == InstanceProtocol::kAnswerMessage && answer.dataKind == 1;
        loop.quit();
    });
    timer.start(timeoutMs);
    // The listener may have closed the connection already, as it does with a refused peer; then no
    // loop runs and the result is false.
    if (socket.state() == QLocalSocket::ConnectedState)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    socket.abort();
    return handled;
}

bool post(const QString& path, const InstanceMessage& message) {
    QLocalSocket socket;
    if (!connectTo(socket, path) || !writeFrame(socket, message))
        return false;
    socket.disconnectFromServer();
    return true;
}

} // namespace ListenerClient
