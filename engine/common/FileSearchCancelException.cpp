/*
 * Both constructors pass the message, source file and line unchanged to the base, so a cancel
 * carries the same composed text as any other engine error.
 */
#include "engine/common/FileSearchCancelException.h"

FileSearchCancelException::FileSearchCancelException(const QString& message, const QString& file, int line)
    : FileSearchException(message, file, line) {}

FileSearchCancelException::FileSearchCancelException(const char* message, const QString& file, int line)
    : FileSearchException(message, file, line) {}
