// One search end to end through the engine front, on a generated tree of about a million entries
// on a loop-mounted ext4 image indexed by the engine itself (the real volume backend):
// (a) name searches over the index (substring, case-insensitive, a common and a rare term, a
//     wildcard and a regular expression), timed from `find` to `findFinished`, against the goal
//     of 100 ms;
// (b) content searches over the text-heavy part of the tree (a rare term; a common term with the
//     Matches count) against ripgrep ("rg -c -i") on the same files in the same run.
// Ratios are printed first. Needs root (loop mount, fanotify on a whole file system). Run by hand:
//   build/bench/engine_bench

#include "bench/BenchEngine.h"
#include "engine/common/ContentSearchSettings.h"
#include "engine/common/IndexingSettings.h"
#include "engine/index/NTFSUtils.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "engine/search/FileSearcher.h"
#include "tests/platform/Ext4Image.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

// The 24 words that make up folder names, file names and every text line. "Zanzibar" is not among
// them, so it turns up only where it is planted.
const char* const kWords[] = {"report", "invoice", "photo",  "notes",    "backup",  "draft",
                              "budget", "summary", "letter", "contract", "scan",    "readme",
                              "config", "module",  "test",   "design",   "meeting", "plan",
                              "export", "index",   "album",  "travel",   "family",  "project"};
// Each file name takes one of these 14 extensions at random.
const char* const kExtensions[] = {".txt", ".pdf", ".jpg",  ".docx", ".cpp", ".h",    ".log",
                                   ".md",  ".png", ".xlsx", ".json", ".mp3", ".html", ".zip"};
// Both counts come from the array sizes, so a word or extension added above is picked up by every
// random.bounded call.
constexpr int kWordCount = int(sizeof kWords / sizeof *kWords);
constexpr int kExtensionCount = int(sizeof kExtensions / sizeof *kExtensions);

// 100 top folders of 100 folders each, files named from two words, a number and an extension
// ("budget_scan_4711.pdf"); every 100,000th name holds "Zanzibar". Returns the entries made.
long long makeNameTree(const QString& root, long long entries, QRandomGenerator& random) {
    // For the 999,000 entries asked for by runOnce: files = 999,000 - 100 - 10,000 = 988,900.
    const int top = 100, perTop = 100;
    const long long files = entries - top - top * perTop;
    long long made = 0, serial = 0;
    for (int t = 0; t < top; ++t) {
        const QString topPath =
            QStringLiteral("%1/%2_%3").arg(root, QLatin1String(kWords[t % kWordCount])).arg(t);
        QDir().mkpath(topPath);
        ++made;
        for (int s = 0; s < perTop; ++s) {
            const QString sub =
                QStringLiteral("%1/%2_%3").arg(topPath, QLatin1String(kWords[(t + s) % kWordCount])).arg(s);
            QDir().mkdir(sub);
            ++made;
            // Every one of the 10,000 subfolders gets the same count (988,900 / 10,000 = 98), so
            // the remainder of 8,900 is never made. The tree is 100 + 10,000 + 980,000 = 990,100
            // entries if every file opens.
            const long long count = files / (top * perTop);
            for (long long f = 0; f < count; ++f, ++serial) {
                // Serial numbers run from 0 to 979,999, so names 7, 100007, ... 900007 start with
                // "Zanzibar": ten rows for the rare name query. A planted name skips one
                // random.bounded call, which shifts every name after it.
                const char* first = serial % 100000 == 7 ? "Zanzibar" : kWords[random.bounded(kWordCount)];
                const QByteArray path = QFile::encodeName(
                    QStringLiteral("%1/%2_%3_%4%5")
                        .arg(sub, QLatin1String(first), QLatin1String(kWords[random.bounded(kWordCount)]))
                        .arg(serial)
                        .arg(QLatin1String(kExtensions[random.bounded(kExtensionCount)])));
                // Only files that could be created are counted, so the return value can fall short
                // of the planned tree.
                if (std::FILE* file = std::fopen(path.constData(), "w")) {
                    std::fclose(file);
                    ++made;
                }
            }
        }
    }
    return made;
}

