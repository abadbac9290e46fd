#include "engine/content/EPUBConverter.h"

#include "engine/common/FileSearchCancelException.h"
#include "engine/common/Logger.h"
#include "engine/content/HtmlConverter.h"
#include "platform/BoundedZipEntry.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <quazip/quazip.h>

namespace {

void warn(const QString& message) {
    Logger::instance()->log(LOG_WARNING, "EPUBConverter", message);
}

// The archive path of an item, or empty when the path leaves the archive's root.
QString itemPath(const QString& baseFolder, const QString& href) {
    if (href.isEmpty() || href.startsWith(QLatin1Char('/')))
        return QString();
    const QString path = QDir::cleanPath(baseFolder + href);
    if (path == QLatin1String("..") || path.startsWith(QLatin1String("../")) ||
        path.startsWith(QLatin1Char('/')))
        return QString();
    return path;
}

void throwIfCanceled(const std::atomic<bool>* canceled) {
    if (canceled && canceled->load(std::memory_order_relaxed))
        throw FileSearchCancelException("Convert canceled", QStringLiteral("EPUBConverter"), 168);
}

// Reads what the parser left of an entry, so that its checksum is checked: a damaged entry
// fails the book, even when the damage lies past what was needed of it. False when it failed.
bool readToItsEnd(BoundedZipEntry& entry, const std::atomic<bool>* canceled) {
    char buffer[16 * 1024];
    while (!entry.atEnd()) {
        throwIfCanceled(canceled);
        if (entry.read(buffer, sizeof buffer) <= 0)
            break;
    }
    return !entry.failed();
}

} // namespace

EPUBConverter::EPUBConverter(HtmlConverter* htmlConverter) : htmlConverter(htmlConverter) {}

QString EPUBConverter::encoding() const {
    return htmlConverter->encoding();
}

bool EPUBConverter::readRootFilePath(QIODevice* containerXml, QString* path,
                                     const std::atomic<bool>* canceled) {
    QXmlStreamReader xml(containerXml);
    // The reader stops at its first error: a damaged entry ends it with "premature end".
    while (!xml.atEnd() && !xml.hasError()) {
        if (canceled && canceled->load(std::memory_order_relaxed))
            return false;
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("rootfile")) {
            *path = xml.attributes().value(QLatin1String("full-path")).toString();
            return true;
        }
    }
    return false;
}

bool EPUBConverter::readSpine(QIODevice* opf, QStringList* hrefs, const std::atomic<bool>* canceled) {
    QXmlStreamReader xml(opf);
    QHash<QString, QString> items;
    bool inSpine = false;
    while (!xml.atEnd() && !xml.hasError()) {
        if (canceled && canceled->load(std::memory_order_relaxed))
            return false;
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.name() == QLatin1String("item")) {
                if (attributes.value(QLatin1String("media-type")) == QLatin1String("application/xhtml+xml"))
                    items.insert(attributes.value(QLatin1String("id")).toString(),
                                 attributes.value(QLatin1String("href")).toString());
            } else if (xml.name() == QLatin1String("spine")) {
                inSpine = true;
            } else if (xml.name() == QLatin1String("itemref") && inSpine) {
                hrefs->append(items.value(attributes.value(QLatin1String("idref")).toString()));
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("spine")) {
            inSpine = false;
        }
    }
    return !xml.hasError();
}

