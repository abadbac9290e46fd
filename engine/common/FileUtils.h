#pragma once

#include <QString>

// Path splitting and folder creation and removal. "/" is the only separator.
namespace FileUtils {

// The text after the last "/"; empty when there is none.
QString fileName(const QString& path);
// The text before the last "/"; empty when there is none.
QString directoryName(const QString& path);
// The text after the last ".", when the path holds a "/" and the dot lies after it; else empty.
QString fileExtension(const QString& path);
// Creates the folder and every missing parent; in an elevated run, the folders it creates belong
// to the user who started the program.
bool makePath(const QString& path);
// Removes the folder with everything below it.
void removeDirectory(const QString& path);

} // namespace FileUtils
