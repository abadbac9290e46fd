#pragma once

#include <cstddef>
#include <functional>

// Runs a scan cut into ranges on every core and hands each range's output on in range order.
// `scan(range, worker)` runs on the calling thread and on up to `threads` - 1 threads of a
// process-wide pool; each call gets a worker number below `threads`, the same number never on
// two threads at once, so a worker's scratch state needs no lock. Ranges are taken in order.
// `commit(range)` runs for range 0, 1, 2, ... one at a time, each as soon as that range and every
// range before it are scanned, on whichever thread finished last: the ranges' output appears in
// order while later ranges are still being scanned.
//
// `scan` returns false to stop the whole run (a cancel): ranges not yet taken are not scanned,
// and no range after the first unfinished one is committed, so what was committed is a
// beginning of the whole. An exception thrown by `scan` or `commit` stops the run likewise and
// is raised again on the calling thread once every thread has left the run. `run` returns true
// when every range was committed.
class OrderedScan {
public:
    using Scan = std::function<bool(std::size_t range, int worker)>;
    using Commit = std::function<void(std::size_t range)>;

    // The threads a scan uses at most: one per logical processor.
    static int maxThreads();
    static bool run(std::size_t ranges, const Scan& scan, const Commit& commit, int threads = maxThreads());
};
