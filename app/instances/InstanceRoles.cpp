/*
 * Carries out the three roles. It chooses a role from the arguments and elevation, lets a later
 * start hand its request to the running instance, and runs the exchange between an elevated
 * instance and its companion. Messages go out through ListenerClient, and replies come back as
 * MessageListenWidget signals, which waitFor awaits in a local event loop with a time limit. The
 * companion connects to pidReceived before it starts the elevated process. The elevated instance
 * posts its process id before it asks for the arguments.
 */
#include "app/instances/InstanceRoles.h"

#include "app/StartupEnvironment.h"
#include "app/instances/InstanceProtocol.h"
#include "app/instances/ListenerClient.h"
#include "app/instances/MessageListenWidget.h"
#include "app/instances/NoIndexReason.h"
#include "app/instances/WaitAdminProcessThread.h"
#include "engine/common/Logger.h"
#include "platform/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

using namespace InstanceProtocol;

namespace {

const char* const kModule = "main";

Logger* logger() {
    return Logger::instance();
}

// Runs a local event loop until `done()` holds (checked whenever `signal` fires) or `limitMs`
// pass. True when it holds.
template <class Signal>
bool waitFor(MessageListenWidget* listener, Signal signal, const std::function<bool()>& done, int limitMs) {
    // Checked before the loop starts, since a signal that already fired will not fire again.
    if (done())
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The lambda captures locals by reference; it is tied to `loop` as context, so the connection
    // ends when `loop` is destroyed at return.
    QObject::connect(listener, signal, &loop, [&] {
        if (done())
            loop.quit();
    });
    timer.start(limitMs);
    loop.exec();
    timer.stop();
    // Asked once more after the loop, so the result reflects the state itself rather than which of
    // timeout and signal came first.
    return done();
}

} // namespace

InstanceRole chooseRole(const QStringList& arguments, bool processElevated) {
    // "-no-elevation" wins over elevation: an elevated process given it is still plain.
    if (arguments.contains(QStringLiteral("-no-elevation")))
        return InstanceRole::Plain;
    return processElevated ? InstanceRole::Elevated : InstanceRole::Companion;
}

QStringList withAbsoluteSearchPath(QStringList arguments) {
    // For example, with the current folder /home/u, {prog, -path, docs/../x} becomes {prog, -path,
    // /home/u/x}. An empty folder, or "-path" in another place, leaves the list unchanged.
    if (arguments.size() >= 3 && arguments.at(1) == QLatin1String("-path") && !arguments.at(2).isEmpty())
        arguments[2] = QDir::cleanPath(QDir::current().absoluteFilePath(arguments.at(2)));
    return arguments;
}

bool notifyAnotherInstance(const QString& mainListener, const QStringList& givenArguments) {
    logger()->log(LOG_DEBUG, kModule, "notifyAnotherInstance");
    const QStringList arguments = withAbsoluteSearchPath(givenArguments);
    InstanceMessage message;
    // Tested on the absolutized list, so the running instance gets a full path whatever its own
    // current folder is.
    if (arguments.size() >= 3 && arguments.at(1) == QLatin1String("-path")) {
        message.message = WM_COPYDATA;
        message.dataKind = kSearchPathData;
        message.data = QStringList{arguments.at(2)};
    } else {
        message.message = kShowWindowMessage;
    }
    // Returns false when the running instance refused this process, did not handle the message or
    // did not answer within the default send timeout.
    return ListenerClient::send(mainListener, message);
}

void initAdminInstance(MessageListenWidget* listener, QStringList& forwarded) {
    logger()->log(LOG_DEBUG, kModule, "initAdminInstance");
    const QString companion =
        ListenerClient::listenerPath(QString::fromLatin1(kUserListenerTitle), listener->folder());
    // With no companion listening, `forwarded` is left as the caller passed it.
    if (!ListenerClient::exists(companion))
        return;

    bool received = false;
    QStringList arguments;
    // Keeps only the first list, so a second kArgumentsData arriving during the wait does not
    // replace it.
    const QMetaObject::Connection connection = QObject::connect(
        listener, &MessageListenWidget::argumentsReceived, listener, [&](const QStringList& list) {
            if (!received) {
                received = true;
                arguments = list;
            }
        });
    // The companion takes this process's id from the socket, not from the message.
    InstanceMessage pid;
    pid.message = kAdminProcessIdMessage;
    InstanceMessage sendArguments;
    sendArguments.message = kSendArgumentsMessage;
    // The id is posted before the request. The companion answers by sending kArgumentsData to the
    // main listener in its folder, which raises argumentsReceived here. When either post fails
    // nothing is awaited and `forwarded` ends up empty.
    if (ListenerClient::post(companion, pid) && ListenerClient::post(companion, sendArguments))
        waitFor(
            listener, &MessageListenWidget::argumentsReceived, [&] { return received; },
            StartupEnvironment::current().waitLimitMs());
    // Cut before returning, because the lambda refers to locals of this call.
    QObject::disconnect(connection);
    forwarded = arguments;
}

