// The engine against plocate, fd and ripgrep in one run, on one loop-mounted ext4 volume holding a
// generated tree of over a million entries with deep, realistic paths (homes with documents,
// photos, music, source trees with git objects and node_modules, a copy of the system's /usr
// names) and a folder of real text (a copy of /usr/include and /usr/share/doc). Warm cache, best
// of several runs; the engine is timed from `find` to `findFinished` inside the process, the peers
// as whole programs. Prints the ratios first, then the figures.
//
//   build the index (the drive alone)   vs  fd -u over the volume
//   name searches (rare, regular expression, common, wildcard)  vs  plocate -b on its own database
//   folder-limited name search over a folder of a few files
//   content search of the text folder (a rare, a medium and a common term, the program's default
//   content settings: PDFs converted, binary files skipped, the built-in text handlers)
//                                        vs  rg -uu -l -i -F
//   memory per entry (tables and the pool), and the longest wait of a journal change behind searches
//
// Needs root (loop mount, fanotify). The volume image is kept at $QB_BENCH_IMAGE when that is set
// (made there on the first run, mounted again on later ones), else made in a temporary folder.
//   build/bench/peers_bench

#include "bench/BenchEngine.h"
#include "bench/ContentBench.h"
#include "engine/common/ContentSearchSettings.h"
#include "engine/common/FileSearchException.h"
#include "engine/common/IndexingSettings.h"
#include "engine/index/NTFSDriveDB.h"
#include "engine/index/NTFSUtils.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "engine/search/FileSearcher.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr int kRuns = 5;

// Runs a helper command and reports success only when it exits normally with code 0. Output and
// errors go to one merged channel and are never read. The default timeout is 3600000 ms, one hour;
// a command still running then counts as a failure.
bool run(const QString& program, const QStringList& args, int timeoutMs = 3600000) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(timeoutMs))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The volume: an image file mounted through a loop device on a folder beside it.
class Volume {
public:
    // The mount point is a fixed folder, whatever the image path. Any mount left there by an
    // earlier run is removed first. The result is ignored, since there is usually nothing to
    // unmount.
    explicit Volume(const QString& image) : m_image(image) {
        m_mountPoint = QStringLiteral("/mnt/qb-peers-bench");
        QDir().mkpath(m_mountPoint);
        run(QStringLiteral("umount"), {m_mountPoint});
    }
    // Unmounts only when this object did the mounting, so a failed mount is not undone twice.
    // runOnce declares the Volume after its QTemporaryDir, so the volume is unmounted before that
    // folder is deleted.
    ~Volume() {
        if (m_mounted)
            run(QStringLiteral("umount"), {m_mountPoint});
    }
    // Makes a file of the given size, then formats it as ext4. -F is needed because the target is
    // a plain file and not a block device. -N sets the inode count, which must cover every entry
    // makeTree creates. -I 128 sets the inode size. Returns false if the file cannot be made or
    // mkfs fails.
    bool create(qint64 bytes, qint64 inodes) {
        QFile file(m_image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(bytes))
            return false;
        file.close();
        return run(QStringLiteral("mkfs.ext4"),
                   {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-N"), QString::number(inodes),
                    QStringLiteral("-I"), QStringLiteral("128"), m_image});
    }
    // The loop option lets mount attach the image file to a loop device itself. m_mounted records
    // the result so the destructor knows whether to unmount.
    bool mount() {
        m_mounted = run(QStringLiteral("mount"),
                        {QStringLiteral("-o"), QStringLiteral("loop"), m_image, m_mountPoint});
        return m_mounted;
    }
    QString root() const { return m_mountPoint; }

private:
    QString m_image;
    QString m_mountPoint;
    bool m_mounted = false;
};

// word() takes its range from the array size, so entries can be added here freely.
const char* const kWords[] = {"report",   "invoice",  "summary",  "budget",       "meeting", "notes",
                              "draft",    "contract", "letter",   "plan",         "design",  "review",
                              "proposal", "minutes",  "schedule", "travel",       "family",  "holiday",
                              "tax",      "receipt",  "project",  "analysis",     "survey",  "export",
                              "backup",   "archive",  "scan",     "presentation", "thesis",  "paper"};
