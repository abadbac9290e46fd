// Name search by walking a folder tree: 1,000 folders of 50 files each (51,000 entries), read
// warm from the page cache, with a query that hits one name in fifty and with one that hits none.
// The walk's own cost per entry is what is measured; the results store is emptied per run.

#include "engine/search/DirFileSearcher.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int Folders = 1000;
constexpr int FilesPerFolder = 50;

const QString& tree() {
    static QTemporaryDir dir;
    static const QString root = [] {
        const char* extensions[] = {"txt", "jpg", "cpp", "h", "pdf"};
        for (int f = 0; f < Folders; ++f) {
            // Ten top folders, each holding a hundred, so the walk goes two levels deep.
            const QString folder = QStringLiteral("%1/top%2/folder%3").arg(dir.path()).arg(f % 10).arg(f);
            QDir().mkpath(folder);
            for (int i = 0; i < FilesPerFolder; ++i) {
                QFile file(QStringLiteral("%1/report_%2.%3").arg(folder).arg(i).arg(extensions[i % 5]));
                file.open(QIODevice::WriteOnly);
            }
        }
        return dir.path();
    }();
    return root;
}

void walk(benchmark::State& state, const QString& query) {
    FileSearchRequest request;
    request.includePath = QStringList{tree()};
    request.includeName = query;
    const DirFileSearcher searcher;
    int hits = 0;
    for (auto _ : state) {
        FileSearchResults results;
        searcher.search(request, results, {});
        hits = results.totalCount();
    }
    state.counters["hits"] = hits;
    state.SetItemsProcessed(state.iterations() * (Folders * (FilesPerFolder + 1) + 10));
}

void BM_WalkFewHits(benchmark::State& state) {
    walk(state, QStringLiteral("report_6.jpg"));
}
BENCHMARK(BM_WalkFewHits)->Unit(benchmark::kMillisecond);

void BM_WalkNoHits(benchmark::State& state) {
    walk(state, QStringLiteral("nothing-is-named-so"));
}
BENCHMARK(BM_WalkNoHits)->Unit(benchmark::kMillisecond);

void BM_WalkEveryEntryHits(benchmark::State& state) {
    walk(state, QString());
}
BENCHMARK(BM_WalkEveryEntryHits)->Unit(benchmark::kMillisecond);

} // namespace
