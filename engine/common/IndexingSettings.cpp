/*
 * Equality compares every field; the lists compare element by element in order, so the same drives
 * listed differently count as unequal.
 */
#include "engine/common/IndexingSettings.h"

bool IndexingSettings::operator==(const IndexingSettings& other) const {
    return indexDrives == other.indexDrives && noIndexDrives == other.noIndexDrives &&
           autoAddFixed == other.autoAddFixed && autoAddRemovable == other.autoAddRemovable &&
           dbPath == other.dbPath && excludePaths == other.excludePaths;
}