// Callers pick from this list with pick(8), so its length must stay eight.
const char* const kDocExtensions[] = {".docx", ".pdf", ".xlsx", ".odt", ".txt", ".pptx", ".md", ".csv"};
const char* const kArtists[] = {
    "The Beatles",           "Miles Davis", "Radiohead", "Nina Simone", "Daft Punk",
    "Johann Sebastian Bach", "Björk",       "Sigur Rós", "Fela Kuti",   "Kraftwerk"};
const char* const kCodeWords[] = {"parser",  "lexer",  "index",  "search",  "widget", "model",  "view",
                                  "engine",  "cache",  "thread", "buffer",  "socket", "config", "util",
                                  "matcher", "reader", "writer", "journal", "volume", "result"};
// Callers pick from this list with pick(10), so its length must stay ten.
const char* const kCodeExtensions[] = {".cpp", ".h",  ".c",  ".py",   ".rs",
                                       ".go",  ".js", ".ts", ".json", ".txt"};

// Writes a generated tree under a root folder, using paths relative to that root. The generator
// has a fixed seed, so the generated part comes out the same on every run; the mirrored system
// names depend on the machine. Every file is created empty.
class TreeMaker {
public:
    explicit TreeMaker(const QString& root) : m_root(root), m_random(20261214) {}

    // Counts successful dir() and file() calls, not distinct entries on disk.
    long long made() const { return m_made; }

    // mkpath also creates missing parents and succeeds if the folder already exists. Either way
    // this counts as one.
    void dir(const QString& path) {
        if (QDir().mkpath(m_root + QLatin1Char('/') + path))
            ++m_made;
    }
    // Opening with "w" creates an empty file, or truncates an existing one. The parent folder must
    // already exist: no parents are created here, and a failure is silently not counted.
    void file(const QString& path) {
        const QByteArray name = QFile::encodeName(m_root + QLatin1Char('/') + path);
        if (std::FILE* f = std::fopen(name.constData(), "w")) {
            std::fclose(f);
            ++m_made;
        }
    }
    int pick(int n) { return int(m_random.bounded(n)); }
    template <std::size_t N>
    QString word(const char* const (&words)[N]) {
        return QString::fromUtf8(words[pick(int(N))]);
    }
    // Returns the given number of random lowercase hex digits.
    QString hex(int digits) {
        static const char kHex[] = "0123456789abcdef";
        QString out;
        for (int i = 0; i < digits; ++i)
            out += QLatin1Char(kHex[pick(16)]);
        return out;
    }
    // A rare name, five of them in the whole tree.
    QString rare(const QString& name) {
        // m_serial advances once for every document name, and only documents() calls this. The
        // prefix therefore lands on names 777, 49777, 98777, 147777 and 196777. Each home has 17
        // years × 12 projects × 3 subfolders × 25 files = 15300 documents, so the sixteen homes
        // give 244800 names. That is enough for all five hits, and they fall in different homes.
        if (++m_serial % 49000 == 777 && m_rare < 5) {
            ++m_rare;
            return QStringLiteral("Zanzibar ") + name;
        }
        return name;
    }

