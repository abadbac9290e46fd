#pragma once

// Runs the converter that the content search uses for a file of one of the sample formats
// (SampleDocuments.h) and reads the text it gives to the end, as the search reads it. A plain
// text goes both ways the search reads one: through the plain-text handler and as its own bytes.
// Shared by the table of damaged documents and the fuzz targets.

#include "engine/content/EPUBConverter.h"
#include "engine/content/EncodingDetection.h"
#include "engine/content/HtmlConverter.h"
#include "engine/content/IFilterConverter.h"
#include "engine/content/MobiConverter.h"
#include "engine/content/PDFConverter.h"
#include "engine/content/SampleDocuments.h"
#include "engine/content/TextReader.h"
#include "platform/IFilter.h"
#include "platform/Registry.h"
#include "platform/RegularFileDevice.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace samples {

class ConversionRig {
public:
    // Keeps its registry and temporary files under `folder`.
    explicit ConversionRig(const QString& folder)
        : folder(folder), epubConverter(&htmlConverter), mobiConverter(&htmlConverter) {
        platform::setRegistryRoot(folder + QStringLiteral("/registry"));
        platform::registerBuiltInIFilters();
        const QString temp = folder + QStringLiteral("/tmp");
        QDir().mkpath(temp);
        for (ToPlainTextConverter* converter : std::initializer_list<ToPlainTextConverter*>{
                 &ifilterConverter, &htmlConverter, &epubConverter, &mobiConverter, &pdfConverter})
            converter->setTempDir(temp);
        pdfConverter.setPollInterval(20);
    }

    static bool hasPdfExtractor() {
        return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    }

    // The text of the last conversion, its lines joined by "\n"; of a plain text, also the text
    // read as its own bytes.
    QString text;
    // What the last conversion noted it could not read.
    QString shortfall;

    // Writes `bytes` as a file of `format` and converts it; true when a text was made. Throws
    // FileSearchCancelException as the converters do.
    bool convert(const QString& format, const QByteArray& bytes, const std::atomic<bool>* canceled) {
        const QString path = folder + QStringLiteral("/document.") + extensionOf(format);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(bytes);
        file.close();
        text.clear();
        shortfall.clear();
        if (format.startsWith(QLatin1String("txt")))
            readAsItsOwnBytes(path);

        ToPlainTextConverter* converter = &ifilterConverter;
        if (format == QLatin1String("epub"))
            converter = &epubConverter;
        else if (format == QLatin1String("fb2") || format == QLatin1String("html"))
            converter = &htmlConverter;
        else if (format == QLatin1String("mobi"))
            converter = &mobiConverter;
        else if (format == QLatin1String("pdf"))
            converter = &pdfConverter;
        QByteArray bytesOut;
        QBuffer output(&bytesOut);
        output.open(QIODevice::ReadWrite);
        QString textFile;
        ToPlainTextConverter::Report report;
        const bool converted = converter->convert(path, nullptr, &textFile, &output, QString(), canceled);
        shortfall = report.shortfall();
        if (!converted)
            return false;
        if (!textFile.isEmpty()) {
            platform::RegularFileDevice device;
            if (device.openFile(textFile))
                readToEnd(&device, converter->encoding());
            QFile::remove(textFile);
        } else {
            readToEnd(&output, converter->encoding());
        }
        return true;
    }

private:
    // The search's way with a file that has no converter: its encoding detected, its lines read.
    void readAsItsOwnBytes(const QString& path) {
        platform::RegularFileDevice device;
        if (!device.openFile(path))
            return;
        TextReader reader(&device);
        bool more = false;
        const QString encoding = detectEncoding(reader.head(kEncodingSampleSize, &more), more);
        reader.setEncoding(encoding == QLatin1String("BINARY") ? QString() : encoding);
        QString line;
        while (reader.readNumberedLine(&line))
            text += line + QLatin1Char('\n');
    }

    void readToEnd(QIODevice* device, const QString& encoding) {
        TextReader reader(device, encoding);
        QString line;
        while (reader.readNumberedLine(&line))
            text += line + QLatin1Char('\n');
    }

    QString folder;
    IFilterConverter ifilterConverter;
    HtmlConverter htmlConverter;
    EPUBConverter epubConverter;
    MobiConverter mobiConverter;
    PDFConverter pdfConverter;
};

} // namespace samples
