#pragma once

#include "engine/search/FileSearchRequest.h"

#include <QObject>
#include <QString>
#include <memory>

class ContentSearcher;
class FileMatches;
class FileSearcherWorker;

// The match preview of one file: collects every matching line into the page's `FileMatches` on
// its own "FIND_MATCHES" thread and announces the end with `finished`, emitted from that thread
// once the job has ended, also after a cancel (connect with a queued connection).
//
// Lives on the GUI thread. The request and the record are the page's: the record may be read
// once `finished` has arrived or `cancel` has returned; both must outlive the preview, or its
// `cancel`: once that has returned the preview touches neither.
class MatchesSearch : public QObject {
    Q_OBJECT
public:
    MatchesSearch(ContentSearcher* contentSearcher, FileSearchRequest* request, const QString& filePath,
                  FileMatches* matches);
    // Waits for the thread.
    ~MatchesSearch() override;

    void start();
    // Sets the request's cancel flag and returns once the thread has ended.
    void cancel();
    // Sets the cancel flag only, so that several runs can be told to stop before any is waited for;
    // nothing after `cancel`.
    void requestCancel() {
        if (worker)
            request->canceled = true;
    }

    FileSearchRequest::Id requestId() const { return id; }

signals:
    void finished(FileSearchRequest::Id requestId);

private:
    std::unique_ptr<FileSearcherWorker> worker;
    ContentSearcher* contentSearcher;
    FileSearchRequest* request;
    QString filePath;
    FileMatches* matches;
    const FileSearchRequest::Id id;
};
