#pragma once

#include "workspace/pages/ISearchEngine.h"

#include <memory>

class FileSearcher;

// A search page's way into the engine front: every call goes to the shared FileSearcher.
class FileSearcherEngine : public ISearchEngine {
public:
    explicit FileSearcherEngine(std::shared_ptr<FileSearcher> searcher);

    void find(FileSearchRequest* request, FileSearchResults* results) override;
    void cancel(const FileSearchRequest* request) override;
    void progress(const FileSearchRequest* request, int* processed, int* total) override;
    void findMatches(FileSearchRequest* request, const QString& filePath, FileMatches* matches) override;
    void cancelMatches(const FileSearchRequest* request) override;
    bool hasIndex() const override;

private:
    std::shared_ptr<FileSearcher> searcher;
};
