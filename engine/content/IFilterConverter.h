#pragma once

#include "engine/content/ToPlainTextConverter.h"

#include <string>

// Extracts text in-process through the IFilter handler registered for the file's type. Always
// writes a new text file (UTF-16LE with byte-order mark) and ignores input and output devices.
class IFilterConverter : public ToPlainTextConverter {
public:
    bool convert(const QString& fileName, QIODevice* input, QString* textFile, QIODevice* output,
                 const QString& inputEncoding, const std::atomic<bool>* canceled) override;
    QString encoding() const override { return QString(); }
};

// The path of a new text file in `tempDir` holding the document's text: CR turned into LF, and
// CR LF after sentence, paragraph and chapter chunks. Empty when there is no handler, when the
// filter fails to load or initialise, when the text exceeds its ceiling, or when `canceled` is
// set; no file is left behind then. A chunk that fails ends the extraction with the text gathered
// so far, and the failure is noted (ToPlainTextConverter::noteShortfall). The text is streamed to
// the file chunk by chunk.
std::wstring extractIFilterText(const std::wstring& fileName, const std::wstring& tempDir,
                                const std::atomic<bool>* canceled);
