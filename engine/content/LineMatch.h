#pragma once

#include "engine/query/IStringMatcher.h"

#include <QString>

// One line of a text with at least one term hit, as the match preview shows it.
struct LineMatch {
    int lineNumber = 0; // index of the line in the text, from 0
    MatchRanges ranges; // the term hits: positions in UTF-16 units from the start of the line
    QString text;       // the line without its terminator
};
