#pragma once

#include "app/instances/InstanceMessage.h"

#include <QLocalServer>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <map>

class QLocalSocket;
class QTimer;

// The hidden listener of an instance: a window that is never shown, owning the local socket named
// by the instance's title (see InstanceProtocol) through which the other instances reach it. It
// accepts a peer only when the kernel says it runs as this process's user, as root, or as the
// user this process is elevated for; anything else is dropped unread and logged.
//
// Dispatch: show the main window; open a new search page on a folder (`newSearchRequested`); the
// companion's argument list (`argumentsReceived`); the elevated instance's process id, taken from
// the socket, never from the message (`pidReceived`); the requests for this process's arguments
// and, in the companion, for its session environment; and opening a file in the user's context,
// which only a process that is not elevated does.
//
// What connections may hold is bounded, so that no peer, trusted or not, can make the process keep
// memory or keep others out: the time a connection may take to send a whole message, from its
// start or from its last whole message (a connection that stays silent or leaves a frame
// incomplete for longer is dropped); a number of connections at once (one more takes the place of
// the connection that has waited longest for its message, so that a later start gets through
// however many silent connections are held); and the bytes held in all of them while frames are
// incomplete (the connection that goes past it is dropped). Each drop is logged.
//
// Construction makes the socket: the caller holds the instance lock (InstanceGate) so that the
// check for a running listener and the listening are one step. A socket left by an instance that
// died is replaced; a live one never is (`isListening` is false then). GUI thread only.
class MessageListenWidget : public QWidget {
    Q_OBJECT
public:
    struct Limits {
        int connections = 32;
        qint64 heldBytes = 4 << 20;
        int messageWaitMs = 10000;
    };

    // Listens as `title` in `folder`; the user's runtime folder when `folder` is empty.
    explicit MessageListenWidget(const QString& title, const QString& folder = QString());
    ~MessageListenWidget() override;

    bool isListening() const { return m_server.isListening(); }
    QString errorString() const { return m_error; }
    QString title() const { return m_title; }
    QString folder() const { return m_folder; }

    // Listens in `folder` too, under the same title (the companion: the elevated instance finds it
    // in the user's meeting folder, see UserFolders). False when that socket cannot be made.
    bool listenAlsoIn(const QString& folder);

    // The window that `kShowWindowMessage` and a search folder bring to the front.
    void setMainWindow(QWidget* window);

    // Tests make the limits small; they apply to connections made afterwards.
    void setLimits(const Limits& limits) { m_limits = limits; }
    int connectionCount() const { return int(m_connections.size()); }
    qint64 heldBytes() const { return m_heldBytes; }

signals:
    void argumentsReceived(const QStringList& arguments);
    void pidReceived(qint64 pid);
    void newSearchRequested(const QString& path);

private:
    struct Connection {
        qint64 pid = 0;
        QByteArray received;         // bytes of frames not yet whole
        QTimer* waitTimer = nullptr; // runs while the connection owes a whole message
        quint64 waitingSince = 0;    // when it began to, in the order of m_waits
        bool dispatching = false;    // a message of it is being handled
    };

    void onNewConnection(QLocalServer* server);
    void onReadyRead(QLocalSocket* socket);
    // Forgets a connection and closes it; `reason` is logged when not empty.
    void drop(QLocalSocket* socket, const QString& reason);
    // True when the message was handled; `answer` receives the data the answer carries.
    bool dispatch(const InstanceMessage& message, qint64 senderPid, QStringList* answer);
    void showMainWindow();
    void sendArguments();

    QString m_title;
    QString m_folder;
    QString m_error;
    QLocalServer m_server;
    QLocalServer m_alsoServer;
    QPointer<QWidget> m_mainWindow;
    Limits m_limits;
    std::map<QLocalSocket*, Connection> m_connections;
    qint64 m_heldBytes = 0; // the sum of the connections' `received`
    bool m_fullLogged = false;
    quint64 m_waits = 0; // counts the starts of waits for a message
    // Starts (again) the wait of `connection` for its next whole message.
    void startWait(Connection& connection);
    // Drops the connection that has waited longest for its message and is not being handled;
    // false when every connection is being handled.
    bool dropLongestWaiting();
};
