/*
 * Most samples are built from the paragraphs() text. validDocument picks one of three routes by
 * format name: a zip of archiveEntries, a markup, Mobi or PDF builder, or plainText. damagedCopies
 * starts from that document and appends DamagedCopy records in a fixed order: generic damage, zip
 * damage, the format's own damage, then the inputs kept from fuzzing. Zip damage reads each
 * entry's offsets back from the archive's own central directory through zipEntries, so every lie
 * lands in the exact header field of an entry that mainEntries names. Every damaged copy is made
 * from an untouched valid document, so each copy carries one change.
 */
#pragma once

// Small valid documents of every format the content search converts, and damaged copies of them,
// made the same way on every run: bytes flipped, ranges overwritten, the file cut, and the sizes,
// offsets and counts of the zip, Mobi and PDF headers lied about. Shared by the table of damaged
// documents and the fuzz targets (which take the valid documents as their seeds).

#include "engine/content/ContentFixtures.h"
#include "engine/content/OfficeDocuments.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextCodec>
#include <QVector>
#include <QtEndian>
#include <algorithm>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace samples {

// The formats, by the extension the file is given. "txt-*" are plain texts in the encodings the
// content search tells apart; their files end in ".txt".
inline const QStringList& formats() {
    // Built once on first call and reused. The dispatching functions below match each name
    // literally, and any name without a branch of its own falls through to plainText.
    static const QStringList list{"docx",
                                  "xlsx",
                                  "pptx",
                                  "odt",
                                  "ods",
                                  "odp",
                                  "epub",
                                  "fb2",
                                  "html",
                                  "mobi",
                                  "pdf",
                                  "txt-utf8",
                                  "txt-utf8bom",
                                  "txt-utf16le",
                                  "txt-utf16be",
                                  "txt-utf16lebom",
                                  "txt-utf16bebom",
                                  "txt-legacy",
                                  "txt-binary"};
    return list;
}

// Every "txt-" variant shares the extension "txt", so "txt-utf16lebom" gives "txt". Every other
// name is its own extension, so "docx" stays "docx".
inline QString extensionOf(const QString& format) {
    return format.startsWith(QLatin1String("txt")) ? QStringLiteral("txt") : format;
}

// A deflated zip of the entries, in memory.
inline QByteArray zipOf(const QVector<QPair<QString, QByteArray>>& entries) {
    // The archive is written straight into `bytes` through the QBuffer, so the returned array is
    // the whole file once the zip is closed.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    // Entry names are stored as UTF-8, which zipEntries relies on when it decodes names back with
    // fromUtf8.
    zip.setFileNameCodec("UTF-8");
    // If the archive or any entry cannot be opened, the function returns an empty array rather
    // than a partial zip, and lookups into it then find no entries.
    if (!zip.open(QuaZip::mdCreate))
        return QByteArray();
    for (const auto& entry : entries) {
        // QuaZip writes one entry at a time, so each file is closed before the next QuaZipFile is
        // opened.
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)))
            return QByteArray();
        file.write(entry.second);
        file.close();
    }
    // Closing writes the central directory and end record. Without this step the bytes would have
    // no directory for zipEntries to read.
    zip.close();
    return bytes;
}

// A few paragraphs of words, enough for the compressed data to hold several deflate codes.
inline QStringList paragraphs() {
    // The lines mix ASCII, Latin letters with umlauts and sharp s, and CJK characters, so
    // converters meet both one-byte and multi-byte UTF-8. The opening words of the first line are
    // what several damage cases expect to survive.
    return {QStringLiteral("Quarterly report of the northern district"),
            QStringLiteral("Revenue grew by twelve percent while costs fell"),
            QStringLiteral("Gr\u00FC\u00DFe aus K\u00F6ln und \u4E2D\u6587 text"),
            QStringLiteral("The committee meets again on the first Monday of March")};
}

inline QByteArray ooxmlBody(const QString& paragraphTag, const QString& textTag, const QString& root) {
    // The root and paragraph tags vary by format, but every kind wraps its paragraphs in a w:body
    // element. The namespaces are declared with one-letter URIs.
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + root +
                  QStringLiteral(" xmlns:w=\"w\" xmlns:a=\"a\" xmlns:p=\"p\"><w:body>");
    // Each paragraph is one run holding two text elements split by a tab, for example
    // "<w:p><w:r><w:t>…</w:t><w:tab/><w:t>more</w:t></w:r></w:p>" for docx.
    for (const QString& text : paragraphs())
        xml += "<" + paragraphTag + "><w:r><" + textTag + ">" + text + "</" + textTag + "><w:tab/><" +
               textTag + ">more</" + textTag + "></w:r></" + paragraphTag + ">";
    // The body and root end tags come only after all paragraphs, so a copy cut at half its size
    // loses both.
    return (xml + "</w:body></" + root + ">").toUtf8();
}

inline QByteArray odfContent(const QString& body) {
    // The body argument names both the opening office: element and its end tag, so "text" gives
    // <office:text> … </office:text>.
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
                                 "xmlns:office=\"o\" xmlns:text=\"t\"><office:body><office:") +
                  body + ">";
    // Each paragraph follows a heading and holds a text:s element with a count of 3 and a line
    // break. These are the ODF markup for repeated spaces and line ends inside a paragraph.
    for (const QString& text : paragraphs())
        xml +=
            "<text:h>Heading</text:h><text:p>" + text + "<text:s text:c=\"3\"/>x<text:line-break/>y</text:p>";
    return (xml + "</office:" + body + "></office:body></office:document-content>").toUtf8();
}

inline QByteArray xhtmlItem(int chapter) {
    // The chapter number appears only in the h1. All chapters share the same paragraphs, each with
    // an escaped ampersand, a hex character reference and an &nbsp; entity.
    QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><html xmlns=\"http://www.w3.org/1999/"
                       "xhtml\"><head><title>Chapter</title></head><body><h1>Chapter %1</h1>")
            .arg(chapter);
    for (const QString& text : paragraphs())
        xml += "<p>" + text + " &amp; &#x4E2D; &nbsp;end</p>";
    return (xml + "</body></html>").toUtf8();
}

inline QVector<QPair<QString, QByteArray>> epubEntries() {
    // The package lists one item beside content.opf and one in a subfolder, so hrefs resolve
    // relative to OEBPS/. The mimetype entry is first in archive order.
    return {{"mimetype", "application/epub+zip"},
            {"META-INF/container.xml",
             "<?xml version=\"1.0\"?><container version=\"1.0\" "
             "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile "
             "full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/>"
             "</rootfiles></container>"},
            {"OEBPS/content.opf",
             "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\">"
             "<metadata><title>Book</title></metadata><manifest>"
             "<item id=\"c1\" href=\"ch1.xhtml\" media-type=\"application/xhtml+xml\"/>"
             "<item id=\"c2\" href=\"text/ch2.xhtml\" media-type=\"application/xhtml+xml\"/>"
             "</manifest><spine><itemref idref=\"c1\"/><itemref idref=\"c2\"/></spine></package>"},
            {"OEBPS/ch1.xhtml", xhtmlItem(1)},
            {"OEBPS/text/ch2.xhtml", xhtmlItem(2)}};
}

