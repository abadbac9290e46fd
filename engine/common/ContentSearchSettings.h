#pragma once

#include "engine/content/IFilterInfo.h"

#include <QList>
#include <QStringList>

// Which text converters a content search may use and how it treats encodings and binary files.
struct ContentSearchSettings {
    QList<IFilterInfo> filters;   // installed 32-bit handlers
    QList<IFilterInfo> filters64; // installed 64-bit handlers
    QStringList disabledFilters;  // CLSIDs switched off by the user
    QStringList disabledExtensions;
    QStringList disabledExtensions64;
    bool autoDetectEncoding = false;
    bool skipBinary = false;
    bool useBuiltInPDF = false;

    // The handler lists take no part: they describe the machine, not the user's choice.
    bool operator==(const ContentSearchSettings& other) const;
    bool operator!=(const ContentSearchSettings& other) const { return !(*this == other); }
};
