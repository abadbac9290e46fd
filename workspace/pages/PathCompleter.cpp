#include "workspace/pages/PathCompleter.h"

#include <QFileSystemModel>

PathCompleter::PathCompleter(QObject* parent) : QCompleter(parent), folders(new QFileSystemModel(this)) {
    folders->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    folders->setOption(QFileSystemModel::DontWatchForChanges);
    folders->setRootPath(QString());
    setModel(folders);
    setCompletionMode(QCompleter::PopupCompletion);
}

QString PathCompleter::listPrefix(const QString& text) {
    // The separators of the list are the ";" outside double quotes (a quote after a backslash
    // belongs to the item), as the folder list is split for the search.
    int itemStart = 0;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"') && (i == 0 || text.at(i - 1) != QLatin1Char('\\')))
            quoted = !quoted;
        else if (c == QLatin1Char(';') && !quoted)
            itemStart = i + 1;
    }
    if (itemStart < text.size() && text.at(itemStart) == QLatin1Char('!'))
        ++itemStart;
    if (itemStart < text.size() && text.at(itemStart) == QLatin1Char('"'))
        ++itemStart;
    return text.left(itemStart);
}

QStringList PathCompleter::splitPath(const QString& path) const {
    prefix = listPrefix(path);
    return QCompleter::splitPath(path.mid(prefix.size()));
}

QString PathCompleter::pathFromIndex(const QModelIndex& index) const {
    return prefix + QCompleter::pathFromIndex(index);
}
