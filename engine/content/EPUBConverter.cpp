#include "engine/content/EPUBConverter.h"

#include "engine/common/FileSearchCancelException.h"
#include "engine/common/Logger.h"
#include "engine/content/HtmlConverter.h"
#include "platform/BoundedXmlInput.h"
#include "platform/BoundedZipEntry.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <array>
#include <quazip/quazip.h>

namespace {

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

// A package that lists more items or spine entries than this is read no further.
constexpr int kMaxItems = 65536;

// The bytes no XHTML text holds: the control characters but tab, line feed and carriage return.
constexpr std::array<bool, 256> kControlBytes = [] {
    std::array<bool, 256> control{};
    for (int b = 0; b < 0x20; ++b)
        control[b] = b != '\t' && b != '\r' && b != '\n';
    return control;
}();

// An XHTML item as the HTML converter reads it, looked at on the way: bytes that no XML text holds
// (control characters other than TAB, CR and LF) or a first character other than "<" mean the
// item is no XHTML, whatever text the converter makes of it. An item in UTF-16 (with its
// byte-order mark) is not looked at.
class ItemDevice : public QIODevice {
public:
    explicit ItemDevice(QIODevice* item) : item(item) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    bool atEnd() const override { return item->atEnd() && QIODevice::atEnd(); }
    qint64 bytesAvailable() const override { return item->bytesAvailable() + QIODevice::bytesAvailable(); }
    bool notXml() const { return broken; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 n = item->read(data, maxSize);
        if (total == 0 && n >= 2) {
            const auto b0 = static_cast<unsigned char>(data[0]);
            const auto b1 = static_cast<unsigned char>(data[1]);
            wide = (b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF);
        }
        qint64 i = 0;
        for (; i < n && !started && !broken && !wide; ++i) {
            const auto b = static_cast<unsigned char>(data[i]);
            const qint64 at = total + i;
            const bool bom = (at == 0 && b == 0xEF) || (at == 1 && b == 0xBB) || (at == 2 && b == 0xBF);
            if (bom || b == ' ' || b == '\t' || b == '\r' || b == '\n')
                continue;
            started = true;
            broken = b != '<';
        }
        if (started && !broken && !wide) {
            // One look-up and no branch per byte: this runs over every byte of the book.
            bool control = false;
            for (; i < n; ++i)
                control |= kControlBytes[static_cast<unsigned char>(data[i])];
            broken = control;
        }
        total += std::max<qint64>(0, n);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice* item;
    qint64 total = 0;
    bool started = false;
    bool broken = false;
    bool wide = false;
};

void note(const QString& reason) {
    ToPlainTextConverter::noteShortfall("EPUBConverter", reason);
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
    BoundedXmlInput input(containerXml);
    QXmlStreamReader xml;
    // The reader stops at its first error: a damaged entry, or one past the input's bounds, ends
    // it with "premature end".
    while (!xml.atEnd() && !xml.hasError()) {
        if (canceled && canceled->load(std::memory_order_relaxed))
            return false;
        if (input.readNext(&xml) == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("rootfile")) {
            *path = xml.attributes().value(QLatin1String("full-path")).toString();
            return true;
        }
    }
    return false;
}

bool EPUBConverter::readSpine(QIODevice* opf, QStringList* hrefs, const std::atomic<bool>* canceled) {
    BoundedXmlInput input(opf);
    QXmlStreamReader xml;
    QHash<QString, QString> items;
    bool inSpine = false;
    while (!xml.atEnd() && !xml.hasError()) {
        if (canceled && canceled->load(std::memory_order_relaxed))
            return false;
        const QXmlStreamReader::TokenType token = input.readNext(&xml);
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
            if (items.size() > kMaxItems || hrefs->size() > kMaxItems)
                return false;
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
        note(QStringLiteral("zip.open() failed, error %1").arg(zip.getZipError()));
        return false;
    }

    if (!zip.setCurrentFile(QStringLiteral("META-INF/container.xml"), QuaZip::csInsensitive)) {
        note(QStringLiteral("container.xml not found"));
        return false;
    }
    // All entries of the book share one bound, so many small ones cannot add up to a bomb.
    qint64 budget = BoundedZipEntry::archiveBudget(input ? input->size() : QFileInfo(fileName).size());
    QString rootFile;
    {
        BoundedZipEntry container(&zip, &budget);
        if (!container.open(QIODevice::ReadOnly)) {
            note(QStringLiteral("Failed to open container.xml, error %1").arg(container.zipError()));
            return false;
        }
        const bool found = readRootFilePath(&container, &rootFile, canceled);
        throwIfCanceled(canceled);
        if (!found || !readToItsEnd(container, canceled)) {
            note(QStringLiteral("Parsing container.xml failed"));
            return false;
        }
    }
    if (!zip.setCurrentFile(rootFile, QuaZip::csInsensitive)) {
        note(QStringLiteral("%1 not found").arg(rootFile));
        return false;
    }
    QStringList hrefs;
    {
        BoundedZipEntry package(&zip, &budget);
        if (!package.open(QIODevice::ReadOnly)) {
            note(QStringLiteral("Failed to open %1, error %2").arg(rootFile).arg(package.zipError()));
            return false;
        }
        const bool read = readSpine(&package, &hrefs, canceled);
        throwIfCanceled(canceled);
        if (package.exceeded()) {
            note(QStringLiteral("%1 inflates beyond its bound").arg(rootFile));
            return false;
        }
        if (!read || !readToItsEnd(package, canceled)) {
            note(QStringLiteral("Parsing %1 failed").arg(rootFile));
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
            note(QStringLiteral("Failed to create a file"));
            return false;
        }
        temporary.write("\xFF\xFE", 2);
        output = &temporary;
    }

    // An item that cannot be found, opened or read to its end is passed over (what it gave is
    // kept) and noted, so that the book is searched in the text of the others and counted as not
    // searched completely.
    QSet<QString> seen;
    for (const QString& href : hrefs) {
        throwIfCanceled(canceled);
        const QString path = itemPath(baseFolder, href);
        if (path.isEmpty() && !href.isEmpty()) {
            note(QStringLiteral("content item outside the book: %1").arg(href));
            continue;
        }
        // A spine that lists an item again (or endlessly) adds no text and costs no time.
        if (!path.isEmpty() && seen.contains(path.toLower()))
            continue;
        seen.insert(path.toLower());
        if (path.isEmpty() || !zip.setCurrentFile(path, QuaZip::csInsensitive)) {
            note(path.isEmpty() ? QStringLiteral("content item not found")
                                : QStringLiteral("content item %1 not found").arg(path));
            continue;
        }
        BoundedZipEntry entry(&zip, &budget);
        if (!entry.open(QIODevice::ReadOnly)) {
            note(
                QStringLiteral("content item %1 cannot be opened, error %2").arg(path).arg(entry.zipError()));
            continue;
        }
        ItemDevice item(&entry);
        const qint64 before = output->pos();
        htmlConverter->convert(QString(), &item, nullptr, output, QStringLiteral("UTF-8"), canceled);
        // Read to its end, so that its checksum is checked.
        const bool whole = readToItsEnd(entry, canceled);
        if (output->pos() != before)
            output->write("\r\0\n\0\r\0\n\0", 8);
        if (entry.exceeded()) {
            // The bound is the book's: no item after this one could be read either.
            note(QStringLiteral("%1 inflates beyond its bound").arg(path));
            break;
        }
        if (!whole)
            note(QStringLiteral("%1 cannot be read: %2").arg(path, entry.errorString()));
        else if (item.notXml())
            note(QStringLiteral("%1 is not XHTML").arg(path));
    }
    if (temporary.isOpen()) {
        if (!temporary.flush()) {
            note(QStringLiteral("Failed to write a file"));
            return false;
        }
        *textFile = temporary.fileName();
        temporary.setAutoRemove(false);
        temporary.close();
    }
    return true;
}
