#include "workspace/pages/CsvExport.h"

#include "engine/search/FileDetails.h"
#include "engine/search/FileSearchResults.h"
#include "workspace/results/DateText.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

const char* const kLineEnd = "\r\n";

// One row: name, folder, size in KB and the three times.
QString rowLine(const QString& fullPath, int matchCount) {
    const FileDetails details(fullPath, matchCount);
    // A folder's size on Linux is that of its entry table, not of anything in it.
    const qint64 kilobytes = details.isDir ? 0 : details.size / 1024;
    const QString created = DateText::text(QFileInfo(fullPath).birthTime());
    QString line = CsvExport::field(details.fileName);
    line += QLatin1Char(',');
    line += CsvExport::field(details.dirPath);
    line += QLatin1Char(',');
    line += CsvExport::field(QString::number(kilobytes));
    line += QLatin1String(" KB,");
    line += CsvExport::field(created);
    line += QLatin1Char(',');
    line += CsvExport::field(DateText::text(details.lastRead));
    line += QLatin1Char(',');
    line += CsvExport::field(DateText::text(details.lastModified));
    line += QLatin1String(kLineEnd);
    return line;
}

} // namespace

namespace CsvExport {

QString field(const QString& text) {
    const bool quoted = text.contains(QLatin1Char('"')) || text.contains(QLatin1Char(',')) ||
                        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quoted)
        return text;
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool write(const FileSearchResults& results, const QString& fileName, QString* error) {
    QSaveFile file(fileName);
    const auto fail = [&file, error] {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail();
    if (file.write(QByteArray("Name,Path,File Size,Created,Accessed,Modified") + kLineEnd) < 0)
        return fail();
    // Rows are read one at a time: a search still running may append meanwhile.
    for (int row = 0; row < results.count(); ++row) {
        int matchCount = 0;
        const QString path = results.fullPath(row, &matchCount);
        if (path.isEmpty())
            continue;
        // Through the locale's codec: UTF-8 that keeps the bytes of a name that is no UTF-8.
        if (file.write(rowLine(path, matchCount).toLocal8Bit()) < 0)
            return fail();
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace CsvExport
