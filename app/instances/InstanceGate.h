#pragma once

#include "app/instances/InstanceRoles.h"

#include <QString>
#include <QStringList>
#include <memory>

class MessageListenWidget;

// How a start settled among the instances.
struct InstanceSettlement {
    // The request went to the running instance; this process ends with 0.
    bool handedOver = false;
    InstanceRole role = InstanceRole::Plain;
    // This process's listener (null after a hand-over). It may not be listening when the folder
    // or the socket could not be made; the instance then runs unreachable.
    std::unique_ptr<MessageListenWidget> listener;
};

// The check for a running instance and the start of listening, as one step: both happen under
// a lock in the runtime folder, so two starts at the same moment never both become the main
// instance; the second finds the first's listener and hands its request over.
//
// A companion that finds another companion starting an elevated instance waits, outside the
// lock, until the main listener appears (and hands over to it) or that companion has ended (and
// decides again). `folder` is the runtime folder; empty means the user's.
InstanceSettlement settleInstance(const QStringList& arguments, bool processElevated,
                                  const QString& folder = QString());
