#pragma once

#include <QString>

class FileMatches;
class FileSearchRequest;
class FileSearchResults;

// The calls a search page makes on the search engine: the engine front's search and preview
// operations with their contracts (see FileSearcher). The page runs against the engine front
// through `FileSearcherEngine`; tests give it a stand-in that records the calls. The ends of
// searches and previews do not come through here: the main window routes the engine front's
// signals to the page by request id. GUI thread only.
class ISearchEngine {
public:
    virtual ~ISearchEngine() = default;

    // `request` and `results` must live until the search has ended or `cancel` has returned.
    virtual void find(FileSearchRequest* request, FileSearchResults* results) = 0;
    // Returns when nothing of the search runs any more; no end is reported for it.
    virtual void cancel(const FileSearchRequest* request) = 0;
    // Candidates examined and in all; left untouched when no search has the request's id.
    virtual void progress(const FileSearchRequest* request, int* processed, int* total) = 0;
    // `request` and `matches` must live until the preview's end is reported.
    virtual void findMatches(FileSearchRequest* request, const QString& filePath, FileMatches* matches) = 0;
    // Stops the preview and waits for it; its end is still reported.
    virtual void cancelMatches(const FileSearchRequest* request) = 0;
    // The engine keeps an index of the drives; without one only named folders are searched.
    virtual bool hasIndex() const { return true; }
};
