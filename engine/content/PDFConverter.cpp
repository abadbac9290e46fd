#include "engine/content/PDFConverter.h"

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

// The extractor's messages are kept up to this many bytes, and named in a note up to this many lines.
constexpr int kMaxMessageBytes = 4096;
constexpr int kMaxMessageLines = 3;

// What the extractor wrote to its standard error, as the end of a note: ", <name> said: <first
// lines> (and N more lines)"; empty when it said nothing.
QString messages(const platform::LimitedProcess& process, const QString& name) {
    QStringList lines;
    for (const QByteArray& line : process.errorOutput().split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (!text.isEmpty())
            lines.append(text);
    }
    if (lines.isEmpty())
        return QString();
    QString said =
        QStringLiteral(", %1 said: %2").arg(name, lines.mid(0, kMaxMessageLines).join(QStringLiteral(" / ")));
    if (lines.size() > kMaxMessageLines || process.errorBytes() > process.errorOutput().size())
        said += QStringLiteral(" (and more)");
    return said;
}

// Whether the extractor reported an error; its warnings ("Syntax Warning: ...") only say that it
// read past something odd, which many a sound document holds, and lose no text.
bool reportedErrors(const platform::LimitedProcess& process) {
    return process.errorOutput().contains("Error") || process.errorBytes() > process.errorOutput().size();
}

// Whether the extractor's output (16-bit units) holds anything but white space and page breaks.
bool holdsText(QFile& output) {
    QFile text(output.fileName());
    if (!text.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = text.read(64 * 1024);
    if (text.size() > head.size())
        return true;
    for (int i = 0; i + 1 < head.size(); i += 2) {
        const QChar unit(ushort((uchar(head[i]) << 8) | uchar(head[i + 1])));
        if (!unit.isSpace() && unit != QChar(0x0C) && unit != QChar(0xFEFF))
            return true;
    }
    return false;
}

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
        return fail("PDFConverter",
                    QStringLiteral("%1 not found")
                        .arg(program.program.isEmpty() ? program.displayName : program.program));
    }

    // Removed on every way out but success.
    QTemporaryFile temporary(tempDir + QStringLiteral("/pdfXXXXXX"));
    if (!temporary.open()) {
        return fail("PDFConverter", QStringLiteral("Failed to create a file"));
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
    process.captureErrorOutput(kMaxMessageBytes);
    if (program.readsStandardInput) {
        process.setInputFile(fileName);
        input = QStringLiteral("-");
    }
    const platform::LimitedProcess::Result result = process.run(
        program.program, {input, QStringLiteral("-enc"), program.encodingArgument, temporary.fileName()},
        canceled, pollInterval, timeLimit);
    using Result = platform::LimitedProcess::Result;
    const QString said = messages(process, program.displayName);
    switch (result) {
    case Result::Canceled:
        return false;
    case Result::TimedOut:
        return fail("PDFConverter", QStringLiteral("%1 took longer than %2 s on %3, stopped")
                                            .arg(program.displayName)
                                            .arg(timeLimit / 1000)
                                            .arg(fileName) +
                                        said);
    case Result::FailedToStart:
    case Result::Crashed:
    case Result::InputError:
        return fail("PDFConverter", QStringLiteral("Failed to run %1, error %2")
                                            .arg(program.displayName)
                                            .arg(result == Result::FailedToStart ? kFailedToStart
                                                 : result == Result::Crashed     ? kCrashed
                                                                                 : kReadError) +
                                        said);
    case Result::Finished:
        break;
    }
    if (process.exitCode() != 0)
        return fail(
            "PDFConverter",
            QStringLiteral("Failed to convert %1 to text, error %2").arg(fileName).arg(process.exitCode()) +
                said);
    // The extractor went on past errors in the file: what it wrote lacks what it could not read. A
    // text without a word (a page tree that loops) is no conversion, so the file's own bytes are
    // searched.
    if (!said.isEmpty() && reportedErrors(process)) {
        if (!holdsText(temporary))
            return fail("PDFConverter", QStringLiteral("no text") + said);
        noteShortfall("PDFConverter", QStringLiteral("part of the text") + said);
    }
    const QString path = temporary.fileName();
    temporary.setAutoRemove(false);
    *textFile = path;
    return true;
}
