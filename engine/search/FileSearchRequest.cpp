/*
 * Hands each request its id from one of two process-wide atomic counters, and copies the record
 * field by field, because the atomic `canceled` and `incompleteFiles` rule out the default copy. A
 * preview request is a full copy that takes the next id of the second counter and has its cancel
 * flag cleared. The remaining methods derive values from the fields: whether any condition beyond
 * the name is set, the match options of either query, and a log line.
 */
#include "engine/search/FileSearchRequest.h"

namespace {

std::atomic<FileSearchRequest::Id> nextSearchId{0};
std::atomic<FileSearchRequest::Id> nextMatchesId{1000};

} // namespace

// fetch_add returns the value before the increment, so the first request gets 0 and the next 1,
// even when requests are built on several threads.
FileSearchRequest::FileSearchRequest() : id(nextSearchId.fetch_add(1)) {}

// A copy keeps the id, so it names the same search; the atomics are copied through load.
FileSearchRequest::FileSearchRequest(const FileSearchRequest& other)
    : id(other.id), canceled(other.canceled.load()), includeName(other.includeName),
      nameFormat(other.nameFormat), nameCaseSensitive(other.nameCaseSensitive),
      includePath(other.includePath), includeSubfolders(other.includeSubfolders),
      excludePath(other.excludePath), includeText(other.includeText), textFormat(other.textFormat),
      textCaseSensitive(other.textCaseSensitive), textScopeLine(other.textScopeLine), minSize(other.minSize),
      maxSize(other.maxSize), minDate(other.minDate), maxDate(other.maxDate),
      countMatches(other.countMatches), error(other.error), errorText(other.errorText),
      incompleteFiles(other.incompleteFiles.load()) {}

FileSearchRequest& FileSearchRequest::operator=(const FileSearchRequest& other) {
    id = other.id;
    canceled.store(other.canceled.load());
    includeName = other.includeName;
    nameFormat = other.nameFormat;
    nameCaseSensitive = other.nameCaseSensitive;
    includePath = other.includePath;
    includeSubfolders = other.includeSubfolders;
    excludePath = other.excludePath;
    includeText = other.includeText;
    textFormat = other.textFormat;
    textCaseSensitive = other.textCaseSensitive;
    textScopeLine = other.textScopeLine;
    minSize = other.minSize;
    maxSize = other.maxSize;
    minDate = other.minDate;
    maxDate = other.maxDate;
    countMatches = other.countMatches;
    error = other.error;
    errorText = other.errorText;
    incompleteFiles.store(other.incompleteFiles.load());
    return *this;
}

FileSearchRequest FileSearchRequest::createMatchesRequest(const FileSearchRequest& request) {
    FileSearchRequest copy(request);
    // Replaces the copied search id with a preview id, counted from 1000 upward; the cleared flag
    // lets a copy of a cancelled request still run.
    copy.id = nextMatchesId.fetch_add(1);
    copy.canceled = false;
    return copy;
}

bool FileSearchRequest::isNameOnly() const {
    // -1 and a null date are the "no bound" values, so content text or any one bound makes the
    // request need the filter phase.
    return includeText.isEmpty() && !minDate.isValid() && !maxDate.isValid() && minSize == -1 &&
           maxSize == -1;
}

MatchOptions FileSearchRequest::matchOptions(bool forName) const {
    const int format = forName ? nameFormat : textFormat;
    MatchOptions options;
    // Only formats 1 and 2 pass through as the mode; 0, 3 and any other value give mode 0, and 3
    // turns on the boolean syntax instead. Example: textFormat 3 gives mode 0 and booleanSyntax 1.
    options.mode = format == 1 || format == 2 ? format : 0;
    options.caseSensitive = forName ? nameCaseSensitive : textCaseSensitive;
    options.wildcards = forName;
    options.booleanSyntax = format == 3 ? 1 : 0;
    // Set only for a content query without textScopeLine; wildcards are set only for the name
    // query, and the bounded regular expression only for the content query.
    options.accumulate = !forName && !textScopeLine ? 1 : 0;
    options.boundedRegExp = !forName;
    return options;
}

QString FileSearchRequest::toString() const {
    return QStringLiteral("id=%1, includeName=%2, includePath=%3, excludePath=%4, includeText=%5")
        .arg(QString::number(id), includeName, listToString(includePath), listToString(excludePath),
             includeText);
}

QString FileSearchRequest::listToString(const QStringList& list) {
    return list.join(QStringLiteral(", "));
}
