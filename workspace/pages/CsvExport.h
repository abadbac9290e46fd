#pragma once

#include <QString>

class FileSearchResults;

// The CSV export of a search page's rows: the header "Name,Path,File Size,Created,Accessed,Modified"
// and one line per row of the store under its current category filter, in the store's order (the
// table's sort order): the name, its folder, the size in whole KB and the creation, last-read and
// modification times in the system's short date format, read from the file system at export time
// (a time the file system does not keep, or a file gone since the search, gives an empty field).
// UTF-8 without a byte-order mark (a name that is no UTF-8 keeps its bytes), CR LF after every line.
//
// A field holding a double quote, a comma, a line feed or a carriage return is enclosed in double
// quotes, with each double quote doubled; every other text, a leading "=" included, is written as
// it stands. GUI thread; the store's own lock serialises the reads.
namespace CsvExport {

// The field's text as the file holds it.
QString field(const QString& text);

// Writes the file. An existing file is replaced only once the new one is complete, so a failure
// leaves it as it was. False, with the reason in `error`, when the file cannot be written.
bool write(const FileSearchResults& results, const QString& fileName, QString* error = nullptr);

} // namespace CsvExport
