#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace platform {
class MountWatcher;
}

// Tells the drive set when a volume is mounted or unmounted. Watches the mount table from the
// thread it lives on (the GUI thread) and emits one signal per mount point that came or went,
// removals before arrivals, each group in ascending order. Every mount counts; the receiver
// decides which volumes matter.
class DriveConnectionNotifier : public QObject {
    Q_OBJECT
public:
    explicit DriveConnectionNotifier(QObject* parent = nullptr);
    ~DriveConnectionNotifier() override;

    // Starts the watch; the mounts present now are not reported. Call once, after connecting.
    void start();

signals:
    void driveConnected(const QString& mountPoint);
    void driveDisconnected(const QString& mountPoint);

private:
    void onMountsChanged(const QStringList& added, const QStringList& removed);

    std::unique_ptr<platform::MountWatcher> m_watcher;
};
