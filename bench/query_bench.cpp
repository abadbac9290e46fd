// Name matching, the inner loop of every index search: one million generated file names held as
// UTF-8, as the index holds them, matched by compiled queries of each kind. Decoding is part of the
// measured work. Reports names per second on one thread.

#include "engine/index/NamePrefilter.h"
#include "engine/index/StringPool.h"
#include "engine/query/ExpressionMatcher.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QVector>

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// Every loop runs over all kNameCount names, and SetItemsProcessed multiplies by it, so the
// names-per-second figure follows any change to it.
constexpr int kNameCount = 1000000;

// The names are packed back to back with no separator or terminator; offsets holds kNameCount + 1
// entries, so the last name's end is found the same way as any other's.
struct NameTable {
    QByteArray bytes;
    QVector<int> offsets; // name i is bytes[offsets[i], offsets[i + 1])
};

// Built on the first call only, which comes before any timing loop starts, and from a fixed seed,
// so every run and every benchmark sees the same million names.
const NameTable& names() {
    static const NameTable table = [] {
        // The first 18 words are ASCII and the last 4 hold UTF-8 bytes. A hex escape swallows
        // every following hex digit, so those literals are split wherever a letter would otherwise
        // join the escape.
        const char* words[] = {"report",
                               "Annual",
                               "draft",
                               "IMG",
                               "photo",
                               "backup",
                               "notes",
                               "Invoice",
                               "setup",
                               "readme",
                               "config",
                               "data",
                               "final",
                               "copy",
                               "Projekt",
                               "summary",
                               "log",
                               "index",
                               "caf\xc3\xa9",
                               "\xc3\xbc"
                               "bersicht",
                               "\xe6\x97\xa5\xe6\x9c\xac",
                               "stra\xc3\x9f"
                               "e"};
        // Picked by random() % 10, so each of the ten entries is equally likely.
        const char* extensions[] = {".txt", ".doc", ".pdf", ".jpg", ".cpp",
                                    ".h",   ".log", ".xml", "",     ".tar.gz"};
        std::mt19937 random(12345);
        NameTable t;
        t.offsets.reserve(kNameCount + 1);
        for (int i = 0; i < kNameCount; ++i) {
            t.offsets.append(t.bytes.size());
            // One to three words per name, joined by a separator drawn from '_', ' ' and '-'.
            const int wordCount = 1 + static_cast<int>(random() % 3);
            for (int w = 0; w < wordCount; ++w) {
                if (w > 0)
                    t.bytes.append("_ -"[random() % 3]);
                // Non-ASCII words are rarer, as in real trees.
                const unsigned pick = random() % 100;
                // Picks 0 to 94 choose an ASCII word by pick % 18. Picks 95 to 99 map to 18 + pick
                // % 4, that is 21, 18, 19, 20 and 21, so about 5% of words are non-ASCII and the
                // last of them comes up twice as often.
                t.bytes.append(words[pick < 95 ? pick % 18 : 18 + pick % 4]);
            }
            // Half the names get a number from 0 to 1999 right after the last word, before the
            // extension.
            if (random() % 2)
                t.bytes.append(QByteArray::number(static_cast<int>(random() % 2000)));
            t.bytes.append(extensions[random() % 10]);
        }
        // Closing entry: offsets[kNameCount] is the total byte count, which is the end of the last
        // name.
        t.offsets.append(t.bytes.size());
        return t;
    }();
    return table;
}

// Every query here is compiled with wildcards on and accumulate 0; only mode, case and boolean
// syntax vary between registrations.
MatchOptions options(int mode, bool caseSensitive, int booleanSyntax = 0) {
    MatchOptions o;
    o.mode = mode;
    o.caseSensitive = caseSensitive;
    o.wildcards = true;
    o.booleanSyntax = booleanSyntax;
    o.accumulate = 0;
    return o;
}

