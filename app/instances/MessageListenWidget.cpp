/*
 * Receives the messages of other instances on one local socket, and optionally on a second one in
 * another folder, and turns them into actions on the main window or into signals. Each accepted
 * peer has its credentials checked and gets an entry in m_connections with a receive buffer, a
 * timer for its next whole message and a waiting-since number; m_heldBytes is the sum of all
 * buffers. Bytes pass through takeFrame, each whole frame through dispatch, and an answer frame
 * goes back. Going past the limits on connections, held bytes or wait time drops a connection, and
 * drop is the one place an entry is removed.
 */
#include "app/instances/MessageListenWidget.h"

#include "app/StartupEnvironment.h"
#include "app/instances/InstanceProtocol.h"
#include "app/instances/InstanceRoles.h"
#include "app/instances/ListenerClient.h"
#include "app/instances/SessionEnvironment.h"
#include "engine/common/Logger.h"
#include "platform/PeerCredentials.h"
#include "platform/UserFolders.h"
#include "workspace/shell/ShellUtils.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QTimer>

using namespace InstanceProtocol;

namespace {

const char* const kModule = "main";
// What Qt reads ahead from the kernel for one connection, on top of what this listener holds.
constexpr qint64 kReadAheadBytes = 64 * 1024;

} // namespace

MessageListenWidget::MessageListenWidget(const QString& title, const QString& folder)
    : QWidget(nullptr), m_title(title),
      m_folder(folder.isEmpty() ? platform::UserFolders::runtimeFolder() : folder) {
    setWindowTitle(title);
    // The folder, private to the user, keeps others out, and every peer's credentials are checked.
    m_server.setSocketOptions(QLocalServer::WorldAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] { onNewConnection(&m_server); });
    connect(&m_alsoServer, &QLocalServer::newConnection, this, [this] { onNewConnection(&m_alsoServer); });
    const QString path = ListenerClient::listenerPath(title, m_folder);
    // With no path the widget still exists, with m_error set, but receives nothing.
    if (path.isEmpty()) {
        m_error = QStringLiteral("no private runtime folder for the listener: %1")
                      .arg(platform::UserFolders::whyNoMeetingFolder());
    } else if (ListenerClient::exists(path)) {
        m_error = QStringLiteral("another instance listens at %1").arg(path);
    } else {
        // Removes a socket file that no listener answers on, which would otherwise make listen
        // fail.
        QLocalServer::removeServer(path);
        if (!m_server.listen(path))
            m_error = QStringLiteral("cannot listen at %1: %2").arg(path, m_server.errorString());
    }
    if (!m_error.isEmpty())
        Logger::instance()->log(LOG_WARNING, kModule, QStringLiteral("Listener %1: %2").arg(title, m_error));
}

MessageListenWidget::~MessageListenWidget() {
    // drop erases each entry, so the loop ends once all connections are gone; the empty reason
    // logs nothing.
    while (!m_connections.empty())
        drop(m_connections.begin()->first, QString());
    m_alsoServer.close();
    m_server.close();
}

bool MessageListenWidget::listenAlsoIn(const QString& folder) {
    const QString path = ListenerClient::listenerPath(m_title, folder);
    // Also false when another listener already answers at that path, so its socket file is never
    // removed.
    if (path.isEmpty() || ListenerClient::exists(path))
        return false;
    QLocalServer::removeServer(path);
    if (m_alsoServer.listen(path))
        return true;
    Logger::instance()->log(LOG_WARNING, kModule,
                            QStringLiteral("Listener %1: cannot listen at %2: %3")
                                .arg(m_title, path, m_alsoServer.errorString()));
    return false;
}

void MessageListenWidget::setMainWindow(QWidget* window) {
    m_mainWindow = window;
}

