#include "platform/MountWatcher.h"

#include "platform/ScriptableVolume.h"
#include "platform/Volume.h"

#include <QSocketNotifier>
#include <algorithm>
#include <iterator>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The live mount watchers, told when the registered scriptable volumes change.
std::mutex g_watchersMutex;
std::set<MountWatcher*> g_watchers; // guarded by g_watchersMutex

} // namespace

namespace detail {

void notifyMountTableChanged() {
    std::lock_guard<std::mutex> lock(g_watchersMutex);
    for (MountWatcher* watcher : g_watchers)
        QMetaObject::invokeMethod(watcher, "rescanNow", Qt::QueuedConnection);
}

} // namespace detail

MountWatcher::MountWatcher(QObject* parent) : QObject(parent) {}

MountWatcher::~MountWatcher() {
    {
        std::lock_guard<std::mutex> lock(g_watchersMutex);
        g_watchers.erase(this);
    }
    if (m_fd >= 0)
        ::close(m_fd);
}

bool MountWatcher::start() {
    if (m_fd >= 0)
        return true;
    // The kernel flags a change of the mount table as an exceptional condition (POLLPRI) on
    // an open mountinfo file.
    m_fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        return false;
    logicalDrives(m_mounts);
    m_mounts.sort();
    auto* notifier = new QSocketNotifier(m_fd, QSocketNotifier::Exception, this);
    connect(notifier, &QSocketNotifier::activated, this, &MountWatcher::rescanNow);
    std::lock_guard<std::mutex> lock(g_watchersMutex);
    g_watchers.insert(this);
    return true;
}

void MountWatcher::rescanNow() {
    if (m_fd >= 0) {
        // Reading the file to its end acknowledges the change, so the next one is signalled again.
        char buffer[4096];
        ::lseek(m_fd, 0, SEEK_SET);
        while (::read(m_fd, buffer, sizeof(buffer)) > 0) {
        }
    }
    QStringList mounts;
    if (!logicalDrives(mounts))
        return;
    mounts.sort();
    QStringList added, removed;
    std::set_difference(mounts.begin(), mounts.end(), m_mounts.begin(), m_mounts.end(),
                        std::back_inserter(added));
    std::set_difference(m_mounts.begin(), m_mounts.end(), mounts.begin(), mounts.end(),
                        std::back_inserter(removed));
    m_mounts = mounts;
    if (!added.isEmpty() || !removed.isEmpty())
        emit mountsChanged(added, removed);
}

} // namespace platform
