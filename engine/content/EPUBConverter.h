#pragma once

#include "engine/content/ToPlainTextConverter.h"

#include <QStringList>

class HtmlConverter;

// Reads an EPUB book: the container names the package, whose spine gives the XHTML items in
// reading order; each item goes through the HTML converter, and CR LF CR LF follows every item
// that gave text. Entries are looked up without case. Hostile books stay bounded: every entry is
// read through an inflation bound (a zip bomb fails the book), an item path that leaves the
// archive's root is refused, an item listed again in the spine is read only once, and the
// container and package reach the XML reader within BoundedXmlInput's bounds (nesting,
// attributes, token sizes, no entity declarations). A book whose container or package cannot be
// read, or passes those bounds, fails. An item that
// cannot be found, opened or read to its end, or that is no XHTML, is passed over with what it
// gave kept, and noted (ToPlainTextConverter::noteShortfall): the book is converted from the
// rest and counted as not read whole. An item past the book's inflation bound ends the book so.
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
    // (damaged, or not well-formed XML), when it passes BoundedXmlInput's bounds or holds more
    // than 65,536 items or spine entries, or `canceled` (may be null) is set; `hrefs` then holds
    // those read before.
    static bool readSpine(QIODevice* opf, QStringList* hrefs, const std::atomic<bool>* canceled = nullptr);

private:
    HtmlConverter* htmlConverter;
};
