#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace platform {

// One freedesktop.org desktop entry file as the program writes and reads its own: the group
// "[Desktop Entry]" with string keys in the order they were set. Values are escaped as the
// Desktop Entry Specification requires for strings, and `execLine` quotes a command line so that
// any program path (blanks, quotes, "%", backslashes, a newline, non-ASCII) starts unchanged.
// Other groups, comments and localised keys of a file that is read are ignored.
class DesktopEntry {
public:
    void set(const QString& key, const QString& value);
    // The unescaped value; empty when the key is not set.
    QString value(const QString& key) const;
    bool contains(const QString& key) const;

    // The file's text, one "key=value" line per key under "[Desktop Entry]".
    QByteArray text() const;
    // Replaces `path` atomically with the text, mode 0644; false with `error` set on failure.
    bool write(const QString& path, QString* error) const;
    // The keys of the file's "[Desktop Entry]" group; false when the file cannot be read.
    static bool read(const QString& path, DesktopEntry* entry);

    // One argument of an Exec value: quoted when it holds a reserved character, "%" doubled.
    static QString execArgument(const QString& argument);
    // An Exec value running `arguments` (the program first), each taken literally.
    static QString execLine(const QStringList& arguments);
    // The general escape rules for string values ("\\", "\n", "\t", "\r", a leading "\s").
    static QString escapeValue(const QString& value);
    static QString unescapeValue(const QString& value);

private:
    QList<QPair<QString, QString>> m_keys; // (key, unescaped value) in the order set
};

} // namespace platform