inline QByteArray fictionBook() {
    // The document is declared and encoded as windows-1251, and Cyrillic letters are added after
    // the first 20 characters of each paragraph. Reading it as UTF-8 would garble those letters.
    QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\"?><FictionBook><description>"
                       "<title-info><book-title>Book</book-title></title-info></description><body>");
    for (const QString& text : paragraphs())
        xml += "<section><title><p>Part</p></title><p>" + text.left(20) + " \u0416\u0443\u043A</p></section>";
    // A second body named notes follows the main one.
    xml += QStringLiteral("</body><body name=\"notes\"><p>note</p></body></FictionBook>");
    // fromUnicode turns the whole string, declaration included, into windows-1251 bytes.
    return QTextCodec::codecForName("windows-1251")->fromUnicode(xml);
}

inline QByteArray html() {
    // The page declares UTF-8 through a meta charset. It carries an unquoted attribute, named and
    // numeric entities, a self-closing br and a table in every paragraph block.
    QString text =
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Page</title></head>"
                       "<body><div>");
    for (const QString& p : paragraphs())
        text += "<p class=x>" + p +
                " &lt;tag&gt; &eacute;&#233;</p><br/><table><tr><td>a</td><td>b</td></tr></table>";
    return (text + "</div></body></html>").toUtf8();
}

// Writes `value` at `at` in the byte order asked for; nothing where it does not fit.
template <typename T>
void putNumber(QByteArray& bytes, int at, T value, bool bigEndian) {
    // Out-of-range writes are dropped silently, so a lie aimed past a short file leaves the copy
    // unchanged. For example, a 4-byte value at 98 in a 100-byte array is skipped because 98 + 4 >
    // 100.
    if (at < 0 || at + int(sizeof(T)) > bytes.size())
        return;
    if (bigEndian)
        qToBigEndian(value, bytes.data() + at);
    else
        qToLittleEndian(value, bytes.data() + at);
}
// A copy of `bytes` with `value` written at `at` as a number of `width` bytes (2 or 4).
inline QByteArray withNumber(QByteArray bytes, int at, quint32 value, int width, bool bigEndian) {
    // With width 2 the value is cut to its low 16 bits, so 0x12345 is written as 0x2345. Any other
    // width writes all four bytes.
    if (width == 2)
        putNumber(bytes, at, quint16(value), bigEndian);
    else
        putNumber(bytes, at, value, bigEndian);
    return bytes;
}
// Mobi and database header fields are big-endian, hence these helpers for mobi().
inline void putBig16(QByteArray& bytes, int at, quint16 value) {
    putNumber(bytes, at, value, true);
}
inline void putBig32(QByteArray& bytes, int at, quint32 value) {
    putNumber(bytes, at, value, true);
}

// PalmDOC compression of plain bytes: literals, "space + character" pairs, and escaped runs.
inline QByteArray palmDoc(const QByteArray& text) {
    QByteArray out;
    for (int i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Past the last byte next is 0, which lies outside 0x40..0x7F, so a trailing space is
        // written as a literal.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        // A space followed by a byte in 0x40..0x7F packs into one byte with the top bit set, and
        // the following byte is consumed too. For example, " W" (0x20, 0x57) becomes 0xD7.
        if (b == ' ' && next >= 0x40 && next <= 0x7F) {
            out.append(char(next ^ 0x80));
            ++i;
        } else if (b >= 0x09 && b <= 0x7F) {
            out.append(char(b));
        } else {
            // Everything else is sent as a run of one literal: the count byte 1, then the byte.
            // This covers control bytes below 0x09 and every byte from 0x80 up, so 0xC3 becomes
            // 0x01 0xC3.
            out.append(char(1));
            out.append(char(b));
        }
    }
    return out;
}

// A Mobi book: record 0 (PalmDOC compression, UTF-8), two compressed text records.
inline QByteArray mobi() {
    // The text is the html() page, split at its byte midpoint into two records that are compressed
    // separately. The split ignores character boundaries.
    const QByteArray text = html();
    const QVector<QByteArray> records{palmDoc(text.left(text.size() / 2)),
                                      palmDoc(text.mid(text.size() / 2))};
    // Record 0 is 48 zero bytes except the fields set below. Compression 2 is at offset 0, the
    // uncompressed text length at 4 and the text record count at 8. The record size is at 10, the
    // MOBI tag at 16, and further values at 20 and 28; addMobiDamage treats offset 28 as the text
    // encoding.
    QByteArray record0(48, '\0');
    putBig16(record0, 0, 2);
    putBig32(record0, 4, quint32(text.size()));
    putBig16(record0, 8, quint16(records.size()));
    putBig16(record0, 10, 4096);
    record0.replace(16, 4, "MOBI");
    putBig32(record0, 20, 232);
    putBig32(record0, 28, 65001);
    QVector<QByteArray> all{record0};
    all += records;
    // The 78-byte database header holds only a name, the type and creator tag at 60, and the
    // record count at 76. Everything else stays zero.
    QByteArray header(78, '\0');
    header.replace(0, 4, "Book");
    header.replace(60, 8, "BOOKMOBI");
    putBig16(header, 76, quint16(all.size()));
    // Each record gets an 8-byte list entry whose first four bytes are its offset, and two zero
    // bytes follow the list. With three records the list is 26 bytes, so record 0 starts at 78 +
    // 26 = 104.
    QByteArray entries(all.size() * 8 + 2, '\0');
    qint64 offset = 78 + entries.size();
    // Offsets accumulate record sizes in list order, which is also the order the records are
    // appended below, so each offset points at its record's first byte.
    for (int i = 0; i < all.size(); ++i) {
        putBig32(entries, i * 8, quint32(offset));
        offset += all[i].size();
    }
    QByteArray file = header + entries;
    for (const QByteArray& r : all)
        file += r;
    return file;
}

