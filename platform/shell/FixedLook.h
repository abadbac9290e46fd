#pragma once

#include <QByteArray>
#include <QString>

// The look of a process that holds a capability (an elevated instance): fixed and built in, read
// from nothing that the user's session or home folder chooses. Toolkits load code and parse
// configuration by the session's say-so: a desktop platform theme (GTK, which loads any module its
// settings or an X client's XSETTINGS name), style plug-ins, the fonts and font caches a user's
// fontconfig file names (a cache is mapped, and one truncated under the process ends it), cursor
// themes and MIME data in the home folder, Qt's logging rules, X resources and the graphics
// driver's configuration. In their place:
//   - no platform theme or style plug-in: Qt's own theme and the Fusion style, whatever
//     XDG_CURRENT_DESKTOP, DESKTOP_SESSION, QT_QPA_PLATFORMTHEME or QT_STYLE_OVERRIDE say;
//   - fonts from the system's font configuration (/etc/fonts/conf.d without the files that read
//     the user's) and the system's font folders, with the system's cache only (root's to write);
//   - cursors, icons and MIME data from system folders; Qt's configuration (logging rules) from
//     the system's configuration folder;
//   - no OpenGL driver (nothing is drawn with it), so no driver configuration;
//   - X resources from the X server's resource database only, never ~/.Xdefaults or XENVIRONMENT,
//     and of those no cursor theme whose name holds a "/" (the cursor library follows "../" in it
//     out of the system's folders): the default theme in its place;
//   - the session's XSETTINGS as they were at the start: changes, which any X client may make,
//     are not heard (Qt would take a new cursor theme from them);
//   - compose sequences from the system's table for the language, never ~/.XCompose.
// A process without capabilities keeps the desktop's look: it calls none of this.
//
// `prepare` runs before the application object exists and changes the process environment, so
// it runs before the process starts threads of its own; `apply` runs right after the application
// object is made, before any window is shown. GUI thread.
namespace platform {
namespace FixedLook {

// The environment and the font configuration. False, with the reason, when the font configuration
// could not be made (the process then shows no text it could trust; start-up ends).
bool prepare(QString* error);

// The X resources, the watch on the XSETTINGS, the icon theme's folders and the style, for the
// application object just made.
void apply();

// The system's compose table for `locale` ("de_DE.UTF-8"), through the X locale alias and compose
// tables, for XCOMPOSEFILE (without it, the compose input method reads ~/.XCompose); /dev/null when
// the system has none for it.
QString composeFile(const QString& locale);

// The font configuration `prepare` sets: the system's files and folders, without those that read a
// user's configuration or fonts. For the tests.
QByteArray fontConfiguration();

} // namespace FixedLook
} // namespace platform
