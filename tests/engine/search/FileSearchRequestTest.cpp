/*
 * Checks FileSearchRequest, the record one search is run from. Search ids and preview ids are
 * counted separately, and createMatchesRequest copies a request under a preview id with
 * cancellation cleared. isNameOnly is true only when no content, size or date condition is set,
 * and matchOptions turns a format number and flags into the options for the name or content query.
 * The hand-written copy and assignment keep every field, including the atomic cancel flag, and
 * toString lists only some fields.
 */
#include "engine/search/FileSearchRequest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <type_traits>

// The counters are process-wide, so the first ids are checked in a freshly started process.
TEST(FileSearchRequestTest, IdsCountSearchesFromZeroAndPreviewsFromThousand) {
    // In the threadsafe style gtest runs the test binary again for the death test, so the block
    // runs in a fresh process where neither counter has moved yet; _Exit passes the result back as
    // the exit code.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Traced: first gets 0, second 1, the preview of second 1000, the preview of first 1001, and
    // third 2, so previews take no search ids.
    EXPECT_EXIT(
        {
            const FileSearchRequest first;
            const FileSearchRequest second;
            const FileSearchRequest preview = FileSearchRequest::createMatchesRequest(second);
            const FileSearchRequest nextPreview = FileSearchRequest::createMatchesRequest(first);
            const FileSearchRequest third;
            const bool ok = first.id == 0 && second.id == 1 && preview.id == 1000 && nextPreview.id == 1001 &&
                            third.id == 2;
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A minimum size of 0 already counts as a bound, so an unset minimum cannot be stored as 0; a
// single date bound is enough to leave name-only.
TEST(FileSearchRequestTest, NameOnlyWithoutContentDateOrSizeCondition) {
    const struct {
        const char* what;
        void (*change)(FileSearchRequest&);
        bool nameOnly;
    } cases[] = {
        {"defaults", [](FileSearchRequest&) {}, true},
        {"name and folders",
         [](FileSearchRequest& r) {
             r.includeName = "a";
             r.includePath = QStringList{"/x"};
         },
         true},
        {"content", [](FileSearchRequest& r) { r.includeText = "b"; }, false},
        {"minimum size 0 is a bound", [](FileSearchRequest& r) { r.minSize = 0; }, false},
        {"maximum size", [](FileSearchRequest& r) { r.maxSize = 10; }, false},
        {"last date alone", [](FileSearchRequest& r) { r.maxDate = QDate(2020, 1, 1); }, false},
        {"first date alone", [](FileSearchRequest& r) { r.minDate = QDate(2020, 1, 1); }, false},
    };
    for (const auto& c : cases) {
        FileSearchRequest request;
        c.change(request);
        EXPECT_EQ(request.isNameOnly(), c.nameOnly) << c.what;
    }
}

// The expected MatchOptions give mode, caseSensitive, wildcards, booleanSyntax and accumulate, in
// the order the checks below read them. For example, format 3 for content without line scope gives
// mode 0, booleanSyntax 1 and accumulate 1. Name rows always expect wildcards and never
// accumulate.
TEST(FileSearchRequestTest, MatchOptionsForNameAndContent) {
    const struct {
        int format;
        bool caseSensitive;
        bool scopeLine;
        bool forName;
        MatchOptions expected;
    } cases[] = {
        {0, false, false, true, {0, false, true, 0, 0}},   {1, true, false, true, {1, true, true, 0, 0}},
        {2, false, true, true, {2, false, true, 0, 0}},    {3, false, false, true, {0, false, true, 1, 0}},
        {0, true, true, false, {0, true, false, 0, 0}},    {2, false, false, false, {2, false, false, 0, 1}},
        {3, false, false, false, {0, false, false, 1, 1}}, {1, false, true, false, {1, false, false, 0, 0}},
    };
    for (const auto& c : cases) {
        FileSearchRequest request;
        request.textScopeLine = c.scopeLine;
        // The other query gets different values, so that mixing them up shows.
        if (c.forName) {
            request.nameFormat = c.format;
            request.nameCaseSensitive = c.caseSensitive;
            // (format + 1) % 4 stays within 0..3 but always differs from the tested format; for
            // example, 3 becomes 0.
            request.textFormat = (c.format + 1) % 4;
            request.textCaseSensitive = !c.caseSensitive;
        } else {
            request.textFormat = c.format;
            request.textCaseSensitive = c.caseSensitive;
            request.nameFormat = (c.format + 1) % 4;
            request.nameCaseSensitive = !c.caseSensitive;
        }
        const MatchOptions o = request.matchOptions(c.forName);
        const auto row = ::testing::Message()
                         << "format " << c.format << " forName " << c.forName << " scopeLine " << c.scopeLine;
        EXPECT_EQ(o.mode, c.expected.mode) << row;
        EXPECT_EQ(o.caseSensitive, c.expected.caseSensitive) << row;
        EXPECT_EQ(o.wildcards, c.expected.wildcards) << row;
        EXPECT_EQ(o.booleanSyntax, c.expected.booleanSyntax) << row;
        EXPECT_EQ(o.accumulate, c.expected.accumulate) << row;
    }
}

namespace {

// Sets each field that expectSameFieldsButId compares to a chosen value, so a copy that drops one
// of them is likely to show a difference.
FileSearchRequest filledRequest() {
    FileSearchRequest r;
    r.includeName = "*.txt";
    r.nameFormat = 2;
    r.nameCaseSensitive = true;
    r.includePath = QStringList{"/home", "/srv"};
    r.includeSubfolders = false;
    r.excludePath = QStringList{"/home/tmp"};
    r.includeText = "needle";
    r.textFormat = 3;
    r.textCaseSensitive = true;
    r.textScopeLine = true;
    r.minSize = 0;
    r.maxSize = 4096;
    r.minDate = QDate(2021, 3, 4);
    r.maxDate = QDate(2022, 5, 6);
    r.countMatches = true;
    return r;
}

// Leaves out id and canceled, because a preview gets a new id and a cleared flag; callers check
// those two themselves.
void expectSameFieldsButId(const FileSearchRequest& a, const FileSearchRequest& b) {
    EXPECT_EQ(a.includeName, b.includeName);
    EXPECT_EQ(a.nameFormat, b.nameFormat);
    EXPECT_EQ(a.nameCaseSensitive, b.nameCaseSensitive);
    EXPECT_EQ(a.includePath, b.includePath);
    EXPECT_EQ(a.includeSubfolders, b.includeSubfolders);
    EXPECT_EQ(a.excludePath, b.excludePath);
    EXPECT_EQ(a.includeText, b.includeText);
    EXPECT_EQ(a.textFormat, b.textFormat);
    EXPECT_EQ(a.textCaseSensitive, b.textCaseSensitive);
    EXPECT_EQ(a.textScopeLine, b.textScopeLine);
    EXPECT_EQ(a.minSize, b.minSize);
    EXPECT_EQ(a.maxSize, b.maxSize);
    EXPECT_EQ(a.minDate, b.minDate);
    EXPECT_EQ(a.maxDate, b.maxDate);
    EXPECT_EQ(a.countMatches, b.countMatches);
}

} // namespace

// The preview gets an id of 1000 or more and starts not cancelled, while the source request keeps
// its own flag set.
TEST(FileSearchRequestTest, MatchesRequestOfACancelledRequestIsNotCancelled) {
    FileSearchRequest request = filledRequest();
    request.canceled = true;
    const FileSearchRequest preview = FileSearchRequest::createMatchesRequest(request);
    EXPECT_FALSE(preview.canceled);
    EXPECT_NE(preview.id, request.id);
    EXPECT_GE(preview.id, 1000);
    expectSameFieldsButId(preview, request);
    EXPECT_TRUE(request.canceled);
}

// The flag is set on the GUI thread while worker threads poll it; a plain bool is a data race
// that lets a worker miss the cancel. Being atomic, the record needs a copy written by hand that
// still carries every field, the flag included.
TEST(FileSearchRequestTest, CancelledFlagIsAtomicAndCopiedByHand) {
    // Compilation fails here if canceled is ever changed to a type other than std::atomic<bool>.
    static_assert(std::is_same_v<decltype(FileSearchRequest::canceled), std::atomic<bool>>);

    FileSearchRequest request = filledRequest();
    request.canceled = true;
    const FileSearchRequest copy(request);
    EXPECT_EQ(copy.id, request.id);
    EXPECT_TRUE(copy.canceled);
    expectSameFieldsButId(copy, request);

    FileSearchRequest assigned;
    assigned = request;
    EXPECT_EQ(assigned.id, request.id);
    EXPECT_TRUE(assigned.canceled);
    expectSameFieldsButId(assigned, request);

    FileSearchRequest running;
    // The worker spins until it reads the flag. If the store on the main thread were never seen,
    // join would hang and the test would not finish.
    std::thread worker([&running] {
        while (!running.canceled)
            std::this_thread::yield();
    });
    running.canceled = true;
    worker.join(); // returns only because the worker saw the flag
}

TEST(FileSearchRequestTest, ToStringNamesTheLoggedFieldsInOrder) {
    FileSearchRequest request = filledRequest();
    // Only id, includeName, includePath, excludePath and includeText appear, in that order, with
    // list items joined by ", ".
    EXPECT_EQ(request.toString(), QStringLiteral("id=%1, includeName=*.txt, includePath=/home, /srv, "
                                                 "excludePath=/home/tmp, includeText=needle")
                                      .arg(request.id));
    // An empty list gives an empty string, not a separator.
    EXPECT_EQ(FileSearchRequest::listToString({}), QString());
}
