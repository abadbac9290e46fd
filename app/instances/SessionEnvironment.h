#pragma once

#include <QString>
#include <QStringList>

// The user's session environment, which an elevated instance takes from its companion: pkexec and
// sudo start the elevated instance with a cleared environment, and without the user's display,
// session bus and language it could not show a window, open a file in the user's programs or put
// a file into the user's trash. The companion answers the request for it on its listener
// (InstanceProtocol::kSendEnvironmentMessage); the elevated instance asks once it has become its
// user, so nothing in these values is ever used with root's rights.
//
// The elevated instance still holds a capability that reads every file, and whatever the user's
// session holds is the user's to choose. So only what the display and the session need travels,
// each value checked:
//   DISPLAY, WAYLAND_DISPLAY   (sockets it connects to)
//   DBUS_SESSION_BUS_ADDRESS   only "unix:" addresses (others start programs or reach the network)
//   XAUTHORITY         only a file of the user's own; taken through a descriptor (PinnedFile)
//   QT_QPA_PLATFORM    only exactly "xcb" or "wayland": options could make it listen on the
//                      network or load files
//   XDG_RUNTIME_DIR    only a folder private to the user
//   XDG_SESSION_TYPE, XDG_CURRENT_DESKTOP, XDG_SESSION_DESKTOP   (names)
//   LANG, LANGUAGE, LC_*   only locale names (no "/": a path would make it load locale files)
// Nothing that names code to load (library or plug-in paths), no search path for data or
// configuration (XDG_DATA_DIRS, XDG_CONFIG_DIRS, XDG_DATA_HOME, ...), no font, theme or icon
// path, and not HOME: start-up takes the user's home from the user database.
namespace SessionEnvironment {

// `name` with `value` may be handed over (XAUTHORITY is checked further when it is applied).
bool takes(const QString& name, const QString& value);

// This process's session variables as "NAME=VALUE" texts.
QStringList toHandOver();

// Sets the variables among `entries` ("NAME=VALUE") that `takes` accepts; anything else is
// skipped. XAUTHORITY is set to this process's own descriptor of the file, and skipped when the
// file is not the user's. Returns the number set.
int apply(const QStringList& entries);

// Asks the companion, in the user's meeting folder (UserFolders::meetingFolder), for its session
// environment and applies it; the listener must run as this process's user. Blocking, without an
// event loop: for start-up, before the application object exists. False, with the reason, when no
// companion answers within `timeoutMs`.
bool takeFromCompanion(int timeoutMs, QString* error);

} // namespace SessionEnvironment
