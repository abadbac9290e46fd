#pragma once

#include <QCompleter>

class QFileSystemModel;

// Completes folder names in the folder field from the file system. The field holds a list
// ("a;b;!c", quoted items allowed), so the item after the last separator is completed and the
// items before it are kept. The folders are read in the background by QFileSystemModel, so a slow
// or unreachable mount never blocks typing.
class PathCompleter : public QCompleter {
    Q_OBJECT
public:
    explicit PathCompleter(QObject* parent = nullptr);

    QStringList splitPath(const QString& path) const override;
    QString pathFromIndex(const QModelIndex& index) const override;

    // The text before the item being completed: the earlier items with their separators, and the
    // item's own "!" and opening quote.
    static QString listPrefix(const QString& text);

private:
    QFileSystemModel* folders;
    mutable QString prefix; // listPrefix of the text last split
};
