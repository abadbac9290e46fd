#pragma once

#include <QString>

// What became of one file's content check besides its verdict, for the search that counts and
// reports such files at its end rather than one log line each: whether the file was passed over
// as binary or is no regular file, and why its text could not be searched whole.
struct ContentOutcome {
    bool skippedBinary = false; // passed over as binary (skip binary files)
    bool notRegular = false;    // no regular file: gone, or a FIFO, socket or device
    // Why the text could not be searched whole (a conversion that failed, a file that cannot be
    // read, lines a regular expression stopped in); empty when it was.
    QString shortfall;
};
