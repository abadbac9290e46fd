// The result table under a million rows: how long the GUI thread is kept from its event loop by
// each thing a user does to a large result. A generated tree of 1,000 folders of 1,000 files is
// searched by the engine front (no index: the folders are walked), the rows are taken into the
// table in the page's 2 s refresh batches while the view paints, then the table is sorted by
// name, scrolled from top to bottom and switched between file categories. Every step is timed
// together with the repaint it causes; during the search a 5 ms timer also measures how late the
// event loop gets to it. Offscreen, with a home and settings of its own.
//
//   resulttable_bench [tree folder]           the benchmark; the tree is made once and kept
//   resulttable_bench --show folder [query]   a window over a real search, for looking at it
//
// Not a Google Benchmark program: the figures are the longest stalls, not averages.

#include "engine/common/ContentSearchSettings.h"
#include "engine/common/IndexingSettings.h"
#include "engine/search/ColumnType.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "engine/search/FileSearcher.h"
#include "platform/shell/RecordingDesktopShell.h"
#include "settings/Settings.h"
#include "workspace/results/FileTable.h"
#include "workspace/results/FileTableModel.h"
#include "workspace/results/FileTableView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int Folders = 1000;
constexpr int FilesPerFolder = 1000;
constexpr int RefreshMs = 2000; // the search page's refresh interval
constexpr int ProbeMs = 5;

// One kind of step: how often it ran and how long each kept the GUI thread.
struct Stalls {
    const char* name;
    std::vector<double> ms;

    void add(double value) { ms.push_back(value); }
    void print() const {
        if (ms.empty())
            return;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        const auto worst = std::max_element(ms.begin(), ms.end()) - ms.begin();
        std::printf("%-34s %7zu  median %8.2f ms  p99 %8.2f ms  max %8.2f ms (step %td)\n", name,
                    sorted.size(), sorted[sorted.size() / 2],
                    sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)], sorted.back(), worst);
    }
};

// The generated tree; made once, recognised again by its marker.
QString makeTree(const QString& root) {
    const QString marker = root + QStringLiteral("/.complete");
    if (QFile::exists(marker))
        return root;
    std::printf("Generating %d files under %s ...\n", Folders * FilesPerFolder, qPrintable(root));
    std::fflush(stdout);
    const char* stems[] = {"report", "IMG",   "notes", "main", "index",
                           "Setup",  "track", "data",  "clip", "readme"};
    const char* extensions[] = {"txt", "jpg", "pdf", "cpp", "html", "exe", "mp3", "json", "mp4", "md"};
    for (int f = 0; f < Folders; ++f) {
        const QString folder = QStringLiteral("%1/area%2/folder_%3").arg(root).arg(f % 10).arg(f);
        QDir().mkpath(folder);
        for (int i = 0; i < FilesPerFolder; ++i) {
            const int u = f * FilesPerFolder + i;
            QFile file(QStringLiteral("%1/%2_%3.%4")
                           .arg(folder, QLatin1String(stems[u % 10]))
                           .arg(u)
                           .arg(extensions[(u / 10) % 10]));
            file.open(QIODevice::WriteOnly);
        }
    }
    QFile(marker).open(QIODevice::WriteOnly);
    return root;
}

// A page's table, the view a window of its own (the filter bar's frame is not shown).
struct Page {
    QFrame categoryFrame;
    FileTableView view;
    std::unique_ptr<FileTable> table;

    Page() : table(std::make_unique<FileTable>(&view, &categoryFrame)) { view.resize(1100, 800); }
};

// Takes new rows into the table every 2 s while `running` says so, as the page does, timing each
// refresh with its repaint, and once more at the end; a 5 ms timer measures how late the event
// loop gets to it meanwhile.
void refreshWhile(Page& page, const std::function<bool()>& running, Stalls* appendStalls, Stalls* lateness) {
    auto refreshNow = [&] {
        QElapsedTimer clock;
        clock.start();
        page.table->appendNewRows();
        page.view.viewport()->repaint();
        if (appendStalls)
            appendStalls->add(clock.nsecsElapsed() / 1e6);
    };
    QTimer refresh;
    refresh.setInterval(RefreshMs);
    QObject::connect(&refresh, &QTimer::timeout, refreshNow);
    QTimer probe;
    probe.setInterval(ProbeMs);
    QElapsedTimer sinceLast;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (lateness && sinceLast.isValid())
            lateness->add(std::max(0.0, sinceLast.nsecsElapsed() / 1e6 - ProbeMs));
        sinceLast.restart();
    });
    refresh.start();
    probe.start();
    while (running())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    refresh.stop();
    probe.stop();
    refreshNow();
}

