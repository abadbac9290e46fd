#pragma once

#include "engine/content/LineMatch.h"

#include <QList>
#include <QString>

// The outcome of a match preview for one file: its matching lines and the text they come from.
// The record owns a converted temporary text file (`removeTextFile`) and deletes it when it is
// destroyed, so the preview can show the text for as long as the record lives.
class FileMatches {
public:
    FileMatches() = default;
    ~FileMatches();
    FileMatches(const FileMatches&) = delete;
    FileMatches& operator=(const FileMatches&) = delete;

    QList<LineMatch> lines; // in file order
    QString textFile;       // the converted text file, or the searched file itself
    // The codec the lines were read with, for a view that shows `textFile` with the very
    // positions of `lines`: empty for a byte-order mark's codec or the legacy decoding
    // (TextReader).
    QString encoding;
    bool removeTextFile = false;
    int lineCount = 0; // lines read from the text
};
