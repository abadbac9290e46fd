// Content search throughput of ContentSearcher::find over a generated text-heavy tree (source
// files, logs and prose, no converter involved), in MB of file data per second, with ripgrep
// ("rg -c") on the same files in the same run for comparison. Both search case-insensitively for
// a term that appears near the end of a few files only, so both read every file whole; the
// count-matches run counts every hit of a common term; the line-scope run judges line by line. The argument
// is the number of threads: the search runs one `find` per file on that many threads, ripgrep gets "-j" of
// the same.

#include "engine/content/ContentSearcher.h"
#include "engine/search/FileSearchRequest.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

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
