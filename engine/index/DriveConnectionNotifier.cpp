/*
 * Turns the mount watcher's change reports into one signal per mount point that went or came. The
 * watcher is made and connected on the first start() alone, so receivers connected afterwards miss
 * what it reported before.
 */
#include "engine/index/DriveConnectionNotifier.h"

#include "engine/common/Logger.h"
#include "platform/MountWatcher.h"

DriveConnectionNotifier::DriveConnectionNotifier(QObject* parent) : QObject(parent) {}

DriveConnectionNotifier::~DriveConnectionNotifier() = default;

void DriveConnectionNotifier::start() {
    // Later calls return here, even after a failed start, because the watcher stays set.
    if (m_watcher)
        return;
    m_watcher = std::make_unique<platform::MountWatcher>();
    connect(m_watcher.get(), &platform::MountWatcher::mountsChanged, this,
            &DriveConnectionNotifier::onMountsChanged);
    if (!m_watcher->start())
        Logger::instance()->log(LOG_WARNING, "DriveConnectionNotifier", "Failed to watch the mount table");
}

void DriveConnectionNotifier::onMountsChanged(const QStringList& added, const QStringList& removed) {
    // Removals go out before arrivals, each in the order the watcher listed them.
    if (!removed.isEmpty()) {
        Logger::instance()->log(LOG_DEBUG, "DriveConnectionNotifier",
                                QStringLiteral("Drive disconnected: ") + removed.join(QLatin1Char(' ')));
        for (const QString& mountPoint : removed)
            emit driveDisconnected(mountPoint);
    }
    if (!added.isEmpty()) {
        Logger::instance()->log(LOG_DEBUG, "DriveConnectionNotifier",
                                QStringLiteral("Drive connected: ") + added.join(QLatin1Char(' ')));
        for (const QString& mountPoint : added)
            emit driveConnected(mountPoint);
    }
}
