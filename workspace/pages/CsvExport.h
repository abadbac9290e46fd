#pragma once

#include "engine/search/FileSearchResults.h"

#include <QString>
#include <atomic>

class QWidget;

// The CSV export of a search page's rows: the header "Name,Path,File Size,Created,Accessed,Modified"
// and one line per row of the store under its current category filter, in the store's order (the
// table's sort order): the name, its folder, the size in whole KB and the creation, last-read and
// modification times in the system's short date format, read from the file system at export time
// (a time the file system does not keep, or a file gone since the search, gives an empty field;
// such a file's size is 0). Created follows the table's rule (FileDetails::createdTime: the birth
// time, else the last status change). UTF-8 without a byte-order mark, CR LF after every line; a
// name or folder that holds bytes that are no UTF-8 is written as ByteNameCodec::escapedText gives
// it (those bytes percent-encoded, and its "%" as "%25").
//
// A field holding a double quote, a comma, a line feed or a carriage return is enclosed in double
// quotes, with each double quote doubled; every other text, a leading "=" included, is written as
// it stands.
//
// The file is written beside its final name and takes that name only once complete: a failure or
// a cancel leaves an existing file as it was and no partial file behind.
namespace CsvExport {

// The field's text as the file holds it.
QString field(const QString& text);

// Writes the rows (taken with FileSearchResults::takeRows) on the calling thread, any thread.
// False, with the reason in `error`, when the file cannot be written; false with an empty
// `error` when `canceled` was set. Adds one to `done` per row written.
bool writeRows(const platform::MappedArray<FileSearchResults::Item>& rows, const QString& fileName,
               QString* error, const std::atomic<bool>* canceled = nullptr,
               std::atomic<qint64>* done = nullptr);

// The rows of the store as they are now, written on the calling thread.
bool write(const FileSearchResults& results, const QString& fileName, QString* error = nullptr);

// The page's export: the rows as they are now are written on a thread of their own while the
// window goes on answering. An export that takes more than a moment shows a window-modal progress
// dialog over `owner` with a Cancel button (run through ModalRunner); until then the window takes
// no input. Returns when the file is written, has failed (false, the reason in `error`) or was
// cancelled (false, `error` empty). The store must not be freed before this returns.
bool run(QWidget* owner, const FileSearchResults& results, const QString& fileName, QString* error = nullptr);

} // namespace CsvExport
