#pragma once

// Helpers the engine's benchmarks share: one search timed through the engine front, and a drive
// database made for a volume or the benchmark skipped with the reason.

#include "engine/common/FileSearchException.h"
#include "engine/index/NTFSDriveDB.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "engine/search/FileSearcher.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <benchmark/benchmark.h>
#include <memory>

// Milliseconds from `find` to `findFinished` of `request` (results ready inside the process).
inline double timeOneSearch(FileSearcher& engine, FileSearchRequest& request, FileSearchResults& results) {
    QEventLoop loop;
    const auto connection =
        QObject::connect(&engine, &FileSearcher::findFinished, &loop, [&](FileSearchRequest::Id id) {
            if (id == request.id)
                loop.quit();
        });
    QElapsedTimer timer;
    timer.start();
    engine.find(&request, &results);
    loop.exec();
    const double ms = timer.nsecsElapsed() / 1e6;
    QObject::disconnect(connection);
    return ms;
}

// The drive database of the volume at `root`, or null with the benchmark skipped.
inline std::unique_ptr<NTFSDriveDB> makeDrive(benchmark::State& state, const QString& root,
                                              std::shared_ptr<StringPool> pool,
                                              const IndexingSettings& settings) {
    try {
        return std::make_unique<NTFSDriveDB>(root, std::move(pool), settings);
    } catch (const FileSearchException& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}
