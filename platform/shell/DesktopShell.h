#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;
class QMimeData;
class QPoint;
class QUrl;
class QWidget;

namespace platform {

// The desktop operations that stand in for the Windows shell and clipboard calls of the search
// workspace: the clipboard, the trash, opening files and starting programs, the file manager's
// "show items" and "properties", and the modal questions and menus the shell would show itself.
//
// One backend is current for the process: `LinuxDesktopShell` unless a test has installed
// another (`RecordingDesktopShell`). The workspace reaches the desktop only through `instance()`.
// Every call runs on the GUI thread; none throws.
class DesktopShell {
public:
    virtual ~DesktopShell();

    // The current backend: the one a test installed, else the process's Linux backend.
    static DesktopShell* instance();
    // Makes `shell` current (not owned; null brings back the Linux backend) and returns the one
    // it replaces, so that a test can put it back.
    static DesktopShell* setInstance(DesktopShell* shell);

    // Hands `data` (owned from now on) to the clipboard; the selection clipboard is left alone.
    // False when there is no clipboard (no GUI application); `data` is then deleted.
    virtual bool setClipboardData(QMimeData* data) = 0;

    // Moves one file, folder or symbolic link (not its target) to the freedesktop trash. False
    // with the reason in `error` when it stays where it was.
    virtual bool moveToTrash(const QString& path, QString* error) = 0;

    // Opens a local file or folder with the user's preferred program; false when no program
    // could be started for it.
    virtual bool openUrl(const QUrl& url) = 0;
    // Starts `program` with `arguments`, each one argument as it stands (no shell reads them),
    // detached from this process; false when it could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;

    // Asks the file manager to show the items selected in their folders, or their properties.
    // When no file manager takes the request, `fallback` runs: at once, or later on the GUI
    // thread when the file manager answers with an error.
    virtual void showItems(const QStringList& paths, std::function<void()> fallback) = 0;
    virtual void showItemProperties(const QStringList& paths, std::function<void()> fallback) = 0;

    // A modal yes/no question on `owner`; true for yes. An empty title gives the product's name.
    virtual bool confirm(QWidget* owner, const QString& title, const QString& question) = 0;
    // A modal warning on `owner`; an empty title as for `confirm`.
    virtual void warn(QWidget* owner, const QString& title, const QString& text) = 0;
    // Shows `menu` at a global position and waits for the choice; null when it was closed
    // without one.
    virtual QAction* execMenu(QMenu* menu, const QPoint& globalPosition) = 0;
};

} // namespace platform
