/*
 * Runs IFilter64Converter and ContentSearcher's 64-bit route against a Helper64 process that SetUp
 * starts for each test from a program path fixed at build time. Documents are written into one
 * temporary folder and converted text goes into another. TearDown destroys the helper first and
 * then requires the text folder to be empty. Every test must therefore remove, or have the
 * searcher remove, each text file it causes.
 */
#include "engine/content/IFilter64Converter.h"

#include "engine/content/ContentSearcher.h"
#include "engine/content/Helper64.h"
#include "engine/search/FileSearchRequest.h"
#include "tests/helpers/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The converter and the content searcher's 64-bit route against the stand-in helper, which
// extracts through the IFilter layer (built-in handlers: plain text, Office, OpenDocument).
class IFilter64ConverterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(docs.isValid());
        ASSERT_TRUE(temp.isValid());
        qunsetenv("QB_HELPER64_MODE");
        Helper64::Settings settings;
        settings.program = QStringLiteral(QB_HELPER64_STANDIN);
        settings.startWithoutWow64 = true;
        settings.requestTimeoutMs = kPatienceMs; // an answer of a loaded machine is never taken for a hang
        helper = std::make_unique<Helper64>(temp.path(), settings);
        converter.setTempDir(temp.path());
    }
    void TearDown() override {
        helper.reset();
        EXPECT_TRUE(QDir(temp.path()).isEmpty()) << "text files left in the temporary folder";
    }
    QString document(const QString& name, const QByteArray& text) {
        const QString path = docs.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    QTemporaryDir docs;
    QTemporaryDir temp;
    std::unique_ptr<Helper64> helper;
    IFilter64Converter converter{nullptr};
};

TEST_F(IFilter64ConverterTest, RepliesDecideTheConversion) {
    ASSERT_EQ(helper->state(), Helper64::Connected);
    IFilter64Converter viaHelper(helper.get());
    viaHelper.setTempDir(temp.path());
    QString textFile;
    ASSERT_TRUE(viaHelper.convert(document("a.txt", "line one\nline two\n"), nullptr, &textFile, nullptr,
                                  QString(), nullptr));
    QFile text(textFile);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // The length of 10 is given explicitly because UTF-16LE's zero bytes would otherwise end the
    // literal early: 2 mark bytes plus 4 characters of 2 bytes each.
    EXPECT_TRUE(text.readAll().startsWith(QByteArray("\xFF\xFE"
                                                     "l\0i\0n\0e\0",
                                                     10)));
    // Removing the file here keeps TearDown's empty-folder check passing.
    text.remove();

    struct Case {
        const char* name;
        Helper64* helper;
    } failures[] = {
        {"timeout.txt", helper.get()}, // the helper gave up on the file
        {"doc.unknown", helper.get()}, // no handler for the type: no text
        {"a.txt", nullptr},            // no helper at all
    };
    // Each failing case gets its own converter and must leave the output path empty.
    for (const Case& c : failures) {
        IFilter64Converter failing(c.helper);
        QString none;
        EXPECT_FALSE(failing.convert(document(c.name, "x"), nullptr, &none, nullptr, QString(), nullptr))
            << c.name;
        EXPECT_TRUE(none.isEmpty());
    }
}

TEST_F(IFilter64ConverterTest, ContentSearchUsesTheHelperAndDeletesItsText) {
    ContentSearcher searcher(helper.get(), temp.path());
    ContentSearchSettings settings;
    // Listing "txt" for a 64-bit filter is what sends the text document to the helper instead of
    // reading it directly.
    settings.filters64 = {
        IFilterInfo{QStringLiteral("{A}"), QStringLiteral("Alpha"), {QStringLiteral("txt")}}};
    searcher.setSettings(settings);
    FileSearchRequest request;
    request.includeText = QStringLiteral("second");
    const QString path = document("b.txt", "first\nsecond\n");
    EXPECT_TRUE(searcher.find(request, path));
    {
        FileMatches matches;
        EXPECT_TRUE(searcher.findAll(request, path, &matches));
        // The match carries a converted copy marked for removal, not the document itself.
        EXPECT_TRUE(matches.removeTextFile);
        EXPECT_NE(matches.textFile, path);
        ASSERT_EQ(matches.lines.size(), 1);
        // lineNumber 1 is expected for "second", the document's second line.
        EXPECT_EQ(matches.lines[0].lineNumber, 1);
    }

    // With "txt" disabled for the 64-bit route, the file is searched in place, so its own path
    // comes back as the text file.
    settings.disabledExtensions64 = QStringList{QStringLiteral("txt")};
    searcher.setSettings(settings);
    FileMatches direct;
    EXPECT_TRUE(searcher.findAll(request, path, &direct));
    EXPECT_EQ(direct.textFile, path);
}

} // namespace
