// Content search against ripgrep, ratios printed first.
//
// BM_FolderAgainstRipgrep: a search through the engine front (`FileSearcher::find` to
// `findFinished`, no index: the folder is walked) with the program's default content settings
// (auto-detect encoding, skip binary files, the built-in PDF converter, the built-in text
// handlers) against `rg -uu -l -i -F` on the same folder, in the same run, warm cache, for a rare,
// a medium and a common term; medians of alternating runs. The folder is $QB_BENCH_TEXTS, or a
// copy of /usr/include and /usr/share/doc made in a temporary folder (headers, compressed change
// logs, plain text, HTML and a few PDFs, as a Debian system ships them). With
// $QB_BENCH_LIST_DIR the files each search found are written there, one list per term, to
// compare two builds.
//
// The other benchmarks: throughput of ContentSearcher::find over a generated text-heavy tree
// (source files, logs and prose, no converter involved), in MB of file data per second, with
// ripgrep ("rg -c") on the same files in the same run for comparison. Both search
// case-insensitively for a term that appears near the end of a few files only, so both read every
// file whole; the count-matches run counts every hit of a common term; the line-scope run judges
// line by line. The argument is the number of threads: the search runs one `find` per file on that
// many threads, ripgrep gets "-j" of the same.

#include "bench/BenchEngine.h"
#include "bench/ContentBench.h"
#include "engine/common/Logger.h"
#include "engine/content/ContentSearcher.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "engine/search/FileSearcher.h"
#include "platform/Registry.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace contentbench;

// The folder of real text: given, or copied from the system's headers and documentation.
struct TextFolder {
    QTemporaryDir temporary;
    QString path;
};

TextFolder* textFolder() {
    static const std::unique_ptr<TextFolder> folder([] {
        auto* made = new TextFolder;
        made->path = qEnvironmentVariable("QB_BENCH_TEXTS");
        if (made->path.isEmpty()) {
            made->path = made->temporary.filePath(QStringLiteral("texts"));
            QDir().mkpath(made->path);
            QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), QStringLiteral("/usr/include"),
                                                     QStringLiteral("/usr/share/doc"), made->path});
        }
        return made;
    }());
    return folder.get();
}

struct Side {
    std::vector<double> ms;
    std::vector<double> cpu;      // own threads
    std::vector<double> childCpu; // programs run (the PDF extractor; ripgrep itself)
    QStringList files;
};

