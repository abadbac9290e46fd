/*
 * Carries out the desktop operations through Qt and the session bus. Clipboard, trash, opening
 * files, detached programs, dialogs and menus each map onto one Qt or library call. showItems and
 * showItemProperties go to the freedesktop FileManager1 service. Such a request first checks
 * synchronously that the service is registered or can be activated on the bus. It then sends the
 * method call itself asynchronously. The fallback runs only when no service is found or the call
 * ends in an error. Every request uses the bus connection given to the constructor.
 */
#include "platform/shell/LinuxDesktopShell.h"

#include "platform/ByteNameCodec.h"
#include "platform/shell/Trash.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QUrl>

namespace platform {

namespace {
// How long the file manager may take to answer before the fallback runs.
constexpr int fileManagerTimeoutMs = 10000;

// A question or warning without a title of its own carries the product's name, not the name of
// the executable that the window manager would show.
QString dialogTitle(const QString& title) {
    return title.isEmpty() ? QStringLiteral("Quillonbeck") : title;
}
} // namespace

const char* const LinuxDesktopShell::fileManagerService = "org.freedesktop.FileManager1";
const char* const LinuxDesktopShell::fileManagerPath = "/org/freedesktop/FileManager1";
const char* const LinuxDesktopShell::fileManagerInterface = "org.freedesktop.FileManager1";

LinuxDesktopShell::LinuxDesktopShell(const QDBusConnection& bus) : m_bus(bus) {}

LinuxDesktopShell::~LinuxDesktopShell() = default;

bool LinuxDesktopShell::setClipboardData(QMimeData* data) {
    // Only a QGuiApplication has a clipboard, so under a plain QCoreApplication, or with no
    // application object, the cast yields null and no clipboard is used.
    QClipboard* clipboard =
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard) {
        // Ownership of data passed to this call, so it is deleted here rather than leaked.
        delete data;
        return false;
    }
    // From here the clipboard owns data; the caller must not delete or reuse it.
    clipboard->setMimeData(data, QClipboard::Clipboard);
    return true;
}

bool LinuxDesktopShell::moveToTrash(const QString& path, QString* error) {
    return platform::moveToTrash(path, error);
}

bool LinuxDesktopShell::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

bool LinuxDesktopShell::startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

void LinuxDesktopShell::showItems(const QStringList& paths, std::function<void()> fallback) {
    callFileManager("ShowItems", paths, std::move(fallback));
}

void LinuxDesktopShell::showItemProperties(const QStringList& paths, std::function<void()> fallback) {
    callFileManager("ShowItemProperties", paths, std::move(fallback));
}

bool LinuxDesktopShell::fileManagerAvailable() {
    if (!m_bus.isConnected())
        return false;
    QDBusConnectionInterface* bus = m_bus.interface();
    if (!bus)
        return false;
    const QString service = QString::fromLatin1(fileManagerService);
    if (bus->isServiceRegistered(service))
        return true;
    // A file manager that the bus starts on demand.
    const QDBusReply<QStringList> activatable = bus->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(service);
}

void LinuxDesktopShell::callFileManager(const char* method, const QStringList& paths,
                                        std::function<void()> fallback) {
    // With no file manager reachable, the fallback runs synchronously, before this call returns.
    if (!fileManagerAvailable()) {
        fallback();
        return;
    }
    QStringList uris;
    uris.reserve(paths.size());
    // The file manager takes URIs rather than paths, so each path is turned into a file URL
    // through ByteNameCodec.
    for (const QString& path : paths)
        uris << QString::fromLatin1(ByteNameCodec::fileUrl(path));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(fileManagerService), QString::fromLatin1(fileManagerPath),
        QString::fromLatin1(fileManagerInterface), QString::fromLatin1(method));
    call << uris << QString(); // no start-up notification id
    // A call still unanswered after fileManagerTimeoutMs (ten seconds) finishes with an error,
    // which also triggers the fallback.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, fileManagerTimeoutMs));
    // The watcher is the connection's context and deletes itself once finished, so the fallback
    // moved into the lambda lives exactly as long as the pending call.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [fallback = std::move(fallback)](QDBusPendingCallWatcher* finished) {
                         if (finished->isError())
                             fallback();
                         finished->deleteLater();
                     });
}

bool LinuxDesktopShell::confirm(QWidget* owner, const QString& title, const QString& question) {
    // No is the default button, so pressing Enter alone answers no.
    return QMessageBox::question(owner, dialogTitle(title), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void LinuxDesktopShell::warn(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox::warning(owner, dialogTitle(title), text);
}

QAction* LinuxDesktopShell::execMenu(QMenu* menu, const QPoint& globalPosition) {
    return menu->exec(globalPosition);
}

} // namespace platform
