#include "engine/index/ChangeJournal.h"

#include "engine/index/ChangeJournalReader.h"
#include "platform/ScriptableVolume.h"
#include "platform/UsnJournal.h"

#include <QPointer>
#include <QThread>
#include <atomic>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

using platform::ScriptableVolume;

namespace {

const QString kDrive = QStringLiteral("/scripted/d");

// A reader whose read loop emits records back to back until cancelled, and whose cancel
// never finds a pending read: the monitor's stop can then only disconnect, while records keep
// coming from the monitor thread.
class BusyReader : public QObject, public IChangeJournalReader {
    Q_OBJECT
public:
    USN read(USN startUsn, bool) override {
        USN usn = startUsn;
        while (!cancelled) {
            usn += 64;
            emit fileAdded(FRN(usn), 5, QStringLiteral("busy"), false, usn);
        }
        return usn;
    }
    bool cancel() override {
        cancelled = true;
        return false;
    }
    std::atomic<bool> cancelled{false};

signals:
    void fileAdded(FRN frn, FRN parentFRN, const QString& fileName, bool isFolder, USN nextUsn) override;
    void fileRenamed(FRN frn, FRN frnParent, const QString& fileName, bool isFolder, USN nextUsn) override;
    void fileDeleted(FRN frn, bool isFolder, USN nextUsn) override;
};

struct Received {
    // Time a receiver spends on each added record before it has taken it in.
    int handlingMs = 0;
    std::mutex mutex;
    QStringList events; // guarded by mutex
    QString threadName; // guarded by mutex

    void connect(ChangeJournal& journal) {
        QObject::connect(
            &journal, &ChangeJournal::fileAdded, &journal,
            [this](FRN frn, FRN parent, const QString& name, bool) {
                if (handlingMs > 0)
                    QThread::msleep(handlingMs);
                std::lock_guard<std::mutex> lock(mutex);
                events << QStringLiteral("added %1 %2 %3").arg(frn).arg(parent).arg(name);
                threadName = QThread::currentThread()->objectName();
            },
            Qt::DirectConnection);
        QObject::connect(
            &journal, &ChangeJournal::fileRenamed, &journal,
            [this](FRN frn, FRN parent, const QString& name, bool) {
                std::lock_guard<std::mutex> lock(mutex);
                events << QStringLiteral("renamed %1 %2 %3").arg(frn).arg(parent).arg(name);
            },
            Qt::DirectConnection);
        QObject::connect(
            &journal, &ChangeJournal::fileDeleted, &journal,
            [this](FRN frn, bool) {
                std::lock_guard<std::mutex> lock(mutex);
                events << QStringLiteral("deleted %1").arg(frn);
            },
            Qt::DirectConnection);
    }
    int count() {
        std::lock_guard<std::mutex> lock(mutex);
        return events.size();
    }
};

class ChangeJournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_volume = ScriptableVolume::mount(kDrive);
        m_volume->createJournal(0xD, 1024);
    }
    void TearDown() override { ScriptableVolume::unmount(kDrive); }

    void waitForPendingRead() {
        while (!m_volume->hasPendingRead())
            std::this_thread::yield();
    }

    std::shared_ptr<ScriptableVolume> m_volume;
};

} // namespace

TEST_F(ChangeJournalTest, MonitorThreadDeliversRecordsAndStopWithPendingReadEndsIt) {
    m_volume->appendRecord(10, 5, QStringLiteral("early"), USN_REASON_FILE_CREATE | USN_REASON_CLOSE);
    ChangeJournal journal;
    journal.setReader(kDrive, new ChangeJournalReader(kDrive));
    Received received;
    received.connect(journal);
    journal.start(1024);
    waitForPendingRead();
    m_volume->appendRecord(11, 10, QStringLiteral("late"), USN_REASON_RENAME_NEW_NAME | USN_REASON_CLOSE);
    m_volume->appendRecord(11, 10, QStringLiteral("late"), USN_REASON_FILE_DELETE | USN_REASON_CLOSE);
    const USN next = m_volume->journal()->data().NextUsn;
    while (received.count() < 3)
        QThread::msleep(1);
    waitForPendingRead();

    EXPECT_EQ(journal.stop(), next);
    EXPECT_EQ(received.events,
              QStringList({QStringLiteral("added 10 5 early"), QStringLiteral("renamed 11 10 late"),
                           QStringLiteral("deleted 11")}));
    EXPECT_EQ(received.threadName, QStringLiteral("MONITOR_") + kDrive);

    // The read was interrupted and the thread has ended: later changes reach no one.
    m_volume->appendRecord(12, 5, QStringLiteral("after"), USN_REASON_FILE_CREATE | USN_REASON_CLOSE);
    EXPECT_FALSE(m_volume->hasPendingRead());
    EXPECT_EQ(received.count(), 3);
    EXPECT_EQ(journal.stop(), next); // stop again: same USN, no harm
}

