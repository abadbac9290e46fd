#pragma once

#include <QString>

// One exclude entry of the index, kept in the settings array "ExcludePaths". A `path` without
// "/" is a name left out wherever it occurs; one with "/" is a path left out on its drive. Only
// active entries reach the engine.
struct ExcludePath {
    QString path;
    bool active = true;

    bool operator==(const ExcludePath& other) const { return path == other.path && active == other.active; }
    bool operator!=(const ExcludePath& other) const { return !(*this == other); }
};
