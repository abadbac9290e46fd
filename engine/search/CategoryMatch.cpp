/*
 * Decides whether a result belongs to a category. Filter values from 2 upward pick category filter
 * − 2, whose second string lists ";"-separated extensions and, optionally, the "+x" entry for
 * files with the execute bit.
 */
#include "engine/search/CategoryMatch.h"

#include "engine/search/FileSearchResults.h"

#include <QFile>
#include <cstring>

const QString CategoryMatch::ExecuteBitEntry = QStringLiteral("+x");

CategoryMatch::CategoryMatch(int filter, const QList<QPair<QString, QString>>& categories) {
    // A filter below 2, or one past the list, leaves no extensions and no executable flag from
    // here.
    if (filter < 2 || filter - 2 >= categories.size())
        return;
    for (const QString& entry :
         categories.at(filter - 2).second.split(QLatin1Char(';'), Qt::KeepEmptyParts)) {
        if (entry == ExecuteBitEntry) {
            executables = true;
            continue;
        }
        extensions.append(entry);
        extensionBytes.push_back(QFile::encodeName(entry));
    }
}

// Compares the text after the last dot; because empty parts are kept, an empty entry matches a
// name ending in ".", such as "a.".
bool CategoryMatch::byExtension(const char* name) const {
    const char* dot = std::strrchr(name, '.');
    if (!dot)
        return false;
    // An ASCII extension, lower-cased as QString::toLower would, compared byte for byte; a
    // filter switch over a million names then decodes none of them.
    char lowered[32];
    std::size_t length = 0;
    for (const char* c = dot + 1; *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        // A non-ASCII byte, or an extension longer than 32 bytes, falls back to decoding and
        // QString lower-casing; everything else is lower-cased and compared as bytes.
        if (byte >= 0x80 || length == sizeof(lowered))
            return extensions.contains(QFile::decodeName(QByteArray(dot + 1)).toLower());
        lowered[length++] = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
    }
    for (const QByteArray& extension : extensionBytes) {
        if (static_cast<std::size_t>(extension.size()) == length &&
            std::memcmp(extension.constData(), lowered, length) == 0)
            return true;
    }
    return false;
}

bool CategoryMatch::takes(const ResultItem& item) const {
    return byExtension(item.name) ||
           (executables && FileSearchResults::hasExecuteBit(FileSearchResults::fullPathOf(item)));
}
