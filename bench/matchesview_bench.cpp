// Cost of showing the match preview of a file with a million hits: rendering the Matches view
// (building its text and colouring it, then painting it once) and painting the location strip
// beside the File view, with the default limit of shown matches and with no limit of the user's.
//
// The settings the views read are written to a store of this program's own, in a temporary
// folder, never to the user's.

#include "engine/content/FileMatches.h"
#include "settings/Settings.h"
#include "workspace/results/LocationPane.h"
#include "workspace/results/MatchesTextView.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

namespace {

constexpr int Hits = 1000000;

// The process-wide settings store, created on a file in a temporary folder on first use.
Settings* settings() {
    static QTemporaryDir folder;
    static Settings* store = Settings::instance(folder.filePath(QStringLiteral("settings.ini")));
    return store;
}

// A million matching lines, one hit each (a large log).
const FileMatches& manyLines() {
    static const FileMatches* matches = [] {
        auto* record = new FileMatches;
        const QString text = QStringLiteral("2024-05-01 12:00:00 worker 7: request failed, retrying later");
        record->lines.reserve(Hits);
        for (int line = 0; line < Hits; ++line)
            record->lines.append(LineMatch{line * 2, {{27, 14}}, text});
        record->lineCount = 2 * Hits;
        return record;
    }();
    return *matches;
}

// Two lines of a million characters each holding half a million hits (a minified file, read in
// pieces of the engine's longest line).
const FileMatches& denseLines() {
    static const FileMatches* matches = [] {
        auto* record = new FileMatches;
        const QString text = QStringLiteral("a=1;").repeated(1 << 18);
        for (int line = 0; line < 2; ++line) {
            LineMatch match{line, {}, text};
            match.ranges.reserve(Hits / 2);
            for (int hit = 0; hit < Hits / 2; ++hit)
                match.ranges.append({hit * 2, 1});
            record->lines.append(match);
        }
        record->lineCount = 2;
        return record;
    }();
    return *matches;
}

void renderView(benchmark::State& state, const FileMatches& matches) {
    settings()->setValue(ShowFullMatchedLine, state.range(0) != 0);
    settings()->setValue(ShowMaximumMatches, int(state.range(1)));
    MatchesTextView view;
    view.setLineWrapMode(QPlainTextEdit::NoWrap);
    view.resize(900, 300);
    QImage image(view.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        view.setMatches(matches);
        view.render(&image);
    }
    state.counters["blocks"] = view.document()->blockCount();
}

void BM_MatchesView_MillionLines(benchmark::State& state) {
    renderView(state, manyLines());
}
void BM_MatchesView_MillionHitsInTwoLines(benchmark::State& state) {
    renderView(state, denseLines());
}
// Arguments: full lines (0 snippets, 1 full lines), ShowMaximumMatches (100 the default, 0 none).
BENCHMARK(BM_MatchesView_MillionLines)
    ->ArgsProduct({{0, 1}, {100, 0}})
    ->ArgNames({"full", "max"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchesView_MillionHitsInTwoLines)
    ->ArgsProduct({{0, 1}, {100, 0}})
    ->ArgNames({"full", "max"})
    ->Unit(benchmark::kMillisecond);

QList<int> lineNumbers(const FileMatches& matches) {
    QList<int> lines;
    lines.reserve(matches.lines.size());
    for (const LineMatch& line : matches.lines)
        lines.append(line.lineNumber);
    return lines;
}

// A new preview: a million lines, every other line of the file, each its own run.
void BM_LocationPane_SetMatchesAndPaint(benchmark::State& state) {
    const QList<int> lines = lineNumbers(manyLines());
    LocationPane pane;
    pane.resize(80, 800);
    QImage image(pane.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        pane.setMatches(manyLines().lineCount, lines);
        pane.render(&image);
    }
    state.counters["runs"] = pane.runs().size();
}
BENCHMARK(BM_LocationPane_SetMatchesAndPaint)->Unit(benchmark::kMillisecond);

// Each repaint while the File view scrolls.
void BM_LocationPane_Repaint(benchmark::State& state) {
    LocationPane pane;
    pane.resize(80, 800);
    pane.setMatches(manyLines().lineCount, lineNumbers(manyLines()));
    QImage image(pane.size(), QImage::Format_RGB32);
    pane.render(&image);
    for (auto _ : state)
        pane.render(&image);
}
BENCHMARK(BM_LocationPane_Repaint)->Unit(benchmark::kMicrosecond);

} // namespace
