#pragma once

#include "engine/search/ResultItem.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <vector>

// What one category of the filter bar takes: the files whose extension (the text after the last
// ".", lower-cased) is in its list, and, when the list holds the entry "+x", every file with an
// execute bit (of owner, group or others). The list is ";"-separated, lower-case, without dots;
// an empty entry takes names that end in ".".
class CategoryMatch {
public:
    static const QString ExecuteBitEntry;

    // Takes nothing.
    CategoryMatch() = default;
    // The category at `filter` - 2 of `categories`; nothing for a filter below 2 or beyond the list.
    CategoryMatch(int filter, const QList<QPair<QString, QString>>& categories);

    bool takesExecutables() const { return executables; }
    // Decided by the name alone: the extension is in the list.
    bool byExtension(const char* name) const;
    // By the extension, else (for a category with "+x") by the file's execute bit, read from the
    // file system.
    bool takes(const ResultItem& item) const;

private:
    QStringList extensions;
    std::vector<QByteArray> extensionBytes; // the same as file-name bytes
    bool executables = false;
};
