#pragma once

#include "platform/WinTypes.h"

#include <QString>
#include <exception>
#include <string>

// The engine's error: one text naming the source unit, the line and the message,
// "File: %1, line: %2, %3". Catch sites log it; `FileSearchCancelException` derives from it.
class FileSearchException : public std::exception {
public:
    FileSearchException(const QString& message, const QString& file, int line);
    FileSearchException(const char* message, const QString& file, int line);
    FileSearchException(HRESULT hr, const QString& file, int line);
    ~FileSearchException() override;

    const char* what() const noexcept override;

private:
    std::string text; // UTF-8
};
