/*
 * Builds the error text once, at construction, from the message, source file and line. It keeps
 * the text as a UTF-8 std::string, which what() returns without any further work.
 */
#include "engine/common/FileSearchException.h"

namespace {
std::string compose(const QString& message, const QString& file, int line) {
    // One multi-argument arg() call, so that "%1" markers inside the message stay as they are.
    return QStringLiteral("File: %1, line: %2, %3").arg(file, QString::number(line), message).toStdString();
}
} // namespace

FileSearchException::FileSearchException(const QString& message, const QString& file, int line)
    : text(compose(message, file, line)) {}

FileSearchException::FileSearchException(const char* message, const QString& file, int line)
    : text(compose(QString::fromUtf8(message), file, line)) {}

// The HRESULT takes the message's place and appears as its decimal number from QString::number.
FileSearchException::FileSearchException(HRESULT hr, const QString& file, int line)
    : text(compose(QString::number(hr), file, line)) {}

FileSearchException::~FileSearchException() = default;

const char* FileSearchException::what() const noexcept {
    // The pointer stays valid only as long as this exception object lives.
    return text.c_str();
}
