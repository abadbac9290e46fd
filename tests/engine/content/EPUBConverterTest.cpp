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

// Found by attack: the container and the package reached the XML reader with only their
// attributes counted, and the reader keeps every element still open: a package of nested
// elements within the book's inflation bound made one conversion hold 9.7 GB for half a minute.
// A container or package past the bounds of the XML input fails the book (its own bytes are then
// searched); one that names its document type, as older books' packages do, is still read.
TEST_F(EPUBConverterTest, HostileContainerOrPackageFailsTheBook) {
    const QByteArray container = "<container><rootfile full-path=\"content.opf\"/></container>";
    const QByteArray book = package(item("a", "a.xhtml"), "<itemref idref=\"a\"/>");
    const QByteArray nested = QByteArray("<x>").repeated(100000) + QByteArray("</x>").repeated(100000);
    const auto withPrologue = [&book](const QByteArray& prologue) {
        return QByteArray(book).replace("<package>", prologue + "<package>");
    };
    const struct {
        const char* name;
        QByteArray container;
        QByteArray package;
        bool read;
    } cases[] = {
        {"package naming its document type", container,
         withPrologue("<!DOCTYPE package PUBLIC \"+//ISBN 0-9673008-1-9//DTD OEB 1.2 Package//EN\" "
                      "\"http://openebook.org/dtds/oeb-1.2/oebpkg12.dtd\">"),
         true},
        {"nested package", container, QByteArray(book).replace("<manifest>", nested + "<manifest>"), false},
        {"nested container", QByteArray(container).replace("<rootfile", nested + "<rootfile"), book, false},
        {"package declaring entities", container,
         withPrologue("<!DOCTYPE package [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;\">]>"),
         false},
    };
    for (const auto& c : cases) {
        writeBook(
            {{"META-INF/container.xml", c.container}, {"content.opf", c.package}, {"a.xhtml", page("One")}});
        ToPlainTextConverter::Report report;
        bool ok = !c.read;
        const QByteArray text = convertToBuffer(&ok);
        EXPECT_EQ(ok, c.read) << c.name;
        EXPECT_EQ(text, c.read ? utf16le("One\r\n\r\n") : QByteArray()) << c.name;
        EXPECT_EQ(report.shortfall().startsWith("Parsing "), !c.read)
            << c.name << ": " << report.shortfall().toStdString();
    }
}

// Found by the fault "hostile input: a zip bomb": an item that inflates far beyond its compressed
// size ends the book after a bounded read; the text of the items before it is kept, and the book
// is noted as not read whole.
TEST_F(EPUBConverterTest, ZipBombEndsTheBookWithinBounds) {
    writeBook({{"META-INF/container.xml", "<container><rootfile full-path=\"content.opf\"/></container>"},
               {"content.opf", package(item("a", "a.xhtml") + item("b", "b.xhtml") + item("c", "c.xhtml"),
                                       "<itemref idref=\"a\"/><itemref idref=\"b\"/><itemref idref=\"c\"/>")},
               {"a.xhtml", page("Before")},
               {"b.xhtml", "<html><body><p>" + QByteArray(12 * 1024 * 1024, ' ') + "x</p></body></html>"},
               {"c.xhtml", page("After")}});
    ASSERT_LT(QFileInfo(bookPath).size(), 64 * 1024);
    ToPlainTextConverter::Report report;
    bool ok = false;
    EXPECT_EQ(convertToBuffer(&ok), utf16le("Before\r\n\r\n"));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(report.shortfall().contains("b.xhtml inflates beyond its bound"))
        << report.shortfall().toStdString();
}

// Found by the faults "an EPUB item that fails while read fails the whole book, one that fails to
// open is passed over" and "an EPUB whose item is missing or no XHTML is reported as searched in
// full": every item that cannot be found, opened or read, or is no XHTML, is passed over alike,
// the others give their text, and the book is noted as not read whole.
TEST_F(EPUBConverterTest, ItemsThatCannotBeReadArePassedOverAndNoted) {
    const QByteArray manifest = item("a", "a.xhtml") + item("b", "b.xhtml") + item("c", "c.xhtml");
    const QByteArray spine = "<itemref idref=\"a\"/><itemref idref=\"b\"/><itemref idref=\"c\"/>";
    const auto book = [&](const QByteArray& b) {
        Entries entries{
            {"META-INF/container.xml", "<container><rootfile full-path=\"content.opf\"/></container>"},
            {"content.opf", package(manifest, spine)},
            {"a.xhtml", page("One")},
            {"c.xhtml", page("Three")}};
        if (!b.isNull())
            entries.append({"b.xhtml", b});
        return entries;
    };
    const struct {
        const char* name;
        Entries entries;
        const char* noted;
    } cases[] = {
        {"missing", book(QByteArray()), "content item b.xhtml not found"},
        {"not XML", book(QByteArray("\x00\x01\xFF\xFE<<&&]]>", 11) + page("Two")), "b.xhtml is not XHTML"},
        {"plain text", book("Two, without markup"), "b.xhtml is not XHTML"},
        {"outside the book",
         {{"META-INF/container.xml", "<container><rootfile full-path=\"content.opf\"/></container>"},
          {"content.opf",
           package(item("a", "a.xhtml") + item("b", "../b.xhtml") + item("c", "c.xhtml"), spine)},
          {"a.xhtml", page("One")},
          {"c.xhtml", page("Three")}},
         "content item outside the book: ../b.xhtml"},
    };
    for (const auto& c : cases) {
        writeBook(c.entries);
        ToPlainTextConverter::Report report;
        bool ok = false;
        const QByteArray bytes = convertToBuffer(&ok);
        const QString text =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
        EXPECT_TRUE(ok) << c.name;
        EXPECT_TRUE(text.startsWith("One\r\n\r\n")) << c.name;
        EXPECT_TRUE(text.contains("Three\r\n\r\n")) << c.name;
        EXPECT_TRUE(report.shortfall().startsWith(c.noted))
            << c.name << ": " << report.shortfall().toStdString();
    }
    // A well-formed item in UTF-16 with its byte-order mark is read as such, and not noted.
    writeBook(book(QByteArray("\xFF\xFE") + utf16le(QString::fromLatin1(page("Two")))));
    ToPlainTextConverter::Report report;
    bool ok = false;
    EXPECT_EQ(convertToBuffer(&ok), utf16le("One\r\n\r\nTwo\r\n\r\nThree\r\n\r\n"));
    EXPECT_TRUE(report.shortfall().isEmpty()) << report.shortfall().toStdString();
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
