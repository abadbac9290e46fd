/*
 * Runs the index front end against one scripted volume, with real volumes hidden so that this
 * volume is the only drive it can find. init is called from a separate std::thread. The test then
 * checks that the update signals reach the test only after the main thread processes events, and
 * that the indexed file shows up in objectCounts and search. The drive is then excluded through
 * updateIndexing and included again. Finally the searcher is destroyed, and the test checks that a
 * database file exists in the temporary directory.
 */
#include "engine/index/NTFSFileSearcher.h"

#include "engine/index/NTFSDriveDB.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "platform/ScriptableVolume.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <thread>

#include <gtest/gtest.h>

using platform::ScriptableVolume;

namespace {

const QString kDrive = QStringLiteral("/scripted/front");
constexpr DWORD kSerial = 0xF00D;

} // namespace

// The index front forwards to the drive set and relays its brackets, queued and in order, to the
// thread it lives on; destroying it saves the drives.
TEST(NTFSFileSearcherTest, ForwardsRelaysOnItsOwnThreadAndSavesWhenDestroyed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Scripted volume state is global, so the end of the test unmounts the drive and shows real
    // volumes again.
    ScriptableVolume::setRealVolumesHidden(true);
    auto volume = ScriptableVolume::mount(kDrive);
    volume->setSerialNumber(kSerial);
    volume->createJournal(0x1D0000000000F00DULL, 1000);
    volume->setJournalRange(1000, 5000);
    volume->addFile(10, 5, QStringLiteral("report.txt"), false);
    IndexingSettings settings;
    settings.dbPath = dir.path();

    auto searcher = std::make_unique<NTFSFileSearcher>();
    QStringList events;
    QObject::connect(searcher.get(), &NTFSFileSearcher::updateStarted, [&] {
        // The lambda runs on whichever thread delivers the signal, so getting "started" and not
        // "started elsewhere" shows that the signal emitted on the worker was queued to the
        // searcher's own thread.
        events << (QThread::currentThread() == searcher->thread() ? QStringLiteral("started")
                                                                  : QStringLiteral("started elsewhere"));
    });
    QObject::connect(searcher.get(), &NTFSFileSearcher::updateFinished,
                     [&] { events << QStringLiteral("finished"); });

    std::thread worker([&] { searcher->init(nullptr, settings); });
    worker.join();
    EXPECT_TRUE(events.isEmpty()) << "a worker's change arrives through the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(events, (QStringList{QStringLiteral("started"), QStringLiteral("finished")}));

    // Only dbPath was set, so this shows that init filled indexDrives with the serial of the one
    // drive it found.
    EXPECT_EQ(searcher->indexingSettings().indexDrives, QList<std::uint32_t>{kSerial});
    std::map<QString, int> counts;
    searcher->objectCounts(counts);
    EXPECT_EQ(counts, (std::map<QString, int>{{kDrive, 2}}));
    FileSearchRequest request;
    request.includeName = QStringLiteral("report");
    FileSearchResults results;
    searcher->search(&request, &results);
    ASSERT_EQ(results.count(), 1);
    EXPECT_EQ(results.fullPath(0), kDrive + QStringLiteral("/report.txt"));

    events.clear();
    // Both calls are made before events are processed, and the expected list holds one
    // started/finished pair for the two of them.
    searcher->rebuildIndex(nullptr);
    IndexingSettings excluded = settings;
    // Listing the serial in noIndexDrives removes the drive, which is why objectCounts comes back
    // empty below.
    excluded.noIndexDrives = {kSerial};
    searcher->updateIndexing(nullptr, excluded);
    QCoreApplication::processEvents();
    EXPECT_EQ(events, (QStringList{QStringLiteral("started"), QStringLiteral("finished")}));
    counts.clear();
    searcher->objectCounts(counts);
    EXPECT_TRUE(counts.empty());

    // The drive is included again so that destroying the searcher has a drive whose database gets
    // written.
    searcher->updateIndexing(nullptr, settings);
    searcher.reset();
    // dbFilePath builds the expected file name from the directory and the volume serial.
    EXPECT_TRUE(QFile::exists(NTFSDriveDB::dbFilePath(dir.path(), kSerial)));

    ScriptableVolume::unmount(kDrive);
    ScriptableVolume::setRealVolumesHidden(false);
    QCoreApplication::processEvents();
}