void MessageListenWidget::onNewConnection(QLocalServer* server) {
    // Takes every pending connection, since one signal may stand for several.
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        const platform::PeerCredentials peer = platform::PeerCredentials::of(socket->socketDescriptor());
        const auto refuse = [socket] {
            socket->abort();
            socket->deleteLater();
        };
        // A peer whose credentials cannot be read is refused like a foreign one, gets no answer
        // frame, and no entry is kept.
        if (!peer.valid || !platform::isTrustedPeer(peer.uid)) {
            Logger::instance()->log(LOG_WARNING, kModule,
                                    QStringLiteral("Refused a message from process %1 of user %2")
                                        .arg(peer.pid)
                                        .arg(peer.valid ? QString::number(peer.uid) : QStringLiteral("?")));
            refuse();
            continue;
        }
        // When the limit is reached, the waiting connection with the oldest wait is dropped. When
        // every connection is in dispatch, the newcomer is refused instead.
        if (int(m_connections.size()) >= m_limits.connections) {
            // Once per run of them: a flood must not fill the log instead.
            if (!m_fullLogged)
                Logger::instance()->log(LOG_WARNING, kModule,
                                        QStringLiteral("%1 connections are open: the one that waited longest "
                                                       "for its message makes room for process %2")
                                            .arg(m_connections.size())
                                            .arg(peer.pid));
            m_fullLogged = true;
            if (!dropLongestWaiting()) {
                refuse();
                continue;
            }
        }
        // Caps what Qt buffers for this socket, so that beyond it unread bytes stay in the kernel.
        socket->setReadBufferSize(kReadAheadBytes);
        Connection& connection = m_connections[socket];
        connection.pid = peer.pid;
        // Parented to the socket, so the timer is deleted together with it.
        connection.waitTimer = new QTimer(socket);
        connection.waitTimer->setSingleShot(true);
        connection.waitTimer->setInterval(m_limits.messageWaitMs);
        connect(connection.waitTimer, &QTimer::timeout, this, [this, socket] {
            drop(socket, QStringLiteral("Dropped a connection that sent no whole message within %1 s")
                             .arg(m_limits.messageWaitMs / 1000.0));
        });
        startWait(connection);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket, QString()); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // Bytes that arrived before readyRead was connected raise no signal, so they are read now.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void MessageListenWidget::drop(QLocalSocket* socket, const QString& reason) {
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    if (!reason.isEmpty())
        Logger::instance()->log(LOG_WARNING, kModule, reason);
    // The buffered bytes leave the held total together with the entry.
    m_heldBytes -= found->second.received.size();
    found->second.waitTimer->stop();
    m_connections.erase(found);
    // Not on the drop that makes room, but once the room is no longer taken.
    if (int(m_connections.size()) < m_limits.connections - 1)
        m_fullLogged = false;
    // Cut from this object first, so the disconnected signal from abort does not call back here;
    // deleteLater because drop may run inside one of this socket's own signals.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void MessageListenWidget::startWait(Connection& connection) {
    // m_waits only grows, so a smaller waitingSince means an older wait, which dropLongestWaiting
    // relies on.
    connection.waitingSince = ++m_waits;
    connection.waitTimer->start();
}

bool MessageListenWidget::dropLongestWaiting() {
    QLocalSocket* longest = nullptr;
    quint64 since = 0;
    for (const auto& [socket, connection] : m_connections) {
        // A connection in dispatch is skipped, because onReadyRead still uses its entry after
        // dispatch returns.
        if (!connection.dispatching && (!longest || connection.waitingSince < since)) {
            longest = socket;
            since = connection.waitingSince;
        }
    }
    if (longest)
        drop(longest, QString());
    return longest != nullptr;
}