// The matcher is compiled once, outside the timed loop, so only matching is measured. Each name is
// passed by pointer and byte length, which is needed because the table holds no terminators.
void matchAll(benchmark::State& state, const QString& query, const MatchOptions& o) {
    const NameTable& t = names();
    ExpressionMatcher matcher(query, o);
    long hits = 0;
    for (auto _ : state) {
        const char* base = t.bytes.constData();
        for (int i = 0; i < kNameCount; ++i)
            hits += matcher.matchUtf8(base + t.offsets[i], t.offsets[i + 1] - t.offsets[i]) ==
                    ExpressionMatcher::Match;
    }
    // Counts one item per name per pass, which Google Benchmark reports as names per second.
    state.SetItemsProcessed(state.iterations() * kNameCount);
    // hits sums over all passes, so dividing by the pass count gives hits per pass.
    state.counters["hits/pass"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

// The same query through QString::fromUtf8 and the text interface, for comparison.
void matchAllDecoded(benchmark::State& state, const QString& query, const MatchOptions& o) {
    const NameTable& t = names();
    ExpressionMatcher matcher(query, o);
    long hits = 0;
    for (auto _ : state) {
        const char* base = t.bytes.constData();
        for (int i = 0; i < kNameCount; ++i)
            hits += matcher.match(QString::fromUtf8(base + t.offsets[i], t.offsets[i + 1] - t.offsets[i])) ==
                    ExpressionMatcher::Match;
    }
    state.SetItemsProcessed(state.iterations() * kNameCount);
    state.counters["hits/pass"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

// The index's way: the names pooled as NUL-terminated copies, each passed through the name filter
// and, when it passes, the matcher.
void filterThenMatch(benchmark::State& state, const QString& query, const MatchOptions& o) {
    const NameTable& t = names();
    // Static, like pooled: the copies are made once, by whichever filterThenMatch registration
    // runs first. The pool has to live as long as the pointers kept in pooled.
    static StringPool pool;
    static const std::vector<const char*> pooled = [&] {
        std::vector<const char*> out;
        for (int i = 0; i < kNameCount; ++i)
            out.push_back(pool.intern(t.bytes.constData() + t.offsets[i], t.offsets[i + 1] - t.offsets[i]));
        return out;
    }();
    ExpressionMatcher matcher(query, o);
    // Derived from the already compiled matcher, so it has to be constructed after it.
    const NamePrefilter filter(matcher);
    long hits = 0;
    for (auto _ : state) {
        for (const char* name : pooled) {
            int length = 0;
            // && runs mayMatch first: it writes length, which matchUtf8 then reads. A name the
            // filter rejects never reaches the matcher and counts as a miss.
            hits +=
                filter.mayMatch(name, &length) && matcher.matchUtf8(name, length) == ExpressionMatcher::Match;
        }
    }
    state.SetItemsProcessed(state.iterations() * kNameCount);
    state.counters["hits/pass"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK_CAPTURE(filterThenMatch, substring_ci, QStringLiteral("report"), options(0, false))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(filterThenMatch, rare_substring_ci, QStringLiteral("projekt"), options(0, false))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(filterThenMatch, wildcard_ci, QStringLiteral("*.TXT"), options(0, false))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(filterThenMatch, wildcard_cs, QStringLiteral("IMG*.jpg"), options(0, true))
    ->Unit(benchmark::kMillisecond);
// The same query and options as matchAll/regexp_ci, so the two figures show what the name filter
// saves.
BENCHMARK_CAPTURE(filterThenMatch, regexp_ci, QStringLiteral("^rep.*\\\\d+\\\\.txt$"), options(2, false))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(matchAll, substring_ci, QStringLiteral("report"), options(0, false))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(matchAll, substring_cs, QStringLiteral("Annual"), options(0, true))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(matchAll, substring_two_words_ci, QStringLiteral("report final"), options(0, false))
    ->Unit(benchmark::kMillisecond);
// A query holding a non-ASCII letter, matched case-insensitively against the UTF-8 words of the
// table.
BENCHMARK_CAPTURE(matchAll, substring_non_ascii_ci, QStringLiteral("CAF\u00c9"), options(0, false))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(matchAll, whole_word_ci, QStringLiteral("notes"), options(1, false))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(matchAll, whole_word_cs, QStringLiteral("notes"), options(1, true))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(matchAll, wildcard_ci, QStringLiteral("*.TXT"), options(0, false))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(matchAll, wildcard_cs, QStringLiteral("IMG*.jpg"), options(0, true))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(matchAll, regexp_ci, QStringLiteral("^rep.*\\\\d+\\\\.txt$"), options(2, false))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(matchAll, regexp_cs, QStringLiteral("^rep.*\\\\d+\\\\.txt$"), options(2, true))
    ->Unit(benchmark::kMillisecond);
// No literal every hit must hold: each ASCII name runs the expression.
BENCHMARK_CAPTURE(matchAll, regexp_no_literal_ci, QStringLiteral("^[a-z]+_?\\\\d+$"), options(2, false))
    ->Unit(benchmark::kMillisecond);
// A back reference: left to QRegExp.
BENCHMARK_CAPTURE(matchAll, regexp_fallback_ci, QStringLiteral("(\\\\d)\\\\1"), options(2, false))
    ->Unit(benchmark::kMillisecond);
// These two are the only registrations with a nonzero boolean syntax argument; the query mixes
// and, or, not and parentheses.
BENCHMARK_CAPTURE(matchAll, boolean3_ci, QStringLiteral("report and (txt or not draft)"),
                  options(0, false, 1))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(matchAll, boolean3_cs, QStringLiteral("report and (txt or not draft)"), options(0, true, 1))
    ->Unit(benchmark::kMillisecond);
// The same query and options as matchAll/substring_ci, so the two figures differ only in the
// decoding path.
BENCHMARK_CAPTURE(matchAllDecoded, substring_ci_via_qstring, QStringLiteral("report"), options(0, false))
    ->Unit(benchmark::kMillisecond);
