#include "engine/content/PDFConverter.h"

#include "engine/common/Logger.h"
#include "engine/common/WinUtils.h"
#include "platform/LimitedProcess.h"
#include "platform/PdfExtractor.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

void PDFConverter::setExtractor(const QString& program) {
    extractor = program;
}

bool PDFConverter::convert(const QString& fileName, QIODevice*, QString* textFile, QIODevice*, const QString&,
                           const std::atomic<bool>* canceled) {
    platform::PdfExtractor program = platform::findPdfExtractor(WinUtils::applicationDirectory());
    if (!extractor.isEmpty())
        program = {extractor, QFileInfo(extractor).fileName(), QStringLiteral("UTF-16")};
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
    // the machine's memory or fill the temporary folder. Either limit ends it as a crash.
    platform::LimitedProcess process(kMaxAddressSpace, textCeiling(QFileInfo(fileName).size()));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program.program,
                  {fileName, QStringLiteral("-enc"), program.encodingArgument, temporary.fileName()});
    QElapsedTimer clock;
    clock.start();
    while (true) {
        if (canceled && *canceled) {
            process.kill();
            process.waitForFinished(1000);
            return false;
        }
        if (process.waitForFinished(pollInterval))
            break;
        if (process.error() == QProcess::Timedout && process.state() != QProcess::NotRunning) {
            if (clock.elapsed() < timeLimit)
                continue;
            process.kill();
            process.waitForFinished(1000);
            Logger::instance()->log(LOG_WARNING, "PDFConverter",
                                    QStringLiteral("%1 took longer than %2 s on %3, stopped")
                                        .arg(program.displayName)
                                        .arg(timeLimit / 1000)
                                        .arg(fileName));
            return false;
        }
        Logger::instance()->log(
            LOG_WARNING, "PDFConverter",
            QStringLiteral("Failed to run %1, error %2").arg(program.displayName).arg(int(process.error())));
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        Logger::instance()->log(LOG_WARNING, "PDFConverter",
                                QStringLiteral("Failed to run %1, error %2")
                                    .arg(program.displayName)
                                    .arg(int(QProcess::Crashed)));
        return false;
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
