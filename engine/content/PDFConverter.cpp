#include "engine/content/PDFConverter.h"

#include "engine/common/Logger.h"
#include "engine/common/WinUtils.h"
#include "engine/content/ConversionBudget.h"
#include "platform/LimitedProcess.h"
#include "platform/PdfExtractor.h"

#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// The process errors of the log lines, numbered as QProcess::ProcessError numbers them.
constexpr int kFailedToStart = 0;
constexpr int kCrashed = 1;
constexpr int kReadError = 3;

} // namespace

void PDFConverter::setExtractor(const QString& program) {
    extractor = program;
}

bool PDFConverter::convert(const QString& fileName, QIODevice*, QString* textFile, QIODevice*, const QString&,
                           const std::atomic<bool>* canceled) {
    platform::PdfExtractor program = platform::findPdfExtractor(WinUtils::applicationDirectory());
    if (!extractor.isEmpty())
        program = {extractor, QFileInfo(extractor).fileName(), QStringLiteral("UTF-16"), true};
    if (program.program.isEmpty() || !QFileInfo(program.program).isFile()) {
        Logger::instance()->log(LOG_WARNING, "PDFConverter",
                                QStringLiteral("%1 not found")
                                    .arg(program.program.isEmpty() ? program.displayName : program.program));
        return false;
    }

    // Removed on every way out but success.
    QTemporaryFile temporary(tempDir + QStringLiteral("/pdfXXXXXX"));
    if (!temporary.open()) {
        Logger::instance()->log(LOG_WARNING, "PDFConverter", "Failed to create a file");
        return false;
    }
    temporary.close();

    // The extractor runs with bounded memory and output: a crafted PDF makes it fail, not take
    // the machine's memory or fill the temporary folder. Either limit ends it as a crash. Its
    // memory is its share of the budget that all conversions share.
    ConversionBudget::Lease lease;
    if (budget) {
        lease = budget->acquire(canceled);
        if (!lease)
            return false; // cancelled while waiting
    }
    platform::LimitedProcess process(lease ? lease.share() : kMaxAddressSpace,
                                     textCeiling(QFileInfo(fileName).size()));
    // An extractor that reads the document from its standard input reads it in large blocks and
    // gets it only once its limits are in force; the others are given its name.
    QString input = fileName;
    if (program.readsStandardInput) {
        process.setInputFile(fileName);
        input = QStringLiteral("-");
    }
    const platform::LimitedProcess::Result result = process.run(
        program.program, {input, QStringLiteral("-enc"), program.encodingArgument, temporary.fileName()},
        canceled, pollInterval, timeLimit);
    using Result = platform::LimitedProcess::Result;
    switch (result) {
    case Result::Canceled:
        return false;
    case Result::TimedOut:
        Logger::instance()->log(LOG_WARNING, "PDFConverter",
                                QStringLiteral("%1 took longer than %2 s on %3, stopped")
                                    .arg(program.displayName)
                                    .arg(timeLimit / 1000)
                                    .arg(fileName));
        return false;
    case Result::FailedToStart:
    case Result::Crashed:
    case Result::InputError:
        Logger::instance()->log(LOG_WARNING, "PDFConverter",
                                QStringLiteral("Failed to run %1, error %2")
                                    .arg(program.displayName)
                                    .arg(result == Result::FailedToStart ? kFailedToStart
                                         : result == Result::Crashed     ? kCrashed
                                                                         : kReadError));
        return false;
    case Result::Finished:
        break;
    }
    if (process.exitCode() != 0) {
        Logger::instance()->log(
            LOG_INFO, "PDFConverter",
            QStringLiteral("Failed to convert %1 to text, error %2").arg(fileName).arg(process.exitCode()));
        return false;
    }
    const QString path = temporary.fileName();
    temporary.setAutoRemove(false);
    *textFile = path;
    return true;
}
