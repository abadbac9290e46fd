// Building, saving and loading the index of one volume of about a million entries, through the
// real volume backend on a loop-mounted ext4 image, against a plain single-threaded directory
// walk of the same tree (the floor) and plocate's updatedb on it. Prints the ratios first.
// Then the memory a build of 1.1 million entries leaves resident, entry by entry, and where it
// goes (the tables, the names, the heap).
// Needs root (loop mount, fanotify on a whole file system). Run by hand:
//   build/bench/drivedb_bench   (one run over 1,000,000 entries; the figures are printed as well)
//   build/bench/drivedb_bench --benchmark_filter=Memory   (the memory of a build alone)
//   build/bench/drivedb_bench --benchmark_filter=Load     (load against build, median of 7 rounds)

#include "bench/BenchEngine.h"
#include "bench/Median.h"
#include "engine/common/FileSearchException.h"
#include "engine/index/MFTReader.h"
#include "engine/index/NTFSDriveDB.h"
#include "engine/index/NTFSUtils.h"
#include "platform/ProcessMemory.h"
#include "platform/Volume.h"
#include "tests/platform/Ext4Image.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using platform::ProcessMemory;

// 1% folders in two levels, the rest files of 15 to 25 byte names spread over them.
long long makeTree(const QString& root, long long entries) {
    const int top = 100;
    const long long folders = qMax<long long>(top * 2, entries / 100);
    const int perTop = int(folders / top);
    const long long files = entries - top - top * perTop;
    long long made = 0;
    QByteArray path;
    for (int t = 0; t < top; ++t) {
        const QString topPath = QStringLiteral("%1/top_%2").arg(root).arg(t);
        QDir().mkpath(topPath);
        ++made;
        for (int s = 0; s < perTop; ++s) {
            const QString sub = QStringLiteral("%1/folder_%2").arg(topPath).arg(s);
            QDir().mkdir(sub);
            ++made;
            const long long slot = (long long)t * perTop + s;
            const long long count = files / (top * perTop) + (slot < files % (top * perTop) ? 1 : 0);
            for (long long f = 0; f < count; ++f) {
                path = QFile::encodeName(QStringLiteral("%1/document_%2_%3.txt").arg(sub).arg(slot).arg(f));
                if (std::FILE* file = std::fopen(path.constData(), "w")) {
                    std::fclose(file);
                    ++made;
                }
            }
        }
    }
    return made;
}

