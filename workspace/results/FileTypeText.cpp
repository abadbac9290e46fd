/*
 * Builds the Type column's text from the name and two flags only: a folder gives nothing, then the
 * MIME description matched by extension, then "program", then the bare extension.
 */
#include "workspace/results/FileTypeText.h"

#include <QMimeDatabase>

QString FileTypeText::of(const QString& fileName, bool isDir, bool executable) {
    if (isDir)
        return QString();
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    if (type.isValid() && !type.isDefault() && !type.comment().isEmpty())
        return type.comment();
    if (executable)
        return tr("program");
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}
