#pragma once

#include "engine/content/ToPlainTextConverter.h"

// Strips the markup from HTML, XHTML and FictionBook text and keeps the words of the body, one
// block per line (CR LF between blocks, two after a "section"). A single pass with a small
// state, not a parser of the HTML grammar: tags are recognised by name in any case, attributes
// are passed over, entities are decoded one at a time. The input is read in bounded blocks, so
// a document of one enormous line needs no more memory than one of many short lines. A soft
// hyphen (U+00AD, "&shy;") is dropped, so that it never splits a word. A byte-order mark decides
// the input's encoding over an encoding named by a declaration.
// Output: UTF-16LE; a file made here starts with the byte-order mark.
class HtmlConverter : public ToPlainTextConverter {
public:
    // False when `fileName` cannot be opened, or when the input gives more than its read ceiling
    // (a file that grows while read). A file that fails while read keeps the text read before
    // and notes the failure (ToPlainTextConverter::noteShortfall). Throws FileSearchCancelException when
    // `canceled` is set; a text file made by the call is removed first.
    bool convert(const QString& fileName, QIODevice* input, QString* textFile, QIODevice* output,
                 const QString& inputEncoding, const std::atomic<bool>* canceled) override;
    QString encoding() const override;

    // The plain text of one entity ("&amp;"); the entity itself when it is not known.
    static QString decodeEntity(const QString& entity);
};