// Runs one search through the engine front, the table refreshed as the page does it.
void search(FileSearcher& engine, FileSearchRequest& request, FileSearchResults& results, Page& page,
            Stalls* appendStalls, Stalls* loopLateness) {
    page.table->setRequest(&request);
    page.table->setResults(&results);
    page.table->clear();
    bool finished = false;
    const QMetaObject::Connection connection =
        QObject::connect(&engine, &FileSearcher::findFinished, [&] { finished = true; });
    engine.find(&request, &results);
    refreshWhile(
        page, [&] { return !finished; }, appendStalls, loopLateness);
    QObject::disconnect(connection);
}

// The same rows appended by a thread of our own at a steady 100,000 rows a second, a folder
// before each thousand files, so that the table takes them in several 2 s batches, each moving
// the file rows behind newly found folders, while it paints.
void pacedSearch(const QString& tree, FileSearchResults& results, Page& page, Stalls& appendStalls,
                 Stalls& loopLateness) {
    FileSearchRequest request;
    request.includePath = QStringList{tree};
    page.table->setRequest(&request);
    page.table->setResults(&results);
    page.table->clear();
    std::atomic<bool> done{false};
    std::thread producer([&] {
        const auto start = std::chrono::steady_clock::now();
        int rows = 0;
        const QStringList areas = QDir(tree).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& area : areas) {
            const QString areaPath = tree + QLatin1Char('/') + area;
            for (const QString& folder : QDir(areaPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const QString folderPath = areaPath + QLatin1Char('/') + folder;
                results.addDir(folder, areaPath);
                for (const QString& file : QDir(folderPath).entryList(QDir::Files)) {
                    results.addFile(file, folderPath, 0);
                    if (++rows % 10000 == 0)
                        std::this_thread::sleep_until(start + std::chrono::milliseconds(rows / 100));
                }
            }
        }
        done = true;
    });
    refreshWhile(
        page, [&] { return !done; }, &appendStalls, &loopLateness);
    producer.join();
    page.table->setResults(nullptr);
    page.table->setRequest(nullptr);
}

