#include "platform/ZipTextFilter.h"

#include "platform/BoundedZipEntry.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <quazip/quazip.h>

namespace platform {

ZipTextFilter::ZipTextFilter() : maxArchiveBytes(BoundedZipEntry::kMaxBytes) {}

ZipTextFilter::~ZipTextFilter() {
    xml.setDevice(nullptr);
    entry.reset();
    if (zip)
        zip->close();
}

HRESULT ZipTextFilter::load(const QString& fileName) {
    budget = BoundedZipEntry::archiveBudget(QFileInfo(fileName).size(), maxArchiveBytes);
    zip = std::make_unique<QuaZip>(fileName);
    zip->setFileNameCodec("UTF-8");
    if (!zip->open(QuaZip::mdUnzip))
        return FILTER_E_ACCESS;
    const QString extension = fileName.mid(fileName.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    if (extension == QLatin1String("docx")) {
        parts = QStringList{QStringLiteral("word/document.xml")};
        paragraphElements = QStringList{QStringLiteral("p")};
        textElements = QStringList{QStringLiteral("t")};
    } else if (extension == QLatin1String("xlsx")) {
        parts = QStringList{QStringLiteral("xl/sharedStrings.xml")};
        paragraphElements = QStringList{QStringLiteral("si")};
        textElements = QStringList{QStringLiteral("t")};
    } else if (extension == QLatin1String("pptx")) {
        static const QRegularExpression slide(QStringLiteral("^ppt/slides/slide(\\d+)\\.xml$"),
                                              QRegularExpression::CaseInsensitiveOption);
        QVector<QPair<int, QString>> slides;
        const QStringList names = zip->getFileNameList();
        // A damaged central directory ends the list early: the slides named after are lost.
        if (zip->getZipError() != UNZ_OK)
            return FILTER_E_ACCESS;
        for (const QString& name : names) {
            const auto match = slide.match(name);
            if (match.hasMatch())
                slides.append({match.captured(1).toInt(), name});
        }
        std::sort(slides.begin(), slides.end());
        for (const auto& s : slides)
            parts.append(s.second);
        paragraphElements = QStringList{QStringLiteral("p")};
        textElements = QStringList{QStringLiteral("t")};
    } else {
        parts = QStringList{QStringLiteral("content.xml")};
        paragraphElements = QStringList{QStringLiteral("p"), QStringLiteral("h")};
    }
    for (const QString& part : parts) {
        if (!zip->setCurrentFile(part, QuaZip::csInsensitive))
            return FILTER_E_UNKNOWNFORMAT;
    }
    return S_OK;
}

bool ZipTextFilter::openNextPart() {
    xml.setDevice(nullptr);
    entry.reset();
    if (parts.isEmpty())
        return false;
    const QString part = parts.takeFirst();
    if (!zip->setCurrentFile(part, QuaZip::csInsensitive))
        return false;
    entry = std::make_unique<BoundedZipEntry>(zip.get(), &budget);
    if (!entry->open(QIODevice::ReadOnly))
        return false;
    xml.setDevice(entry.get());
    textDepth = 0;
    paragraphDepth = 0;
    return true;
}

HRESULT ZipTextFilter::nextChunk(QString* text, CHUNK_BREAKTYPE* breakType) {
    while (true) {
        if (!entry) {
            if (parts.isEmpty())
                return FILTER_E_END_OF_CHUNKS;
            if (!openNextPart())
                return FILTER_E_ACCESS;
        }
        // A damaged part ends the loop: its entry ends at a read error, and the reader stops at
        // its first error (its "premature end" too, once the entry gives nothing more).
        while (!xml.atEnd() && !xml.hasError()) {
            if (canceled())
                return E_ABORT;
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                const QStringRef name = xml.name();
                if (paragraphElements.contains(name.toString()))
                    ++paragraphDepth;
                else if (textElements.contains(name.toString()))
                    ++textDepth;
                else if (paragraphDepth > 0 && name == QLatin1String("tab"))
                    paragraph.append(QLatin1Char('\t'));
                else if (paragraphDepth > 0 &&
                         (name == QLatin1String("br") || name == QLatin1String("line-break")))
                    paragraph.append(QLatin1Char('\n'));
                else if (paragraphDepth > 0 && name == QLatin1String("s") && textElements.isEmpty()) {
                    const int count = xml.attributes().value(QLatin1String("text:c")).toInt();
                    paragraph.append(QString(std::clamp(count, 1, 1024), QLatin1Char(' ')));
                }
            } else if (token == QXmlStreamReader::EndElement) {
                const QString name = xml.name().toString();
                if (textElements.contains(name)) {
                    textDepth = std::max(0, textDepth - 1);
                } else if (paragraphElements.contains(name) && paragraphDepth > 0) {
                    if (--paragraphDepth == 0) {
                        *text = paragraph;
                        paragraph.clear();
                        *breakType = CHUNK_EOP;
                        return S_OK;
                    }
                }
            } else if (token == QXmlStreamReader::Characters) {
                if (paragraphDepth > 0 && (textElements.isEmpty() || textDepth > 0))
                    paragraph.append(xml.text());
            }
            if (paragraph.size() >= kMaxChunkChars) {
                *text = paragraph.left(kMaxChunkChars);
                paragraph.remove(0, kMaxChunkChars);
                *breakType = CHUNK_NO_BREAK;
                return S_OK;
            }
        }
        if (xml.hasError() || entry->failed())
            return FILTER_E_ACCESS;
        xml.setDevice(nullptr);
        entry.reset();
        if (!paragraph.isEmpty()) {
            *text = paragraph;
            paragraph.clear();
            *breakType = CHUNK_EOP;
            return S_OK;
        }
    }
}

} // namespace platform