    // Per home: 17 years, 12 projects each, 3 subfolders each, 25 files each. The year and index
    // in every name keep folders and files distinct.
    void documents(const QString& home) {
        for (int year = 2008; year <= 2024; ++year) {
            for (int p = 0; p < 12; ++p) {
                const QString project =
                    QStringLiteral("%1/Documents/%2/%3 %4").arg(home).arg(year).arg(word(kWords)).arg(p);
                dir(project);
                for (int sub = 0; sub < 3; ++sub) {
                    const QString folder =
                        QStringLiteral("%1/%2 %3/old versions").arg(project, word(kWords)).arg(sub);
                    dir(folder);
                    for (int f = 0; f < 25; ++f) {
                        const QString name = QStringLiteral("%1 %2 %3 (v%4)%5")
                                                 .arg(word(kWords), word(kWords))
                                                 .arg(year)
                                                 .arg(f)
                                                 .arg(QLatin1String(kDocExtensions[pick(8)]));
                        // Files with f % 3 == 0 (f = 0, 3, …, 24) go into the project folder: 9 of
                        // the 25. The other 16 go into "old versions".
                        file((f % 3 ? folder : project) + QLatin1Char('/') + rare(name));
                    }
                }
            }
        }
    }
    // Per home: 13 years × 20 events × 60 photos = 15600 files. Names follow
    // IMG_YYYYMMDD_NNNNNN.jpg, with a six-digit random number from 100000 to 999999. The
    // regular-expression query below relies on this shape.
    void pictures(const QString& home) {
        for (int year = 2012; year <= 2024; ++year) {
            for (int event = 0; event < 20; ++event) {
                const int month = 1 + pick(12), day = 1 + pick(28);
                const QString folder = QStringLiteral("%1/Pictures/%2/%2-%3-%4 %5")
                                           .arg(home)
                                           .arg(year)
                                           .arg(month, 2, 10, QLatin1Char('0'))
                                           .arg(day, 2, 10, QLatin1Char('0'))
                                           .arg(word(kWords));
                dir(folder);
                for (int i = 0; i < 60; ++i)
                    file(folder + QStringLiteral("/IMG_%1%2%3_%4.jpg")
                                      .arg(year)
                                      .arg(month, 2, 10, QLatin1Char('0'))
                                      .arg(day, 2, 10, QLatin1Char('0'))
                                      .arg(100000 + pick(900000)));
            }
        }
    }
    // Per home: 10 artists × 12 albums × 14 tracks = 1680 files. Track numbers are zero-padded to
    // two digits.
    void music(const QString& home) {
        for (const char* artist : kArtists) {
            for (int album = 0; album < 12; ++album) {
                const QString folder = QStringLiteral("%1/Music/%2/%3 %4 (%5)")
                                           .arg(home, QString::fromUtf8(artist), word(kWords))
                                           .arg(album)
                                           .arg(1960 + pick(60));
                dir(folder);
                for (int t = 1; t <= 14; ++t)
                    file(folder + QStringLiteral("/%1 - %2 %3.mp3")
                                      .arg(t, 2, 10, QLatin1Char('0'))
                                      .arg(word(kWords), word(kCodeWords)));
            }
        }
    }
    // A source tree a few levels deep, its git objects and a node_modules tree.
    void repository(const QString& path) {
        // Source files alternate by f: odd f goes to the deep "internal" folder, even f to the
        // module folder. This gives 12 × 6 × 12 = 864 files per repository.
        for (int m = 0; m < 12; ++m) {
            const QString module = QStringLiteral("%1/src/%2_%3").arg(path, word(kCodeWords)).arg(m);
            for (int s = 0; s < 6; ++s) {
                const QString sub =
                    QStringLiteral("%1/%2/%3/internal").arg(module, word(kCodeWords), word(kCodeWords));
                dir(sub);
                for (int f = 0; f < 12; ++f)
                    file((f % 2 ? sub : module) + QStringLiteral("/%1_%2%3")
                                                      .arg(word(kCodeWords), word(kCodeWords),
                                                           QLatin1String(kCodeExtensions[pick(10)])));
            }
        }
        for (int o = 0; o < 1200; ++o) {
            const QString folder = QStringLiteral("%1/.git/objects/%2").arg(path, hex(2));
            if (o < 256)
                dir(folder);
            file(folder + QLatin1Char('/') + hex(38));
        }
        // 60 packages of 15 files each. Every third file, starting at f = 0, ends in .d.ts; the
        // rest end in .js.
        for (int p = 0; p < 60; ++p) {
            const QString package = QStringLiteral("%1/node_modules/%2-%3/lib/%4")
                                        .arg(path, word(kCodeWords), word(kCodeWords), word(kCodeWords));
            dir(package);
            for (int f = 0; f < 15; ++f)
                file(package +
                     QStringLiteral("/%1.%2").arg(word(kCodeWords), QLatin1String(f % 3 ? "js" : "d.ts")));
        }
    }
    // The names of a real tree, copied as empty files and folders.
    void mirror(const QString& from, const QString& to) {
        // QDirIterator is not given FollowSymlinks, so linked folders are not entered. Hidden and
        // system entries are included, so device files, sockets and similar entries are copied
        // too.
        QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            // The target is the entry path with the source prefix swapped. For example, from
            // "/usr", "/usr/lib/x" becomes "sysroot/usr/lib/x" under the tree root.
            const QString target = to + it.filePath().mid(from.size());
            // Symbolic links, including links to folders, become empty regular files, as does
            // anything else that is not a real folder.
            if (info.isDir() && !info.isSymLink())
                dir(target);
            else
                file(target);
        }
    }