// About 64 MB of prose-like lines in 1000 files of 20 to 110 KB; every hundredth file ends with
// "Zanzibar". Returns the bytes written.
qint64 makeTextTree(const QString& root, QRandomGenerator& random) {
    // The files are spread over part0 to part9 by i % 10. Targets run from 20,000 to 109,999
    // bytes, and the last line may overshoot the target by one line of 4 to 20 words.
    qint64 bytes = 0;
    for (int i = 0; i < 1000; ++i) {
        const QString folder = QStringLiteral("%1/part%2").arg(root).arg(i % 10);
        QDir().mkpath(folder);
        QByteArray text;
        const int size = 20000 + int(random.bounded(90000));
        while (text.size() < size) {
            const int words = 4 + int(random.bounded(17));
            for (int w = 0; w < words; ++w) {
                text += kWords[random.bounded(kWordCount)];
                text += w + 1 < words ? ' ' : '\n';
            }
        }
        // Files 0, 100, ... 900 get the line, so exactly ten files match "zanzibar".
        if (i % 100 == 0)
            text += "the last line names Zanzibar\n";
        QFile file(QStringLiteral("%1/text%2.txt").arg(folder).arg(i));
        // A file that fails to open adds nothing to the byte count, which feeds the MB/s figure.
        if (file.open(QIODevice::WriteOnly))
            bytes += file.write(text);
    }
    return bytes;
}

// The time and the row count of one run, kept together so the rows always belong to the fastest
// run.
struct Timed {
    double ms = 0;
    int rows = 0;
};

// Time from `find` to `findFinished`, the best of `runs`.
Timed timeSearch(FileSearcher& engine, const std::function<void(FileSearchRequest&)>& setUp, int runs = 3) {
    // 1e12 ms makes the first run always the best so far.
    Timed best{1e12, 0};
    for (int run = 0; run < runs; ++run) {
        FileSearchRequest request;
        // A fresh request and result set for each run, so one run's rows cannot carry into the
        // next.
        setUp(request);
        FileSearchResults results;
        const double ms = timeOneSearch(engine, request, results);
        if (ms < best.ms)
            best = {ms, results.count()};
    }
    return best;
}

Timed timeRipgrep(const QString& term, const QString& folder, int runs = 3) {
    Timed best{1e12, 0};
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        QProcess rg;
        rg.start(QStringLiteral("rg"), {QStringLiteral("-c"), QStringLiteral("-i"),
                                        QStringLiteral("--no-config"), QStringLiteral("--"), term, folder});
        // Waits with no time limit. If rg cannot be run, the whole measure is a zeroed Timed.
        if (!rg.waitForFinished(-1))
            return {};
        const double ms = timer.nsecsElapsed() / 1e6;
        // With -c, rg prints one line per file that has a match, so rows counts files, like the
        // engine's result count.
        if (ms < best.ms)
            best = {ms, int(rg.readAllStandardOutput().count('\n'))};
    }
    return best;
}

