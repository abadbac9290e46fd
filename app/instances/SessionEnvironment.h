#pragma once

#include <QString>
#include <QStringList>

// The user's session environment, which an elevated instance takes from its companion: pkexec and
// sudo start the elevated instance with a cleared environment, and without the user's display,
// session bus, folders and language it could not show a window, open a file in the user's
// programs or put a file into the user's trash. The companion answers the request for it on its
// listener (InstanceProtocol::kSendEnvironmentMessage); the elevated instance asks once it has become
// its user, so nothing in these values is ever used with root's rights.
//
// Only these variables travel: HOME, DISPLAY, WAYLAND_DISPLAY, XAUTHORITY, DBUS_SESSION_BUS_ADDRESS,
// QT_QPA_PLATFORM (the session's kind of display, as WAYLAND_DISPLAY), LANG, LANGUAGE, and every
// XDG_* and LC_* variable. Nothing that names code to load (library or plug-in paths) is taken: the
// elevated instance keeps two capabilities.
namespace SessionEnvironment {

bool isSessionVariable(const QString& name);

// This process's session variables as "NAME=VALUE" texts.
QStringList toHandOver();

// Sets the session variables among `entries` ("NAME=VALUE"); anything else is skipped. Returns the
// number set.
int apply(const QStringList& entries);

// Asks the companion, in the user's meeting folder (UserFolders::meetingFolder), for its session
// environment and applies it; the listener must run as this process's user. Blocking, without an
// event loop: for start-up, before the application object exists. False, with the reason, when no
// companion answers within `timeoutMs`.
bool takeFromCompanion(int timeoutMs, QString* error);

} // namespace SessionEnvironment
