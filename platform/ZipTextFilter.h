#pragma once

#include "platform/TextChunkFilter.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <memory>

class QuaZip;
class BoundedZipEntry;

// The handler of the zipped XML documents: Office Open XML (docx: the body; xlsx: the shared
// strings; pptx: the slides in their order) and OpenDocument (odt, ods, odp: content.xml). Each
// paragraph becomes a paragraph chunk (longer ones are cut into several chunks). Entries are
// looked up without case, read as a stream and bounded against zip bombs, each part and all of
// them together; an archive or part that cannot be read (a bound reached, damaged data, a
// checksum that does not match, XML that is not well-formed) fails the chunk with FILTER_E_ACCESS.
namespace platform {

class ZipTextFilter : public TextChunkFilter {
public:
    ZipTextFilter();
    ~ZipTextFilter() override;

    HRESULT load(const QString& fileName) override;
    // The most all parts of one document may inflate to together (BoundedZipEntry::kMaxBytes
    // unless set); set before load.
    void setMaxArchiveBytes(qint64 bytes) { maxArchiveBytes = bytes; }

protected:
    HRESULT nextChunk(QString* text, CHUNK_BREAKTYPE* breakType) override;

private:
    bool openNextPart();

    std::unique_ptr<QuaZip> zip;
    std::unique_ptr<BoundedZipEntry> entry;
    QXmlStreamReader xml;
    qint64 maxArchiveBytes;
    qint64 budget = 0; // bytes the document's parts may still inflate to
    QStringList parts; // entries still to read, in order
    QStringList paragraphElements;
    QStringList textElements; // empty: all text inside a paragraph counts
    int textDepth = 0;        // open text elements around the reader
    int paragraphDepth = 0;
    QString paragraph;
};

} // namespace platform
