#pragma once

#include <QString>

// Where the PDF text extractor lives: "xpdf/pdftotext" in the program folder when present, else
// pdftotext from poppler-utils on the search path. Poppler names the 16-bit big-endian output
// "UTF-16" where xpdf says "UCS-2"; the bytes are the same. Poppler also reads the document from its
// standard input, which it takes in a few large reads rather than thousands of small ones.
namespace platform {

struct PdfExtractor {
    QString program;          // absolute path; empty when no extractor is installed
    QString displayName;      // "xpdf/pdftotext" or "pdftotext", for messages
    QString encodingArgument; // "UCS-2" for xpdf, "UTF-16" for poppler
    // The document may be given as its standard input ("-" in its place), as poppler allows.
    bool readsStandardInput = false;
};

PdfExtractor findPdfExtractor(const QString& programFolder);

} // namespace platform