private:
    QString m_root;
    QRandomGenerator m_random;
    long long m_made = 0;
    long long m_serial = 0;
    int m_rare = 0;
};

// Each of the sixteen homes gets documents, pictures, music and eight repositories. The system
// names are mirrored after that. Only then come the small "few" folder and the copied text.
void makeTree(const QString& root) {
    TreeMaker tree(root);
    const char* const users[] = {"anna", "bernd", "chloe", "dmitri", "eva",  "farid", "gustav", "hana",
                                 "ivan", "jules", "kiri",  "lena",   "milo", "nadia", "oskar",  "paula"};
    for (const char* user : users) {
        const QString home = QStringLiteral("home/") + QLatin1String(user);
        tree.documents(home);
        tree.pictures(home);
        tree.music(home);
        for (int r = 0; r < 8; ++r)
            tree.repository(QStringLiteral("%1/projects/%2-%3").arg(home, tree.word(kCodeWords)).arg(r));
    }
    tree.mirror(QStringLiteral("/usr"), QStringLiteral("sysroot/usr"));
    tree.mirror(QStringLiteral("/etc"), QStringLiteral("sysroot/etc"));
    tree.mirror(QStringLiteral("/var/lib"), QStringLiteral("sysroot/var/lib"));
    // A folder of a few files, deep down.
    tree.dir(QStringLiteral("home/anna/Documents/2016/few/inner"));
    // Three of these four names contain "report", one of them inside the inner folder. The
    // folder-limited searches below use this folder.
    for (const char* name : {"report one.txt", "report two.pdf", "notes.md", "inner/report three.docx"})
        tree.file(QStringLiteral("home/anna/Documents/2016/few/") + QLatin1String(name));
    // The count is printed before the text folder is copied, so it leaves out those files. The
    // engine's entry count will be higher.
    std::printf("tree: %lld entries made\n", tree.made());
    // Real text.
    QDir().mkpath(root + QStringLiteral("/texts"));
    // The copy lands as texts/include and texts/doc. Unlike the rest of the tree, these files hold
    // real content, which is what the content searches read.
    run(QStringLiteral("cp"), {QStringLiteral("-r"), QStringLiteral("/usr/include"),
                               QStringLiteral("/usr/share/doc"), root + QStringLiteral("/texts/")});
}

// ms starts huge so the first real run always replaces it. rows belongs to the fastest run; worst
// is the slowest run seen.
struct Timed {
    double ms = 1e12;
    long long rows = 0;
    double worst = 0;
};

// worst is updated on every run, and the best run's ms and rows replace the old ones together. For
// example, runs of 12, 9 and 15 ms leave ms 9 with the rows of the second run, and worst 15.
void keepBest(Timed& best, double ms, long long rows) {
    best.worst = std::max(best.worst, ms);
    if (ms < best.ms)
        best = {ms, rows, best.worst};
}

// Each run builds a fresh request through setUp and a fresh result set, so no run sees another's
// results. rows is the count of results from the fastest run.
Timed timeSearch(FileSearcher& engine, const std::function<void(FileSearchRequest&)>& setUp,
                 int runs = kRuns) {
    Timed best;
    for (int i = 0; i < runs; ++i) {
        FileSearchRequest request;
        setUp(request);
        FileSearchResults results;
        const double ms = timeOneSearch(engine, request, results);
        keepBest(best, ms, results.count());
    }
    return best;
}

// A whole program, its output lines counted (or thrown away).
Timed timeProgram(const QString& program, const QStringList& args, bool countLines = true, int runs = kRuns) {
    // Timing covers the whole process, from start to exit, including start-up. A run that does not
    // finish ends the loop and returns a default Timed, whose ms is 1e12.
    Timed best;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        // When lines are not counted, output goes to the null device, so it never has to be
        // buffered.
        if (!countLines)
            process.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        process.start(program, args);
        if (!process.waitForFinished(-1))
            return {};
        const double ms = timer.nsecsElapsed() / 1e6;
        // rows is the number of newline characters in stdout. Both fd and plocate print one path
        // per line, and rg -l prints one file per line.
        keepBest(best, ms, countLines ? process.readAllStandardOutput().count('\n') : 0);
    }
    return best;
}

