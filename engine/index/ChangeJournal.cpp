#include "engine/index/ChangeJournal.h"

#include "engine/common/Logger.h"

#include <exception>

namespace {

// Connected once however often monitoring starts; delivered on the emitting (monitor) thread.
const auto kDirectOnce = static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::DirectConnection);

QObject* readerObject(IChangeJournalReader* reader) {
    return dynamic_cast<QObject*>(reader);
}

} // namespace

ChangeJournal::ChangeJournal() = default;

ChangeJournal::~ChangeJournal() {
    {
        std::lock_guard<std::mutex> lock(m_deliveryMutex);
        m_stopped = true;
    }
    // A cancel that found no pending read may be followed by a read that waits: interrupt again
    // until the thread has ended.
    while (m_thread.isRunning()) {
        if (m_reader)
            m_reader->cancel();
        m_thread.wait(50);
    }
    takeOverFromMonitor();
}

void ChangeJournal::takeOverFromMonitor() {
    std::lock_guard<std::mutex> lock(m_endMutex);
}

void ChangeJournal::setReader(const QString& drive, IChangeJournalReader* reader) {
    m_drive = drive;
    if (m_reader.get() != reader)
        m_reader.reset(reader);
}

void ChangeJournal::start(USN startUsn) {
    if (!m_reader || m_thread.isRunning())
        return;
    // A monitor whose read ended by itself is over; its writes are ours from here.
    takeOverFromMonitor();
    m_lastUsn = startUsn;
    {
        std::lock_guard<std::mutex> lock(m_deliveryMutex);
        m_stopped = false;
    }
    QObject* reader = readerObject(m_reader.get());
    if (reader) {
        connect(reader, SIGNAL(fileAdded(FRN, FRN, QString, bool, USN)), this,
                SLOT(onFileAdded(FRN, FRN, QString, bool, USN)), kDirectOnce);
        connect(reader, SIGNAL(fileRenamed(FRN, FRN, QString, bool, USN)), this,
                SLOT(onFileRenamed(FRN, FRN, QString, bool, USN)), kDirectOnce);
        connect(reader, SIGNAL(fileDeleted(FRN, bool, USN)), this, SLOT(onFileDeleted(FRN, bool, USN)),
                kDirectOnce);
        // The signals of a reader that tells links apart, where it has them.
        if (reader->metaObject()->indexOfSignal("nameRemoved(FRN,FRN,QString,bool,USN)") >= 0)
            connect(reader, SIGNAL(nameRemoved(FRN, FRN, QString, bool, USN)), this,
                    SLOT(onNameRemoved(FRN, FRN, QString, bool, USN)), kDirectOnce);
        if (reader->metaObject()->indexOfSignal("fileMoved(FRN,FRN,QString,FRN,QString,bool,USN)") >= 0)
            connect(reader, SIGNAL(fileMoved(FRN, FRN, QString, FRN, QString, bool, USN)), this,
                    SLOT(onFileMoved(FRN, FRN, QString, FRN, QString, bool, USN)), kDirectOnce);
        m_batched = reader->metaObject()->indexOfSignal("batchEnded(USN)") >= 0;
        if (m_batched)
            connect(reader, SIGNAL(batchEnded(USN)), this, SLOT(onBatchEnded(USN)), kDirectOnce);
    }
    m_thread.setObjectName(QStringLiteral("MONITOR_%1").arg(m_drive));
    m_thread.start(QThread::InheritPriority);
}

void ChangeJournal::monitor() {
    QString failure;
    try {
        m_reader->read(m_lastUsn, true);
        failure = QStringLiteral("the read loop ended");
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    {
        std::lock_guard<std::mutex> lock(m_deliveryMutex);
        if (!m_stopped) {
            // Not asked to stop: changes from here on would be lost without a word.
            Logger::instance()->log(
                LOG_WARNING, "ChangeJournalReader",
                QStringLiteral("Monitoring of %1 ended, the index is no longer current: %2")
                    .arg(m_drive, failure));
            emit failed(failure);
        }
    }
    // The last thing the thread does with our state: whoever ends it takes over from here.
    std::lock_guard<std::mutex> lock(m_endMutex);
}

USN ChangeJournal::stop() {
    {
        // Waits for a record being delivered; none is delivered after this.
        std::lock_guard<std::mutex> lock(m_deliveryMutex);
        m_stopped = true;
    }
    if (m_reader) {
        if (m_reader->cancel()) {
            m_thread.wait();
            takeOverFromMonitor();
        } else if (QObject* reader = readerObject(m_reader.get()))
            reader->disconnect();
    }
    return m_lastUsn;
}

template <typename Emit>
void ChangeJournal::deliver(USN nextUsn, Emit emitRecord) {
    std::lock_guard<std::mutex> lock(m_deliveryMutex);
    if (m_stopped)
        return;
    emitRecord();
    recordDelivered(nextUsn);
}

void ChangeJournal::onFileAdded(FRN frn, FRN parentFRN, const QString& fileName, bool isFolder, USN nextUsn) {
    deliver(nextUsn, [&] { emit fileAdded(frn, parentFRN, fileName, isFolder); });
}

void ChangeJournal::onFileRenamed(FRN frn, FRN frnParent, const QString& fileName, bool isFolder,
                                  USN nextUsn) {
    deliver(nextUsn, [&] { emit fileRenamed(frn, frnParent, fileName, isFolder); });
}

void ChangeJournal::onFileDeleted(FRN frn, bool isFolder, USN nextUsn) {
    deliver(nextUsn, [&] { emit fileDeleted(frn, isFolder); });
}

void ChangeJournal::onNameRemoved(FRN frn, FRN parentFRN, const QString& fileName, bool isFolder,
                                  USN nextUsn) {
    deliver(nextUsn, [&] { emit nameRemoved(frn, parentFRN, fileName, isFolder); });
}

void ChangeJournal::onFileMoved(FRN frn, FRN oldParentFRN, const QString& oldName, FRN parentFRN,
                                const QString& fileName, bool isFolder, USN nextUsn) {
    deliver(nextUsn, [&] { emit fileMoved(frn, oldParentFRN, oldName, parentFRN, fileName, isFolder); });
}

void ChangeJournal::recordDelivered(USN nextUsn) {
    if (m_batched)
        return; // the batch ends with the reader's own signal
    emit batchEnded(nextUsn);
    m_lastUsn = nextUsn;
}

void ChangeJournal::onBatchEnded(USN nextUsn) {
    std::lock_guard<std::mutex> lock(m_deliveryMutex);
    if (m_stopped)
        return; // records of this batch not applied stay behind the last USN and are read again
    emit batchEnded(nextUsn);
    m_lastUsn = nextUsn;
}
