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

using namespace InstanceProtocol;

namespace {

const char* const kModule = "main";
// The received bytes of a connection wait here until a whole frame has come.
const char* const kBufferProperty = "qbReceived";
const char* const kPidProperty = "qbPeerPid";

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
    if (path.isEmpty()) {
        m_error = QStringLiteral("no private runtime folder for the listener");
    } else if (ListenerClient::exists(path)) {
        m_error = QStringLiteral("another instance listens at %1").arg(path);
    } else {
        QLocalServer::removeServer(path);
        if (!m_server.listen(path))
            m_error = QStringLiteral("cannot listen at %1: %2").arg(path, m_server.errorString());
    }
    if (!m_error.isEmpty())
        Logger::instance()->log(LOG_WARNING, kModule, QStringLiteral("Listener %1: %2").arg(title, m_error));
}

MessageListenWidget::~MessageListenWidget() {
    m_alsoServer.close();
    m_server.close();
}

bool MessageListenWidget::listenAlsoIn(const QString& folder) {
    const QString path = ListenerClient::listenerPath(m_title, folder);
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
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const platform::PeerCredentials peer = platform::PeerCredentials::of(socket->socketDescriptor());
        if (!peer.valid || !platform::isTrustedPeer(peer.uid)) {
            Logger::instance()->log(LOG_WARNING, kModule,
                                    QStringLiteral("Refused a message from process %1 of user %2")
                                        .arg(peer.pid)
                                        .arg(peer.valid ? QString::number(peer.uid) : QStringLiteral("?")));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setProperty(kPidProperty, peer.pid);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void MessageListenWidget::onReadyRead(QLocalSocket* socket) {
    QByteArray buffer = socket->property(kBufferProperty).toByteArray() + socket->readAll();
    for (;;) {
        InstanceMessage message;
        const InstanceMessage::Read read = InstanceMessage::takeFrame(buffer, &message);
        if (read == InstanceMessage::Read::Incomplete)
            break;
        if (read == InstanceMessage::Read::Bad) {
            Logger::instance()->log(LOG_WARNING, kModule, "Dropped a malformed message");
            socket->abort();
            return;
        }
        InstanceMessage answer;
        const bool handled = dispatch(message, socket->property(kPidProperty).toLongLong(), &answer.data);
        answer.message = kAnswerMessage;
        answer.dataKind = handled ? 1 : 0;
        if (socket->state() == QLocalSocket::ConnectedState)
            socket->write(answer.toFrame());
    }
    socket->setProperty(kBufferProperty, buffer);
}

bool MessageListenWidget::dispatch(const InstanceMessage& message, qint64 senderPid, QStringList* answer) {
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
        return shellOpen(this, message.data.first());
    default:
        return false;
    }
}

void MessageListenWidget::showMainWindow() {
    if (!m_mainWindow)
        return;
    m_mainWindow->showNormal();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

void MessageListenWidget::sendArguments() {
    const QString mainListener =
        ListenerClient::listenerPath(QString::fromLatin1(kMainListenerTitle), m_folder);
    if (!ListenerClient::exists(mainListener))
        return;
    InstanceMessage message;
    message.message = WM_COPYDATA;
    message.dataKind = kArgumentsData;
    message.data = withAbsoluteSearchPath(QCoreApplication::arguments());
    ListenerClient::send(mainListener, message);
}