inline QByteArray utf16(const QString& text, bool bigEndian, bool bom) {
    // The function works per UTF-16 code unit. A character outside the BMP is already a surrogate
    // pair in the QString and comes out as two units, four bytes.
    QByteArray bytes;
    // The byte order mark follows the requested order: FE FF for big-endian, FF FE for
    // little-endian.
    if (bom)
        bytes += bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        // For example, U+00FC gives high 0x00 and low 0xFC, written 00 FC big-endian and FC 00
        // little-endian.
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

inline QByteArray plainText(const QString& format) {
    // Paragraphs are separated by CRLF and followed by LF lines. The last line holds a character
    // outside the BMP, so every UTF-16 variant contains a surrogate pair.
    const QString text =
        paragraphs().join(QStringLiteral("\r\n")) + QStringLiteral("\nlast line \U0001F600\n");
    if (format == QLatin1String("txt-utf8"))
        return text.toUtf8();
    if (format == QLatin1String("txt-utf8bom"))
        return "\xEF\xBB\xBF" + text.toUtf8();
    if (format == QLatin1String("txt-utf16le"))
        return utf16(text, false, false);
    if (format == QLatin1String("txt-utf16be"))
        return utf16(text, true, false);
    if (format == QLatin1String("txt-utf16lebom"))
        return utf16(text, false, true);
    if (format == QLatin1String("txt-utf16bebom"))
        return utf16(text, true, true);
    if (format == QLatin1String("txt-legacy"))
        return "Caf\xE9 cr\xE8me \x80 100 \x93quoted\x94\r\nsecond line\rthird\n";
    // Any other name, "txt-binary" among them, gets 7 fixed bytes starting with 0x7F and "ELF",
    // followed by 200 computed bytes.
    QByteArray binary("\x7F"
                      "ELF\x02\x01\x01",
                      7);
    // The bytes step through values by 37: i = 0 gives a NUL and i = 7 gives 259 & 0xFF = 3. The
    // data therefore holds control bytes and NULs.
    for (int i = 0; i < 200; ++i)
        binary.append(char((i * 37) & 0xFF));
    return binary;
}

// The valid document of `format`.
// The entries of a zip format's valid document, in archive order; empty for other formats.
inline QVector<QPair<QString, QByteArray>> archiveEntries(const QString& format) {
    // Each zip format needs at least one entry here, because validDocument treats an empty list as
    // not a zip, and withEntryContent rebuilds archives from these lists.
    if (format == QLatin1String("docx"))
        return {{"[Content_Types].xml", "<Types/>"},
                {"word/document.xml", ooxmlBody("w:p", "w:t", "w:document")}};
    if (format == QLatin1String("xlsx"))
        return {{"xl/workbook.xml", "<workbook/>"}, {"xl/sharedStrings.xml", ooxmlBody("si", "t", "sst")}};
    if (format == QLatin1String("pptx"))
        return {{"ppt/slides/slide2.xml", ooxmlBody("a:p", "a:t", "p:sld")},
                {"ppt/slides/slide1.xml", ooxmlBody("a:p", "a:t", "p:sld")}};
    if (format == QLatin1String("odt"))
        return {{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", odfContent("text")}};
    if (format == QLatin1String("ods"))
        return {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                {"content.xml", odfContent("spreadsheet")}};
    if (format == QLatin1String("odp"))
        return {{"mimetype", "application/vnd.oasis.opendocument.presentation"},
                {"content.xml", odfContent("presentation")}};
    if (format == QLatin1String("epub"))
        return epubEntries();
    return {};
}

// The valid document of `format`.
inline QByteArray validDocument(const QString& format) {
    // Zip formats are recognised by having archive entries. The rest are chosen by name, and any
    // unmatched name, the txt variants included, goes to plainText.
    const QVector<QPair<QString, QByteArray>> entries = archiveEntries(format);
    if (!entries.isEmpty())
        return zipOf(entries);
    if (format == QLatin1String("fb2"))
        return fictionBook();
    if (format == QLatin1String("html"))
        return html();
    if (format == QLatin1String("mobi"))
        return mobi();
    // minimalPdf comes from the fixtures header and is given the first paragraph's line as its
    // text.
    if (format == QLatin1String("pdf"))
        return minimalPdf("Quarterly report of the northern district");
    return plainText(format);
}

// One entry of a zip as its headers place it.
struct ZipEntry {
    QString name;
    // The three offsets are byte positions in the archive. They stay -1 only when zipEntries has
    // not filled the entry.
    int central = -1; // offset of its central directory header
    int local = -1;   // offset of its local header
    // This offset is derived, not read: the local offset plus the 30-byte local header plus its
    // name and extra lengths.
    int data = -1;    // offset of its compressed data
    // Both sizes come from the central directory, not the local header.
    int compressedSize = 0;
    int uncompressedSize = 0;
};

inline quint16 little16(const QByteArray& bytes, int at) {
    // A read out of range returns 0 instead of failing, which lets zipEntries walk a damaged or
    // truncated archive. For example, a 2-byte read at 99 in a 100-byte array gives 0.
    return at >= 0 && at + 2 <= bytes.size() ? qFromLittleEndian<quint16>(bytes.constData() + at) : 0;
}
inline quint32 little32(const QByteArray& bytes, int at) {
    return at >= 0 && at + 4 <= bytes.size() ? qFromLittleEndian<quint32>(bytes.constData() + at) : 0;
}

// Offset of the end-of-central-directory record, or -1.
inline int endOfCentralDirectory(const QByteArray& zip) {
    // Takes the last occurrence of the signature, so earlier copies of those bytes are ignored.
    // Returns -1 when the bytes hold none.
    return zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
}

inline QVector<ZipEntry> zipEntries(const QByteArray& zip) {
    QVector<ZipEntry> entries;
    const int end = endOfCentralDirectory(zip);
    if (end < 0)
        return entries;
    // Walking starts at the directory offset stored at 16 in the end record, and the total entry
    // count at 10 bounds the loop.
    int at = int(little32(zip, end + 16));
    // The loop also stops once fewer than 46 bytes remain, the size of one fixed central header,
    // so a lying count cannot read past the end.
    for (int i = 0; i < little16(zip, end + 10) && at + 46 <= zip.size(); ++i) {
        ZipEntry entry;
        entry.central = at;
        // Central header fields: compressed size at 20, uncompressed size at 24, name length at
        // 28, local header offset at 42, name from 46.
        entry.compressedSize = int(little32(zip, at + 20));
        entry.uncompressedSize = int(little32(zip, at + 24));
        const int nameLength = little16(zip, at + 28);
        entry.name = QString::fromUtf8(zip.mid(at + 46, nameLength));
        entry.local = int(little32(zip, at + 42));
        // Uses the local header's own name and extra lengths at 26 and 28, which can differ from
        // the central ones. A local header at 0 with a 17-byte name and no extra puts the data at
        // 0 + 30 + 17 = 47.
        entry.data = entry.local + 30 + little16(zip, entry.local + 26) + little16(zip, entry.local + 28);
        entries.append(entry);
        // The next central header follows this one's name, its extra field (length at 30) and its
        // comment (length at 32).
        at += 46 + nameLength + little16(zip, at + 30) + little16(zip, at + 32);
    }
    return entries;
}

// A copy of `zip` whose entry `name` states the sizes `compressed` and `uncompressed` in a zip64
// extra field, as archives past 4 GiB do (its 32-bit fields say 0xFFFFFFFF, in both headers).
inline QByteArray withZip64Sizes(const QByteArray& zip, const QString& name, quint64 compressed,
                                 quint64 uncompressed) {
    // Edits a copy while reading every offset from the unchanged `zip`, so all offsets used are
    // the original ones.
    QByteArray bytes = zip;
    for (const ZipEntry& entry : zipEntries(zip)) {
        if (entry.name != name)
            continue;
        // The zip64 block is 20 bytes: tag 1 and data size 16, then the uncompressed and the
        // compressed size as 64-bit little-endian numbers, in that order.
        QByteArray extra(20, '\0');
        qToLittleEndian<quint16>(1, extra.data());
        qToLittleEndian<quint16>(16, extra.data() + 2);
        qToLittleEndian<quint64>(uncompressed, extra.data() + 4);
        qToLittleEndian<quint64>(compressed, extra.data() + 12);
        const int nameLength = little16(zip, entry.central + 28);
        const int end = endOfCentralDirectory(zip);
        // The block is inserted right after the central header's name, where its extra field
        // begins. Local headers lie before the directory and do not move, and the end record's
        // directory offset stays true, but the directory grows by 20 bytes.
        bytes.insert(entry.central + 46 + nameLength, extra);
        // The extra length at 30 grows by 20 to cover the new block.
        putNumber(bytes, entry.central + 30, quint16(little16(zip, entry.central + 30) + 20), false);
        // These four fields lie before the insertion point, so their original offsets are still
        // right in `bytes`.
        for (const int at : {entry.central + 20, entry.central + 24, entry.local + 18, entry.local + 22})
            putNumber(bytes, at, quint32(0xFFFFFFFFu), false);
        // The end record now sits 20 bytes later, so its directory size field, 12 bytes into the
        // record, is at end + 20 + 12.
        putNumber(bytes, end + 20 + 12, quint32(little32(zip, end + 12) + 20), false);
    }
    return bytes;
}

// The zipped office formats, read by the layer's zipped office handler.
inline bool isOfficeFormat(const QString& format) {
    // Only these six formats get addOfficeDamage, and only they expect "Quarterly report" to be
    // kept after a bad central checksum.
    return QStringList{"docx", "xlsx", "pptx", "odt", "ods", "odp"}.contains(format);
}

// The entries of a zip format that its converter reads.
inline QStringList mainEntries(const QString& format) {
    // EPUB lists the container, the package and only the chapter in the subfolder, so its first
    // chapter gets no per-entry damage. pptx lists both slides.
    if (format == QLatin1String("docx"))
        return {"word/document.xml"};
    if (format == QLatin1String("xlsx"))
        return {"xl/sharedStrings.xml"};
    if (format == QLatin1String("pptx"))
        return {"ppt/slides/slide1.xml", "ppt/slides/slide2.xml"};
    if (format == QLatin1String("epub"))
        return {"META-INF/container.xml", "OEBPS/content.opf", "OEBPS/text/ch2.xhtml"};
    if (format == QLatin1String("odt") || format == QLatin1String("ods") || format == QLatin1String("odp"))
        return {"content.xml"};
    return {};
}

// The valid archive of `format` with the content of one of the entries its converter reads (the
// `index`-th, counted round) replaced: an archive in order around damaged content.
inline QByteArray withEntryContent(const QString& format, int index, const QByteArray& content) {
    const QStringList main = mainEntries(format);
    QVector<QPair<QString, QByteArray>> entries = archiveEntries(format);
    // A format with no read entries yields an empty array, not the valid archive.
    if (main.isEmpty())
        return QByteArray();
    // The index wraps around: index 4 over epub's three entries picks entry 1, OEBPS/content.opf.
    const QString name = main.at(index % main.size());
    // Entries keep their order and names, and only the matched one's bytes change.
    for (auto& entry : entries) {
        if (entry.first == name)
            entry.second = content;
    }
    // The archive is rebuilt, so its headers, sizes and checksums all agree with the new content.
    return zipOf(entries);
}

// Copies are brace-initialised in the order name, bytes, mustFail, keepsText, keeps. A two-value
// initialiser leaves both flags false and keeps empty.
struct DamagedCopy {
    QString name;
    QByteArray bytes;
    // The damage lies in data the converter must read to its end: the conversion has to fail.
    bool mustFail = false;
    // The damage lies in one part of the document: the conversion gives the text of the intact
    // parts and notes what it could not read.
    bool keepsText = false;
    // Words the converter still reads though the damage fails it: the text before the damage and
    // the parts it can read are kept (checked where the converter is the zipped office handler).
    QStringList keeps = {};
};

inline QByteArray flipped(QByteArray bytes, int at) {
    // XOR with 0xFF inverts all eight bits, so 0x50 becomes 0xAF. An offset outside the array
    // leaves the copy unchanged.
    if (at >= 0 && at < bytes.size())
        bytes[at] = char(bytes[at] ^ 0xFF);
    return bytes;
}

inline QByteArray overwritten(QByteArray bytes, int at, int length, char value) {
    // Writes are clipped to the array: indices below 0 are skipped and the run stops at the end,
    // so a length past the end overwrites only the tail.
    for (int i = at; i < at + length && i < bytes.size(); ++i)
        if (i >= 0)
            bytes[i] = value;
    return bytes;
}

// Damage that fits every format: flips spread over the file, two overwritten ranges, four cuts.
inline void addGenericDamage(const QByteArray& valid, QVector<DamagedCopy>* copies) {
    const int size = valid.size();
    // Flips fall at each eighth of the file; an 800-byte file is flipped at 100, 200 and so on up
    // to 700.
    for (int i = 1; i < 8; ++i)
        copies->append({QStringLiteral("flip at %1/8").arg(i), flipped(valid, size * i / 8)});
    // The zero range is centred on the middle: 32 bytes starting at size / 2 - 16.
    copies->append({QStringLiteral("zeros in the middle"), overwritten(valid, size / 2 - 16, 32, '\0')});
    copies->append({QStringLiteral("0xFF in the first quarter"), overwritten(valid, size / 4, 32, '\xFF')});
    // The last cut drops only the final byte.
    for (const int cut : {size / 4, size / 2, size * 3 / 4, size - 1})
        copies->append({QStringLiteral("cut to %1 bytes").arg(cut), valid.left(cut)});
}

inline void addZipDamage(const QString& format, const QByteArray& valid, QVector<DamagedCopy>* copies) {
    // Offsets come from the valid archive's own headers, and every copy starts from `valid`.
    const QVector<ZipEntry> entries = zipEntries(valid);
    const int end = endOfCentralDirectory(valid);
    for (const ZipEntry& entry : entries) {
        // Only the entries the converter reads get entry damage, so epub's OEBPS/ch1.xhtml is
        // skipped.
        if (!mainEntries(format).contains(entry.name))
            continue;
        const QString at = entry.name + QStringLiteral(": ");
        // A book's chapter is one part of it: its damage costs that chapter only.
        const bool chapter = format == QLatin1String("epub") && entry.name.endsWith(QLatin1String(".xhtml"));
        const auto add = [&](const QString& what, const QByteArray& bytes, bool mustFail = false,
                             bool entryOnly = true, const QStringList& keeps = {}) {
            // For an EPUB chapter, damage that must fail and stays inside the entry becomes a
            // keepsText case instead. With mustFail, chapter and entryOnly all true, the copy gets
            // mustFail false and keepsText true; other damage keeps its own flags.
            const bool partial = mustFail && chapter && entryOnly;
            copies->append({at + what, bytes, mustFail && !partial, partial, keeps});
        };
        // Its compressed data, damaged as a cut download or a recovered file has it.
        for (int i = 1; i < 4; ++i)
            add(QStringLiteral("data flipped at %1/4").arg(i),
                flipped(valid, entry.data + entry.compressedSize * i / 4), true);
        add("data overwritten", overwritten(valid, entry.data, entry.compressedSize, 'A'), true);
        // The zero run starts halfway and is as long as the whole entry, so it reaches past the
        // entry's end. Data at 1000 of 200 bytes is zeroed from 1100 to 1299, which is why
        // entryOnly is false here.
        add("data zeroed from its middle",
            overwritten(valid, entry.data + entry.compressedSize / 2, entry.compressedSize, '\0'), true,
            /*entryOnly=*/false);
        // Lies of the central directory.
        const auto central = [&](int field, quint32 value, bool wide = true) {
            return withNumber(valid, entry.central + field, value, wide ? 4 : 2, false);
        };
        const quint32 csize = quint32(entry.compressedSize);
        const quint32 usize = quint32(entry.uncompressedSize);
        // One copy per size lie: zero, half, double and the 32-bit maximum. The lies in this and
        // the next loops set neither flag.
        for (const quint32 lie : {0u, csize / 2, csize * 2, 0xFFFFFFFFu})
            add(QStringLiteral("central compressed size %1").arg(lie), central(20, lie));
        for (const quint32 lie : {0u, 1u, usize / 2, usize * 2, 0xFFFFFFFFu})
            add(QStringLiteral("central uncompressed size %1").arg(lie), central(24, lie));
        // The local header offset is set one byte late, to the file start, or to the maximum.
        for (const quint32 lie : {quint32(entry.local + 1), 0u, 0xFFFFFFFFu})
            add(QStringLiteral("central local offset %1").arg(lie), central(42, lie));
        // Method at 10: 0 is stored, 99 is an unknown method. The encrypted case sets the flags at
        // 8 to 1, the encryption bit alone.
        add("central method stored", central(10, 0, false));
        add("central method unknown", central(10, 99, false));
        add("central flags encrypted", central(8, 1, false));
        // Name and extra lengths of 0xFFFF point far past this header and shift where every later
        // central header is looked for.
        add("central name length", central(28, 0xFFFF, false));
        add("central extra length", central(30, 0xFFFF, false));
        // The entry inflates whole: all of its text is read before its checksum fails it.
        add("central crc", central(16, 0x12345678u), true, true,
            isOfficeFormat(format) ? QStringList{"Quarterly report"} : QStringList());
        // Lies of the local header.
        const auto local = [&](int field, quint32 value, bool wide = true) {
            return withNumber(valid, entry.local + field, value, wide ? 4 : 2, false);
        };
        // The local compressed size at 18 is set to the maximum and the uncompressed size at 22 to
        // zero. The extra length case with 3 moves where the data appears to start.
        add("local compressed size", local(18, 0xFFFFFFFFu));
        add("local uncompressed size", local(22, 0));
        add("local name length", local(26, 0xFFFF, false));
        add("local extra length", local(28, 0xFFFF, false));
        add("local extra length short", local(28, 3, false));
        add("local method stored", local(8, 0, false));
    }
    // Damaged content in an archive in order: the XML cut, not XML at all, nested without end.
    const QVector<QPair<QString, QByteArray>> contents = archiveEntries(format);
    // Covers every read entry in mainEntries order, taking its valid content from archiveEntries
    // and rebuilding the archive around each damaged version.
    for (int i = 0; i < mainEntries(format).size(); ++i) {
        const QString name = mainEntries(format).at(i);
        QByteArray content;
        for (const auto& entry : contents) {
            if (entry.first == name)
                content = entry.second;
        }
        // An XHTML item is read as text, not parsed, and the container only up to its root file.
        const bool parsedToTheEnd =
            name.endsWith(QLatin1String(".xml")) && name != QLatin1String("META-INF/container.xml");
        // Cutting at half the content, for example 400 bytes down to 200, drops the closing tags.
        copies->append({name + QStringLiteral(": content cut"),
                        withEntryContent(format, i, content.left(content.size() / 2)),
                        parsedToTheEnd || name.endsWith(QLatin1String(".opf"))});
        copies->append({name + QStringLiteral(": content not XML"),
                        withEntryContent(format, i, QByteArray("\x00\x01\xFF\xFE<<&&]]>", 11) + content)});
        copies->append(
            {name + QStringLiteral(": content nested 20000 deep"),
             withEntryContent(format, i,
                              content.left(content.indexOf('>') + 1) + QByteArray("<a>").repeated(20000))});
    }
    // Lies of the end record.
    const auto last = [&](int field, quint32 value, bool wide) {
        // End record fields: entries on disk at 8, total entries at 10, directory size at 12,
        // directory offset at 16, comment length at 20.
        return withNumber(valid, end + field, value, wide ? 4 : 2, false);
    };
    // None of these end record copies sets a flag.
    copies->append({"end record entry count", last(10, 0xFFFF, false)});
    copies->append({"end record entries on disk", last(8, 1, false)});
    // An offset one past the true start misaligns the first central header by a byte.
    copies->append({"end record directory offset +1", last(16, little32(valid, end + 16) + 1, true)});
    copies->append({"end record directory offset", last(16, 0xFFFFFFFFu, true)});
    copies->append({"end record directory size", last(12, 0xFFFFFFFFu, true)});
    copies->append({"end record comment length", last(20, 0xFFFF, false)});
}

// Damage to the whole documents of the zipped office formats (wholeDocumentEntries): a further
// part damaged or lost, the main part's checksum or zip64 sizes lied about, and hostile XML
// (500,000 attributes in one element, elements nested 200,000 deep) after the first paragraphs.
// Each fails the conversion, and the handler still reads the words it names.
inline void addOfficeDamage(const QString& format, QVector<DamagedCopy>* copies) {
    // The main part and a further one, a word of the main text and one of the last part.
    struct Places {
        QString main, further, mainWord, lastWord;
    };
    // Any name other than docx, xlsx, pptx, odt and ods takes the odp places. damagedCopies calls
    // this only for the office formats.
    const Places places =
        format == QLatin1String("docx")
            ? Places{"word/document.xml", "word/footer1.xml", "Vantrelle", "Commiveth"}
        : format == QLatin1String("xlsx")
            ? Places{"xl/sharedStrings.xml", "xl/worksheets/sheet1.xml", "Strandel", "Cellnoter"}
        : format == QLatin1String("pptx")
            ? Places{"ppt/slides/slide1.xml", "ppt/notesSlides/notesSlide1.xml", "Slidorva", "Notarwen"}
        : format == QLatin1String("odt") ? Places{"content.xml", "styles.xml", "Odtorva", "Odfootrin"}
        : format == QLatin1String("ods") ? Places{"content.xml", "styles.xml", "Sheetmarrow", "Odsheadrin"}
                                         : Places{"content.xml", "styles.xml", "Odpslidrin", "Odpfootrin"};
    const QString& mainWord = places.mainWord;
    const QString& lastWord = places.lastWord;
    // The archive comes from wholeDocumentEntries, not archiveEntries, so its parts and words
    // differ from the small samples.
    const QByteArray whole = zipOf(wholeDocumentEntries(format));
    QVector<ZipEntry> entries = zipEntries(whole);
    // Looks an entry up by name and dereferences the result directly, so both place names must be
    // entries of the whole document.
    const auto entry = [&entries](const QString& name) {
        return *std::find_if(entries.begin(), entries.end(),
                             [&name](const ZipEntry& e) { return e.name == name; });
    };
    const ZipEntry main = entry(places.main);
    const ZipEntry further = entry(places.further);
    // Every copy here has mustFail true and keepsText false, with its own keeps list.
    const auto add = [copies](const QString& name, const QByteArray& bytes, const QStringList& keeps) {
        copies->append({QStringLiteral("whole document: ") + name, bytes, true, false, keeps});
    };
    // Overwriting the further part's data keeps only the main word, while a bad checksum on either
    // part keeps both words.
    add(places.further + ": data overwritten", overwritten(whole, further.data, further.compressedSize, 'A'),
        {mainWord});
    add(places.further + ": central crc", withNumber(whole, further.central + 16, 0x12345678u, 4, false),
        {mainWord, lastWord});
    add(places.main + ": central crc", withNumber(whole, main.central + 16, 0x12345678u, 4, false),
        {mainWord, lastWord});
    // With both sizes at 2^61 only the last word is kept. With the true compressed size and only
    // the uncompressed size at 2^61, both words are kept.
    add(places.main + ": zip64 sizes of 2^61",
        withZip64Sizes(whole, places.main, quint64(1) << 61, quint64(1) << 61), {lastWord});
    add(places.main + ": zip64 uncompressed size of 2^61",
        withZip64Sizes(whole, places.main, quint64(main.compressedSize), quint64(1) << 61),
        {mainWord, lastWord});
    // The floods go into the main part after its paragraphs, before its last two end tags.
    QVector<QPair<QString, QByteArray>> contents = wholeDocumentEntries(format);
    QByteArray content;
    for (const auto& e : contents) {
        if (e.first == places.main)
            content = e.second;
    }
    // Finds the second-to-last end tag: the search for "</" starts one byte before the last one.
    // For content ending "</a></b>" this is the start of "</a>".
    const int at = content.lastIndexOf("</", content.lastIndexOf("</") - 1);
    // One element with empty attributes a0 to a499999, closed with "/>" below.
    QByteArray attributes = "<x";
    for (int i = 0; i < 500000; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"\"";
    for (const auto& flood :
         {qMakePair(QStringLiteral("500,000 attributes"), attributes + "/>"),
          qMakePair(QStringLiteral("elements nested 200,000 deep"), QByteArray("<p>").repeated(200000))}) {
        // Each flood is inserted into a fresh copy of the original main content, so the second
        // flood does not also carry the first.
        for (auto& e : contents) {
            if (e.first == places.main)
                e.second = QByteArray(content).insert(at, flood.second);
        }
        add(places.main + ": " + flood.first, zipOf(contents), {mainWord, lastWord});
    }
}

inline void addMobiDamage(const QByteArray& valid, QVector<DamagedCopy>* copies) {
    // Reads the header as mobi() lays it out: record count at 76, then record offsets eight bytes
    // apart, record 0's at 78 and record 1's at 86.
    const int records = qFromBigEndian<quint16>(valid.constData() + 76);
    const int record0 = int(qFromBigEndian<quint32>(valid.constData() + 78));
    const int record1 = int(qFromBigEndian<quint32>(valid.constData() + 86));
    // Every field lie is big-endian like the header, and none sets a flag.
    const auto with = [&](const QString& name, int at, quint32 value, bool wide) {
        copies->append({name, withNumber(valid, at, value, wide ? 4 : 2, true)});
    };
    for (const quint32 count : {0u, 1u, 0xFFFFu})
        with(QStringLiteral("record count %1").arg(count), 76, count, false);
    // Record 1's offset is set to zero, to record 0's offset, to the maximum, to the file size,
    // and to one byte before the end.
    for (const quint32 offset :
         {0u, quint32(record0), 0xFFFFFFFFu, quint32(valid.size()), quint32(valid.size() - 1)})
        with(QStringLiteral("record 1 offset %1").arg(offset), 78 + 8, offset, true);
    // Record 2's offset, at 78 + 16, is set one byte before record 1's start, so the list runs
    // backwards.
    with("record 2 before record 1", 78 + 16, quint32(record1 - 1), true);
    with("record 0 offset beyond the end", 78, quint32(valid.size() + 100), true);
    // Offset 10 points inside the 78-byte database header.
    with("record 0 offset inside the header", 78, 10, true);
    // The compression field at offset 0 of record 0 is given values other than the 2 that mobi()
    // writes.
    for (const quint32 compression : {0u, 1u, 17480u})
        with(QStringLiteral("compression %1").arg(compression), record0, compression, false);
    // The text record count is at 8 of record 0, and the field at 28 is set to 1252.
    with("text record count", record0 + 8, 0xFFFF, false);
    with("text encoding 1252", record0 + 28, 1252, true);
    // Text records of hostile PalmDOC codes: back-references before the start, runs past the end.
    QByteArray codes = valid;
    // The first four bytes of record 1 become 0x80 0x17, then 0x08, then 0xC1. The first pair is a
    // back-reference: 0x8017 & 0x3FFF = 23, distance 23 >> 3 = 2, length (23 & 7) + 3 = 10,
    // pointing before any output. 0x08 is a literal run of eight and 0xC1 a space-plus-character
    // code.
    codes.replace(record1, 4, QByteArray("\x80\x17\x08\xC1", 4));
    copies->append({"back-reference at the start of a record", codes});
    // The last text record runs to the file end, so an appended 0x08 asks for eight literal bytes
    // that are not there.
    copies->append({"literal run past the end", valid + QByteArray("\x08", 1)});
    // Fills from record 1 to the end with 0xFF, the length clipped at the file end. Each such byte
    // is a space-plus-character code.
    copies->append({"record of 0xFF codes", overwritten(valid, record1, valid.size(), '\xFF')});
    Q_UNUSED(records);
}

inline void addPdfDamage(const QByteArray& valid, QVector<DamagedCopy>* copies) {
    // Replaces the last occurrence of `from`. When the valid PDF holds no such text, the copy
    // equals the valid document.
    const auto replaced = [&](const QString& name, const QByteArray& from, const QByteArray& to) {
        QByteArray bytes = valid;
        const int at = bytes.lastIndexOf(from);
        if (at >= 0)
            bytes.replace(at, from.size(), to);
        copies->append({name, bytes});
    };
    // Points just past "startxref\n", which is 10 bytes long. The offset digits run from there to
    // the next line feed.
    const int startxref = valid.lastIndexOf("startxref\n") + 10;
    const QByteArray xrefOffset = valid.mid(startxref, valid.indexOf('\n', startxref) - startxref);
    // Both startxref cases replace the whole recorded offset, so the cross-reference table is
    // looked for at 0 or far past the end.
    replaced("startxref 0", "startxref\n" + xrefOffset, "startxref\n0");
    replaced("startxref beyond the end", "startxref\n" + xrefOffset, "startxref\n99999999999");
    // Only the last /Length key changes, since replaced searches from the end.
    replaced("stream length huge", "/Length ", "/Length 999999999 ");
    replaced("stream length negative", "/Length ", "/Length -5 ");
    replaced("page count huge", "/Count 1", "/Count 2147483647");
    replaced("page its own parent", "/Parent 2 0 R", "/Parent 3 0 R");
    replaced("pages kid is the catalog", "/Kids [3 0 R]", "/Kids [1 0 R 2 0 R]");
    // Replaces the xref entry whose offset is 9 with ten nines.
    replaced("xref entry offsets", "0000000009 00000 n", "9999999999 00000 n");
    replaced("xref size", "/Size 6", "/Size 2147483647");
}

inline void addMarkupDamage(const QByteArray& valid, QVector<DamagedCopy>* copies) {
    // Shared by fb2 and html, so each replacement below acts only on the format whose text holds
    // its pattern. For the other format that copy equals `valid`.
    copies->append({"unclosed tag at the end", valid + "<p class=\"x"});
    // Cuts before the first "</body>" and adds an ampersand with 200 letters and no semicolon.
    copies->append({"entity without end", valid.left(valid.indexOf("</body>")) + "&" + QByteArray(200, 'a')});
    copies->append({"no body end", valid.left(valid.indexOf("</body>"))});
    QByteArray encoding = valid;
    // Only fb2 holds the windows-1251 declaration, and only html holds the charset utf-8
    // attribute.
    encoding.replace("encoding=\"windows-1251\"", "encoding=\"UTF-32\"");
    encoding.replace("charset=\"utf-8\"", "encoding=\"UTF-16\"");
    copies->append({"declared encoding that does not fit", encoding});
    QByteArray unknown = valid;
    // The replacement name ends in a 0x01 control byte.
    unknown.replace("encoding=\"windows-1251\"", "encoding=\"no-such-codec\x01\"");
    copies->append({"unknown encoding", unknown});
    // Overwrites the 64 bytes right after the first "<body>" with NULs; the 6 skips the tag
    // itself.
    copies->append({"NUL bytes in the body", overwritten(valid, valid.indexOf("<body>") + 6, 64, '\0')});
}

inline void addTextDamage(const QByteArray& valid, QVector<DamagedCopy>* copies) {
    // size / 2 | 1 sets the low bit, so 400 gives 201 and UTF-16 text ends in half a code unit.
    copies->append({"cut at an odd byte", valid.left(valid.size() / 2 | 1)});
    // For the UTF-16 variants with a mark this is the mark alone. For UTF-8 with a mark it is two
    // of its three bytes.
    copies->append({"mark only", valid.left(2)});
    copies->append({"one byte", valid.left(1)});
    QByteArray surrogates = valid;
    // Bytes 10..13 become 00 D8 FF DB. Read little-endian, these are the high surrogates 0xD800
    // and 0xDBFF with no low surrogate after either.
    surrogates.replace(10, 4, QByteArray("\x00\xD8\xFF\xDB", 4));
    copies->append({"lone surrogates", surrogates});
    QByteArray utf8 = valid;
    // Bytes 12..17 become the overlong pair C0 80, then F5, which no UTF-8 sequence may start
    // with, then F4 90, which begins a value above U+10FFFF, then an E0 lead with nothing valid
    // after it.
    utf8.replace(12, 6, QByteArray("\xC0\x80\xF5\xF4\x90\xE0", 6));
    copies->append({"malformed UTF-8", utf8});
    // Appends 307200 bytes of 'x' with no line end.
    copies->append({"no line end in 300 KiB", valid + QByteArray(300 * 1024, 'x')});
    // Replaces the whole document with 4096 carriage returns and nothing else.
    copies->append({"CR only", QByteArray(4096, '\r')});
}

// Inputs that hung a converter in a fuzzing run, kept as they were found (base64): the valid
// document with a few bytes changed by the fuzzer in the compressed data and headers of the
// entries the converter reads (before the mends, the entry's read error made the parser spin).
inline QVector<DamagedCopy> foundByFuzzing(const QString& format) {
    // Both kept inputs are mustFail, the only flag they set.
    if (format == QLatin1String("docx"))
        return {{"fuzzer: docx whose document.xml does not inflate",
                 QByteArray::fromBase64(
                     "UEsDBBQACAAIALitj10NHBc8CgAAAAgAAAATAAAAW0NvbnRlbnRfVHlwZXNdLnhtbLMJqSxILda3AwBQSwcI"
                     "xxwXPAoAVVRGLTgAUEsDBBQACAAIALitj10E3x/QBwEAAAMCAAARAAAAd29yZC9kb2N1bWVudC54bWydUTBO"
                     "xEAM/Iq1PQQ6dEpyHRSnK0DHAzZZJ1lp4428TnJ5AT+g5QW0iILuvoJ4B9kjJyjRNeORNfaM7HS9bx0MyMF6"
                     "ytT15ZUCpNIbS3WmHne3Fzdqnafjyviyb5EEZj2F1ZipUS1cZ0qfeJepTkV94c0UaxeBI0h+32sWZDcBY+dZ"
                     "wFcgDQLNvEEmMDYI21LSJMrjjC6Sn9nWMy7t5LgwWXb/NXjAAalHqBlHKCaQEd2A0CGXMfrYWIdQ+iABKnTu"
                     "XJs7PnwcXhB0H2BzeHMEPRn4fH/9en4Cwf3Z+XdNjNe2VgQRWsQ5qK61JfB0vFRlOQhsPRk9xettNZfN/92S"
                     "01+S34fm31BLBwgE3x/QBwEAAAMCAABQSwECHgMUAAgACAC4rY9dxxwXPAoAAAAIAAAAEwAAAAAAAAABAAAA"
                     "AAAAAAAAW0Nvb3RlbnRfVHlwZXNdLnhtbFBLAQIeAxQACAAIALitj10E3x/QBwEAAAMCAAARAAAAAAAAAAEA"
                     "AAAAAEsAAAB3b3JkL2RvY3VtZW50LnhtbFBLBQYAAAAAAgACAIAAAACRAQAAAAA="),
                 true}};
    if (format == QLatin1String("epub"))
        return {{"fuzzer: epub whose package does not inflate",
                 QByteArray::fromBase64(
                     "UEsDBBQACAAIALqtj11vYassFgAAABQAAAAIAAAAbWltZXR5cGVLLCjIyUxOLMnMz9NPLShN0q7KLAAAUEsH"
                     "CG9hqywWAAAAFAAAAFBLAwQUAAgACAC6rY9dHgvXyZkAAADdAAAAFgAAAE1FVEEtSU5GL2NvbnRhaW5lci54"
                     "bWxVjsEOwiAQRH+l4Wpa9EoAExPPmvgFK90qEXYJUKN/L3qoeptk5s2M3j5i6O6Yi2cyYjOsxdZqx1TBE+Z/"
                     "p2tZKkbMmRRD8UURRCyqOsUJaWQ3R6SqPjG1lAirM3OdfMDyld00h9AnqFcjDvvd8STfQMMHTpPoIo4e+vpM"
                     "aASkFLyD2o5IxnMqDXM3uOCqLQlptfzpl8uufQFQSwcIHgvXyZkAAADdAAAAUEsDBBQACAAIALqtj10e6Smz"
                     "vQAAAFwBAAARAAAAT0VCUFMvY29udGVudC5vcGaVkMGKwzEMRH/F6Fo2SnxZKI4L/RORKLVoHJtENOnfr2la"
                     "0uveBg3zZpC7bHE0D54XSVMLTVXDxbtM3Z1ubIo3LS0E1XxGXNe1kj4PVZpvaOv6F1Me4AjbEvYuslJPSt6p"
                     "6Mj+mtLd4a4dHm6kSQZe1DtRjkb6FroGTJh5KCo01RY0jmAi90I/+szcAuU8Skda6vBln8pCwG+E/SCUN8Uu"
                     "2H9xFae1ZJl4Jxdege/Dmk/d99G+su8Evr/n/wBQSwcIHukps70AAABcAQAAUEsDBBQACAAIALqtj12OLv3H"
                     "IwEAAMkBAAAPAAAAT0VCUFMvY2gxLnhodG1shZAxTsQwEEWvMgrSdqwJULBsNlsAokAUIC7gjSexJWds2ZNN"
                     "cgJuQMsJaBEF3V4FcQ4cVrRsNzP/6c/8KdZDa2GLIRpHqyyfn2SAVDllqFllHdfHF9m6LDQnKpEUV5lm9pdC"
                     "9H0/78/mLjQiXywWYpiYLKEoVVmwYYvllZaeMRRi3xZiL26cGhOY/+mQJyUvC18+dDKkgR0hoHeBwdXAGoFS"
                     "rTEQKBM5mIphJlu/hNnRcH5zep0K2kS/RFKF8JPRI26ROoQmYA+bEbhHu0XwGCokhl4bi1C5yBFqtPaQ3W3Y"
                     "fe5eEWQX4W73bgk6UvD18fb98gyMw8F7nvS0rm0NMyK0iGmxbKQhcPSbsDYhMtw7UnKcUt/LUOn/XcX+j2J6"
                     "fPkDUEsHCI4u/ccjAQAAyQEAAFBLAwQUAAgACAC6rY9dShOUwiMBAADJAQAAFAAAAE9FQlBTL3RleHQvY2gy"
                     "LnhodG1shZAxTsNAEEWvMjJSOrI4UGDiOAUgCpQCxAU29ti70np2tTuO7RNwA1pOQIso6HIVxDlYE9GSbmb+"
                     "05/5k6+H1sAOfdCWVkk6P0sAqbSVpmaVdFyfXibrIlccqUhSWCWK2V0J0ff9vD+fW9+INMsyMUxMElGUVZGz"
                     "ZoPFtZKO0efi0ObiIG5tNUYw/dNhEZW0yF3x0EkfB2YEj856BlsDKwSKtUJPUOnAXpcMM9m6JcxOhovbxU0s"
                     "aBvcEqnKhZuMHnGH1CE0HnvYjsA9mh2CQ18iMfRKG4TSBg5QozHH7O78/nP/iiC7APf7d0PQUQVfH2/fL8/A"
                     "OBy950lN69pWMyNCixgXy0ZqAku/CWvtA8PGUiXHKfVG+lL97yoOfxTT44sfUEsHCEoTlMIjAQAAyQEAAFBL"
                     "AQIeAxQACAAIALqtj11vYassFgAAABQAAAAIAAAAAAAAAAEAAAAAAAAAAABtaW1ldHlwZVBLAQIeAxQACAAI"
                     "ALqtj10eC9fJmQAAAN0AAAAWAAAAAAAAAAEAAAAAAEwAAABNRVRBLUlORi9jb250YWluZXIueG1sUEsBAh4D"
                     "FAAIAAgAuq2PXR7pKbO9AAAAXAEAABEAAAAAAAAAAQAAAAAAKQEAAE9FQlBTL2NvbnRlbnQub3BmUEsBAh4D"
                     "FAAIAAgAuq2PXY4u/ccjAQAAyQEAAA8AAAAAAAAAAQAAAAAAJQIAAE9FQlBTL2NoMS54aHRtbFBLAQIeAxQA"
                     "CAAIALqtj11KE5TCIwEAAMkBAAAUAAAAAAAAAAEAAAAAAIUDAABPRUJQUy90ZXh0L2NoMi54aHRtbFBLBQYA"
                     "AAAABQAFADgBAADqBAAAAAA="),
                 true}};
    // No other format has kept inputs.
    return {};
}

// The damaged copies of the valid document of `format`.
inline QVector<DamagedCopy> damagedCopies(const QString& format) {
    // Copies are appended in this order: generic damage, zip damage when the format has read
    // entries, one format branch, then the fuzzing inputs. EPUB has no branch of its own, so it
    // also gets the text damage, applied to its zip bytes.
    const QByteArray valid = validDocument(format);
    QVector<DamagedCopy> copies;
    addGenericDamage(valid, &copies);
    if (!mainEntries(format).isEmpty())
        addZipDamage(format, valid, &copies);
    if (isOfficeFormat(format))
        addOfficeDamage(format, &copies);
    else if (format == QLatin1String("mobi"))
        addMobiDamage(valid, &copies);
    else if (format == QLatin1String("pdf"))
        addPdfDamage(valid, &copies);
    else if (format == QLatin1String("fb2") || format == QLatin1String("html"))
        addMarkupDamage(valid, &copies);
    else
        addTextDamage(valid, &copies);
    copies += foundByFuzzing(format);
    return copies;
}

} // namespace samples
