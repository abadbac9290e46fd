#pragma once

#include "engine/common/FileSearchException.h"

// Raised when a request, an index job or a conversion is cancelled, so that catch sites can log
// a cancel as information and every other error as an error. Catch it before its base.
class FileSearchCancelException : public FileSearchException {
public:
    FileSearchCancelException(const QString& message, const QString& file, int line);
    FileSearchCancelException(const char* message, const QString& file, int line);
};
