#pragma once

#include "platform/shell/DesktopShell.h"

#include <QDBusConnection>

namespace platform {

// The desktop of a Linux session: the Qt clipboard, the freedesktop trash (`moveToTrash` of
// Trash.h), QDesktopServices (xdg-open), QProcess::startDetached, the file manager over D-Bus
// (org.freedesktop.FileManager1), QMessageBox and QMenu::exec.
//
// The file manager is asked only when its name is owned on the bus or can be activated; the
// call itself is asynchronous, so a slow or hung file manager never blocks the GUI thread.
class LinuxDesktopShell : public DesktopShell {
public:
    // `bus` is the session bus unless a test brings a bus of its own.
    explicit LinuxDesktopShell(const QDBusConnection& bus = QDBusConnection::sessionBus());
    ~LinuxDesktopShell() override;

    bool setClipboardData(QMimeData* data) override;
    bool moveToTrash(const QString& path, QString* error) override;
    bool openUrl(const QUrl& url) override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
    void showItems(const QStringList& paths, std::function<void()> fallback) override;
    void showItemProperties(const QStringList& paths, std::function<void()> fallback) override;
    bool confirm(QWidget* owner, const QString& title, const QString& question) override;
    void warn(QWidget* owner, const QString& title, const QString& text) override;
    QAction* execMenu(QMenu* menu, const QPoint& globalPosition) override;

    // The D-Bus name, object path and interface of the file manager.
    static const char* const fileManagerService;
    static const char* const fileManagerPath;
    static const char* const fileManagerInterface;

private:
    bool fileManagerAvailable();
    void callFileManager(const char* method, const QStringList& paths, std::function<void()> fallback);

    QDBusConnection m_bus;
};

} // namespace platform
