#pragma once

#include "engine/search/FileDetails.h"

#include <QIcon>
#include <QString>

// What the result table shows of one row, gathered once when the row is first drawn: the file
// facts, the full path as the results store joins it, the Name cell's HTML with the matched parts
// in bold, the Type cell's text and the row's icon. Painting then reads only this record.
struct RowRecord {
    FileDetails details;
    QString fullPath;
    QString nameHtml;
    QString typeText;
    QIcon icon;
};