long long walk(const QString& root) {
    long long count = 0;
    std::error_code error;
    for (auto it =
             std::filesystem::recursive_directory_iterator(QFile::encodeName(root).toStdString(), error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        ++count;
    return count;
}

// An image big enough for `target` entries, or null with the benchmark skipped.
std::unique_ptr<Ext4Image> makeImage(benchmark::State& state, long long target) {
    const qint64 imageSize = qMax<qint64>(256LL << 20, target * 1600);
    auto image = std::make_unique<Ext4Image>(
        imageSize, QStringList{QStringLiteral("-N"), QString::number(target + target / 10 + 1024),
                               QStringLiteral("-I"), QStringLiteral("128")});
    if (!image->mounted()) {
        state.SkipWithError(("cannot mount an ext4 image: " + image->error()).toStdString().c_str());
        return nullptr;
    }
    return image;
}

// Makes the tree, times every contender on it and prints the figures, ratios first.
void runOnce(benchmark::State& state, long long target) {
    const std::unique_ptr<Ext4Image> mounted = makeImage(state, target);
    if (!mounted)
        return;
    const Ext4Image& image = *mounted;
    const QString root = image.mountPoint();
    QElapsedTimer timer;
    timer.start();
    const long long made = makeTree(root, target);
    std::printf("tree: %lld entries made in %.1f s\n", made, timer.elapsed() / 1000.0);

    walk(root); // warm the caches for every contender alike
    timer.restart();
    const long long walked = walk(root);
    const double walkSeconds = timer.nsecsElapsed() / 1e9;

    QTemporaryDir data;
    timer.restart();
    QProcess updatedb;
    updatedb.start(QStringLiteral("updatedb"),
                   {QStringLiteral("-U"), root, QStringLiteral("-o"),
                    data.filePath(QStringLiteral("plocate.db")), QStringLiteral("--require-visibility"),
                    QStringLiteral("no")});
    const bool updatedbRan = updatedb.waitForFinished(600000) && updatedb.exitCode() == 0;
    const double updatedbSeconds = timer.nsecsElapsed() / 1e9;

    // The volume layer alone: its walk (the first call) and the refills of the buffer after it.
    double layerWalkSeconds = 0;
    double layerSeconds = 0;
    {
        const platform::Handle volume = platform::openVolume(root, false);
        MFT_ENUM_DATA request{0, 0, 0x7FFFFFFFFFFFFFFFLL};
        std::unique_ptr<std::uint64_t[]> buffer(new std::uint64_t[MFTReader::BufferSize / 8]);
        DWORD returned = 0;
        timer.restart();
        while (platform::deviceIoControl(volume, FSCTL_ENUM_USN_DATA, &request, sizeof(request), buffer.get(),
                                         MFTReader::BufferSize, &returned)) {
            if (layerWalkSeconds == 0)
                layerWalkSeconds = timer.nsecsElapsed() / 1e9;
            std::memcpy(&request.StartFileReferenceNumber, buffer.get(), 8);
        }
        layerSeconds = timer.nsecsElapsed() / 1e9;
        platform::closeHandle(volume);
    }

    // The volume layer's enumeration and its decoding alone, without the index.
    timer.restart();
    long long enumerated = 0;
    {
        MFTReader reader;
        QObject::connect(&reader, &MFTReader::fileFound,
                         [&enumerated](FRN, FRN, const QString&, bool) { ++enumerated; });
        reader.read(root, nullptr);
    }
    const double enumerateSeconds = timer.nsecsElapsed() / 1e9;

    IndexingSettings settings;
    settings.dbPath = data.path();
    auto pool = std::make_shared<StringPool>();
    const long long rssBefore = ProcessMemory::residentBytes();
    std::unique_ptr<NTFSDriveDB> db = makeDrive(state, root, pool, settings);
    if (!db)
        return;
    timer.restart();
    db->create(nullptr);
    const double buildSeconds = timer.nsecsElapsed() / 1e9;
    const long long indexed = db->folderCount() + db->fileCount();
    const long long rssAfter = ProcessMemory::residentBytes();
    const long long ownBytes = db->bytesReserved() + pool->bytesReserved();

    const std::uint32_t serial = NTFSUtils::volumeSerialNumber(root);
    timer.restart();
    db->save(serial);
    const double saveSeconds = timer.nsecsElapsed() / 1e9;
    const qint64 fileSize = QFileInfo(NTFSDriveDB::dbFilePath(data.path(), serial)).size();
    db.reset();

    auto loadPool = std::make_shared<StringPool>();
    auto loaded = std::make_unique<NTFSDriveDB>(root, loadPool, settings);
    timer.restart();
    const bool loadedOk = loaded->load(nullptr);
    const double loadSeconds = timer.nsecsElapsed() / 1e9;

    std::printf("\nratios\n");
    std::printf("  build / updatedb      %.2f  (goal <= 1)%s\n", buildSeconds / updatedbSeconds,
                updatedbRan ? "" : "  [updatedb failed]");
    std::printf("  build / walk (floor)  %.2f\n", buildSeconds / walkSeconds);
    std::printf("  load / build          %.2f  (goal < 0.25)%s\n", loadSeconds / buildSeconds,
                loadedOk ? "" : "  [load refused]");
    std::printf("  memory per entry      %.1f bytes resident, %.1f bytes own (goal < 120)\n",
                double(rssAfter - rssBefore) / indexed, double(ownBytes) / indexed);
    std::printf("\nfigures\n");
    std::printf("  entries indexed       %lld (walk saw %lld)\n", indexed, walked);
    std::printf("  build                 %.3f s, %.0f entries/s\n", buildSeconds, indexed / buildSeconds);
    std::printf("  walk                  %.3f s, %.0f entries/s\n", walkSeconds, walked / walkSeconds);
    std::printf("  layer enumeration     %.3f s (walk %.3f s, buffer refills %.3f s)\n", layerSeconds,
                layerWalkSeconds, layerSeconds - layerWalkSeconds);
    std::printf("  enumeration alone     %.3f s (%lld records, through MFTReader)\n", enumerateSeconds,
                enumerated);
    std::printf("  updatedb              %.3f s\n", updatedbSeconds);
    std::printf("  save                  %.3f s, file %lld bytes (%.1f per entry)\n", saveSeconds,
                (long long)fileSize, double(fileSize) / indexed);
    std::printf("  load                  %.3f s, %.0f entries/s\n", loadSeconds, indexed / loadSeconds);
    state.SetIterationTime(buildSeconds);
    state.counters["build_per_updatedb"] = buildSeconds / updatedbSeconds;
    state.counters["load_per_build"] = loadSeconds / buildSeconds;
    state.counters["own_bytes_per_entry"] = double(ownBytes) / indexed;
}

void BM_DriveDatabase(benchmark::State& state) {
    for (auto _ : state)
        runOnce(state, state.range(0));
}

// Loading a stored database against building it, on one tree: each round builds the drive
// afresh, saves it once (the first round) and loads the file into a fresh pool and drive. The
// medians of the rounds are printed, so that a noisy machine shows in the spread, not the figure.
void runLoad(benchmark::State& state, long long target, int rounds) {
    const std::unique_ptr<Ext4Image> image = makeImage(state, target);
    if (!image)
        return;
    const QString root = image->mountPoint();
    makeTree(root, target);
    walk(root); // warm the caches
    QTemporaryDir data;
    IndexingSettings settings;
    settings.dbPath = data.path();
    const std::uint32_t serial = NTFSUtils::volumeSerialNumber(root);
    std::vector<double> builds;
    std::vector<double> loads;
    std::vector<double> ratios;
    std::vector<double> loadCpu; // the process's processor time: less swayed by a busy machine
    long long entries = 0;
    bool refused = false;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        {
            std::unique_ptr<NTFSDriveDB> db =
                makeDrive(state, root, std::make_shared<StringPool>(), settings);
            if (!db)
                return;
            timer.restart();
            db->create(nullptr);
            builds.push_back(timer.nsecsElapsed() / 1e9);
            entries = db->folderCount() + db->fileCount();
            if (round == 0)
                db->save(serial);
        }
        auto loaded = std::make_unique<NTFSDriveDB>(root, std::make_shared<StringPool>(), settings);
        const std::clock_t cpuBefore = std::clock();
        timer.restart();
        refused = refused || !loaded->load(nullptr);
        loads.push_back(timer.nsecsElapsed() / 1e9);
        loadCpu.push_back(double(std::clock() - cpuBefore) / CLOCKS_PER_SEC);
        ratios.push_back(loads.back() / builds.back());
        if (loaded->folderCount() + loaded->fileCount() != entries)
            refused = true;
    }
    std::printf("\nload of a stored database of %lld entries, median of %d rounds\n", entries, rounds);
    std::printf("  load / build          %.3f  (rounds %.3f to %.3f)%s\n", median(ratios),
                *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()), refused ? "  [load refused]" : "");
    std::printf("  load                  %.3f s  (%.3f to %.3f)\n", median(loads),
                *std::min_element(loads.begin(), loads.end()), *std::max_element(loads.begin(), loads.end()));
    std::printf("  load, processor time  %.3f s  (%.3f to %.3f)\n", median(loadCpu),
                *std::min_element(loadCpu.begin(), loadCpu.end()),
                *std::max_element(loadCpu.begin(), loadCpu.end()));
    std::printf("  build                 %.3f s  (%.3f to %.3f)\n", median(builds),
                *std::min_element(builds.begin(), builds.end()),
                *std::max_element(builds.begin(), builds.end()));
    state.SetIterationTime(median(loads));
    state.counters["load_per_build"] = median(ratios);
}

