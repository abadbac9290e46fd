#pragma once

#include "engine/content/ToPlainTextConverter.h"

#include <string>

class HtmlConverter;

// Reads a Mobipocket book (a Palm database): record 0 describes the book (compression, number of
// text records, text encoding), records 1..n hold its HTML text, uncompressed or compressed with
// the PalmDOC scheme, at most 4096 bytes each. The text is assembled in memory and handed to the
// HTML converter. Other compressions (HUFF/CDIC) are refused with false; records whose offsets
// point backwards or beyond the file end the text, so a hostile file costs at most its record
// count times 4096 bytes.
class MobiConverter : public ToPlainTextConverter {
public:
    explicit MobiConverter(HtmlConverter* htmlConverter);

    // False when the file cannot be opened or its compression is not supported; true without
    // text when it is not a readable Palm database. Throws FileSearchCancelException when
    // `canceled` is set.
    bool convert(const QString& fileName, QIODevice* input, QString* textFile, QIODevice* output,
                 const QString& inputEncoding, const std::atomic<bool>* canceled) override;
    QString encoding() const override;

    static std::string decompressPalmDoc(const std::string& record);

private:
    HtmlConverter* htmlConverter;
};
