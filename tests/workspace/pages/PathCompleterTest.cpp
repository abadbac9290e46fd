/*
 * Checks PathCompleter, which completes only the last item of a semicolon-separated folder list.
 * listPrefix returns everything before that item. The rows show that a '!' or an opening quote
 * after the separator stays in the prefix, and that a semicolon inside quotes does not start a new
 * item. The second test builds a temporary tree and checks that only folders are offered, each
 * with the earlier list items kept in front.
 */
#include "workspace/pages/PathCompleter.h"
#include "PagesFixture.h"
#include "tests/helpers/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

TEST(PathCompleterTest, CompletesTheLastItemOfTheFolderList) {
    struct Row {
        const char* text;
        const char* prefix;
    } rows[] = {
        {"", ""},
        {"/usr/lo", ""},
        {"/a;/usr/lo", "/a;"},
        {"/a;!/usr/lo", "/a;!"},
        {"/a;!\"/usr/lo", "/a;!\""},
        {"\"/x;y\";/usr", "\"/x;y\";"},
        {"\"/x\\\";y", "\""}, // the quote stays open: one item
        {"/a;", "/a;"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PathCompleter::listPrefix(QString::fromLatin1(row.text)), QString::fromLatin1(row.prefix))
            << row.text;
}

TEST(PathCompleterTest, OffersFoldersOnlyAndKeepsTheEarlierItems) {
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    const QString root = tree.path();
    for (const char* folder : {"sub1", "sub2", "other"})
        ASSERT_TRUE(QDir(root).mkdir(QString::fromLatin1(folder)));
    QFile file(root + QStringLiteral("/subfile.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    PathCompleter completer;
    const QString typed = QStringLiteral("/elsewhere;!") + root + QStringLiteral("/su");
    completer.setCompletionPrefix(typed);
    // The folders are read in the background; the completion is asked again once they are in.
    auto* folders = qobject_cast<QFileSystemModel*>(completer.model());
    ASSERT_NE(folders, nullptr);
    // The wait ends when the root has three rows, meaning the three folders and not subfile.txt.
    ASSERT_TRUE(waitUntil([&] { return folders->rowCount(folders->index(root)) == 3; }));
    completer.setCompletionPrefix(typed);
    // Of sub1, sub2 and other, only the two folders starting with "su" match.
    ASSERT_EQ(completer.completionCount(), 2);
    QStringList offered;
    for (int row = 0; row < completer.completionCount(); ++row) {
        completer.setCurrentRow(row);
        offered << completer.currentCompletion();
    }
    // Sorting makes the check independent of the model's row order.
    offered.sort();
    const QString list = QStringLiteral("/elsewhere;!") + root;
    EXPECT_EQ(offered, (QStringList{list + QStringLiteral("/sub1"), list + QStringLiteral("/sub2")}));
}
