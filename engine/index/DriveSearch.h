#pragma once

class NTFSDriveDB;
class FileSearchRequest;
class FileSearchResults;

// The name search of one drive's index. It runs on every core: the tables are cut into ranges of
// entries, scanned side by side, and each range's hits are handed to the results in range order
// (folders, then files), so the rows and their order are those of one pass in number order. A
// chunk whose summary lacks a run of bytes every hit of the query needs is passed over unread,
// and the names of the others go through a byte filter (NamePrefilter) before the query's
// matcher. A search limited to folders first collects the folders inside them (through the
// by-parent table) and visits only those and the chunks of files whose parents may lie inside;
// its cost follows the folders, not the drive. The folder path of the hits under one folder is
// built and interned once per search.
//
// Each scanning thread holds the drive's lock for reading for one range at a time and lets a
// waiting writer in every few hundred entries, so a journal batch waits for a running search a
// fraction of a millisecond, and a search gives up waiting for the lock when its request is
// cancelled.
class DriveSearch {
public:
    // Adds the entries of `db` that `request` asks for to `results`. Raises
    // FileSearchCancelException when the request is cancelled.
    static void search(const NTFSDriveDB& db, FileSearchRequest& request, FileSearchResults& results);

private:
    class Run;
};