void BM_FolderAgainstRipgrep(benchmark::State& state) {
    const int runs =
        qEnvironmentVariableIsSet("QB_BENCH_RUNS") ? qEnvironmentVariableIntValue("QB_BENCH_RUNS") : 9;
    const QString folder = textFolder()->path;
    QTemporaryDir data;
    // The program writes its log as it searches; so does the search here.
    static QTemporaryDir logFolder;
    Logger::instance(logFolder.filePath(QStringLiteral("bench.log")).toStdWString());
    // The program's own handlers go into a key store of the benchmark's own.
    platform::setRegistryRoot(data.filePath(QStringLiteral("registry")));
    QDir().mkpath(data.filePath(QStringLiteral("tmp")));
    FileSearcher engine(data.filePath(QStringLiteral("tmp")), 0);
    const ContentSearchSettings content =
        programContentSettings(engine, data.filePath(QStringLiteral("settings.ini")));
    engine.init(IndexingSettings(), content); // ready at once without the index

    struct Term {
        const char* label;
        const char* text;
    } const terms[] = {{"rare", "zanzibar"}, {"medium", "licence"}, {"common", "license"}};
    std::vector<Side> ours(std::size(terms)), theirs(std::size(terms));
    for (auto _ : state) {
        for (std::size_t t = 0; t < std::size(terms); ++t) {
            const QString term = QString::fromUtf8(terms[t].text);
            double ms = 0;
            ripgrep(term, folder, &ms); // warm the cache for both
            for (int run = 0; run < runs; ++run) {
                FileSearchRequest request;
                request.includePath = QStringList{folder};
                request.includeText = term;
                FileSearchResults results;
                const double cpuBefore = cpuMs(false);
                const double childBefore = cpuMs(true);
                ours[t].ms.push_back(timeOneSearch(engine, request, results));
                ours[t].cpu.push_back(cpuMs(false) - cpuBefore);
                ours[t].childCpu.push_back(cpuMs(true) - childBefore);
                ours[t].files = engineFiles(results);
                const double rgBefore = cpuMs(true);
                theirs[t].files = ripgrep(term, folder, &ms);
                theirs[t].childCpu.push_back(cpuMs(true) - rgBefore);
                theirs[t].ms.push_back(ms);
            }
        }
    }
    // The walk alone: a name search over the same folder that matches nothing.
    std::vector<double> walk;
    for (int run = 0; run < runs; ++run) {
        FileSearchRequest request;
        request.includePath = QStringList{folder};
        request.includeName = QStringLiteral("zanzibar-nowhere");
        FileSearchResults results;
        walk.push_back(timeOneSearch(engine, request, results));
    }
    qint64 bytes = 0;
    const QString description = describeFolder(folder, &bytes);
    std::printf("\nratios (engine / rg -uu -l -i -F, medians of %d; %d threads)\n", runs,
                QThread::idealThreadCount());
    for (std::size_t t = 0; t < std::size(terms); ++t)
        std::printf("  content %-8s engine / rg  %.2f  (goal <= 1.5)\n", terms[t].label,
                    median(ours[t].ms) / median(theirs[t].ms));
    for (std::size_t t = 0; t < std::size(terms); ++t)
        std::printf("  content %-8s CPU engine / rg  %.2f  (engine %.0f ms, of it the PDF extractor %.0f ms; "
                    "rg %.0f ms)\n",
                    terms[t].label,
                    (median(ours[t].cpu) + median(ours[t].childCpu)) / median(theirs[t].childCpu),
                    median(ours[t].cpu) + median(ours[t].childCpu), median(ours[t].childCpu),
                    median(theirs[t].childCpu));
    std::printf(
        "\nfigures\n  folder   %s\n  settings auto-detect %d, skip binary %d, built-in PDF %d, %d handlers\n",
        qPrintable(description), content.autoDetectEncoding, content.skipBinary, content.useBuiltInPDF,
        int(content.filters.size()));
    std::printf("  walk     the folder's names alone %.1f ms\n", median(walk));
    const QString lists = qEnvironmentVariable("QB_BENCH_LIST_DIR");
    for (std::size_t t = 0; t < std::size(terms); ++t) {
        const auto [minOurs, maxOurs] = std::minmax_element(ours[t].ms.begin(), ours[t].ms.end());
        const auto [minTheirs, maxTheirs] = std::minmax_element(theirs[t].ms.begin(), theirs[t].ms.end());
        std::printf("  %-8s %-10s engine %7.1f ms [%.1f-%.1f] %5d files; rg %7.1f ms [%.1f-%.1f] %5d files\n",
                    terms[t].label, terms[t].text, median(ours[t].ms), *minOurs, *maxOurs,
                    int(ours[t].files.size()), median(theirs[t].ms), *minTheirs, *maxTheirs,
                    int(theirs[t].files.size()));
        if (!lists.isEmpty()) {
            QFile out(QStringLiteral("%1/%2.txt").arg(lists, QLatin1String(terms[t].text)));
            if (out.open(QIODevice::WriteOnly))
                out.write(ours[t].files.join(QLatin1Char('\n')).toUtf8() + '\n');
        }
    }
    state.counters["rare_per_rg"] = median(ours[0].ms) / median(theirs[0].ms);
    state.counters["common_per_rg"] = median(ours[2].ms) / median(theirs[2].ms);
}
// First, so that its ratios lead the output.
BENCHMARK(BM_FolderAgainstRipgrep)->Iterations(1)->Unit(benchmark::kMillisecond);

const char* const kWords[] = {"the",    "search", "index",  "volume", "record",   "result",
                              "thread", "value",  "return", "string", "function", "const",
                              "error",  "buffer", "window", "folder", "content",  "matcher",
                              "line",   "query",  "file",   "system", "update",   "count"};

struct Tree {
    QTemporaryDir dir;
    QStringList files;
    qint64 bytes = 0;
};

