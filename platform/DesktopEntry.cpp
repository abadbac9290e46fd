/*
 * Holds the keys of one "[Desktop Entry]" group in insertion order, turns them into UTF-8 text
 * with string values escaped, and reads them back from a file. `read` takes only that group's
 * keys. `write` replaces the file through QSaveFile, so a reader sees either the old file or the
 * whole new one. `execArgument` and `execLine` build the quoted, space-joined argument text meant
 * for an Exec value.
 */
#include "platform/DesktopEntry.h"

#include <QFile>
#include <QFileDevice>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

namespace platform {

namespace {

const QString kGroup = QStringLiteral("[Desktop Entry]");

// The escapes of string values, besides "\\s" for a leading blank.
struct Escape {
    QChar raw;
    char letter;
};
const Escape kEscapes[] = {
    {QLatin1Char('\\'), '\\'}, {QLatin1Char('\n'), 'n'}, {QLatin1Char('\t'), 't'}, {QLatin1Char('\r'), 'r'}};

// Characters that oblige an Exec argument to be quoted.
bool isReserved(QChar c) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

} // namespace

// A linear search keeps keys unique: setting a known key replaces its value in place, so `text`
// still writes it where it was first set.
void DesktopEntry::set(const QString& key, const QString& value) {
    for (auto& entry : m_keys) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    m_keys.append({key, value});
}

QString DesktopEntry::value(const QString& key) const {
    for (const auto& entry : m_keys) {
        if (entry.first == key)
            return entry.second;
    }
    return QString();
}

bool DesktopEntry::contains(const QString& key) const {
    for (const auto& entry : m_keys) {
        if (entry.first == key)
            return true;
    }
    return false;
}

// The group header comes first, then one "key=value" line per entry in insertion order; keys go
// out as they are, only values are escaped.
QByteArray DesktopEntry::text() const {
    QString out = kGroup + QLatin1Char('\n');
    for (const auto& entry : m_keys)
        out += entry.first + QLatin1Char('=') + escapeValue(entry.second) + QLatin1Char('\n');
    return out.toUtf8();
}

bool DesktopEntry::write(const QString& path, QString* error) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.write(text());
    // QSaveFile keeps the mode of a file it replaces; a new one would get the umask's.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// When the file cannot be opened, returns false and leaves `*entry` untouched; otherwise it is
// reset first, so no key of an earlier content survives.
bool DesktopEntry::read(const QString& path, DesktopEntry* entry) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *entry = DesktopEntry();
    QTextStream in(&file);
    in.setCodec("UTF-8");
    bool inGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('['))) {
            // Every header line, this group's or another's, decides whether the lines after it
            // count; lines before the first header are ignored.
            inGroup = line.trimmed() == kGroup;
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // Comments, lines with no "=" and lines whose "=" comes first (an empty key) are skipped.
        if (!inGroup || line.startsWith(QLatin1Char('#')) || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        // The first occurrence of a key wins; later duplicates are dropped.
        if (!entry->contains(key))
            entry->set(key, unescapeValue(line.mid(equals + 1).trimmed()));
    }
    return true;
}

QString DesktopEntry::execArgument(const QString& argument) {
    QString out;
    // An empty argument is quoted so that it still counts as one: it becomes "". Likewise "a b"
    // becomes "a b" in quotes, while "50%" becomes 50%% unquoted.
    const bool quote = argument.isEmpty() || std::any_of(argument.begin(), argument.end(), isReserved);
    if (quote)
        out += QLatin1Char('"');
    for (const QChar c : argument) {
        // Inside double quotes only these four characters take a backslash; a single quote stands
        // as it is.
        if (quote && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                      c == QLatin1Char('\\')))
            out += QLatin1Char('\\');
        out += c;
        // Field codes are expanded whether quoted or not: a literal "%" is always doubled.
        if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
    }
    if (quote)
        out += QLatin1Char('"');
    return out;
}

QString DesktopEntry::execLine(const QStringList& arguments) {
    QStringList parts;
    for (const QString& argument : arguments)
        parts.append(execArgument(argument));
    return parts.join(QLatin1Char(' '));
}

// Example: " a<tab>b" becomes "\sa\tb"; only a leading blank becomes "\s", later blanks stay
// literal.
QString DesktopEntry::escapeValue(const QString& value) {
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        const auto escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                         [c](const Escape& e) { return e.raw == c; });
        if (escape != std::end(kEscapes)) {
            out += QLatin1Char('\\');
            out += QLatin1Char(escape->letter);
        } else if (i == 0 && c == QLatin1Char(' ')) {
            out += QStringLiteral("\\s"); // readers trim blanks around the "="
        } else {
            out += c;
        }
    }
    return out;
}

QString DesktopEntry::unescapeValue(const QString& value) {
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has no letter after it and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        // Example: "\s" gives a blank, "\n" a newline, while "\x" stays "\x".
        const QChar letter = value.at(++i);
        const auto escape = std::find_if(std::begin(kEscapes), std::end(kEscapes), [letter](const Escape& e) {
            return QLatin1Char(e.letter) == letter;
        });
        if (escape != std::end(kEscapes))
            out += escape->raw;
        else if (letter == QLatin1Char('s'))
            out += QLatin1Char(' ');
        else
            out += QLatin1Char('\\') + QString(letter); // not an escape: kept as written
    }
    return out;
}

} // namespace platform