void runOnce(benchmark::State& state, long long target) {
    // At least 512 MiB. Otherwise 1,600 bytes per entry plus 256 MiB for the text: for 1,000,000
    // entries, about 1.87 GB, with 1,104,096 inodes of 128 bytes.
    const qint64 imageSize = qMax<qint64>(512LL << 20, target * 1600 + (256LL << 20));
    Ext4Image image(imageSize, {QStringLiteral("-N"), QString::number(target + target / 10 + 4096),
                                QStringLiteral("-I"), QStringLiteral("128")});
    if (!image.mounted()) {
        state.SkipWithError(("cannot mount an ext4 image: " + image.error()).toStdString().c_str());
        return;
    }
    const QString root = image.mountPoint();
    const QString texts = root + QStringLiteral("/texts");
    // A fixed seed gives the same names and texts on every run. The one generator serves both
    // trees, names first.
    QRandomGenerator random(42);
    QElapsedTimer timer;
    timer.start();
    // 1,000 entries are left for the text files. The printed total adds those back but not their
    // eleven folders.
    const long long made = makeNameTree(root + QStringLiteral("/names"), target - 1000, random);
    const qint64 textBytes = makeTextTree(texts, random);
    std::printf("tree: %lld entries and %.1f MB of text made in %.1f s\n", made + 1000, textBytes / 1e6,
                timer.elapsed() / 1000.0);

    QTemporaryDir work;
    FileSearcher engine(work.filePath(QStringLiteral("tmp")), FileSearcher::UseIndex);
    // The engine receives the path at construction, and the folder exists before init is called.
    QDir().mkpath(work.filePath(QStringLiteral("tmp")));
    IndexingSettings settings;
    // Only the image's volume is listed, and automatic adding is off, so the index covers the
    // image alone.
    settings.indexDrives = {NTFSUtils::volumeSerialNumber(root)};
    settings.autoAddFixed = false;
    settings.dbPath = work.path();
    {
        QEventLoop loop;
        QObject::connect(&engine, &FileSearcher::initFinished, &loop, &QEventLoop::quit);
        // The timer covers init and the first indexing, until initFinished ends the loop.
        timer.restart();
        engine.init(settings, ContentSearchSettings());
        loop.exec();
    }
    std::map<QString, int> counts;
    engine.objectCounts(counts);
    // Zero objects for the mount point means no index was built, and every name figure would be
    // meaningless.
    if (counts[root] == 0) {
        state.SkipWithError("the image could not be indexed (fanotify refused?)");
        return;
    }
    std::printf("index: %d entries in %.1f s\n", counts[root], timer.elapsed() / 1000.0);

    struct NameQuery {
        const char* label;
        const char* text;
        // Only the regular expression uses format 2; the substring and wildcard queries keep 0.
        int format;
    } nameQueries[] = {
        {"substring, common term", "BUDGET", 0},
        {"substring, rare term", "zanzibar", 0},
        {"wildcard", "report*1?.pdf", 0},
        {"regular expression", "^invoice_[a-z]+_[0-9]*7\\.json$", 2},
    };
    std::vector<Timed> nameTimes;
    for (const NameQuery& q : nameQueries)
        nameTimes.push_back(timeSearch(engine, [&](FileSearchRequest& r) {
            r.includeName = QString::fromLatin1(q.text);
            r.nameFormat = q.format;
        }));

    struct ContentQuery {
        const char* label;
        const char* term;
        bool count;
    } contentQueries[] = {
        {"rare term", "zanzibar", false},
        {"common term, Matches count", "contract", true},
    };
    // Its figure is thrown away; this single run only reads the files once.
    timeRipgrep(QStringLiteral("zanzibar"), texts, 1); // warm the page cache for both alike
    std::vector<Timed> ours, theirs;
    for (const ContentQuery& q : contentQueries) {
        ours.push_back(timeSearch(engine, [&](FileSearchRequest& r) {
            // Limited to the texts folder, so the content search reads no file of the names tree.
            r.includePath = QStringList{texts};
            r.includeText = QString::fromLatin1(q.term);
            r.countMatches = q.count;
        }));
        // Each query is timed on the engine and then on rg, so both see the same cache state.
        theirs.push_back(timeRipgrep(QString::fromLatin1(q.term), texts));
    }

    std::printf("\nratios\n");
    // Below 1 the engine beat rg; the goal allows the engine up to twice rg's time.
    for (size_t i = 0; i < std::size(contentQueries); ++i)
        std::printf("  content %-28s engine / rg -c  %.2f  (goal <= 2)\n", contentQueries[i].label,
                    ours[i].ms / theirs[i].ms);
    // Each name time is set against the 100 ms goal: 80 ms prints 0.80.
    for (size_t i = 0; i < std::size(nameQueries); ++i)
        std::printf("  name %-31s time / 100 ms    %.2f  (goal < 1)\n", nameQueries[i].label,
                    nameTimes[i].ms / 100);
    std::printf("\nfigures (best of 3)\n");
    for (size_t i = 0; i < std::size(nameQueries); ++i)
        std::printf("  name %-31s %8.1f ms, %d rows\n", nameQueries[i].label, nameTimes[i].ms,
                    nameTimes[i].rows);
    for (size_t i = 0; i < std::size(contentQueries); ++i)
        std::printf("  content %-28s %8.1f ms (%d files); rg %.1f ms (%d files); %.0f MB/s\n",
                    contentQueries[i].label, ours[i].ms, ours[i].rows, theirs[i].ms, theirs[i].rows,
                    textBytes / 1e6 / (ours[i].ms / 1000));
    // The manual time reported to the framework is the common name search, in seconds.
    state.SetIterationTime(nameTimes[0].ms / 1000);
    state.counters["name_common_ms"] = nameTimes[0].ms;
    state.counters["content_rare_per_rg"] = ours[0].ms / theirs[0].ms;
}

// Registered with Iterations(1), so the whole tree, index and every query run once.
void BM_EngineSearch(benchmark::State& state) {
    for (auto _ : state)
        runOnce(state, state.range(0));
}

} // namespace

// The argument is the entry count handed to runOnce. UseManualTime makes the reported time the one
// set by SetIterationTime.
BENCHMARK(BM_EngineSearch)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