bool EPUBConverter::convert(const QString& fileName, QIODevice* input, QString* textFile, QIODevice* output,
                            const QString&, const std::atomic<bool>* canceled) {
    QuaZip zip;
    if (input)
        zip.setIoDevice(input);
    else
        zip.setZipName(fileName);
    zip.setFileNameCodec("UTF-8");
    if (!zip.open(QuaZip::mdUnzip)) {
        warn(QStringLiteral("zip.open() failed, error %1").arg(zip.getZipError()));
        return false;
    }

    if (!zip.setCurrentFile(QStringLiteral("META-INF/container.xml"), QuaZip::csInsensitive)) {
        warn(QStringLiteral("container.xml not found"));
        return false;
    }
    // All entries of the book share one bound, so many small ones cannot add up to a bomb.
    qint64 budget = BoundedZipEntry::archiveBudget(input ? input->size() : QFileInfo(fileName).size());
    QString rootFile;
    {
        BoundedZipEntry container(&zip, &budget);
        if (!container.open(QIODevice::ReadOnly)) {
            warn(QStringLiteral("Failed to open container.xml, error %1").arg(container.zipError()));
            return false;
        }
        const bool found = readRootFilePath(&container, &rootFile, canceled);
        throwIfCanceled(canceled);
        if (!found || !readToItsEnd(container, canceled)) {
            warn(QStringLiteral("Parsing container.xml failed"));
            return false;
        }
    }
    if (!zip.setCurrentFile(rootFile, QuaZip::csInsensitive)) {
        warn(QStringLiteral("%1 not found").arg(rootFile));
        return false;
    }
    QStringList hrefs;
    {
        BoundedZipEntry package(&zip, &budget);
        if (!package.open(QIODevice::ReadOnly)) {
            warn(QStringLiteral("Failed to open %1, error %2").arg(rootFile).arg(package.zipError()));
            return false;
        }
        const bool read = readSpine(&package, &hrefs, canceled);
        throwIfCanceled(canceled);
        if (package.exceeded()) {
            warn(QStringLiteral("%1 inflates beyond its bound").arg(rootFile));
            return false;
        }
        if (!read || !readToItsEnd(package, canceled)) {
            warn(QStringLiteral("Parsing %1 failed").arg(rootFile));
            return false;
        }
    }
    const int slash = rootFile.lastIndexOf(QLatin1Char('/'));
    const QString baseFolder = slash < 0 ? QString() : rootFile.left(slash + 1);

    // Removed when the conversion throws or fails; kept on success.
    QTemporaryFile temporary;
    if (!output) {
        temporary.setFileTemplate(tempDir + QStringLiteral("/epubXXXXXX"));
        if (!temporary.open()) {
            warn(QStringLiteral("Failed to create a file"));
            return false;
        }
        temporary.write("\xFF\xFE", 2);
        output = &temporary;
    }

    QSet<QString> seen;
    for (const QString& href : hrefs) {
        throwIfCanceled(canceled);
        const QString path = itemPath(baseFolder, href);
        if (path.isEmpty() && !href.isEmpty()) {
            warn(QStringLiteral("content item outside the book: %1").arg(href));
            continue;
        }
        // A spine that lists an item again (or endlessly) adds no text and costs no time.
        if (!path.isEmpty() && seen.contains(path.toLower()))
            continue;
        seen.insert(path.toLower());
        if (path.isEmpty() || !zip.setCurrentFile(path, QuaZip::csInsensitive)) {
            warn(QStringLiteral("content item not found"));
            continue;
        }
        BoundedZipEntry item(&zip, &budget);
        if (!item.open(QIODevice::ReadOnly)) {
            warn(QStringLiteral("Failed to open content item, error %1").arg(item.zipError()));
            continue;
        }
        const qint64 before = output->pos();
        htmlConverter->convert(QString(), &item, nullptr, output, QStringLiteral("UTF-8"), canceled);
        if (item.exceeded()) {
            warn(QStringLiteral("%1 inflates beyond its bound").arg(path));
            return false;
        }
        // Half an item's text would let a search miss matches without a word: the book fails.
        if (!readToItsEnd(item, canceled)) {
            warn(QStringLiteral("%1 cannot be read: %2").arg(path, item.errorString()));
            return false;
        }
        if (output->pos() != before)
            output->write("\r\0\n\0\r\0\n\0", 8);
    }
    if (temporary.isOpen()) {
        if (!temporary.flush()) {
            warn(QStringLiteral("Failed to write a file"));
            return false;
        }
        *textFile = temporary.fileName();
        temporary.setAutoRemove(false);
        temporary.close();
    }
    return true;
}
