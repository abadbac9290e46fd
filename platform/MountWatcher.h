#pragma once

#include <QObject>
#include <QStringList>

namespace platform {

// Watches the mount table and reports mount points that came and went. Delivered on the thread
// that owns the watcher, by its event loop.
class MountWatcher : public QObject {
    Q_OBJECT
public:
    explicit MountWatcher(QObject* parent = nullptr);
    ~MountWatcher() override;

    // Starts watching; the mount points present now are the baseline. False when the mount table
    // cannot be watched.
    bool start();

signals:
    // Both sorted ascending; one of the two may be empty.
    void mountsChanged(const QStringList& added, const QStringList& removed);

public slots:
    // Compares the mount table with the last one seen and reports the difference.
    void rescanNow();

private:
    int m_fd = -1;
    QStringList m_mounts;
};

} // namespace platform
