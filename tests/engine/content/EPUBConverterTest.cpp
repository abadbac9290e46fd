#include "engine/content/EPUBConverter.h"
#include "engine/common/FileSearchCancelException.h"
#include "engine/content/HtmlConverter.h"
#include "platform/TestZipWriter.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Entries = QVector<QPair<QString, QByteArray>>;

const QByteArray kContainer =
    "<?xml version=\"1.0\"?><container><rootfiles>"
    "<rootfile full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/>"
    "<rootfile full-path=\"other.opf\"/></rootfiles></container>";

QByteArray package(const QByteArray& manifest, const QByteArray& spine) {
    return "<?xml version=\"1.0\"?><package><manifest>" + manifest + "</manifest><spine>" + spine +
           "</spine></package>";
}

QByteArray item(const char* id, const char* href, const char* type = "application/xhtml+xml") {
    return QByteArray("<item id=\"") + id + "\" href=\"" + href + "\" media-type=\"" + type + "\"/>";
}

QByteArray page(const char* text) {
    return QByteArray("<html><body><p>") + text + "</p></body></html>";
}

class EPUBConverterTest : public ::testing::Test {
protected:
    void SetUp() override {
        converter.setTempDir(dir.path());
        bookPath = dir.filePath("book.epub");
    }

    void writeBook(const Entries& entries) { ASSERT_TRUE(writeTestZip(bookPath, entries)); }

    // Converts into a buffer; `ok` receives the result.
    QByteArray convertToBuffer(bool* ok, const std::atomic<bool>* cancel = nullptr) {
        QByteArray out;
        QBuffer output(&out);
        output.open(QIODevice::WriteOnly);
        *ok = converter.convert(bookPath, nullptr, nullptr, &output, QString(), cancel);
        return out;
    }

    // Everything in the temporary folder but the book itself.
    QStringList leftovers() const {
        QStringList names = QDir(dir.path()).entryList(QDir::Files);
        names.removeAll(QStringLiteral("book.epub"));
        return names;
    }

    QTemporaryDir dir;
    QString bookPath;
    HtmlConverter html;
    EPUBConverter converter{&html};
};

} // namespace

TEST_F(EPUBConverterTest, ItemsInSpineOrderSeparatedByEmptyLines) {
    const QByteArray manifest = item("c2", "Text/two.xhtml") + item("c1", "Text/one.xhtml") +
                                item("cover", "cover.xhtml") + item("c3", "three.xhtml") +
                                item("old", "old.html", "text/html") + item("blank", "my%20page.xhtml");
    const QByteArray spine = "<itemref idref=\"cover\"/><itemref idref=\"c1\"/><itemref idref=\"old\"/>"
                             "<itemref idref=\"c2\"/><itemref idref=\"blank\"/><itemref idref=\"c3\"/>";
    writeBook({{"mimetype", "application/epub+zip"},
               {"META-INF/container.xml", kContainer},
               {"OEBPS/content.opf", package(manifest, spine)},
               {"OEBPS/cover.xhtml", "<html><body><img src=\"c.png\"/></body></html>"},
               {"OEBPS/Text/one.xhtml", page("One")},
               {"OEBPS/Text/two.xhtml", page("Two")},
               {"OEBPS/old.html", page("Old")},
               {"OEBPS/my page.xhtml", page("Blank")},
               {"OEBPS/three.xhtml", page(QString::fromUtf8("Trois é").toUtf8().constData())},
               {"other.opf", package(item("x", "x.xhtml"), "<itemref idref=\"x\"/>")}});
    bool ok = false;
    EXPECT_EQ(convertToBuffer(&ok), utf16le(QString::fromUtf8("One\r\n\r\nTwo\r\n\r\nTrois é\r\n\r\n")));
    EXPECT_TRUE(ok);

    QString textFile;
    ASSERT_TRUE(converter.convert(bookPath, nullptr, &textFile, nullptr, QString(), nullptr));
    QFile file(textFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              QByteArray("\xFF\xFE") + utf16le(QString::fromUtf8("One\r\n\r\nTwo\r\n\r\nTrois é\r\n\r\n")));
    file.remove();
    EXPECT_EQ(converter.encoding(), "UTF-16");
}

