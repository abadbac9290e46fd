#pragma once

#include "engine/common/NTFSTypes.h"

// A volume's change-journal identity and range: the journal's id, the oldest USN it still holds
// and the USN its next record will get.
struct JournalInfo {
    JournalID journalID = 0;
    USN firstUsn = 0;
    USN nextUsn = 0;
};
