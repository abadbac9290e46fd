#pragma once

#include "platform/TextChunkFilter.h"

#include <QLatin1String>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>
#include <memory>

class QuaZip;
class BoundedZipEntry;
class BoundedXmlInput;

// The handler of the zipped XML documents, Office Open XML and OpenDocument. It reads the whole
// document: first the main text, then each further part's text on lines of its own:
//
//   docx      the body; page headers, page footers, footnotes, endnotes, comments
//   xlsx      the shared strings; on every sheet, the shown value of each cell that does not
//             take its text from them (numbers as written, inline strings, formula results),
//             a line per row, then the sheet's headers and footers; cell comments
//   pptx      the slides in their order; the speaker notes
//   odt/odp   content.xml; the page headers and footers of styles.xml
//   ods       as odt, with each sheet's name on a line before its cells
//
// Each paragraph becomes a paragraph chunk (longer ones are cut into several chunks); a soft
// hyphen is dropped, so that it never splits a word. Entries are looked up without case, read as
// a stream and bounded against zip bombs, each part and all of them together; the XML reaches the
// reader only within BoundedXmlInput's bounds, and the text a document gives is bounded by
// kMaxTextChars. A document whose main part is missing is no such document (load answers
// FILTER_E_UNKNOWNFORMAT); a missing further part is normal. A part that cannot be read to its
// end (damaged data, a checksum that does not match, a bound reached, XML that is not
// well-formed) or opened gives the text read before the damage, the parts after it are still
// read, and once all text is served GetChunk answers FILTER_E_ACCESS instead of
// FILTER_E_END_OF_CHUNKS, so the caller knows the text is not the whole document.
namespace platform {

class ZipTextFilter : public TextChunkFilter {
public:
    // The most characters one document gives; past them it counts as not read to its end.
    static constexpr qint64 kMaxTextChars = 128LL * 1024 * 1024;

    ZipTextFilter();
    ~ZipTextFilter() override;

    HRESULT load(const QString& fileName) override;
    // The most all parts of one document may inflate to together (BoundedZipEntry::kMaxBytes
    // unless set); set before load.
    void setMaxArchiveBytes(qint64 bytes) { maxArchiveBytes = bytes; }

protected:
    HRESULT nextChunk(QString* text, CHUNK_BREAKTYPE* breakType) override;

private:
    // How a part's XML holds its text.
    enum class Layout {
        Paragraphs, // paragraph elements holding text (or text elements)
        Worksheet,  // an xlsx sheet: cells in rows, headers and footers
    };
    struct Part {
        QString name; // as the archive spells it
        Layout layout = Layout::Paragraphs;
        QVector<QLatin1String> paragraphElements;
        QVector<QLatin1String> textElements;   // empty: all text inside a paragraph counts
        QVector<QLatin1String> hiddenElements; // their text is not shown (phonetic guides)
    };

    // The parts of a document of `extension` among the archive's `names`, main part first;
    // false when the main part is missing.
    bool planParts(const QString& extension, const QStringList& names);
    // Opens the next part; false (and the document counts as damaged) when it cannot be opened.
    bool openNextPart();
    // Ends the current part: reads what is left of its entry, so that its checksum is checked,
    // and notes whether it was read to its proper end.
    void closePart(bool wellFormed);
    // Takes one token of the current part; true when it completed `ready`.
    bool takeToken(QXmlStreamReader::TokenType token);
    bool takeWorksheetToken(QXmlStreamReader::TokenType token);
    // Appends text to the paragraph, without soft hyphens.
    void appendText(const QStringRef& text);
    // Moves the paragraph to `ready` as a chunk of `breakType`.
    bool completeParagraph(CHUNK_BREAKTYPE breakType);

    std::unique_ptr<QuaZip> zip;
    std::unique_ptr<BoundedZipEntry> entry;
    std::unique_ptr<BoundedXmlInput> input;
    QXmlStreamReader xml;
    qint64 maxArchiveBytes;
    qint64 budget = 0;       // bytes the document's parts may still inflate to
    qint64 textServed = 0;   // characters given so far
    bool damaged = false;    // some part could not be read to its end
    bool sheetNames = false; // an OpenDocument spreadsheet: its sheets' names are text
    QVector<Part> parts;     // parts still to read, in order
    Part part;               // the part being read
    int textDepth = 0;       // open text elements around the reader
    int paragraphDepth = 0;
    int hiddenDepth = 0; // open hidden elements around the reader
    QString paragraph;
    bool hasReady = false; // a chunk is complete: its text and break
    QString ready;
    CHUNK_BREAKTYPE readyBreak = CHUNK_EOP;
    // Of a worksheet: the current cell's type ('s': its text is in the shared strings; 'b': a
    // boolean; 'o': any other), and which of its elements is being read.
    char cellType = 'o';
    bool inCell = false;
    bool cellHasText = false;
    bool inValue = false;
    bool inFormula = false;
    bool inHeaderFooter = false;
};

} // namespace platform
