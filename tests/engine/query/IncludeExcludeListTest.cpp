#include "engine/query/IncludeExcludeList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SplitCase {
    QString line;
    QStringList includes, excludes;
};

} // namespace

TEST(IncludeExcludeListTest, Split) {
    const std::vector<SplitCase> cases{
        {"C:\\a;D:\\b;!C:\\a\\tmp", {"C:\\a", "D:\\b"}, {"C:\\a\\tmp"}},
        {"\"C:\\x;y\";!\"C:\\x;y\\old\"", {"C:\\x;y"}, {"C:\\x;y\\old"}},
        {"\"!notes\"", {"!notes"}, {}},
        {"a; b", {"a", " b"}, {}},
        {"", {}, {}},
        {";;", {}, {}},
        {"!", {}, {}},
        {"\"\";!\"\"", {}, {}},
        {"/home/x;!/home/x/.cache", {"/home/x"}, {"/home/x/.cache"}},
        {"say \\\"hi\\\";b", {"say \"hi\"", "b"}, {}},
        {"a\\b;c\\", {"a\\b", "c\\"}, {}}, // a backslash before no quote stands for itself
        {"\"x;y", {"x;y"}, {}},            // an unclosed quote runs to the end of the line
    };
    for (const SplitCase& c : cases) {
        QStringList includes{"stale"}, excludes{"stale"};
        splitIncludeExclude(c.line, includes, excludes);
        EXPECT_EQ(includes, c.includes) << c.line.toStdString();
        EXPECT_EQ(excludes, c.excludes) << c.line.toStdString();
    }
}

TEST(IncludeExcludeListTest, Join) {
    EXPECT_EQ(joinIncludeExclude({"C:\\x;y", "", "b"}, {"C:\\x;y\\old", "tmp"}),
              QStringLiteral("\"C:\\x;y\";b;!\"C:\\x;y\\old\";!tmp"));
    EXPECT_EQ(joinIncludeExclude({"!notes"}, {}), QStringLiteral("\"!notes\""));
    EXPECT_EQ(joinIncludeExclude({}, {"a\"b"}), QStringLiteral("!a\\\"b"));
    EXPECT_EQ(joinIncludeExclude({}, {}), QString());
}

// An item that needs quotes and ended in a backslash used to lose its closing quote to the
// backslash, so the rest of the line joined it. A trailing "/" (the folder separator) is covered too.
TEST(IncludeExcludeListTest, QuotedItemEndingInSeparatorSurvivesJoinAndSplit) {
    const QStringList items{
        "x;y\\",   "x;y\\\\", "!x\\",  "/data;old/", "!/srv/", "x;y/",   "a\"b",    "a\\\"b", "\"",
        "\\",      "\\\"",    "\"x;y", "x;y\"",      "!\"",    "a\\\\b", " b ",     "\"!a\"", "x;\\\"\\",
        "plain\\", "!",       ";",     "!;\\",       "\\;",    "\"\"",   "a\\\\\"",
    };
    for (const QString& item : items) {
        const QString line = joinIncludeExclude({item, "next"}, {item, "last"});
        QStringList includes, excludes;
        splitIncludeExclude(line, includes, excludes);
        EXPECT_EQ(includes, (QStringList{item, "next"}))
            << item.toStdString() << " -> " << line.toStdString();
        EXPECT_EQ(excludes, (QStringList{item, "last"}))
            << item.toStdString() << " -> " << line.toStdString();
    }
}
