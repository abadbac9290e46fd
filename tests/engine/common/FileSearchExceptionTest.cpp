/*
 * Checks the exact text that FileSearchException::what() builds from a message, a source name and
 * a line number. Also checks that the cancel subtype is caught through its base and that a copy of
 * it keeps that text.
 */
#include "engine/common/FileSearchException.h"
#include "engine/common/FileSearchCancelException.h"

#include <gtest/gtest.h>

TEST(FileSearchExceptionTest, TextNamesFileLineAndMessage) {
    struct Case {
        FileSearchException error;
        const char* expected;
    };
    // Each case pairs an exception with its full what() text: the message follows "File: <name>,
    // line: <n>, " unchanged, so an empty message still leaves the trailing separator. The
    // constructor takes a QString, a narrow string or an error code.
    const Case cases[] = {
        {FileSearchException(QStringLiteral("Request %1 canceled").arg(7), QStringLiteral("FileSearch"), 143),
         "File: FileSearch, line: 143, Request 7 canceled"},
        {FileSearchException("Canceled", QStringLiteral("NTFSDriveDB"), 255),
         "File: NTFSDriveDB, line: 255, Canceled"},
        {FileSearchException("", QStringLiteral("X"), 1), "File: X, line: 1, "},
        // A failure code has its top bit set and reads as a negative number.
        {FileSearchException(E_FAIL, QStringLiteral("IFilterConvert"), 12),
         "File: IFilterConvert, line: 12, -2147467259"},
        // Markers inside the message are not filled a second time.
        {FileSearchException(QStringLiteral("keep %1 and %2"), QStringLiteral("F"), 3),
         "File: F, line: 3, keep %1 and %2"},
        // A narrow message is UTF-8.
        {FileSearchException("cannot open /tmp/gr\xC3\xBC\xC3\x9F", QStringLiteral("F"), 4),
         "File: F, line: 4, cannot open /tmp/gr\xC3\xBC\xC3\x9F"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.error.what(), c.expected);
}

// Copying into a base object checks that the text survives slicing, and dynamic_cast confirms that
// the caught object is still the subtype.
TEST(FileSearchExceptionTest, CancelIsCaughtAsItsBaseAndCopiesKeepTheText) {
    try {
        throw FileSearchCancelException("Canceled", QStringLiteral("NTFSDriveDB"), 255);
    } catch (const FileSearchException& e) {
        const FileSearchException copy = e;
        EXPECT_STREQ(copy.what(), "File: NTFSDriveDB, line: 255, Canceled");
        EXPECT_NE(dynamic_cast<const FileSearchCancelException*>(&e), nullptr);
        // Returning from the handler skips the FAIL below, which is reached only when nothing was
        // caught.
        return;
    }
    FAIL() << "not caught";
}
