/*
 * Forwards each ISearchEngine call, with its arguments unchanged, to the FileSearcher whose
 * ownership this object shares.
 */
#include "workspace/pages/FileSearcherEngine.h"

#include "engine/search/FileSearcher.h"

#include <utility>

FileSearcherEngine::FileSearcherEngine(std::shared_ptr<FileSearcher> searcher)
    : searcher(std::move(searcher)) {}

void FileSearcherEngine::find(FileSearchRequest* request, FileSearchResults* results) {
    searcher->find(request, results);
}

void FileSearcherEngine::cancel(const FileSearchRequest* request) {
    searcher->cancel(request);
}

void FileSearcherEngine::progress(const FileSearchRequest* request, int* processed, int* total) {
    searcher->progress(request, processed, total);
}

void FileSearcherEngine::findMatches(FileSearchRequest* request, const QString& filePath,
                                     FileMatches* matches) {
    searcher->findMatches(request, filePath, matches);
}

void FileSearcherEngine::cancelMatches(const FileSearchRequest* request) {
    searcher->cancelMatches(request);
}

bool FileSearcherEngine::hasIndex() const {
    // True when the searcher's options include the UseIndex flag; the bitwise test's nonzero
    // result converts to true.
    return searcher->options() & FileSearcher::UseIndex;
}
