#pragma once

#include "engine/query/MatchOptions.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <atomic>
#include <functional>

// One search order, built on the GUI thread and read by every worker of the search. The only
// field that changes while a search runs is `canceled`: the engine front sets it on the GUI thread
// and the workers poll it, so it is atomic and the record is copied by hand.
//
// Ids come from two process-wide counters: searches from 0, match previews from 1000. The two
// runs are separate name spaces; a search id is only compared with search ids.
class FileSearchRequest {
public:
    using Id = qint32;

    FileSearchRequest();
    FileSearchRequest(const FileSearchRequest& other);
    FileSearchRequest& operator=(const FileSearchRequest& other);

    // A copy of `request` with the next preview id, not cancelled.
    static FileSearchRequest createMatchesRequest(const FileSearchRequest& request);

    // No content, date or size condition: name hits go straight into the results.
    bool isNameOnly() const;
    // The options of the name query (`forName`) or of the content query.
    MatchOptions matchOptions(bool forName) const;
    // One log line: id, includeName, includePath, excludePath, includeText.
    QString toString() const;
    static QString listToString(const QStringList& list);

    Id id;
    std::atomic<bool> canceled{false};
    QString includeName;
    int nameFormat = 0; // 0 substring, 1 whole word, 2 regular expression, 3 boolean
    bool nameCaseSensitive = false;
    QStringList includePath;
    bool includeSubfolders = true;
    QStringList excludePath;
    QString includeText; // empty: no content condition
    int textFormat = 0;
    bool textCaseSensitive = false;
    bool textScopeLine = false; // the content terms must meet within one line
    qint64 minSize = -1;        // -1: no bound
    qint64 maxSize = -1;
    QDate minDate; // null: no bound
    QDate maxDate;
    bool countMatches = false;
    // Set by the engine when it refuses the request (a query it cannot evaluate), before the
    // search finishes with no results; the search page shows it. Written on the search's thread
    // before `findFinished`, read on the GUI thread after it. `errorText` makes the same reason
    // again in the language in force (after a language change); null when `error` is empty.
    QString error;
    std::function<QString()> errorText;
    // Set by the engine at the end of a content search: files whose text could not be searched
    // whole (a conversion that failed, a file that cannot be read, lines a regular expression
    // stopped in); the log names them. Written on the search's thread at its end, while the page
    // may still copy the request for a preview on the GUI thread; read after `findFinished`.
    std::atomic<int> incompleteFiles{0};
};
