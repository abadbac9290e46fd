#pragma once

#include "engine/common/NTFSTypes.h"

// One folder or file of a drive's index as `NTFSDriveDB` hands it out (the key, the entry's own
// file reference number, goes beside it).
struct FileEntry {
    FRN parentFRN = 0;          // the holding folder; 0 for the drive root
    const char* name = nullptr; // UTF-8, interned in the drive's string pool; never null when stored
};
