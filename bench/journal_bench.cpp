// How many file-system changes per second the real change journal turns into delivered records,
// and whether any is lost: 100,000 files are created on a loop-mounted ext4 image while a monitor
// (ChangeJournal with ChangeJournalReader, as a drive database runs it) counts what arrives.
// Then the largest burst of changes a drive's index keeps without reading its volume again:
// made while the volume is first read (nothing reads the journal until the index is built), and
// while searches of the index run back to back (the monitor must get its batches in).
// Needs root (loop mount, fanotify on a whole file system). Run by hand:
//   build/bench/journal_bench
//   build/bench/journal_bench --benchmark_filter=Burst   (the bursts alone, a million entries)

#include "engine/common/FileSearchException.h"
#include "engine/common/VolumeHandle.h"
#include "engine/index/ChangeJournal.h"
#include "engine/index/ChangeJournalReader.h"
#include "engine/index/NTFSDriveDB.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "platform/FanotifyMarker.h"
#include "platform/Volume.h"
#include "tests/platform/Ext4Image.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFiles = 100000;

// The journal's fanotify groups come from a marker process, as in the program (started before
// main, while the process has one thread).
const bool kMarkerStarted = platform::FanotifyMarker::start(nullptr, nullptr);

// A reader on the mounted image with an empty folder "d"; null (and the benchmark skipped) when
// the image cannot be mounted or its journal not read.
std::unique_ptr<ChangeJournalReader> openReader(benchmark::State& state, Ext4Image& image) {
    if (!image.mounted()) {
        state.SkipWithError(("cannot mount an ext4 image: " + image.error()).toStdString().c_str());
        return nullptr;
    }
    QDir().mkpath(image.path(QStringLiteral("d")));
    try {
        return std::make_unique<ChangeJournalReader>(image.mountPoint());
    } catch (const FileSearchException& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

void createFiles(const QByteArray& folder) {
    char name[64];
    for (int i = 0; i < kFiles; ++i) {
        std::snprintf(name, sizeof(name), "%sf%06d", folder.constData(), i);
        if (std::FILE* file = std::fopen(name, "w"))
            std::fclose(file);
    }
}

void BM_JournalCreates(benchmark::State& state) {
    for (auto _ : state) {
        Ext4Image image(512LL * 1024 * 1024, {QStringLiteral("-N"), QStringLiteral("131072")});
        std::unique_ptr<ChangeJournalReader> reader = openReader(state, image);
        if (!reader)
            return;
        JournalInfo info;
        ChangeJournalReader::queryJournal(image.mountPoint(), &info);

        std::atomic<int> received{0};
        std::mutex mutex;
        QSet<FRN> distinct; // guarded by mutex
        distinct.reserve(kFiles);
        ChangeJournal journal;
        journal.setReader(image.mountPoint(), reader.release());
        QObject::connect(
            &journal, &ChangeJournal::fileAdded, &journal,
            [&](FRN frn, FRN, const QString&, bool) {
                std::lock_guard<std::mutex> lock(mutex);
                distinct.insert(frn);
                ++received;
            },
            Qt::DirectConnection);
        journal.start(info.nextUsn);

        QElapsedTimer timer;
        timer.start();
        const QByteArray folder = QFile::encodeName(image.path(QStringLiteral("d/")));
        createFiles(folder);
        const double createSeconds = timer.nsecsElapsed() / 1e9;
        // Wait until every change arrived, or nothing more arrived for two seconds.
        int last = -1;
        QElapsedTimer idle;
        idle.start();
        while (received < kFiles && idle.elapsed() < 2000) {
            if (received != last) {
                last = received;
                idle.restart();
            }
            QThread::usleep(200);
        }
        const double deliverSeconds = timer.nsecsElapsed() / 1e9;
        journal.stop();
        state.SetIterationTime(deliverSeconds);
        state.counters["files"] = kFiles;
        state.counters["records"] = received.load();
        state.counters["distinct_frns"] = distinct.size();
        state.counters["lost"] = kFiles - received.load();
        state.counters["create_s"] = createSeconds;
        state.counters["changes_per_s"] = received.load() / deliverSeconds;
    }
}

// The reader alone: the changes are made while nobody reads, then one read without waiting
// delivers all of them (the journal's 8 MiB hold the 100,000 records of this run).
void BM_JournalCatchUp(benchmark::State& state) {
    for (auto _ : state) {
        Ext4Image image(512LL * 1024 * 1024, {QStringLiteral("-N"), QStringLiteral("131072")});
        std::unique_ptr<ChangeJournalReader> reader = openReader(state, image);
        if (!reader)
            return;
        JournalInfo before;
        ChangeJournalReader::queryJournal(image.mountPoint(), &before);
        const QByteArray folder = QFile::encodeName(image.path(QStringLiteral("d/")));
        QElapsedTimer timer;
        timer.start();
        createFiles(folder);
        // Until the layer's thread has turned every event into a record.
        JournalInfo after;
        for (USN seen = -1; seen != after.nextUsn; QThread::msleep(100)) {
            seen = after.nextUsn;
            ChangeJournalReader::queryJournal(image.mountPoint(), &after);
        }
        const double journalSeconds = timer.nsecsElapsed() / 1e9;
        int received = 0;
        QObject::connect(reader.get(), &ChangeJournalReader::fileAdded,
                         [&](FRN, FRN, const QString&, bool, USN) { ++received; });
        timer.restart();
        reader->read(before.nextUsn, false);
        const double readSeconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(readSeconds);
        state.counters["records"] = received;
        state.counters["lost"] = kFiles - received;
        state.counters["journal_bytes"] = double(after.nextUsn - before.nextUsn);
        state.counters["create_and_journal_s"] = journalSeconds;
        state.counters["records_read_per_s"] = received / readSeconds;
    }
}

// A volume of `entries` files in folders of 1,000, on an image with room for `room` objects.
std::unique_ptr<Ext4Image> makeVolume(benchmark::State& state, long long entries, long long room) {
    auto image = std::make_unique<Ext4Image>(qMax<qint64>(512LL << 20, room * 700),
                                             QStringList{QStringLiteral("-N"), QString::number(room),
                                                         QStringLiteral("-I"), QStringLiteral("128")});
    if (!image->mounted()) {
        state.SkipWithError(("cannot mount an ext4 image: " + image->error()).toStdString().c_str());
        return nullptr;
    }
    char name[256];
    const QByteArray root = QFile::encodeName(image->mountPoint());
    for (long long i = 0; i < entries; ++i) {
        if (i % 1000 == 0) {
            std::snprintf(name, sizeof(name), "%s/folder%lld", root.constData(), i / 1000);
            QDir().mkdir(QFile::decodeName(name));
        }
        std::snprintf(name, sizeof(name), "%s/folder%lld/file_%lld.txt", root.constData(), i / 1000, i);
        if (std::FILE* file = std::fopen(name, "w"))
            std::fclose(file);
    }
    return image;
}

// `count` new files in a folder of their own: the burst.
void burst(const QString& mountPoint, long long count) {
    const QByteArray folder = QFile::encodeName(mountPoint + QStringLiteral("/burst"));
    QDir().mkdir(QFile::decodeName(folder));
    char name[256];
    for (long long i = 0; i < count; ++i) {
        std::snprintf(name, sizeof(name), "%s/b%07lld", folder.constData(), i);
        if (std::FILE* file = std::fopen(name, "w"))
            std::fclose(file);
    }
}

// A volume of `entries` files with room for a burst as large, and its drive's index, which counts
// the failures of its journal (each would make it read the volume again).
struct Drive {
    std::unique_ptr<Ext4Image> image;
    QTemporaryDir data;
    std::atomic<int> failures{0};
    std::unique_ptr<NTFSDriveDB> db;

    // False (the benchmark skipped) when the image cannot be made or watched.
    bool open(benchmark::State& state, long long entries) {
        image = makeVolume(state, entries, 2 * entries + entries / 5 + 4096);
        if (!image)
            return false;
        IndexingSettings settings;
        settings.dbPath = data.path();
        try {
            db = std::make_unique<NTFSDriveDB>(image->mountPoint(), nullptr, settings);
        } catch (const FileSearchException& e) {
            state.SkipWithError(e.what());
            return false;
        }
        QObject::connect(
            db.get(), &NTFSDriveDB::journalFailed, db.get(), [this](const QString&) { ++failures; },
            Qt::DirectConnection);
        return true;
    }
};

// Waits until the index holds `expected` objects, or nothing changed for five seconds.
bool waitForCount(const NTFSDriveDB& db, long long expected) {
    long long last = -1;
    QElapsedTimer idle;
    idle.start();
    for (;;) {
        const long long now = db.folderCount() + db.fileCount();
        if (now == expected)
            return true;
        if (now != last) {
            last = now;
            idle.restart();
        } else if (idle.elapsed() > 5000) {
            return false;
        }
        QThread::msleep(20);
    }
}

// A burst as large as the volume, made after the drive's journal exists and before the volume is
// read: every record waits in the journal until the index is built, as it would for changes made
// while the first walk runs.
// Runs `body` once on a fresh drive of state.range(0) entries.
template <typename Body>
void onFreshDrive(benchmark::State& state, Body body) {
    for (auto _ : state) {
        Drive drive;
        if (!drive.open(state, state.range(0)))
            return;
        body(drive, state.range(0));
    }
}

void BM_BurstDuringFirstWalk(benchmark::State& state) {
    onFreshDrive(state, [&state](Drive& drive, long long entries) {
        Ext4Image* image = drive.image.get();
        NTFSDriveDB* db = drive.db.get();
        JournalInfo before;
        ChangeJournalReader::queryJournal(image->mountPoint(), &before);
        QElapsedTimer timer;
        timer.start();
        burst(image->mountPoint(), entries);
        const double burstSeconds = timer.nsecsElapsed() / 1e9;
        JournalInfo after;
        ChangeJournalReader::queryJournal(image->mountPoint(), &after);
        timer.restart();
        db->create(nullptr);
        const bool complete = waitForCount(*db, 2 * entries + entries / 1000 + 3);
        const double buildSeconds = timer.nsecsElapsed() / 1e9;
        USN_JOURNAL_DATA journal{};
        {
            VolumeHandle volume(image->mountPoint());
            DWORD returned = 0;
            platform::deviceIoControl(volume.get(), FSCTL_QUERY_USN_JOURNAL, nullptr, 0, &journal,
                                      sizeof(journal), &returned);
        }
        const bool kept = after.firstUsn <= before.nextUsn && drive.failures == 0;
        // A compact record of this burst's names takes 48 bytes (fields and an 8-byte name).
        const double largestBurst = double(journal.MaximumSize) / 48;
        std::printf("\nburst during the first walk of %lld entries\n", entries);
        std::printf("  burst of %lld changes kept without a re-read: %s (index complete: %s)\n", entries,
                    kept ? "yes" : "NO", complete ? "yes" : "NO");
        std::printf(
            "  journal size %llu bytes (sized from the volume): largest burst kept about %.0f changes\n",
            (unsigned long long)journal.MaximumSize, largestBurst);
        std::printf("  burst made in %.1f s; build and replay %.1f s\n", burstSeconds, buildSeconds);
        state.SetIterationTime(buildSeconds);
        state.counters["burst"] = double(entries);
        state.counters["kept"] = kept ? 1 : 0;
        state.counters["largest_burst"] = largestBurst;
        state.counters["journal_bytes"] = double(journal.MaximumSize);
    });
}

// The same burst while four threads search the index back to back (each a scan of the whole
// drive): the monitor's batches must get in between the scans.
void BM_BurstDuringSearches(benchmark::State& state) {
    onFreshDrive(state, [&state](Drive& drive, long long entries) {
        Ext4Image* image = drive.image.get();
        NTFSDriveDB* db = drive.db.get();
        db->create(nullptr);
        const long long indexed = db->folderCount() + db->fileCount();
        std::atomic<bool> stop{false};
        std::atomic<long long> searches{0};
        std::vector<std::thread> searchers;
        for (int t = 0; t < 4; ++t) {
            searchers.emplace_back([&] {
                while (!stop) {
                    FileSearchRequest request;
                    request.includeName = QStringLiteral("no-entry-has-this-name");
                    FileSearchResults results;
                    db->search(&request, &results);
                    ++searches;
                }
            });
        }
        // How far the index falls behind the disk while the burst is made.
        std::atomic<long long> made{0};
        long long peakBacklog = 0;
        std::thread sampler([&] {
            while (!stop) {
                peakBacklog =
                    std::max(peakBacklog, made.load() - (db->folderCount() + db->fileCount() - indexed));
                QThread::msleep(10);
            }
        });
        QElapsedTimer timer;
        timer.start();
        const QByteArray folder = QFile::encodeName(image->mountPoint() + QStringLiteral("/burst"));
        QDir().mkdir(QFile::decodeName(folder));
        ++made;
        char name[256];
        for (long long i = 0; i < entries; ++i) {
            std::snprintf(name, sizeof(name), "%s/b%07lld", folder.constData(), i);
            if (std::FILE* file = std::fopen(name, "w"))
                std::fclose(file);
            ++made;
        }
        const double burstSeconds = timer.nsecsElapsed() / 1e9;
        const bool complete = waitForCount(*db, indexed + entries + 1);
        const double caughtUpSeconds = timer.nsecsElapsed() / 1e9;
        stop = true;
        for (std::thread& searcher : searchers)
            searcher.join();
        sampler.join();
        const bool kept = complete && drive.failures == 0;
        std::printf("\nburst during searches of an index of %lld entries\n", indexed);
        std::printf("  burst of %lld changes kept without a re-read: %s\n", entries, kept ? "yes" : "NO");
        std::printf("  %lld searches ran meanwhile; the index fell behind by at most %lld changes\n",
                    searches.load(), peakBacklog);
        std::printf("  burst made in %.1f s; index caught up %.2f s later\n", burstSeconds,
                    caughtUpSeconds - burstSeconds);
        state.SetIterationTime(caughtUpSeconds);
        state.counters["burst"] = double(entries);
        state.counters["kept"] = kept ? 1 : 0;
        state.counters["searches"] = double(searches.load());
        state.counters["peak_backlog"] = double(peakBacklog);
    });
}

} // namespace

BENCHMARK(BM_BurstDuringFirstWalk)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BurstDuringSearches)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JournalCatchUp)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JournalCreates)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
