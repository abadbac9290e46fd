/*
 * Finds the pdftotext program: the bundled xpdf copy if it is an executable file, otherwise the
 * one on the search path, each with its encoding name and input mode.
 */
#include "platform/PdfExtractor.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

PdfExtractor findPdfExtractor(const QString& programFolder) {
    const QString bundled = programFolder + QStringLiteral("/xpdf/pdftotext");
    const QFileInfo info(bundled);
    if (info.isFile() && info.isExecutable())
        return {bundled, QStringLiteral("xpdf/pdftotext"), QStringLiteral("UCS-2"), false};
    // findExecutable returns an empty path when nothing is found.
    return {QStandardPaths::findExecutable(QStringLiteral("pdftotext")), QStringLiteral("pdftotext"),
            QStringLiteral("UTF-16"), true};
}

} // namespace platform
