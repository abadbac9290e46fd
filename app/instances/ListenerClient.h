#pragma once

#include "app/instances/InstanceMessage.h"

#include <QString>

// The sending side of the messages between instances: finding another instance's listener by its
// title and sending it a message, either waiting until it has been handled or not. GUI thread.
namespace ListenerClient {

constexpr int kSendTimeoutMs = 10000;

// The socket of the listener `title` in `folder`; the user's runtime folder when `folder` is
// empty (an empty result when there is none).
QString listenerPath(const QString& title, const QString& folder = QString());

// A listener answers at `path`. A socket left behind by an instance that died does not answer.
bool exists(const QString& path);

// Sends `message` and waits until the listener has handled it, for at most `timeoutMs`. True
// when it was handled; false when nothing listens, the listener refused this process, did not
// handle the message or did not answer in time. While waiting, events other than user input are
// processed, so that a listener of this same process (or one that sends back) can answer.
bool send(const QString& path, const InstanceMessage& message, int timeoutMs = kSendTimeoutMs);

// Delivers `message` without waiting for it to be handled. True when it was handed over.
bool post(const QString& path, const InstanceMessage& message);

} // namespace ListenerClient