TEST_F(ChangeJournalTest, NoRecordReachesAReceiverAfterStopWithoutPendingRead) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        ChangeJournal journal;
        auto* reader = new BusyReader;
        journal.setReader(kDrive, reader);
        Received received;
        received.handlingMs = 2; // so that stop nearly always finds a record being handed over
        received.connect(journal);
        journal.start(0);
        while (received.count() < 3)
            QThread::msleep(1);
        const USN last = journal.stop();
        const int atStop = received.count();
        QThread::msleep(5); // the reader goes on emitting until its loop sees the flag
        EXPECT_EQ(received.count(), atStop);
        EXPECT_EQ(last, USN(64) * atStop); // the USN of the last record delivered
    }
}

TEST_F(ChangeJournalTest, DestructionEndsAMonitorThatEntersItsWaitAfterStop) {
    // stop() may find no pending read and the thread may enter a waiting read afterwards; the
    // destructor still ends it.
    for (int round = 0; round < 20; ++round) {
        ChangeJournal journal;
        journal.setReader(kDrive, new ChangeJournalReader(kDrive));
        journal.start(1024);
        journal.stop();
    }
    SUCCEED();
}

// The records of one read are one batch, applied together by a drive (its lock is taken once per
// batch); a read that fails without a stop says so.
TEST_F(ChangeJournalTest, RecordsOfOneReadMakeOneBatchAndAFailedReadIsReported) {
    for (int i = 0; i < 3; ++i)
        m_volume->appendRecord(10 + std::uint64_t(i), 5, QStringLiteral("f%1").arg(i),
                               USN_REASON_FILE_CREATE | USN_REASON_CLOSE);
    ChangeJournal journal;
    journal.setReader(kDrive, new ChangeJournalReader(kDrive));
    Received received;
    received.connect(journal);
    std::atomic<int> failures{0};
    QObject::connect(
        &journal, &ChangeJournal::batchEnded, &journal,
        [&] {
            std::lock_guard<std::mutex> lock(received.mutex);
            received.events << QStringLiteral("batch");
        },
        Qt::DirectConnection);
    QObject::connect(
        &journal, &ChangeJournal::failed, &journal, [&](const QString&) { ++failures; },
        Qt::DirectConnection);
    journal.start(1024);
    while (received.count() < 4)
        QThread::msleep(1);
    waitForPendingRead();
    EXPECT_EQ(received.events, QStringList({QStringLiteral("added 10 5 f0"), QStringLiteral("added 11 5 f1"),
                                            QStringLiteral("added 12 5 f2"), QStringLiteral("batch")}));

    m_volume->setJournalRange(1 << 20, 1 << 20); // the ring moved past the reader
    while (failures == 0)
        QThread::msleep(1);
    journal.stop();
    EXPECT_EQ(failures.load(), 1);
}

TEST_F(ChangeJournalTest, ReplacingTheReaderDestroysTheOldOne) {
    ChangeJournal journal;
    QPointer<QObject> first = new BusyReader;
    journal.setReader(kDrive, dynamic_cast<IChangeJournalReader*>(first.data()));
    journal.setReader(kDrive, dynamic_cast<IChangeJournalReader*>(first.data())); // same: kept
    EXPECT_FALSE(first.isNull());
    journal.setReader(kDrive, new BusyReader);
    EXPECT_TRUE(first.isNull());
}

#include "ChangeJournalTest.moc"
