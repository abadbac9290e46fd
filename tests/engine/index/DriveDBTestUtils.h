#pragma once

#include "engine/index/NTFSDriveDB.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"

#include <QStringList>
#include <algorithm>
#include <ostream>

// The rows a search of one drive adds, as "D path" or "F path" (full paths), sorted.
inline QStringList searchRows(NTFSDriveDB& db, FileSearchRequest& request) {
    FileSearchResults results;
    db.search(&request, &results);
    QStringList rows;
    for (int i = 0; i < results.count(); ++i)
        rows << (results.isDir(i) ? QStringLiteral("D ") : QStringLiteral("F ")) + results.fullPath(i);
    std::sort(rows.begin(), rows.end());
    return rows;
}

inline QStringList searchRows(NTFSDriveDB& db, const QString& name = QString()) {
    FileSearchRequest request;
    request.includeName = name;
    return searchRows(db, request);
}
