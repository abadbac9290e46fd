// Fill and sort costs of the string pool and the results store at the scale of a large drive:
// two million names interned (half of them repeats), one million results appended while the
// engine searches, and one million results sorted by name and by path.

#include "engine/index/StringPool.h"
#include "engine/search/FileSearchResults.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace {

constexpr int UniqueNames = 1000000;
constexpr int InternedNames = 2 * UniqueNames;
constexpr int Results = 1000000;
constexpr int Folders = 5000;

// Each unique name appears twice, the repeats scattered over the run.
const std::vector<QByteArray>& generatedNames() {
    static const std::vector<QByteArray> names = [] {
        const char* stems[] = {"report", "IMG", "notes", "main", "index", "Setup", "track", "data"};
        const char* extensions[] = {"txt", "jpg", "cpp", "h", "pdf", "mp3", "docx", "json"};
        std::vector<QByteArray> result;
        result.reserve(InternedNames);
        for (int i = 0; i < InternedNames; ++i) {
            const int u = static_cast<int>((static_cast<long long>(i) * 7919) % UniqueNames);
            result.push_back(QByteArray(stems[u % 8]) + '_' + QByteArray::number(u) + '.' +
                             extensions[(u / 8) % 8]);
        }
        return result;
    }();
    return names;
}

const QStringList& folders() {
    static const QStringList paths = [] {
        QStringList result;
        for (int i = 0; i < Folders; ++i)
            result << QStringLiteral("/home/user/projects/p%1/src/module%2").arg(i % 97).arg(i);
        return result;
    }();
    return paths;
}

void BM_InternNames(benchmark::State& state) {
    const std::vector<QByteArray>& names = generatedNames();
    long long bytes = 0;
    for (auto _ : state) {
        StringPool pool;
        for (const QByteArray& name : names)
            benchmark::DoNotOptimize(pool.intern(name.constData()));
        bytes = pool.bytesReserved();
    }
    state.SetItemsProcessed(state.iterations() * InternedNames);
    state.counters["bytes_per_name"] = static_cast<double>(bytes) / UniqueNames;
    state.counters["pool_MiB"] = static_cast<double>(bytes) / 1048576.0;
}
BENCHMARK(BM_InternNames)->Unit(benchmark::kMillisecond);

// Names come interned from the index's pool, as the index search hands them over.
std::vector<const char*> indexNames(StringPool& pool) {
    const std::vector<QByteArray>& names = generatedNames();
    std::vector<const char*> result;
    result.reserve(Results);
    for (int i = 0; i < Results; ++i)
        result.push_back(pool.intern(names[static_cast<std::size_t>(i)].constData()));
    return result;
}

void fill(FileSearchResults& results, const std::vector<const char*>& names) {
    const QStringList& paths = folders();
    for (int i = 0; i < Results; ++i)
        results.addFile(names[static_cast<std::size_t>(i)], paths[(i / 7) % Folders], i % 13);
}

void BM_AppendResults(benchmark::State& state) {
    StringPool index;
    const std::vector<const char*> names = indexNames(index);
    for (auto _ : state) {
        FileSearchResults results;
        fill(results, names);
        benchmark::DoNotOptimize(results.count());
    }
    state.SetItemsProcessed(state.iterations() * Results);
}
BENCHMARK(BM_AppendResults)->Unit(benchmark::kMillisecond);

void BM_SortResults(benchmark::State& state) {
    const auto column = static_cast<ColumnType>(state.range(0));
    StringPool index;
    const std::vector<const char*> names = indexNames(index);
    FileSearchResults results;
    fill(results, names);
    bool descending = false;
    for (auto _ : state) {
        state.PauseTiming();
        results.sort(ColumnType::Matches, descending); // unsorted input for each run
        state.ResumeTiming();
        results.sort(column, descending);
        descending = !descending;
    }
    state.SetItemsProcessed(state.iterations() * Results);
}
BENCHMARK(BM_SortResults)
    ->Arg(static_cast<int>(ColumnType::Name))
    ->Arg(static_cast<int>(ColumnType::Path))
    ->ArgName("column")
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
