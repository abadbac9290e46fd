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
//   XDG_SESSION_TYPE   (a name)
//   LANG, LANGUAGE, LC_*   only locale names (no "/": a path would make it load locale files)
// Nothing that names code to load (library or plug-in paths), no search path for data or
// configuration (XDG_DATA_DIRS, XDG_CONFIG_DIRS, XDG_DATA_HOME, ...), no font, theme or icon
// path, not the desktop's name (XDG_CURRENT_DESKTOP, XDG_SESSION_DESKTOP, DESKTOP_SESSION: they
// choose a platform theme, and GTK's loads modules; the elevated instance's look is fixed, see
// FixedLook), and not HOME: start-up takes the user's home from the user database. A companion
// whose session names no X authority file hands over the user's default one when it exists, so
// that the elevated instance never looks for it in the home folder itself.
namespace SessionEnvironment {

// `name` with `value` may be handed over (XAUTHORITY is checked further when it is applied).
bool takes(const QString& name, const QString& value);

// This process's session variables as "NAME=VALUE" texts.
QStringList toHandOver();

// Sets the variables among `entries` ("NAME=VALUE") that `takes` accepts; anything else is
// skipped. XAUTHORITY is set to this process's own descriptor of the file, and skipped when the
// file is not the user's. Returns the number set.
int apply(const QStringList& entries);

// Clears the environment that pkexec or sudo left (sudo keeps some of the user's variables, the
// desktop's name among them) but for what the launcher itself decides (PATH, the invoking user's
// ids, TMPDIR, a time zone that names no file) and the sanitizers' options; of the user's session
// it keeps what `takes` accepts, as `apply` sets it. For the elevated instance, once it is its
// user, before it takes the companion's session.
void keepOnlySession();

// Asks the companion, in the user's meeting folder (UserFolders::meetingFolder), for its session
// environment and applies it; the listener must run as this process's user. Blocking, without an
// event loop: for start-up, before the application object exists. False, with the reason, when no
// companion answers within `timeoutMs`.
bool takeFromCompanion(int timeoutMs, QString* error);

} // namespace SessionEnvironment
