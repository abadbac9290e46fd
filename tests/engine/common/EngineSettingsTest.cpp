/*
 * Checks the defaults of the indexing and content-search settings, and which fields their equality
 * operators take into account.
 */
#include "engine/common/ContentSearchSettings.h"
#include "engine/common/IndexingSettings.h"

#include <gtest/gtest.h>

TEST(EngineSettingsTest, Defaults) {
    const IndexingSettings indexing;
    EXPECT_TRUE(indexing.autoAddFixed);
    EXPECT_FALSE(indexing.autoAddRemovable);
    EXPECT_TRUE(indexing.indexDrives.isEmpty());
    EXPECT_TRUE(indexing.dbPath.isEmpty());

    const ContentSearchSettings content;
    EXPECT_FALSE(content.autoDetectEncoding);
    EXPECT_FALSE(content.skipBinary);
    EXPECT_FALSE(content.useBuiltInPDF);
}

// Equality on indexDrives depends on order: {1, 2} and {2, 1} compare unequal, so the lists are
// compared element by element rather than as sets.
TEST(EngineSettingsTest, IndexingEqualityComparesEveryFieldInOrder) {
    IndexingSettings a;
    a.indexDrives = {1, 2};
    IndexingSettings b = a;
    EXPECT_EQ(a, b);
    b.indexDrives = {2, 1};
    EXPECT_NE(a, b);
    // Each later case starts again from a copy of a, so exactly one field differs at a time.
    b = a;
    b.excludePaths = QStringList{QStringLiteral("tmp")};
    EXPECT_NE(a, b);
    b = a;
    b.autoAddRemovable = true;
    EXPECT_NE(a, b);
}

// Adding an entry to filters and filters64 leaves the objects equal, while disabledExtensions64
// and skipBinary do count.
TEST(EngineSettingsTest, ContentEqualityIgnoresHandlerLists) {
    ContentSearchSettings a;
    ContentSearchSettings b;
    b.filters.append(IFilterInfo{QStringLiteral("{X}"), QStringLiteral("Text"), {QStringLiteral("txt")}});
    b.filters64 = b.filters;
    EXPECT_EQ(a, b);
    b.disabledExtensions64 = QStringList{QStringLiteral("pdf")};
    EXPECT_NE(a, b);
    b = a;
    b.skipBinary = true;
    EXPECT_NE(a, b);
}
