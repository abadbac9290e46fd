#pragma once

// The kinds of result column; the values are stored in the "FileColumns" and "SortColumn"
// settings, so they never change.
enum class ColumnType {
    Name = 0,
    Path = 1,
    Size = 2,
    Created = 3,
    Modified = 4,
    LastAccessed = 5,
    Type = 6,
    Matches = 7,
};
