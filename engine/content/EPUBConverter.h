#pragma once

#include "engine/content/ToPlainTextConverter.h"

#include <QStringList>

class HtmlConverter;

// Reads an EPUB book: the container names the package, whose spine gives the XHTML items in
// reading order; each item goes through the HTML converter, and CR LF CR LF follows every item
// that gave text. Entries are looked up without case. Hostile books stay bounded: every entry is
// read through an inflation bound (a zip bomb fails the book), an item path that leaves the
// archive's root is refused, and an item listed again in the spine is read only once.
class EPUBConverter : public ToPlainTextConverter {
public:
    explicit EPUBConverter(HtmlConverter* htmlConverter);

    // False when the archive or its package cannot be read. Throws FileSearchCancelException
    // when `canceled` is set; a text file made by the call is removed first.
    bool convert(const QString& fileName, QIODevice* input, QString* textFile, QIODevice* output,
                 const QString& inputEncoding, const std::atomic<bool>* canceled) override;
    QString encoding() const override;

    // The "full-path" of the first "rootfile" element; false when there is none.
    static bool readRootFilePath(QIODevice* containerXml, QString* path);
    // The hrefs of the spine's items ("application/xhtml+xml" only) in reading order; an idref
    // without such an item gives an empty path.
    static void readSpine(QIODevice* opf, QStringList* hrefs);

private:
    HtmlConverter* htmlConverter;
};
