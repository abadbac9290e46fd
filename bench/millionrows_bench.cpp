// A million result rows of a name search over the index, held by a search page as the window
// holds them: the memory the page keeps per row, the window's finishing work once the engine has
// ended, and the longest stalls of the GUI thread while the result is re-sorted by size at the end
// of a search, narrowed by the filter bar under that sort, and exported as CSV.
//
// The index is the real one: an ext4 image of about 1.1 million entries (1,000,000 of them with an
// "e" in their name) is loop-mounted, the engine front indexes it, and a search page over that
// engine searches "e" as the instant bar would. Needs root (loop mount, fanotify). Offscreen, with
// a home and settings of its own. Run by hand:
//
//   millionrows_bench            the image is made in a temporary folder and dropped at the end
//   QB_BENCH_IMAGE=/path/x.img   keeps the image (and its tree) for the next run
//   --finishing                  only the name searches (for a profile of the finishing work)
//   --runs N                     searches of the same name in a row (5); medians are printed
//
// Not a Google Benchmark program: the figures are bytes per row and the longest stalls.

#include "engine/common/ContentSearchSettings.h"
#include "engine/common/IndexingSettings.h"
#include "engine/index/NTFSUtils.h"
#include "engine/search/ColumnType.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "engine/search/FileSearcher.h"
#include "platform/ProcessMemory.h"
#include "platform/shell/RecordingDesktopShell.h"
#include "settings/Settings.h"
#include "tests/platform/Ext4Image.h"
#include "workspace/pages/InstantToolBar.h"
#include "workspace/pages/SearchWindow.h"
#include "workspace/pages/TabPage.h"
#include "workspace/results/FileTable.h"
#include "workspace/results/FileTableModel.h"
#include "workspace/results/FileTableView.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QMainWindow>
#include <QProcess>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

constexpr int TopFolders = 1000;
constexpr int SubFolders = 10;     // in each top folder
constexpr int HitsPerFolder = 100; // files with an "e" in each sub folder
constexpr int MissesPerFolder = 10;
constexpr int ProbeMs = 2;

// Folders "d<n>/s<n>" (no "e"), each holding 100 files whose names have an "e" and 10 without,
// of sizes spread over 0 to 1 MB (sparse, so the image stays small).
long long makeTree(const QString& root) {
    const char* const stems[] = {"report",  "notes",  "image",  "invoice", "readme",
                                 "measure", "vector", "letter", "recipe",  "sketch"};
    const char* const extensions[] = {"txt", "pdf", "jpg", "md", "odt", "mp3", "png", "cpp", "html", "sh"};
    long long made = 0;
    for (int t = 0; t < TopFolders; ++t) {
        for (int s = 0; s < SubFolders; ++s) {
            const QString folder = QStringLiteral("%1/d%2/s%3").arg(root).arg(t).arg(s);
            QDir().mkpath(folder);
            const std::string base = QFile::encodeName(folder).toStdString();
            for (int f = 0; f < HitsPerFolder + MissesPerFolder; ++f) {
                const long long u = (static_cast<long long>(t) * SubFolders + s) * 1000 + f;
                char name[64];
                if (f < HitsPerFolder)
                    std::snprintf(name, sizeof name, "/%s_%lld.%s", stems[u % 10], u,
                                  extensions[(u / 10) % 10]);
                else
                    std::snprintf(name, sizeof name, "/data_%lld.bin", u);
                const std::string path = base + name;
                if (std::FILE* file = std::fopen(path.c_str(), "w")) {
                    std::fclose(file);
                    std::error_code error;
                    std::filesystem::resize_file(path, std::uintmax_t((u * 7919) % 1048576), error);
                    ++made;
                }
            }
        }
    }
    return made + TopFolders * (1 + SubFolders);
}