// Sets up the volume and tree, times the index build and the change wait, then starts the engine
// and times name and content searches against plocate and rg. It prints everything and reports the
// rare-name time as the benchmark time.
void runOnce(benchmark::State& state) {
    const QString kept = qEnvironmentVariable("QB_BENCH_IMAGE");
    QTemporaryDir temporary;
    // With QB_BENCH_IMAGE unset, the image lives in the temporary folder and is made fresh on
    // every run.
    const QString image = kept.isEmpty() ? temporary.filePath(QStringLiteral("volume.img")) : kept;
    Volume volume(image);
    // This is checked before anything writes the image. An existing kept image skips both create()
    // and makeTree().
    const bool fresh = !QFileInfo::exists(image);
    // 6 GiB (6 << 30 bytes) with 1.6 million inodes. The inode count must exceed the number of
    // generated entries plus the copied text.
    if (fresh && !volume.create(6LL << 30, 1600000)) {
        state.SkipWithError("cannot make an ext4 image");
        return;
    }
    if (!volume.mount()) {
        state.SkipWithError("cannot mount the ext4 image (root needed)");
        return;
    }
    const QString root = volume.root();
    if (fresh) {
        QElapsedTimer timer;
        timer.start();
        makeTree(root);
        // sync writes the new tree to the image, so that write-back does not run during the timed
        // steps.
        run(QStringLiteral("sync"), {});
        std::printf("tree made in %.1f s\n", timer.elapsed() / 1000.0);
    }
    const QString texts = root + QStringLiteral("/texts");
    const QString few = root + QStringLiteral("/home/anna/Documents/2016/few");
    std::printf("cores: %d\n", QThread::idealThreadCount());

    // Warm the caches for every contender alike.
    timeProgram(QStringLiteral("fdfind"), {QStringLiteral("-u"), QStringLiteral("."), root}, false, 1);
    timeProgram(QStringLiteral("rg"),
                {QStringLiteral("-uu"), QStringLiteral("-l"), QStringLiteral("-i"), QStringLiteral("-F"),
                 QStringLiteral("zanzibar"), texts},
                false, 1);

    // Building: the drive alone, the fd walk, plocate's updatedb.
    QTemporaryDir data;
    IndexingSettings settings;
    settings.dbPath = data.path();
    Timed build;
    long long entries = 0;
    double bytesPerEntry = 0;
    double changeWaitMs = 0;
    // Three builds, each with its own pool and drive object, so no run reuses another's tables.
    // The entry count and memory figures come from whichever build ran last.
    for (int i = 0; i < 3; ++i) {
        auto pool = std::make_shared<StringPool>();
        std::unique_ptr<NTFSDriveDB> db = makeDrive(state, root, pool, settings);
        if (!db)
            return;
        QElapsedTimer timer;
        timer.start();
        db->create(nullptr);
        keepBest(build, timer.nsecsElapsed() / 1e6, db->folderCount() + db->fileCount());
        entries = db->folderCount() + db->fileCount();
        // Memory per entry covers the drive's reserved bytes plus the string pool's, divided by
        // folders plus files.
        bytesPerEntry = double(db->bytesReserved() + pool->bytesReserved()) / double(entries);
        if (i == 2) {
            // Changes applied while common-term searches run back to back: the longest wait.
            std::atomic<bool> stop{false};
            std::vector<std::thread> searchers;
            for (int t = 0; t < 2; ++t)
                searchers.emplace_back([&] {
                    while (!stop) {
                        FileSearchRequest request;
                        request.includeName = QStringLiteral("report");
                        FileSearchResults results;
                        db->search(&request, &results);
                    }
                });
            // The pause lets both searchers get going before the first change is timed.
            QThread::msleep(50);
            for (int c = 0; c < 400; ++c) {
                QElapsedTimer wait;
                wait.start();
                // Each change is a new file with an id of 900000000 + c and a unique name, so all
                // 400 additions differ. The 500 µs gap between them gives the searchers time to
                // run in between.
                db->addFile(900000000 + FRN(c), 5, QStringLiteral("change%1").arg(c), false);
                changeWaitMs = std::max(changeWaitMs, wait.nsecsElapsed() / 1e6);
                QThread::usleep(500);
            }
            stop = true;
            for (std::thread& searcher : searchers)
                searcher.join();
        }
    }
    // Three runs of fd, each walking the whole volume with ignore rules and hidden-file filters
    // turned off by -u.
    const Timed fd =
        timeProgram(QStringLiteral("fdfind"), {QStringLiteral("-u"), QStringLiteral("."), root}, false, 3);
    const QString plocateDb = data.filePath(QStringLiteral("plocate.db"));
    // Builds plocate's database for the volume only, run once and written into the data folder.
    // "--require-visibility no" lets plocate read the database without the usual visibility
    // checks.
    const Timed updatedb = timeProgram(QStringLiteral("updatedb"),
                                       {QStringLiteral("-U"), root, QStringLiteral("-o"), plocateDb,
                                        QStringLiteral("--require-visibility"), QStringLiteral("no")},
                                       false, 1);

    // The engine over the index of the volume.
    QTemporaryDir work;
    QDir().mkpath(work.filePath(QStringLiteral("tmp")));
    // The program's own text handlers go into a key store of the benchmark's own.
    platform::setRegistryRoot(work.filePath(QStringLiteral("registry")));
    // The engine's temporary files go in work/tmp, which must exist first; it is made just above.
    FileSearcher engine(work.filePath(QStringLiteral("tmp")), FileSearcher::UseIndex);
    IndexingSettings engineSettings;
    // Only the benchmark volume is listed for indexing, and fixed drives are not added
    // automatically.
    engineSettings.indexDrives = {NTFSUtils::volumeSerialNumber(root)};
    engineSettings.autoAddFixed = false;
    engineSettings.dbPath = work.path();
    const ContentSearchSettings contentSettings =
        contentbench::programContentSettings(engine, work.filePath(QStringLiteral("settings.ini")));
    {
        // init() finishes asynchronously and signals initFinished. The local event loop runs until
        // then, so the timed searches start on a ready engine.
        QEventLoop loop;
        QObject::connect(&engine, &FileSearcher::initFinished, &loop, &QEventLoop::quit);
        engine.init(engineSettings, contentSettings);
        loop.exec();
    }

    // Each query carries its text for the engine and the matching plocate arguments. The regular
    // expression uses name format 2; the others use 0. With 20 × 60 photos per home in 2019, about
    // 19200 files qualify on the year, and roughly one in ten ends in 7.
    struct NameQuery {
        const char* label;
        const char* text;
        int format;
        QStringList plocate;
    } queries[] = {
        {"rare substring", "zanzibar", 0, {QStringLiteral("zanzibar")}},
        {"regular expression",
         "^IMG_2019[0-9]+_[0-9]*7\\.jpg$",
         2,
         {QStringLiteral("--regex"), QStringLiteral("^IMG_2019[0-9]+_[0-9]*7\\.jpg$")}},
        {"common substring", "report", 0, {QStringLiteral("report")}},
        {"wildcard", "*2019*.pdf", 0, {QStringLiteral("*2019*.pdf")}},
    };
    std::vector<Timed> ours, theirs;
    for (const NameQuery& q : queries) {
        ours.push_back(timeSearch(engine, [&](FileSearchRequest& r) {
            r.includeName = QString::fromUtf8(q.text);
            r.nameFormat = q.format;
        }));
        // plocate's -b matches against the file name only, and -i ignores case, to match the
        // engine's name search.
        theirs.push_back(
            timeProgram(QStringLiteral("plocate"), QStringList{QStringLiteral("-d"), plocateDb,
                                                               QStringLiteral("-b"), QStringLiteral("-i")} +
                                                       q.plocate));
    }
    // Folder-limited name search over the "few" folder. Its result count shows how many of the
    // three "report" names the engine returns.
    const Timed folderLimited = timeSearch(engine, [&](FileSearchRequest& r) {
        r.includeName = QStringLiteral("report");
        r.includePath = QStringList{few};
    });
    // Every file in the "few" folder was made empty, so this content search has no text in it to
    // find.
    const Timed folderLimitedContent = timeSearch(engine, [&](FileSearchRequest& r) {
        r.includeText = QStringLiteral("report");
        r.includePath = QStringList{few};
    });

    struct ContentQuery {
        const char* label;
        const char* term;
    } contentQueries[] = {{"rare term", "zanzibar"}, {"medium term", "licence"}, {"common term", "license"}};
    std::vector<Timed> contentOurs, contentTheirs;
    for (const ContentQuery& q : contentQueries) {
        contentOurs.push_back(timeSearch(engine, [&](FileSearchRequest& r) {
            r.includePath = QStringList{texts};
            r.includeText = QString::fromUtf8(q.term);
        }));
        // rg flags: -uu turns off ignore files and hidden-file filtering, -l lists matching files
        // only, -i ignores case, and -F treats the term as a fixed string. Its rows are counts of
        // matching files.
        contentTheirs.push_back(timeProgram(
            QStringLiteral("rg"), {QStringLiteral("-uu"), QStringLiteral("-l"), QStringLiteral("-i"),
                                   QStringLiteral("-F"), QString::fromUtf8(q.term), texts}));
    }
    qint64 textBytes = 0;
    const QString textMix = contentbench::describeFolder(texts, &textBytes);

    std::printf("\nratios (engine / peer; %d cores)\n", QThread::idealThreadCount());
    // Ratios below 1 mean the engine was faster. A peer that failed to finish has ms 1e12, so its
    // ratio comes out near zero.
    for (std::size_t i = 0; i < std::size(queries); ++i)
        std::printf("  name %-24s engine / plocate  %.2f  (goal <= 0.5)\n", queries[i].label,
                    ours[i].ms / theirs[i].ms);
    std::printf("  build the index           engine / fd -u     %.2f  (goal <= 1)\n", build.ms / fd.ms);
    for (std::size_t i = 0; i < std::size(contentQueries); ++i)
        std::printf("  content %-21s engine / rg        %.2f  (goal <= 1.5)\n", contentQueries[i].label,
                    contentOurs[i].ms / contentTheirs[i].ms);
    std::printf("\nfigures (best of %d, worst in brackets)\n", kRuns);
    std::printf("  entries indexed            %lld\n", entries);
    std::printf("  memory per entry           %.1f bytes (tables and pool; goal <= 70)\n", bytesPerEntry);
    std::printf("  build                      %.0f ms [%.0f]; fd -u %.0f ms [%.0f]; updatedb %.0f ms\n",
                build.ms, build.worst, fd.ms, fd.worst, updatedb.ms);
    for (std::size_t i = 0; i < std::size(queries); ++i)
        std::printf("  name %-21s engine %7.1f ms [%7.1f] %6lld rows; plocate %7.1f ms [%7.1f] %6lld rows\n",
                    queries[i].label, ours[i].ms, ours[i].worst, ours[i].rows, theirs[i].ms, theirs[i].worst,
                    theirs[i].rows);
    std::printf("  folder of a few files      name %.2f ms [%.2f], %lld rows (goal < 5); content %.2f ms, "
                "%lld rows\n",
                folderLimited.ms, folderLimited.worst, folderLimited.rows, folderLimitedContent.ms,
                folderLimitedContent.rows);
    std::printf("  text folder                %s\n", qPrintable(textMix));
    for (std::size_t i = 0; i < std::size(contentQueries); ++i)
        std::printf("  content %-18s engine %7.1f ms [%7.1f] %6lld files; rg %7.1f ms [%7.1f] %6lld files\n",
                    contentQueries[i].label, contentOurs[i].ms, contentOurs[i].worst, contentOurs[i].rows,
                    contentTheirs[i].ms, contentTheirs[i].worst, contentTheirs[i].rows);
    std::printf("  longest wait of a change behind searches  %.2f ms (goal <= 10)\n", changeWaitMs);
    // The benchmark's reported time is the engine's best rare-substring search, converted from ms
    // to seconds for SetIterationTime.
    state.SetIterationTime(ours[0].ms / 1000);
    state.counters["rare_per_plocate"] = ours[0].ms / theirs[0].ms;
    state.counters["bytes_per_entry"] = bytesPerEntry;
}

void BM_EngineAgainstPeers(benchmark::State& state) {
    for (auto _ : state)
        runOnce(state);
}

} // namespace

// One iteration only, since runOnce repeats each measurement itself. Manual time makes the
// reported figure the rare-name search, not the whole setup.
BENCHMARK(BM_EngineAgainstPeers)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
