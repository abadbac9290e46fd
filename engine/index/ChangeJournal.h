#pragma once

#include "engine/index/IChangeJournalReader.h"

#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>

// Monitors one drive: runs its reader's read loop on a thread named "MONITOR_" plus the mount
// point, re-emits the records without their USN (on that thread, to directly connected
// receivers), marks the end of each batch with `batchEnded`, and remembers the USN up to which
// batches were delivered whole. When the read loop ends without a `stop` (the journal lost
// records, was deleted, or the volume went away), it says so with `failed`, logged at WARNING:
// the receivers are then no longer current.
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
    // One name of a file gone while it keeps others (a link removed); one name of a file changed.
    void nameRemoved(FRN frn, FRN parentFRN, const QString& fileName, bool isFolder);
    void fileMoved(FRN frn, FRN oldParentFRN, const QString& oldName, FRN parentFRN, const QString& fileName,
                   bool isFolder);
    // The records delivered since the last one make a whole batch, after which reading goes on
    // from `nextUsn`; apply them.
    void batchEnded(USN nextUsn);
    void failed(const QString& reason);

private slots:
    void onFileAdded(FRN frn, FRN parentFRN, const QString& fileName, bool isFolder, USN nextUsn);
    void onFileRenamed(FRN frn, FRN frnParent, const QString& fileName, bool isFolder, USN nextUsn);
    void onFileDeleted(FRN frn, bool isFolder, USN nextUsn);
    void onNameRemoved(FRN frn, FRN parentFRN, const QString& fileName, bool isFolder, USN nextUsn);
    void onFileMoved(FRN frn, FRN oldParentFRN, const QString& oldName, FRN parentFRN,
                     const QString& fileName, bool isFolder, USN nextUsn);
    void onBatchEnded(USN nextUsn);

private:
    // Takes over the monitor thread's writes once it has ended (its `wait` returned or it no
    // longer runs), through a standard lock the thread sanitizer sees; Qt's own it cannot see.
    void takeOverFromMonitor();

    QString m_drive;
    std::unique_ptr<IChangeJournalReader> m_reader;
    std::atomic<USN> m_lastUsn{0};
    // Runs `monitor` and ends. The job lives in this object rather than in a slot connected to
    // `started`, whose storage Qt frees at moments the thread sanitizer cannot order.
    class MonitorThread : public QThread {
    public:
        explicit MonitorThread(ChangeJournal& journal) : m_journal(journal) {}

    protected:
        void run() override { m_journal.monitor(); }

    private:
        ChangeJournal& m_journal;
    };

    // The monitor thread's job: the reader's read loop until it is cancelled or fails.
    void monitor();

    MonitorThread m_thread{*this};
    // Emits one record unless stopped, under the delivery lock.
    template <typename Emit>
    void deliver(USN nextUsn, Emit emitRecord);
    // A record was delivered; without batches from the reader it ends its own batch.
    void recordDelivered(USN nextUsn);

    // Held while a record is delivered, so that `stop` can wait for an emission in progress.
    std::mutex m_deliveryMutex;
    bool m_stopped = false; // guarded by m_deliveryMutex
    bool m_batched = false; // the reader marks its batches; set before the thread starts
    // Released by the monitor thread as the last thing its job does, taken after it ended.
    std::mutex m_endMutex;
};