TEST_F(EPUBConverterTest, PackageAtTheRootAndEntriesLookedUpWithoutCase) {
    writeBook({{"meta-inf/Container.XML", "<container><rootfile full-path=\"content.opf\"/></container>"},
               {"content.opf", package(item("a", "Chapter.XHTML"), "<itemref idref=\"a\"/>")},
               {"chapter.xhtml", page("Found")}});
    bool ok = false;
    EXPECT_EQ(convertToBuffer(&ok), utf16le("Found\r\n\r\n"));
    EXPECT_TRUE(ok);
}

TEST_F(EPUBConverterTest, BrokenBooksFail) {
    struct Case {
        const char* name;
        Entries entries;
    } cases[] = {
        {"no container", {{"content.opf", package("", "")}}},
        {"container without rootfile", {{"META-INF/container.xml", "<container/>"}}},
        {"missing package", {{"META-INF/container.xml", kContainer}}},
    };
    for (const Case& c : cases) {
        writeBook(c.entries);
        bool ok = true;
        convertToBuffer(&ok);
        EXPECT_FALSE(ok) << c.name;
    }
    QFile notZip(bookPath);
    ASSERT_TRUE(notZip.open(QIODevice::WriteOnly));
    notZip.write("not a zip archive");
    notZip.close();
    QString textFile;
    EXPECT_FALSE(converter.convert(bookPath, nullptr, &textFile, nullptr, QString(), nullptr));
    EXPECT_TRUE(leftovers().isEmpty());
}

// Found by the fault "hostile input: an EPUB whose manifest points outside the archive or loops".
TEST_F(EPUBConverterTest, ManifestOutsideTheArchiveOrLoopingIsBounded) {
    QByteArray spine;
    for (int i = 0; i < 20000; ++i)
        spine += "<itemref idref=\"a\"/>";
    spine += "<itemref idref=\"out\"/><itemref idref=\"abs\"/><itemref idref=\"self\"/>";
    const QByteArray manifest = item("a", "a.xhtml") + item("out", "../../../etc/passwd") +
                                item("abs", "/etc/passwd") + item("self", "content.opf");
    writeBook(
        {{"META-INF/container.xml", "<container><rootfile full-path=\"OEBPS/content.opf\"/></container>"},
         {"OEBPS/content.opf", package(manifest, spine)},
         {"OEBPS/a.xhtml", page("Once")}});
    bool ok = false;
    EXPECT_EQ(convertToBuffer(&ok), utf16le("Once\r\n\r\n"));
    EXPECT_TRUE(ok);
}

// Found by the fault "hostile input: a zip bomb": an item that inflates far beyond its compressed
// size fails the book after a bounded read, and leaves no text file.
TEST_F(EPUBConverterTest, ZipBombFailsWithinBounds) {
    writeBook({{"META-INF/container.xml", "<container><rootfile full-path=\"content.opf\"/></container>"},
               {"content.opf", package(item("a", "a.xhtml"), "<itemref idref=\"a\"/>")},
               {"a.xhtml", "<html><body><p>" + QByteArray(12 * 1024 * 1024, ' ') + "x</p></body></html>"}});
    ASSERT_LT(QFileInfo(bookPath).size(), 64 * 1024);
    QString textFile;
    EXPECT_FALSE(converter.convert(bookPath, nullptr, &textFile, nullptr, QString(), nullptr));
    EXPECT_TRUE(textFile.isEmpty());
    EXPECT_TRUE(leftovers().isEmpty());
}

// Found by the fault "temporary text files are left behind when a conversion is cancelled".
TEST_F(EPUBConverterTest, CancelThrowsAndLeavesNoFile) {
    writeBook({{"META-INF/container.xml", "<container><rootfile full-path=\"content.opf\"/></container>"},
               {"content.opf", package(item("a", "a.xhtml"), "<itemref idref=\"a\"/>")},
               {"a.xhtml", page("x")}});
    const std::atomic<bool> cancel{true};
    QString textFile;
    EXPECT_THROW(converter.convert(bookPath, nullptr, &textFile, nullptr, QString(), &cancel),
                 FileSearchCancelException);
    EXPECT_TRUE(leftovers().isEmpty());
}
