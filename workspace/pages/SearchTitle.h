#pragma once

#include <QString>

class FileSearchRequest;

// The title of a search page's tab: it names the search the page shows, so it is set when a search
// starts (and read back with the saved tabs), never while the fields are being edited.
namespace SearchTitle {

// The name query; without one the content query in quotes; without either the last folder
// searched; empty for a search of everything (the tab then reads "New search").
QString of(const FileSearchRequest& request);

// A page opened on a folder before it has searched: the folder's own name ("/" for the root).
QString ofFolder(const QString& path);

} // namespace SearchTitle