// Times every event the GUI thread handles, to name the longest one of each step.
class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        if (depth++ > 0) {
            const bool handled = QApplication::notify(receiver, event);
            --depth;
            return handled;
        }
        QElapsedTimer clock;
        clock.start();
        const int type = event->type();
        const QByteArray name = receiver->metaObject()->className();
        const bool handled = QApplication::notify(receiver, event);
        --depth;
        const double ms = clock.nsecsElapsed() / 1e6;
        if (ms > slowest.ms)
            slowest = {ms, name + " event " + QByteArray::number(type)};
        return handled;
    }
    struct Slowest {
        double ms = 0;
        QByteArray what;
    };
    static Slowest slowest;

private:
    int depth = 0;
};
TimingApplication::Slowest TimingApplication::slowest;

// The longest time the event loop was kept from a 2 ms timer while it ran.
class StallProbe {
public:
    StallProbe() {
        timer.setInterval(ProbeMs);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (since.isValid())
                worst = std::max(worst, since.nsecsElapsed() / 1e6 - ProbeMs);
            since.restart();
        });
    }
    void start() {
        worst = 0;
        since.invalidate();
        timer.start();
        since.start();
    }
    // Also counts the time since the last tick.
    double stop() {
        worst = std::max(worst, since.nsecsElapsed() / 1e6 - ProbeMs);
        timer.stop();
        return std::max(0.0, worst);
    }

private:
    QTimer timer;
    QElapsedTimer since;
    double worst = 0;
};

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The first figure of /proc/loadavg.
QString loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().split(' ').value(0))
                                          : QString();
}

void processEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Handles events until `done` holds, sleeping between them as the program's own event loop does.
// (processEvents with a time limit never sleeps: it would spin a core and inflate the processor
// time measured.) A slow timer wakes the loop for conditions that no event announces.
void waitFor(const std::function<bool()>& done) {
    QTimer wake;
    wake.start(20);
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The main window's arrangement of one search page over the engine: the form in the "Search
// Parameters" dock, the instant bar above the tabs of pages.
struct Window {
    QMainWindow window;
    SearchWindow* form;
    InstantToolBar* bar;
    TabPage* page;

    explicit Window(const std::shared_ptr<FileSearcher>& engine) {
        auto* dock = new QDockWidget(QStringLiteral("Search Parameters"), &window);
        form = new SearchWindow(dock);
        dock->setWidget(form);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        bar = new InstantToolBar(&window);
        window.addToolBar(bar);
        auto* tabs = new QTabWidget(&window);
        window.setCentralWidget(tabs);
        page = new TabPage(tabs, form, bar, engine, 1);
        tabs->addTab(page, QString());
        window.resize(1366, 768);
        window.show();
    }
    FileTable& table() const { return *page->fileTable(); }
    FileTableView& view() const { return *table().tableView(); }
    FileTableModel& model() const { return *table().tableModel(); }
    // Until the table has no work of its own left (reading file details on a worker).
    void settle() const {
        waitFor([this] { return !table().isReadingDetails(); });
        view().viewport()->repaint();
        QCoreApplication::processEvents();
    }
};

struct SearchFigures {
    int rows = 0;
    double engineMs = 0;
    double finishingMs = 0; // from the engine's end until the table is shown, sorted and painted
    double finishingStallMs = 0;
    double bytesPerRow = 0;
    double ownBytesPerRow = 0;
    double guiMs = 0; // of the finishing: the GUI thread's share, the longest event handled
    // The processor time the finishing took on all threads: what a loaded machine stretches.
    double finishingCpuMs = 0;
    // The GUI thread's steps at the engine's end: the page's state change, the first paint.
    double setStateMs = 0;
    double firstPaintMs = 0;
};

// One name search through the page, ended as the main window ends it.
// Resident bytes per row are counted from `baseline`, taken before the page held any result: a
// page holds one result at a time, so the figure after a second search is what it keeps for good.
SearchFigures search(const std::shared_ptr<FileSearcher>& engine, Window& w, const QString& name,
                     long long baseline) {
    SearchFigures figures;
    processEventsFor(200);
    bool finished = false;
    QElapsedTimer clock;
    std::clock_t cpuAtEnd = 0;
    double markFrom = 0;
    StallProbe probe;
    const QMetaObject::Connection connection =
        QObject::connect(engine.get(), &FileSearcher::findFinished, w.page, [&](FileSearchRequest::Id id) {
            if (id != w.page->requestId())
                return;
            figures.engineMs = clock.nsecsElapsed() / 1e6;
            clock.restart();
            cpuAtEnd = std::clock();
            markFrom = monotonicSeconds();
            probe.start();
            QElapsedTimer step;
            step.start();
            w.page->setState(TabPage::Finished);
            figures.setStateMs = step.nsecsElapsed() / 1e6;
            step.restart();
            w.view().viewport()->repaint();
            figures.firstPaintMs = step.nsecsElapsed() / 1e6;
            finished = true;
        });
    auto request = std::make_shared<FileSearchRequest>();
    request->includeName = name;
    TimingApplication::slowest = {};
    clock.start();
    w.page->startInstantSearch(request);
    waitFor([&] { return finished; });
    w.settle();
    figures.finishingMs = clock.nsecsElapsed() / 1e6;
    // For a profile of the finishing alone (perf record -k CLOCK_MONOTONIC, perf report --time).
    std::fprintf(stderr, "  finishing from %.6f to %.6f s (monotonic clock)\n", markFrom, monotonicSeconds());
    figures.finishingCpuMs = double(std::clock() - cpuAtEnd) * 1000.0 / CLOCKS_PER_SEC;
    figures.finishingStallMs = probe.stop();
    figures.guiMs = TimingApplication::slowest.ms;
    std::fprintf(stderr, "  slowest event %.1f ms: %s\n", TimingApplication::slowest.ms,
                 TimingApplication::slowest.what.constData());
    QObject::disconnect(connection);
    processEventsFor(200);
    figures.rows = w.model().rowCount();
    figures.bytesPerRow =
        double(platform::ProcessMemory::residentBytes() - baseline) / std::max(1, figures.rows);
    figures.ownBytesPerRow = double(w.table().bytesHeld()) / std::max(1, figures.rows);
    return figures;
}

// The longest stall while `step` runs and the table settles after it.
double stallOf(Window& w, const std::function<void()>& step) {
    StallProbe probe;
    TimingApplication::slowest = {};
    probe.start();
    step();
    w.settle();
    const double stall = probe.stop();
    std::fprintf(stderr, "  slowest event %.1f ms: %s\n", TimingApplication::slowest.ms,
                 TimingApplication::slowest.what.constData());
    return stall;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median of each figure over the searches.
SearchFigures medianOf(const std::vector<SearchFigures>& runs) {
    const auto of = [&runs](double SearchFigures::*field) {
        std::vector<double> values;
        for (const SearchFigures& run : runs)
            values.push_back(run.*field);
        return median(values);
    };
    SearchFigures m;
    m.rows = runs.empty() ? 0 : runs.back().rows;
    m.engineMs = of(&SearchFigures::engineMs);
    m.finishingMs = of(&SearchFigures::finishingMs);
    m.finishingStallMs = of(&SearchFigures::finishingStallMs);
    m.bytesPerRow = of(&SearchFigures::bytesPerRow);
    m.ownBytesPerRow = of(&SearchFigures::ownBytesPerRow);
    m.guiMs = of(&SearchFigures::guiMs);
    m.finishingCpuMs = of(&SearchFigures::finishingCpuMs);
    m.setStateMs = of(&SearchFigures::setStateMs);
    m.firstPaintMs = of(&SearchFigures::firstPaintMs);
    return m;
}

void printSearch(const char* label, const SearchFigures& f) {
    std::printf(
        "  %-34s %7d rows  engine %7.1f ms  finishing %7.1f ms (longest stall %7.1f ms, event %7.1f ms)\n"
        "  %-34s finishing used %7.1f ms of processor time on all threads\n"
        "  %-34s at the engine's end: page state change %6.1f ms, first paint %6.1f ms\n"
        "  %-34s resident since before the first search %6.1f bytes/row, held by the page %6.1f bytes/row\n",
        label, f.rows, f.engineMs, f.finishingMs, f.finishingStallMs, f.guiMs, "", f.finishingCpuMs, "",
        f.setStateMs, f.firstPaintMs, "", f.bytesPerRow, f.ownBytesPerRow);
}

int run(bool finishingOnly, int runs) {
    const QString kept = qEnvironmentVariable("QB_BENCH_IMAGE");
    std::unique_ptr<Ext4Image> image;
    QTemporaryDir keptMount;
    QString root;
    const long long inodes = 1200000;
    if (kept.isEmpty()) {
        image = std::make_unique<Ext4Image>(qint64(3) << 30,
                                            QStringList{QStringLiteral("-N"), QString::number(inodes),
                                                        QStringLiteral("-I"), QStringLiteral("128")});
        if (!image->mounted()) {
            std::printf("skipped: cannot mount an ext4 image: %s\n", qPrintable(image->error()));
            return 0;
        }
        root = image->mountPoint();
    } else {
        const bool fresh = !QFile::exists(kept);
        if (fresh) {
            QFile file(kept);
            if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(3) << 30) ||
                QProcess::execute(QStringLiteral("mkfs.ext4"),
                                  {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-N"),
                                   QString::number(inodes), QStringLiteral("-I"), QStringLiteral("128"),
                                   kept}) != 0) {
                std::printf("skipped: cannot make %s\n", qPrintable(kept));
                return 0;
            }
        }
        root = keptMount.path();
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-o"), QStringLiteral("loop"), kept, root}) != 0) {
            std::printf("skipped: cannot mount %s\n", qPrintable(kept));
            return 0;
        }
    }
    const auto unmountKept = qScopeGuard([&] {
        if (!kept.isEmpty())
            QProcess::execute(QStringLiteral("umount"), {root});
    });
    if (!QFile::exists(root + QStringLiteral("/.complete"))) {
        QElapsedTimer clock;
        clock.start();
        const long long made = makeTree(root);
        QFile(root + QStringLiteral("/.complete")).open(QIODevice::WriteOnly);
        std::printf("tree: %lld entries made in %.1f s\n", made, clock.elapsed() / 1000.0);
    }

    QTemporaryDir work;
    QDir().mkpath(work.filePath(QStringLiteral("tmp")));
    auto engine =
        std::make_shared<FileSearcher>(work.filePath(QStringLiteral("tmp")), FileSearcher::UseIndex);
    IndexingSettings settings;
    settings.indexDrives = {NTFSUtils::volumeSerialNumber(root)};
    settings.autoAddFixed = false;
    settings.autoAddRemovable = false;
    settings.dbPath = work.path();
    {
        QElapsedTimer clock;
        clock.start();
        bool ready = false;
        QObject::connect(engine.get(), &FileSearcher::initFinished, [&ready] { ready = true; });
        engine->init(settings, ContentSearchSettings());
        waitFor([&] { return ready; });
        std::printf("index: built in %.1f s\n", clock.elapsed() / 1000.0);
    }

    platform::RecordingDesktopShell shell; // answers the sort question with yes
    Window w(engine);
    processEventsFor(300);
    // The machine's own noise: the longest wait of an idle event loop over three seconds.
    const double idleStall = stallOf(w, [] { processEventsFor(3000); });

    processEventsFor(200);
    const long long baseline = platform::ProcessMemory::residentBytes();
    const SearchFigures first = search(engine, w, QStringLiteral("e"), baseline);
    std::vector<SearchFigures> again;
    for (int i = 1; i < runs; ++i)
        again.push_back(search(engine, w, QStringLiteral("e"), baseline));
    std::vector<double> finishing;
    std::vector<double> finishingCpu;
    for (const SearchFigures& f : again) {
        finishing.push_back(f.finishingMs);
        finishingCpu.push_back(f.finishingCpuMs);
    }
    const auto printNameSearches = [&] {
        std::printf("\nname search \"e\" over the index, sorted by name\n");
        printSearch("first search", first);
        printSearch(qPrintable(QStringLiteral("median of the %1 after it").arg(again.size())),
                    medianOf(again));
        std::printf("  %-34s", "finishing of each, ms");
        for (double ms : finishing)
            std::printf(" %.1f", ms);
        std::printf("\n  %-34s", "processor time of each, ms");
        for (double ms : finishingCpu)
            std::printf(" %.1f", ms);
        std::printf("\n");
    };
    if (finishingOnly) {
        std::printf("\ngoals: finishing <= 300 ms, every stall < 50 ms\n");
        std::printf("the machine's noise: an idle event loop waited up to %.1f ms (load average %s)\n",
                    idleStall, qPrintable(loadAverage()));
        printNameSearches();
        std::fflush(stdout);
        delete w.page;
        return 0;
    }

    // Sorted by size: the click, the end of the next search, and the filter bar under that sort.
    QHeaderView* header = w.view().horizontalHeader();
    const int sizeColumn = w.model().columnOfKind(int(ColumnType::Size));
    const double sizeClick = stallOf(w, [&] { header->setSortIndicator(sizeColumn, Qt::AscendingOrder); });
    const SearchFigures bySize = search(engine, w, QStringLiteral("e"), baseline);
    const double filterDocument = stallOf(w, [&] { w.table().applyFilter(2); });
    const int documentRows = w.model().rowCount();
    const double filterAll = stallOf(w, [&] { w.table().applyFilter(0); });

    // The export of every row, the three file times read per row.
    const QString csv = work.filePath(QStringLiteral("rows.csv"));
    QElapsedTimer exportClock;
    exportClock.start();
    const double exportStall = stallOf(w, [&] { w.page->exportResults(csv); });
    const double exportMs = exportClock.nsecsElapsed() / 1e6;
    const qint64 csvBytes = QFileInfo(csv).size();

    header->setSortIndicator(w.model().columnOfKind(int(ColumnType::Name)), Qt::AscendingOrder);
    w.settle();

    std::printf("\ngoals: <= 80 bytes per row held, finishing <= 300 ms, every stall < 50 ms\n");
    std::printf("the machine's noise: an idle event loop waited up to %.1f ms (load average %s)\n", idleStall,
                qPrintable(loadAverage()));
    printNameSearches();
    std::printf("\nsorted by size (file details read for every row)\n");
    std::printf("  %-34s longest stall %8.1f ms\n", "click on the Size header", sizeClick);
    printSearch("search ending with a resort by size", bySize);
    std::printf("  %-34s longest stall %8.1f ms (%d rows)\n", "filter bar: Document", filterDocument,
                documentRows);
    std::printf("  %-34s longest stall %8.1f ms\n", "filter bar: All", filterAll);
    std::printf("\nCSV export of %d rows\n", w.model().rowCount());
    std::printf("  %-34s longest stall %8.1f ms, %.1f s in all, %lld bytes\n", "export", exportStall,
                exportMs / 1000.0, (long long)csvBytes);
    std::fflush(stdout);
    delete w.page;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, QFile::encodeName(home.path()));
    TimingApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int runsAt = arguments.indexOf(QStringLiteral("--runs"));
    const int runs = runsAt > 0 ? std::max(2, arguments.value(runsAt + 1).toInt()) : 5;
    const int status = run(arguments.contains(QStringLiteral("--finishing")), runs);
    Settings::release();
    return status;
}