double timed(Page& page, const std::function<void()>& step) {
    QElapsedTimer clock;
    clock.start();
    step();
    page.view.viewport()->repaint();
    QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

int show(const QString& folder, const QString& query) {
    FileSearcher engine(QDir::tempPath(), 0);
    engine.init(IndexingSettings(), ContentSearchSettings());
    QWidget window; // declared first: the page's widgets leave it before it goes
    Page page;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(&page.categoryFrame);
    layout->addWidget(&page.view);
    window.setWindowTitle(QStringLiteral("Result table: %1 in %2").arg(query, folder));
    window.resize(1100, 800);
    window.show();
    FileSearchRequest request;
    request.includePath = QStringList{folder};
    request.includeName = query;
    FileSearchResults results;
    results.setTypeFilter(page.table->currentFilter(), Settings::instance()->fileCategories());
    search(engine, request, results, page, nullptr, nullptr);
    page.table->resort();
    std::printf("%d rows\n", page.table->tableModel()->rowCount());
    std::fflush(stdout);
    const int seconds =
        qEnvironmentVariableIsSet("QB_SHOW_SECONDS") ? qEnvironmentVariableIntValue("QB_SHOW_SECONDS") : 30;
    QTimer::singleShot(seconds * 1000, &window, &QWidget::close);
    return QApplication::exec();
}

int bench(const QString& root) {
    const QString tree = makeTree(root);
    platform::RecordingDesktopShell shell; // answers the sort question
    FileSearcher engine(QDir::tempPath(), 0);
    engine.init(IndexingSettings(), ContentSearchSettings());
    Page page;
    FileTable& table = *page.table;
    FileTableModel& model = *table.tableModel();
    QHeaderView* header = page.view.horizontalHeader();
    page.view.show();

    Stalls pacedAppend{"append, paced (2 s batches)", {}};
    Stalls pacedLateness{"event loop lateness, paced", {}};
    {
        FileSearchResults pacedResults;
        pacedSearch(tree, pacedResults, page, pacedAppend, pacedLateness);
        std::printf("paced: %zu batches\n", pacedAppend.ms.size());
    }

    Stalls append{"append (engine, 2 s batches)", {}};
    Stalls lateness{"event loop lateness during search", {}};
    FileSearchRequest request;
    request.includePath = QStringList{tree};
    FileSearchResults results;
    QElapsedTimer searchClock;
    searchClock.start();
    search(engine, request, results, page, &append, &lateness);
    std::printf("search: %d rows in %.1f s\n\n", model.rowCount(), searchClock.elapsed() / 1000.0);

    Stalls sortName{"sort by name (resort, 1st)", {}};
    Stalls sortOther{"sort by name desc / path / type", {}};
    Stalls sortSize{"sort by size (reads every file)", {}};
    sortName.add(timed(page, [&] { table.resort(); }));
    {
        QElapsedTimer clock;
        clock.start();
        results.sort(ColumnType::Name, false);
        std::printf("store sort by name alone: %.1f ms\n", clock.nsecsElapsed() / 1e6);
        clock.restart();
        emit model.layoutAboutToBeChanged();
        emit model.layoutChanged();
        std::printf("layout change alone: %.1f ms\n", clock.nsecsElapsed() / 1e6);
        // The store's own parts of a sort and of a filter switch, without the table.
        for (int filter : {2, 0}) {
            clock.restart();
            results.setTypeFilter(filter, Settings::instance()->fileCategories());
            std::printf("store filter %d alone: %.1f ms\n", filter, clock.nsecsElapsed() / 1e6);
        }
    }
    const int nameColumn = model.columnOfKind(int(ColumnType::Name));
    sortOther.add(timed(page, [&] { header->setSortIndicator(nameColumn, Qt::DescendingOrder); }));
    sortOther.add(timed(page, [&] {
        header->setSortIndicator(model.columnOfKind(int(ColumnType::Path)), Qt::AscendingOrder);
    }));
    sortOther.add(timed(page, [&] {
        header->setSortIndicator(model.columnOfKind(int(ColumnType::Type)), Qt::AscendingOrder);
    }));
    sortSize.add(timed(page, [&] {
        header->setSortIndicator(model.columnOfKind(int(ColumnType::Size)), Qt::AscendingOrder);
    }));
    sortName.add(timed(page, [&] { header->setSortIndicator(nameColumn, Qt::AscendingOrder); }));
    // The selection and the current row follow their files through a sort.
    Stalls sortSelected{"sort by name, every row selected", {}};
    page.view.selectAll();
    page.view.selectionModel()->setCurrentIndex(model.index(0, 0), QItemSelectionModel::NoUpdate);
    sortSelected.add(timed(page, [&] { header->setSortIndicator(nameColumn, Qt::DescendingOrder); }));
    sortSelected.add(timed(page, [&] { header->setSortIndicator(nameColumn, Qt::AscendingOrder); }));
    page.view.clearSelection();

    Stalls scrollFar{"scroll step, top to bottom (3000)", {}};
    Stalls scrollPage{"scroll step, page by page (500)", {}};
    QScrollBar* bar = page.view.verticalScrollBar();
    const int steps = 3000;
    for (int i = 0; i <= steps; ++i)
        scrollFar.add(timed(page, [&] { bar->setValue(int(qint64(bar->maximum()) * i / steps)); }));
    bar->setValue(0);
    for (int i = 0; i < 500; ++i)
        scrollPage.add(timed(page, [&] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); }));

    Stalls filterPlain{"filter switch (no sort indicator)", {}};
    Stalls filterSorted{"filter switch with resort by name", {}};
    header->setSortIndicatorShown(false);
    for (int filter : {2, 3, 1, 0}) {
        filterPlain.add(timed(page, [&] { table.applyFilter(filter); }));
        std::printf("  filter %d: %d rows, %.1f ms\n", filter, model.rowCount(), filterPlain.ms.back());
    }
    header->setSortIndicatorShown(true);
    for (int filter : {2, 3, 1, 0}) {
        filterSorted.add(timed(page, [&] { table.applyFilter(filter); }));
        std::printf("  filter %d, sorted: %d rows, %.1f ms\n", filter, model.rowCount(),
                    filterSorted.ms.back());
    }

    std::printf("%-34s %7s\n", "step", "count");
    for (const Stalls* stalls :
         {&pacedAppend, &pacedLateness, &append, &lateness, &sortName, &sortOther, &sortSize, &sortSelected,
          &scrollFar, &scrollPage, &filterPlain, &filterSorted})
        stalls->print();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool showing = argc > 2 && qstrcmp(argv[1], "--show") == 0;
    if (!showing)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and everything else the table writes stay in a home of the run's own.
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    if (showing)
        return show(QString::fromLocal8Bit(argv[2]), argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    return bench(argc > 1 ? QString::fromLocal8Bit(argv[1])
                          : QDir::tempPath() + QStringLiteral("/qb-resulttable-bench"));
}
