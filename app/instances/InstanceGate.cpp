/*
 * Decides at startup whether this process hands its request to a running instance or becomes one
 * by making its own listener. Under a file lock in the runtime folder it looks for the main
 * listener. When one answers, the arguments go to it through notifyAnotherInstance and the
 * settlement reports a hand-over. Otherwise a MessageListenWidget is made under the title the role
 * calls for. The lock object lives for one pass of the loop, so every retry takes the lock anew.
 */
#include "app/instances/InstanceGate.h"

#include "app/instances/InstanceProtocol.h"
#include "app/instances/ListenerClient.h"
#include "app/instances/MessageListenWidget.h"
#include "engine/common/Logger.h"
#include "platform/FileLock.h"
#include "platform/UserFolders.h"

#include <QThread>

using namespace InstanceProtocol;

namespace {

constexpr unsigned long kPollMs = 200;

} // namespace

InstanceSettlement settleInstance(const QStringList& arguments, bool processElevated, const QString& folder) {
    const QString runtime = folder.isEmpty() ? platform::UserFolders::runtimeFolder() : folder;
    const QString mainListener =
        ListenerClient::listenerPath(QString::fromLatin1(kMainListenerTitle), runtime);
    const QString userListener =
        ListenerClient::listenerPath(QString::fromLatin1(kUserListenerTitle), runtime);
    const InstanceRole role = chooseRole(arguments, processElevated);
    const QString title =
        QString::fromLatin1(role == InstanceRole::Companion ? kUserListenerTitle : kMainListenerTitle);

    InstanceSettlement settlement;
    settlement.role = role;
    for (;;) {
        platform::FileLock lock(runtime + QStringLiteral("/Quillonbeck.lock"));
        // With an empty runtime folder no lock is attempted, and a lock that fails is only logged;
        // either way the start goes on without it.
        if (!runtime.isEmpty() && !lock.lock())
            Logger::instance()->log(LOG_WARNING, "main",
                                    QStringLiteral("Instance lock: %1").arg(lock.error()));
        if (ListenerClient::exists(mainListener)) {
            // Released before the request, so the lock is not held while send waits up to its
            // timeout for the running instance to answer.
            lock.unlock();
            if (notifyAnotherInstance(mainListener, arguments)) {
                settlement.handedOver = true;
                return settlement;
            }
            if (ListenerClient::exists(mainListener)) {
                // A running instance that did not take the request is still the instance: this
                // start does not become a second one.
                Logger::instance()->log(LOG_WARNING, "main", "The running instance did not take the request");
                settlement.handedOver = true;
                return settlement;
            }
            // The instance ended between the check and the request: decide anew.
            continue;
        }
        // Another companion holds the user listener. This start polls every kPollMs without the
        // lock, until the main listener appears or that companion's listener is gone, and then
        // decides again from the top.
        if (role == InstanceRole::Companion && ListenerClient::exists(userListener)) {
            lock.unlock();
            while (ListenerClient::exists(userListener) && !ListenerClient::exists(mainListener))
                QThread::msleep(kPollMs);
            continue;
        }
        // Made while the lock is still held in this pass, so a start that takes the lock next
        // finds this listener.
        settlement.listener = std::make_unique<MessageListenWidget>(title, runtime);
        return settlement;
    }
}
