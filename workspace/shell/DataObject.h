#pragma once

#include "workspace/shell/ShellUtils.h"

#include <QStringList>

class QMimeData;

// The clipboard contents of a file list, in the forms Linux file managers and other programs
// read: "text/uri-list" (file URLs, CR LF after each), "x-special/gnome-copied-files" ("copy" or
// "cut", then the URLs, separated by LF), "application/x-kde-cutselection" ("1", for a cut only)
// and "text/plain" (the paths as `namesText` gives them). URLs are made of the paths' bytes, percent-encoded,
// so names with blanks, "%", "#", line breaks, non-ASCII characters or bytes that are no UTF-8
// survive. The caller owns the result.
QMimeData* createDataObject(const QStringList& files, ClipboardOperation operation);

namespace ClipboardFormats {
constexpr const char* uriList = "text/uri-list";
constexpr const char* gnomeCopiedFiles = "x-special/gnome-copied-files";
constexpr const char* kdeCutSelection = "application/x-kde-cutselection";
constexpr const char* plainText = "text/plain";
} // namespace ClipboardFormats
