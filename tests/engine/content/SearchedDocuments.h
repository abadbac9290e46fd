#pragma once

// Documents as the content search meets them: the valid samples with one part damaged in the ways
// that once cost readable text or went unreported, each with what searching it must give.

#include "engine/content/SampleDocuments.h"

#include <functional>

namespace samples {

// The valid EPUB with its second chapter's entry changed by `change`; without the entry when
// `change` gives a null array.
inline QByteArray epubWithChapter(const std::function<QByteArray(const QByteArray&)>& change) {
    QVector<QPair<QString, QByteArray>> entries;
    for (const auto& entry : epubEntries()) {
        const QByteArray content =
            entry.first.endsWith(QLatin1String("ch2.xhtml")) ? change(entry.second) : entry.second;
        if (!content.isNull())
            entries.append({entry.first, content});
    }
    return zipOf(entries);
}

// The valid EPUB with the compression method of its second chapter's entry given as `method`, in
// both of the entry's headers.
inline QByteArray epubWithChapterMethod(quint16 method) {
    QByteArray bytes = validDocument(QStringLiteral("epub"));
    for (const ZipEntry& entry : zipEntries(bytes)) {
        if (entry.name.endsWith(QLatin1String("ch2.xhtml"))) {
            bytes = withNumber(bytes, entry.central + 10, method, 2, false);
            bytes = withNumber(bytes, entry.local + 8, method, 2, false);
        }
    }
    return bytes;
}

// A Mobi book whose record entries have their offsets changed by `change` (index, offset).
inline QByteArray mobiWithOffsets(const std::function<quint32(int, quint32)>& change) {
    QByteArray bytes = mobi();
    const int records = qFromBigEndian<quint16>(bytes.constData() + 76);
    for (int i = 0; i < records; ++i) {
        const int at = 78 + i * 8;
        putBig32(bytes, at, change(i, qFromBigEndian<quint32>(bytes.constData() + at)));
    }
    return bytes;
}

// A document as the content search meets it: what it must give when searched for a word of its
// intact part ("Quarterly"): found or not, and counted among the files not searched completely or not.
struct SearchedCase {
    QString name;
    QString format;
    QByteArray bytes;
    bool found;
    bool counted;
};

// The kinds of damage that cost part of the text of an EPUB, FictionBook, Mobi or PDF, or that
// once made the content search lose readable text or say nothing of what it could not read.
inline QVector<SearchedCase> searchedCases() {
    const QByteArray epub = validDocument(QStringLiteral("epub"));
    QVector<SearchedCase> cases{
        {"valid epub", "epub", epub, true, false},
        {"valid mobi", "mobi", mobi(), true, false},
        {"valid fb2", "fb2", fictionBook(), true, false},
    };
    for (const ZipEntry& entry : zipEntries(epub)) {
        if (!entry.name.endsWith(QLatin1String("ch2.xhtml")))
            continue;
        cases.append({"epub chapter with a wrong checksum", "epub",
                      withNumber(epub, entry.central + 16, 0x12345678u, 4, false), true, true});
        cases.append(
            {"epub chapter garbled in its last quarter", "epub",
             overwritten(epub, entry.data + entry.compressedSize * 3 / 4, entry.compressedSize / 4, 'Z'),
             true, true});
    }
    cases.append({"epub chapter missing", "epub",
                  epubWithChapter([](const QByteArray&) { return QByteArray(); }), true, true});
    cases.append({"epub chapter of an unknown method", "epub", epubWithChapterMethod(99), true, true});
    cases.append({"epub chapter not XML", "epub", epubWithChapter([](const QByteArray& c) {
                      return QByteArray("\x00\x01\xFF\xFE<<&&]]>", 11) + c;
                  }),
                  true, true});
    cases.append({"epub chapter with soft hyphens", "epub",
                  zipOf({epubEntries()[0],
                         epubEntries()[1],
                         epubEntries()[2],
                         {"OEBPS/ch1.xhtml", "<html><body><p>Quar&shy;ter\xC2\xADly</p></body></html>"},
                         {"OEBPS/text/ch2.xhtml", "<html><body><p>x</p></body></html>"}}),
                  true, false});
    // One element with 500,000 attributes: the XML reader would spend minutes on it in one call.
    QByteArray flood = "<?xml version=\"1.0\"?><package><manifest><item";
    for (int i = 0; i < 500000; ++i)
        flood += " a" + QByteArray::number(i) + "=\"\"";
    flood += "/></manifest></package>";
    QVector<QPair<QString, QByteArray>> flooded = epubEntries();
    flooded[2].second = flood;
    cases.append({"epub package with an attribute flood", "epub", zipOf(flooded), false, true});

    // The Mobi text records are compressed, but their words stand in the file in plain letters.
    const quint32 end = quint32(mobi().size());
    cases.append({"mobi record table outside the file", "mobi",
                  mobiWithOffsets([](int i, quint32 offset) { return i == 0 ? offset : 0xFFFFFF00u; }), true,
                  true});
    cases.append({"mobi record table of one offset", "mobi",
                  mobiWithOffsets([](int, quint32) { return quint32(78 + 8 * 3 + 2); }), true, true});
    cases.append({"mobi record 0 beyond the file", "mobi",
                  mobiWithOffsets([end](int i, quint32 offset) { return i == 0 ? end + 100 : offset; }), true,
                  true});

    // A byte-order mark decides the encoding, whatever the declaration says.
    QString book = QTextCodec::codecForName("windows-1251")->toUnicode(fictionBook());
    book.replace(QStringLiteral("windows-1251"), QStringLiteral("UTF-8"));
    cases.append({"fb2 in UTF-16LE declared UTF-8", "fb2", utf16(book, false, true), true, false});
    cases.append({"fb2 with soft hyphens", "fb2",
                  "<FictionBook><body><p>Quar&shy;ter\xC2\xADly</p></body></FictionBook>", true, false});

    // pdftotext reports a loop in the page tree and gives no text: the file's own bytes, which
    // show the page's words in plain letters, are searched.
    QByteArray loop = minimalPdf("Quarterly report of the northern district");
    loop.replace("/Kids [3 0 R]", "/Kids [2 0 R]");
    cases.append({"pdf whose page tree loops", "pdf", loop, true, true});
    return cases;
}

} // namespace samples
