/*
 * Picks a tab title from a request, in the order name, content, folder, and reduces a folder path
 * to its last component.
 */
#include "workspace/pages/SearchTitle.h"

#include "engine/search/FileSearchRequest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace SearchTitle {

QString of(const FileSearchRequest& request) {
    // A blank name query counts as none, but a name that is used is returned untrimmed.
    if (!request.includeName.trimmed().isEmpty())
        return request.includeName;
    if (!request.includeText.isEmpty())
        return QCoreApplication::translate("TabPage", "\u201C%1\u201D", "a tab titled by its content query")
            .arg(request.includeText);
    if (!request.includePath.isEmpty())
        return ofFolder(request.includePath.constLast());
    return QString();
}

QString ofFolder(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    const QString name = QFileInfo(clean).fileName();
    // For the root, cleanPath gives "/" and fileName is empty, so "/" is returned.
    return name.isEmpty() ? clean : name;
}

} // namespace SearchTitle
