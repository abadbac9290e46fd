#pragma once

#include "engine/content/ToPlainTextConverter.h"

class ConversionBudget;

// Reads PDF files by running the text extractor (pdftotext) once per file into a temporary file
// of 16-bit big-endian units without byte-order mark. The extractor is polled so that a
// cancelled search stops it within one poll interval, and it is killed after a time limit; on
// every failure the temporary file is removed. The extractor runs under an address-space limit
// and may write no more than the text ceiling of its PDF; a PDF that makes it go past either
// fails. With a budget, each run first takes one of its slots (waiting while all are taken) and
// is limited to the slot's share; without one, to kMaxAddressSpace. What the extractor writes to
// its standard error is read (up to a bound) into the conversion's notes, never to the program's
// standard error: messages with text kept make a shortfall (ToPlainTextConverter::noteShortfall),
// messages without a word of text a failure, so that the file's own bytes are searched.
class PDFConverter : public ToPlainTextConverter {
public:
    bool convert(const QString& fileName, QIODevice* input, QString* textFile, QIODevice* output,
                 const QString& inputEncoding, const std::atomic<bool>* canceled) override;
    QString encoding() const override { return QStringLiteral("UTF16-BE"); }

    static constexpr qint64 kMaxAddressSpace = qint64(2) << 30;

    // Replaces the extractor found in the program folder or on the search path (tests use
    // stand-in scripts). An empty path restores the search.
    void setExtractor(const QString& program);
    void setPollInterval(int milliseconds) { pollInterval = milliseconds; }
    // The budget shared with the other conversions of the engine; not owned, may be null.
    void setBudget(ConversionBudget* shared) { budget = shared; }
    void setTimeLimit(int milliseconds) { timeLimit = milliseconds; }

private:
    QString extractor;
    ConversionBudget* budget = nullptr;
    int pollInterval = 500;
    int timeLimit = 5 * 60 * 1000;
};
