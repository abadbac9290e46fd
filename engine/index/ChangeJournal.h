#pragma once

#include "engine/index/IChangeJournalReader.h"

#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>

// Monitors one drive: runs its reader's read loop on a thread named "MONITOR_" plus the mount
// point, re-emits the records without their USN (on that thread, to directly connected
// receivers), and remembers the USN up to which records were delivered.
//
// After `stop` returns no record reaches a receiver, whether or not a read was pending; a record
// being delivered while `stop` is called is finished first. Receivers must therefore not wait
// for the thread that calls `stop`.
class ChangeJournal : public QObject {
    Q_OBJECT
public:
    ChangeJournal();
    // Waits until the monitor thread has ended, interrupting its read as often as needed.
    ~ChangeJournal() override;

    // Takes ownership of `reader` (a QObject too), destroying a different previous one.
    void setReader(const QString& drive, IChangeJournalReader* reader);
    void start(USN startUsn);
    // Returns the USN up to which records were delivered. May be called more than once.
    USN stop();

signals:
    void fileAdded(FRN frn, FRN parentFRN, const QString& fileName, bool isFolder);
    void fileRenamed(FRN frn, FRN frnParent, const QString& fileName, bool isFolder);
    void fileDeleted(FRN frn, bool isFolder);

private slots:
    void onFileAdded(FRN frn, FRN parentFRN, const QString& fileName, bool isFolder, USN nextUsn);
    void onFileRenamed(FRN frn, FRN frnParent, const QString& fileName, bool isFolder, USN nextUsn);
    void onFileDeleted(FRN frn, bool isFolder, USN nextUsn);

private:
    QString m_drive;
    std::unique_ptr<IChangeJournalReader> m_reader;
    std::atomic<USN> m_lastUsn{0};
    QThread m_thread;
    QMetaObject::Connection m_job;
    // Held while a record is delivered, so that `stop` can wait for an emission in progress.
    std::mutex m_deliveryMutex;
    bool m_stopped = false; // guarded by m_deliveryMutex
};
