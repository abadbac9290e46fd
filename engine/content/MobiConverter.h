#pragma once

#include "engine/content/ToPlainTextConverter.h"

#include <string>

class HtmlConverter;

// Reads a Mobipocket book (a Palm database): record 0 describes the book (compression, number of
// text records, text encoding), records 1..n hold its HTML text, uncompressed or compressed with
// the PalmDOC scheme, at most 4096 bytes each. The records are decompressed one at a time as the
// HTML converter reads them, so the book is never held whole. A file whose structure cannot be
// read fails, so that it is searched as its own bytes: no Palm database header, no record, a
// record table without a text record, other compressions (HUFF/CDIC). Records whose offsets
// point backwards or beyond the file end the text: the records before them are converted, and
// the text records the book declares but that cannot be read are noted as a shortfall
// (ToPlainTextConverter::noteShortfall).
class MobiConverter : public ToPlainTextConverter {
public:
    explicit MobiConverter(HtmlConverter* htmlConverter);

    // False when the file cannot be opened or its structure cannot be read. Throws
    // FileSearchCancelException when `canceled` is set.
    bool convert(const QString& fileName, QIODevice* input, QString* textFile, QIODevice* output,
                 const QString& inputEncoding, const std::atomic<bool>* canceled) override;
    QString encoding() const override;

    static std::string decompressPalmDoc(const std::string& record);

private:
    HtmlConverter* htmlConverter;
};