// About 64 MB in 1000 files of 20 to 110 KB, lines of 4 to 20 words; "zanzibar" closes every
// hundredth file.
// Made on first use and removed when the program ends.
Tree* tree() {
    static const std::unique_ptr<Tree> t([] {
        auto* made = new Tree;
        QRandomGenerator random(42);
        for (int i = 0; i < 1000; ++i) {
            const QString folder = made->dir.filePath(QStringLiteral("part%1/sub%2").arg(i % 10).arg(i % 7));
            QDir().mkpath(folder);
            static const char* const kinds[] = {".cpp", ".txt", ".log", ".md"};
            const QString path = folder + QStringLiteral("/file%1").arg(i) + QLatin1String(kinds[i % 4]);
            QByteArray text;
            const int size = 20000 + int(random.bounded(90000));
            while (text.size() < size) {
                const int words = 4 + int(random.bounded(17));
                for (int w = 0; w < words; ++w) {
                    text += kWords[random.bounded(int(sizeof kWords / sizeof *kWords))];
                    text += w + 1 < words ? ' ' : '\n';
                }
            }
            if (i % 100 == 0)
                text += "the last line names Zanzibar\n";
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(text);
            made->files << path;
            made->bytes += text.size();
        }
        return made;
    }());
    return t.get();
}

void runSearch(benchmark::State& state, const QString& term, bool count, bool scopeLine = false) {
    Tree* t = tree();
    ContentSearcher searcher(nullptr, t->dir.filePath(QStringLiteral("tmp")));
    searcher.setSettings(ContentSearchSettings());
    FileSearchRequest request;
    request.includeText = term;
    request.countMatches = count;
    request.textScopeLine = scopeLine;
    const int threads = int(state.range(0));
    qint64 found = 0;
    for (auto _ : state) {
        std::atomic<int> next{0};
        std::atomic<qint64> hits{0};
        std::vector<std::thread> workers;
        for (int w = 0; w < threads; ++w)
            workers.emplace_back([&] {
                for (int i = next++; i < t->files.size(); i = next++) {
                    int n = 0;
                    if (searcher.find(request, t->files[i], count ? &n : nullptr))
                        hits += count ? n : 1;
                }
            });
        for (std::thread& worker : workers)
            worker.join();
        found = hits;
    }
    state.SetBytesProcessed(state.iterations() * t->bytes);
    state.counters["hits"] = double(found);
}

void runRipgrep(benchmark::State& state, const QString& term) {
    Tree* t = tree();
    qint64 found = 0;
    for (auto _ : state) {
        QProcess rg;
        rg.start(QStringLiteral("rg"),
                 {QStringLiteral("-c"), QStringLiteral("-i"), QStringLiteral("--no-config"),
                  QStringLiteral("-j"), QString::number(state.range(0)), QStringLiteral("--"), term,
                  t->dir.path()});
        if (!rg.waitForFinished(-1) || rg.exitStatus() != QProcess::NormalExit) {
            state.SkipWithError("rg did not run");
            return;
        }
        found = rg.readAllStandardOutput().count('\n');
    }
    state.SetBytesProcessed(state.iterations() * t->bytes);
    state.counters["files"] = double(found);
}

void BM_FindRareTerm(benchmark::State& state) {
    runSearch(state, QStringLiteral("zanzibar"), false);
}
// Line scope judges every line on its own, so it takes the line-by-line road.
void BM_FindRareTermLineScope(benchmark::State& state) {
    runSearch(state, QStringLiteral("zanzibar"), false, true);
}
void BM_RipgrepRareTerm(benchmark::State& state) {
    runRipgrep(state, QStringLiteral("zanzibar"));
}
void BM_FindCountCommonTerm(benchmark::State& state) {
    runSearch(state, QStringLiteral("matcher"), true);
}
void BM_RipgrepCountCommonTerm(benchmark::State& state) {
    runRipgrep(state, QStringLiteral("matcher"));
}

BENCHMARK(BM_FindRareTerm)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindRareTermLineScope)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RipgrepRareTerm)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindCountCommonTerm)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RipgrepCountCommonTerm)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
