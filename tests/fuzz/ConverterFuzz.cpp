// libFuzzer target for the converters of the content search: every input is written as a
// document of one format and converted by the converter the search uses for it, whose text is
// then read to its end (ConversionRig.h). The format is chosen by QB_FUZZ_FORMAT, one of
// samples::formats() ("docx", "epub", "mobi", "pdf", "txt-utf16le", ...), or "txt" for plain text
// seeded in every encoding, so that each format is its own run. With QB_FUZZ_SEEDS set to a folder, the valid
// document of the format and its damaged copies (SampleDocuments.h) are written there first, to seed the
// corpus.
//
// Built outside CI with clang, every library instrumented (see tests/fuzz/run-converter-fuzz.sh,
// which also runs the formats):
//   CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DQB_BUILD_FUZZ=ON \
//     -DQB_SANITIZE=address -DQB_BUILD_TESTS=OFF -DQB_BUILD_BENCH=OFF -DQB_WERROR=OFF
//   ninja -C build-fuzz converter_fuzz
//   QB_FUZZ_FORMAT=docx build-fuzz/tests/fuzz/converter_fuzz -timeout=10 corpus/docx
// A hang shows as libFuzzer's timeout, a crash or sanitizer report as its crash; each leaves the
// input behind, which then becomes a case of the damaged documents' table.

#include "engine/common/FileSearchCancelException.h"
#include "engine/common/Logger.h"
#include "engine/content/ConversionRig.h"
#include "engine/content/SampleDocuments.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

// For the zip formats, an input that starts with this byte is the content of one of the entries
// the converter reads (the next byte chooses which), put into an archive in order: the fuzzer
// then also reaches past the archive's checks into the parsing of the XML.
constexpr char kContentMode = 0x01;

QString format() {
    static const QString name = qEnvironmentVariable("QB_FUZZ_FORMAT");
    return name;
}

void writeSeeds(const QString& folder) {
    QDir().mkpath(folder);
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder + QLatin1Char('/') + name);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    };
    // "txt" runs the plain texts of every encoding at once.
    QStringList sources{format()};
    if (format() == QLatin1String("txt"))
        sources = samples::formats().filter(QRegularExpression(QStringLiteral("^txt-")));
    for (const QString& source : sources) {
        write(source + QStringLiteral("-valid"), samples::validDocument(source));
        for (int i = 0; i < samples::mainEntries(source).size(); ++i) {
            for (const auto& entry : samples::archiveEntries(source)) {
                if (entry.first == samples::mainEntries(source).at(i))
                    write(source + QStringLiteral("-content-%1").arg(i),
                          QByteArray(1, kContentMode) + char(i) + entry.second);
            }
        }
        // The zipped office formats also start from a document with text in every part.
        if (samples::isOfficeFormat(source))
            write(source + QStringLiteral("-whole"), samples::zipOf(samples::wholeDocumentEntries(source)));
        int i = 0;
        for (const samples::DamagedCopy& copy : samples::damagedCopies(source))
            write(source + QStringLiteral("-damaged-%1").arg(i++), copy.bytes);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    if (!samples::formats().contains(format()) && format() != QLatin1String("txt")) {
        fprintf(stderr, "QB_FUZZ_FORMAT must name one of: %s\n", qPrintable(samples::formats().join(", ")));
        std::exit(2);
    }
    // The converters' warnings go to a log of bounded size, not to the fuzzer's output.
    static QTemporaryDir logDir;
    Logger::instance((logDir.path() + QStringLiteral("/fuzz.log")).toStdWString());
    const QString seeds = qEnvironmentVariable("QB_FUZZ_SEEDS");
    if (!seeds.isEmpty())
        writeSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    static samples::ConversionRig rig(dir.path());
    const std::atomic<bool> canceled{false};
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    if (bytes.size() >= 2 && bytes[0] == kContentMode && !samples::mainEntries(format()).isEmpty())
        bytes = samples::withEntryContent(format(), static_cast<unsigned char>(bytes[1]), bytes.mid(2));
    try {
        rig.convert(format(), bytes, &canceled);
    } catch (const FileSearchCancelException&) {
        std::abort(); // nothing cancels here
    }
    return 0;
}
