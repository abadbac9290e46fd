#include "InstanceFixture.h"

#include "app/instances/InstanceGate.h"
#include "app/instances/InstanceProtocol.h"
#include "app/instances/InstanceRoles.h"
#include "app/instances/ListenerClient.h"
#include "app/instances/MessageListenWidget.h"
#include "platform/shell/RecordingDesktopShell.h"
#include "tests/helpers/WaitUntil.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace InstanceProtocol;

namespace {

QString mainTitle() {
    return QString::fromLatin1(kMainListenerTitle);
}

QString userTitle() {
    return QString::fromLatin1(kUserListenerTitle);
}

// The next "RESULT=" line of a running child; empty when it ends without one.
QString nextResult(QProcess* child) {
    for (;;) {
        while (child->canReadLine()) {
            const QString line = QString::fromUtf8(child->readLine()).trimmed();
            if (line.startsWith(QLatin1String("RESULT=")))
                return line.mid(7);
        }
        if (!child->waitForReadyRead(60000))
            return QString();
    }
}

// Waits for a child and returns its "RESULT=" lines.
QStringList results(QProcess* child) {
    EXPECT_TRUE(finished(child));
    QStringList lines;
    for (const QString& line : QString::fromUtf8(child->readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("RESULT=")))
            lines << line.mid(7);
    }
    return lines;
}

class MessageListenWidgetTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
};

} // namespace

// A later start hands "-path" and its folder over only when "-path" is the second argument and a
// folder follows; otherwise it only shows the window. Either way the main window comes up.
TEST_F(MessageListenWidgetTest, LaterStartHandsOverPathOrShowsWindow) {
    MessageListenWidget listener(mainTitle(), folder.path());
    ASSERT_TRUE(listener.isListening()) << qPrintable(listener.errorString());
    QWidget window;
    listener.setMainWindow(&window);
    QSignalSpy requested(&listener, &MessageListenWidget::newSearchRequested);
    const QString path = ListenerClient::listenerPath(mainTitle(), folder.path());

    const struct {
        QStringList arguments;
        QString expectedFolder; // empty: only shown
    } rows[] = {
        {{"quillonbeck", "-path", "/srv/share a|b"}, "/srv/share a|b"},
        {{"quillonbeck", "-path", ""}, ""},
        {{"quillonbeck", "-path", "reports/../logs"}, QDir::current().absoluteFilePath("logs")},
        {{"quillonbeck", "/srv", "-path"}, QString()},
        {{"quillonbeck", "-path"}, QString()},
        {{"quillonbeck", "-minimize", "-path", "/srv"}, QString()},
    };
    for (const auto& row : rows) {
        const QString name = row.arguments.join(QLatin1Char(' '));
        window.hide();
        requested.clear();
        EXPECT_TRUE(notifyAnotherInstance(path, row.arguments)) << qPrintable(name);
        EXPECT_TRUE(window.isVisible()) << qPrintable(name);
        const bool sendsFolder = row.arguments.size() >= 3 && row.arguments.at(1) == QLatin1String("-path");
        ASSERT_EQ(requested.size(), sendsFolder ? 1 : 0) << qPrintable(name);
        if (sendsFolder) {
            EXPECT_EQ(requested.first().first().toString(), row.expectedFolder) << qPrintable(name);
        }
    }
}