bool openInCompanion(const QString& file) {
    // Looks in the user's runtime folder, not in any listener's folder.
    const QString companion = ListenerClient::listenerPath(QString::fromLatin1(kUserListenerTitle));
    if (file.isEmpty() || !ListenerClient::exists(companion))
        return false;
    InstanceMessage message;
    message.message = WM_COPYDATA;
    message.dataKind = kOpenFileData;
    message.data = QStringList{file};
    return ListenerClient::send(companion, message);
}

int runUserInstance(MessageListenWidget* listener) {
    logger()->log(LOG_DEBUG, kModule, "runUserInstance");
    StartupEnvironment& environment = StartupEnvironment::current();
    // The elevated instance starts with a cleared environment and looks for this listener in the
    // user's meeting folder, which depends on the uid alone.
    const QString meeting = platform::UserFolders::meetingFolder();
    // Skipped when the meeting folder is the listener's own folder, where it already listens.
    if (!meeting.isEmpty() && QDir(meeting) != QDir(listener->folder()))
        listener->listenAlsoIn(meeting);

    // Connected first: the elevated instance may announce itself while this process is still
    // starting it, and the message then waits in the socket for the event loop.
    qint64 pid = 0;
    const QMetaObject::Connection connection =
        QObject::connect(listener, &MessageListenWidget::pidReceived, listener, [&pid](qint64 received) {
            if (pid == 0)
                pid = received;
        });

    // runTask is tried first; runElevated is tried only when runTask fails and the user is an
    // administrator.
    bool started = environment.runTask();
    if (started) {
        logger()->log(LOG_DEBUG, kModule, "Task lauched.");
    } else {
        logger()->log(LOG_DEBUG, kModule, "Running task failed.");
        const QString program = environment.programFile();
        // Stays NotAdministrator when the user is not an administrator and no prompt is tried.
        NoIndexReason::Reason reason = NoIndexReason::NotAdministrator;
        if (environment.isUserAdmin()) {
            switch (environment.runElevated(program)) {
            case platform::ElevationResult::Started:
                started = true;
                break;
            case platform::ElevationResult::Refused:
                reason = NoIndexReason::PromptRefused;
                break;
            case platform::ElevationResult::Missing:
                reason = NoIndexReason::PromptMissing;
                break;
            case platform::ElevationResult::NotAvailable:
                reason = NoIndexReason::PromptUnavailable;
                break;
            }
        }
        if (!started) {
            logger()->log(LOG_WARNING, kModule,
                          QStringLiteral("The index is disabled: %1").arg(NoIndexReason::logText(reason)));
            NoIndexReason::handOver(reason);
            // Every argument stays one argument, whatever blanks or quotes it holds.
            QStringList arguments = QCoreApplication::arguments().mid(1);
            arguments << QStringLiteral("-no-elevation");
            // This path returns without waiting for an id, so the handler is cut here.
            QObject::disconnect(connection);
            // Returns 0 when the plain instance started, 1 when it could not.
            if (!environment.startProgram(program, arguments)) {
                logger()->log(LOG_ERROR, kModule, "Failed to run with no elevation");
                return 1;
            }
            return 0;
        }
    }

    // An id that arrived while runTask was running is found at once, since waitFor checks `pid`
    // before it loops.
    const bool announced = waitFor(
        listener, &MessageListenWidget::pidReceived, [&pid] { return pid != 0; }, environment.waitLimitMs());
    QObject::disconnect(connection);
    if (!announced) {
        logger()->log(LOG_ERROR, kModule, "Admin process PID not received.");
        return 1;
    }

    // The thread follows the elevated process. After exec returns, the thread is asked to stop and
    // is joined before the exit code goes back.
    WaitAdminProcessThread thread(pid);
    thread.start();
    const int code = QCoreApplication::exec();
    thread.requestInterruption();
    thread.wait();
    return code;
}
