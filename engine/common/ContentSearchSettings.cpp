/*
 * Compares two settings by the user's choices only: the disabled filters, both disabled extension
 * lists and the three flags, while both installed handler lists are ignored.
 */
#include "engine/common/ContentSearchSettings.h"

bool ContentSearchSettings::operator==(const ContentSearchSettings& other) const {
    return disabledFilters == other.disabledFilters && disabledExtensions == other.disabledExtensions &&
           disabledExtensions64 == other.disabledExtensions64 &&
           autoDetectEncoding == other.autoDetectEncoding && skipBinary == other.skipBinary &&
           useBuiltInPDF == other.useBuiltInPDF;
}