// The elevated instance hands files to its companion, and only a companion opens them, in the
// user's context: an elevated instance never starts the user's programs as root, whoever asks.
TEST_F(MessageListenWidgetTest, OpensFilesOnlyWhenNotElevated) {
    platform::RecordingDesktopShell shell;
    FakeStartupEnvironment machine;
    QFile file(folder.filePath(QStringLiteral("report 1.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(openInCompanion(file.fileName())) << "no companion";

    MessageListenWidget companion(userTitle());
    ASSERT_TRUE(companion.isListening());
    machine.elevated = true;
    EXPECT_FALSE(openInCompanion(file.fileName()));
    EXPECT_TRUE(shell.calls.isEmpty());

    machine.elevated = false;
    EXPECT_TRUE(openInCompanion(file.fileName()));
    ASSERT_EQ(shell.callsOf(QStringLiteral("openUrl")).size(), 1);
    EXPECT_EQ(shell.callsOf(QStringLiteral("openUrl")).first().arguments.value(0),
              QUrl::fromLocalFile(file.fileName()).toString());
}

// A peer that sends garbage is dropped without taking the listener down; a listener that lives
// is never replaced by a second one of the same title.
TEST_F(MessageListenWidgetTest, BadPeerDroppedLiveListenerKept) {
    MessageListenWidget listener(mainTitle(), folder.path());
    ASSERT_TRUE(listener.isListening());
    const QString path = ListenerClient::listenerPath(mainTitle(), folder.path());

    QLocalSocket garbage;
    garbage.connectToServer(path);
    ASSERT_TRUE(garbage.waitForConnected(kPatienceMs));
    garbage.write(QByteArray("\x7f\xff\xff\xff", 4) + QByteArray(64, 'x'));
    garbage.flush();
    QSignalSpy dropped(&garbage, &QLocalSocket::disconnected);
    EXPECT_TRUE(dropped.wait(kPatienceMs));

    MessageListenWidget second(mainTitle(), folder.path());
    EXPECT_FALSE(second.isListening());
    QSignalSpy requested(&listener, &MessageListenWidget::newSearchRequested);
    EXPECT_TRUE(notifyAnotherInstance(path, {"quillonbeck", "-path", "/data"}));
    EXPECT_EQ(requested.size(), 1);
}

// What connections hold is bounded: a connection that would take the bytes held in all past the
// limit is dropped; one more than the number allowed takes the place of the connection that has
// waited longest for its message; and a connection that sends no whole message in time, silent
// or with a frame left incomplete, is dropped; the memory is given back and the listener serves
// again once the others are gone.
TEST_F(MessageListenWidgetTest, ConnectionsBytesAndWaitAreBounded) {
    MessageListenWidget listener(mainTitle(), folder.path());
    ASSERT_TRUE(listener.isListening());
    QWidget window;
    listener.setMainWindow(&window);
    listener.setLimits({/*connections=*/3, /*heldBytes=*/1000, /*messageWaitMs=*/600000});
    const QString path = ListenerClient::listenerPath(mainTitle(), folder.path());

    std::vector<std::unique_ptr<QLocalSocket>> peers;
    // A peer that sends the start of a frame of 600 bytes: its size field and `bytes` of its body.
    const auto partial = [&](int bytes) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(path);
        EXPECT_TRUE(socket->waitForConnected(kPatienceMs));
        if (bytes >= 0) {
            socket->write(QByteArray("\0\0\x02\x58", 4) + QByteArray(bytes, '\0'));
            EXPECT_TRUE(socket->waitForBytesWritten(kPatienceMs));
        }
        peers.push_back(std::move(socket));
        return peers.back().get();
    };
    const auto isDropped = [](QLocalSocket* socket) {
        return waitUntil([socket] { return socket->state() == QLocalSocket::UnconnectedState; });
    };

    partial(300);
    partial(300);
    ASSERT_TRUE(waitUntil([&] { return listener.heldBytes() == 608; })) << listener.heldBytes();
    EXPECT_TRUE(isDropped(partial(500))) << "1112 bytes would be held";
    EXPECT_TRUE(waitUntil([&] { return listener.connectionCount() == 2; }));
    EXPECT_EQ(listener.heldBytes(), 608);

    QLocalSocket* silent = partial(-1);
    ASSERT_TRUE(waitUntil([&] { return listener.connectionCount() == 3; }));
    QLocalSocket* fourth = partial(-1);
    EXPECT_TRUE(isDropped(peers[0].get())) << "the longest waiting makes room for a fourth connection";
    EXPECT_TRUE(notifyAnotherInstance(path, {"quillonbeck"})) << "and for a start";
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(isDropped(peers[1].get()));
    EXPECT_EQ(listener.heldBytes(), 0);
    EXPECT_EQ(silent->state(), QLocalSocket::ConnectedState);
    silent->abort();
    fourth->abort();
    ASSERT_TRUE(waitUntil([&] { return listener.connectionCount() == 0; }));

    listener.setLimits({3, 1000, /*messageWaitMs=*/100});
    QLocalSocket* late = partial(10);
    EXPECT_TRUE(isDropped(late)) << "its frame stayed incomplete";
    EXPECT_TRUE(isDropped(partial(-1))) << "it sent nothing";
    EXPECT_TRUE(waitUntil([&] { return listener.connectionCount() == 0 && listener.heldBytes() == 0; }));
    window.hide();
    EXPECT_TRUE(notifyAnotherInstance(path, {"quillonbeck"}));
    EXPECT_TRUE(window.isVisible());
}

// Held silent connections keep no start out: with as many open as the listener allows, a later
// start still hands over its folder; and each of them ends when its time for a message is up.
TEST_F(MessageListenWidgetTest, SilentConnectionsKeepNoStartOut) {
    MessageListenWidget listener(mainTitle(), folder.path());
    ASSERT_TRUE(listener.isListening());
    QWidget window;
    listener.setMainWindow(&window);
    const MessageListenWidget::Limits limits;
    EXPECT_EQ(limits.messageWaitMs, 10000);
    const QString path = ListenerClient::listenerPath(mainTitle(), folder.path());
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int i = 0; i < limits.connections; ++i) {
        silent.push_back(std::make_unique<QLocalSocket>());
        silent.back()->connectToServer(path);
        ASSERT_TRUE(silent.back()->waitForConnected(kPatienceMs));
    }
    ASSERT_TRUE(waitUntil([&] { return listener.connectionCount() == limits.connections; }));

    QSignalSpy requested(&listener, &MessageListenWidget::newSearchRequested);
    EXPECT_TRUE(notifyAnotherInstance(path, {"quillonbeck", "-path", "/srv/reports"}));
    ASSERT_EQ(requested.size(), 1);
    EXPECT_EQ(requested.first().first().toString(), QStringLiteral("/srv/reports"));
    EXPECT_TRUE(window.isVisible());

    MessageListenWidget::Limits quick = limits;
    quick.messageWaitMs = 200;
    listener.setLimits(quick);
    QLocalSocket held;
    held.connectToServer(path);
    ASSERT_TRUE(held.waitForConnected(kPatienceMs));
    EXPECT_TRUE(waitUntil([&] { return held.state() == QLocalSocket::UnconnectedState; }))
        << "a silent connection is dropped when its time is up";
}

// The sender check with a real second user: a start run as "nobody" reaches the socket (the
// folder lets it) but is refused and nothing reaches the instance; the same start as root (this
// process's user) is served.
TEST_F(MessageListenWidgetTest, PeerOfAnotherUserIsRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a child as another user";
    SharedFolder shared;
    MessageListenWidget listener(mainTitle(), shared.path());
    ASSERT_TRUE(listener.isListening());
    QSignalSpy requested(&listener, &MessageListenWidget::newSearchRequested);
    const QMap<QString, QString> variables{{"QB_CHILD_FOLDER", shared.path()}, {"QB_CHILD_PATH", "/etc"}};

    std::unique_ptr<QProcess> stranger(
        startChild(QStringLiteral("Notify"), variables, QStringLiteral("nobody")));
    EXPECT_TRUE(serveUntilFinished(stranger.get()));
    EXPECT_EQ(results(stranger.get()), QStringList{"refused"});
    EXPECT_EQ(requested.size(), 0);

    std::unique_ptr<QProcess> own(startChild(QStringLiteral("Notify"), variables));
    EXPECT_TRUE(serveUntilFinished(own.get()));
    EXPECT_EQ(results(own.get()), QStringList{"handled"});
    ASSERT_EQ(requested.size(), 1);
    EXPECT_EQ(requested.first().first().toString(), QStringLiteral("/etc"));
}

// Starts at the same moment: exactly one becomes the main instance, every other one hands its
// request to it. Then the main instance dies without cleaning up: its socket is left behind, and
// the next start replaces it rather than handing over to nobody.
TEST_F(MessageListenWidgetTest, SimultaneousStartsMakeOneMainInstance) {
    constexpr int kStarts = 6;
    const QString go = folder.filePath(QStringLiteral("go"));
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < kStarts; ++i)
        starts.emplace_back(
            startChild(QStringLiteral("Start"), {{"QB_CHILD_FOLDER", folder.path()},
                                                 {"QB_CHILD_PATH", QStringLiteral("/srv/%1").arg(i)},
                                                 {"QB_CHILD_GO", go}}));
    for (auto& start : starts) {
        ASSERT_TRUE(start->waitForStarted(kPatienceMs));
        ASSERT_EQ(nextResult(start.get()), QStringLiteral("waiting")); // past its set-up
    }
    QFile(go).open(QIODevice::WriteOnly);
    QProcess* main = nullptr;
    int handedOver = 0;
    for (auto& start : starts) {
        const QString result = nextResult(start.get());
        if (result == QLatin1String("main")) {
            EXPECT_EQ(main, nullptr) << "a second main instance";
            main = start.get();
        } else {
            EXPECT_EQ(result, QStringLiteral("handed"));
            ++handedOver;
        }
    }
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(handedOver, kStarts - 1);
    QString received;
    for (int i = 0; i < kStarts - 1; ++i)
        received = nextResult(main);
    EXPECT_EQ(received, QStringLiteral("received %1").arg(kStarts - 1));

    main->kill();
    ASSERT_TRUE(finished(main));
    const QString path = ListenerClient::listenerPath(mainTitle(), folder.path());
    ASSERT_TRUE(QFileInfo::exists(path)) << "the dead instance left its socket";
    InstanceSettlement next = settleInstance({"quillonbeck", "-no-elevation"}, false, folder.path());
    EXPECT_FALSE(next.handedOver);
    ASSERT_TRUE(next.listener);
    EXPECT_TRUE(next.listener->isListening());
    for (auto& start : starts)
        EXPECT_TRUE(finished(start.get()));
}
