// libFuzzer target for loading a drive database file: every input is written as the database file
// of a scriptable volume whose journal matches the header, then loaded and, when it loads,
// searched. Built by hand (not part of the test suite), with the parser itself instrumented:
//
//   clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address -fPIC -I. -Ibuild/engine/engine_autogen/include \
//     $(pkg-config --cflags Qt5Core) tests/fuzz/DriveDBLoadFuzz.cpp engine/index/NTFSDriveDB.cpp \
//     build/engine/libengine.a build/platform/libplatform.a $(pkg-config --libs Qt5Core Qt5Script Qt5Gui) \
//     -lquazip1-qt5 -o build/drivedb_load_fuzz
//   ASAN_OPTIONS=detect_leaks=0 build/drivedb_load_fuzz -max_total_time=600 -max_len=4096 <corpus folder>
// (leak detection off: the process-wide script engine of the name matcher lives until exit.)
// An input is the file after its journal id and USN: the record count, then the records.

#include "engine/index/NTFSDriveDB.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "platform/ScriptableVolume.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

const QString kDrive = QStringLiteral("/fuzz/d");
constexpr std::uint64_t kJournalId = 0x42;

struct Setup {
    Setup() {
        volume = platform::ScriptableVolume::mount(kDrive);
        volume->createJournal(kJournalId, 0);
        volume->addFile(10, 5, QStringLiteral("docs"), true);
        settings.dbPath = dir.path();
        QDir().mkpath(dir.path() + QStringLiteral("/DB"));
    }
    QTemporaryDir dir;
    IndexingSettings settings;
    std::shared_ptr<platform::ScriptableVolume> volume;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static Setup setup;
    // The header's journal id and USN are fixed so that the records are always parsed.
    QByteArray bytes("\x00\x00\x00\x06\x00\x31\x00\x2E\x00\x30", 10);
    char number[8];
    qToBigEndian<qint64>(qint64(kJournalId), number);
    bytes.append(number, 8);
    qToBigEndian<qint64>(0, number);
    bytes.append(number, 8);
    bytes.append(reinterpret_cast<const char*>(data), int(size));
    QFile file(NTFSDriveDB::dbFilePath(setup.settings.dbPath, 0x1234ABCD));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(bytes);
    file.close();
    NTFSDriveDB db(kDrive, nullptr, setup.settings);
    if (db.load(nullptr)) {
        FileSearchRequest request;
        FileSearchResults results;
        db.search(&request, &results);
        request.includePath = QStringList{kDrive + QStringLiteral("/docs")};
        db.search(&request, &results);
    }
    return 0;
}
