#pragma once

#include "engine/content/ToPlainTextConverter.h"

#include <QStringList>

class HtmlConverter;

// Reads an EPUB book: the container names the package, whose spine gives the XHTML items in
// reading order; each item goes through the HTML converter, and CR LF CR LF follows every item
// that gave text. Entries are looked up without case. Hostile books stay bounded: every entry is
// read through an inflation bound (a zip bomb fails the book), an item path that leaves the
// archive's root is refused, and an item listed again in the spine is read only once. A damaged
// book fails: a container without a root file, a package or an item that cannot be read to its end.
class EPUBConverter : public ToPlainTextConverter {
public:
    explicit EPUBConverter(HtmlConverter* htmlConverter);

    // False when the archive or its package cannot be read. Throws FileSearchCancelException
    // when `canceled` is set; a text file made by the call is removed first.
    bool convert(const QString& fileName, QIODevice* input, QString* textFile, QIODevice* output,
                 const QString& inputEncoding, const std::atomic<bool>* canceled) override;
    QString encoding() const override;

    // The "full-path" of the first "rootfile" element; false when there is none, when the
    // container cannot be read up to it, or when `canceled` (may be null) is set.
    static bool readRootFilePath(QIODevice* containerXml, QString* path,
                                 const std::atomic<bool>* canceled = nullptr);
    // The hrefs of the spine's items ("application/xhtml+xml" only) in reading order; an idref
    // without such an item gives an empty path. False when the package cannot be read to its end
    // (damaged, or not well-formed XML) or `canceled` (may be null) is set; `hrefs` then holds
    // those read before.
    static bool readSpine(QIODevice* opf, QStringList* hrefs, const std::atomic<bool>* canceled = nullptr);

private:
    HtmlConverter* htmlConverter;
};
