// How many file-system changes per second the real change journal turns into delivered records,
// and whether any is lost: 100,000 files are created on a loop-mounted ext4 image while a monitor
// (ChangeJournal with ChangeJournalReader, as a drive database runs it) counts what arrives.
// Needs root (loop mount, fanotify on a whole file system). Run by hand.

#include "engine/common/FileSearchException.h"
#include "engine/index/ChangeJournal.h"
#include "engine/index/ChangeJournalReader.h"
#include "tests/platform/Ext4Image.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <atomic>
#include <cstdio>
#include <mutex>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFiles = 100000;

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

} // namespace

BENCHMARK(BM_JournalCatchUp)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JournalCreates)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