void MessageListenWidget::onReadyRead(QLocalSocket* socket) {
    auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    const QByteArray arrived = socket->readAll();
    // Checked before anything is appended: the whole read is refused when it would push the total
    // across all connections past the limit.
    if (m_heldBytes + arrived.size() > m_limits.heldBytes) {
        drop(socket,
             QStringLiteral("Dropped a connection: the listener holds %1 bytes of incomplete messages")
                 .arg(m_heldBytes));
        return;
    }
    found->second.received += arrived;
    m_heldBytes += arrived.size();
    bool whole = false;
    for (;;) {
        QByteArray& buffer = found->second.received;
        const int before = buffer.size();
        InstanceMessage message;
        const InstanceMessage::Read read = InstanceMessage::takeFrame(buffer, &message);
        // What takeFrame consumed leaves the held total; on Incomplete or Bad nothing is consumed.
        m_heldBytes -= before - buffer.size();
        if (read == InstanceMessage::Read::Incomplete)
            break;
        if (read == InstanceMessage::Read::Bad) {
            drop(socket, QStringLiteral("Dropped a malformed message"));
            return;
        }
        whole = true;
        InstanceMessage answer;
        // Marked so that making room for a new connection while dispatch runs does not drop this
        // one.
        found->second.dispatching = true;
        const bool handled = dispatch(message, found->second.pid, &answer.data);
        // Handling may have run the event loop, which may have seen the connection end.
        found = m_connections.find(socket);
        if (found == m_connections.end())
            return;
        found->second.dispatching = false;
        answer.message = kAnswerMessage;
        answer.dataKind = handled ? 1 : 0;
        // A peer that posts disconnects after writing, so it may be gone before the answer is
        // ready; then no answer is written.
        if (socket->state() == QLocalSocket::ConnectedState)
            socket->write(answer.toFrame());
    }
    Connection& connection = found->second;
    if (connection.received.isEmpty())
        connection.received = QByteArray(); // gives the memory back
    // The time for the next message runs from the last whole one; a part of one does not renew it.
    if (whole)
        startWait(connection);
}

bool MessageListenWidget::dispatch(const InstanceMessage& message, qint64 senderPid, QStringList* answer) {
    // The returned flag becomes the answer's data kind: 1 when true, 0 when false.
    switch (message.message) {
    case kShowWindowMessage:
        showMainWindow();
        return true;
    case kSendArgumentsMessage:
        // Sending waits for the main listener; do it from the event loop, not inside this read.
        QMetaObject::invokeMethod(this, &MessageListenWidget::sendArguments, Qt::QueuedConnection);
        return true;
    case kAdminProcessIdMessage:
        emit pidReceived(senderPid);
        return true;
    case kSendEnvironmentMessage:
        // Only the companion speaks for the user's session.
        if (m_title != QLatin1String(kUserListenerTitle))
            return false;
        *answer = SessionEnvironment::toHandOver();
        return true;
    case WM_COPYDATA:
        break;
    default:
        return false;
    }
    switch (message.dataKind) {
    case kSearchPathData:
        // Any count of texts other than one is refused, here and for kOpenFileData.
        if (message.data.size() != 1)
            return false;
        showMainWindow();
        emit newSearchRequested(message.data.first());
        return true;
    case kArgumentsData:
        emit argumentsReceived(message.data);
        return true;
    case kOpenFileData:
        // Opening starts the user's programs: never as root, whoever asks.
        if (message.data.size() != 1 || StartupEnvironment::current().isProcessElevated())
            return false;
        // The answer reports whether shellOpen succeeded.
        return shellOpen(this, message.data.first());
    default:
        return false;
    }
}

void MessageListenWidget::showMainWindow() {
    // Until setMainWindow has been called nothing is shown, yet dispatch still reports the message
    // as handled.
    if (!m_mainWindow)
        return;
    m_mainWindow->showNormal();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

void MessageListenWidget::sendArguments() {
    const QString mainListener =
        ListenerClient::listenerPath(QString::fromLatin1(kMainListenerTitle), m_folder);
    // Nothing is sent when no main listener answers in this listener's folder.
    if (!ListenerClient::exists(mainListener))
        return;
    InstanceMessage message;
    message.message = WM_COPYDATA;
    message.dataKind = kArgumentsData;
    // The whole list, program path first and with any "-path" folder made absolute; what send
    // returns is not checked.
    message.data = withAbsoluteSearchPath(QCoreApplication::arguments());
    ListenerClient::send(mainListener, message);
}