void BM_DatabaseLoad(benchmark::State& state) {
    for (auto _ : state)
        runLoad(state, state.range(0), 7);
}

// The memory a build leaves: the process's resident pages before and after one drive is read
// (the heap's free pages handed back first, so that the build cannot hide in memory freed
// earlier), and how much of it the tables and the names account for.
void runMemory(benchmark::State& state, long long target) {
    const std::unique_ptr<Ext4Image> image = makeImage(state, target);
    if (!image)
        return;
    const QString root = image->mountPoint();
    makeTree(root, target);
    // One enumeration ahead, so that what the volume layer keeps for the process (its threads'
    // heaps, the mount table) is there before the measure starts.
    {
        MFTReader reader;
        reader.read(root, nullptr);
    }
    QTemporaryDir data;
    IndexingSettings settings;
    settings.dbPath = data.path();
    auto pool = std::make_shared<StringPool>();
    ProcessMemory::releaseFreeHeap();
    const long long residentBefore = ProcessMemory::residentBytes();
    const long long heapBefore = ProcessMemory::heapInUse();
    std::unique_ptr<NTFSDriveDB> db = makeDrive(state, root, pool, settings);
    if (!db)
        return;
    db->create(nullptr);
    const long long residentAfter = ProcessMemory::residentBytes();
    const long long heapAfter = ProcessMemory::heapInUse();
    ProcessMemory::releaseFreeHeap();
    const long long residentTrimmed = ProcessMemory::residentBytes();
    const double entries = double(db->folderCount() + db->fileCount());
    const double tables = double(db->bytesReserved());
    const double names = double(pool->bytesReserved());
    const double perEntry = double(residentAfter - residentBefore) / entries;

    std::printf("\nmemory of a build of %.0f entries (%d distinct names)\n", entries, pool->count());
    std::printf("  resident growth per entry      %.1f bytes  (goal < 64)\n", perEntry);
    std::printf("  the same, free heap handed back %.1f bytes\n",
                double(residentTrimmed - residentBefore) / entries);
    std::printf("  heap in use per entry          %.1f bytes\n", double(heapAfter - heapBefore) / entries);
    std::printf("  tables per entry               %.1f bytes\n", tables / entries);
    std::printf("  names (copies and their index) %.1f bytes\n", names / entries);
    state.SetIterationTime(1);
    state.counters["resident_per_entry"] = perEntry;
    state.counters["own_per_entry"] = (tables + names) / entries;
}

void BM_IndexMemory(benchmark::State& state) {
    for (auto _ : state)
        runMemory(state, state.range(0));
}

} // namespace

BENCHMARK(BM_DriveDatabase)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DatabaseLoad)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexMemory)->Arg(1100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
