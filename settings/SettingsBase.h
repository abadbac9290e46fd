#pragma once

#include <QList>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <cstdint>

// A QSettings opened on one INI file, with the list operations used for every list-valued
// setting. A list under the key K is an array in Qt's convention: "K/size" holds the entry count
// and entry N (from 1) keeps its fields under "K/N/<field>"; string and number lists use the
// single field "value".
//
// Reading a list stops at the last entry the file holds, whatever "K/size" claims; a missing
// entry before it reads as its fields' defaults.
//
// Writing a list removes K with everything under it first, so an empty list leaves exactly
// "K/size" = 0. After every write the file is synchronised and a write failure is logged as an
// error: a changed setting is never lost without a trace.
class SettingsBase : public QSettings {
public:
    explicit SettingsBase(const QString& fileName);
    ~SettingsBase() override;

    QStringList readStringList(const QString& key);
    void writeStringList(const QString& key, const QStringList& list);

    // Entries are hexadecimal numbers in either letter case. An entry that is not one (or does
    // not fit 32 bits) is skipped, never read as 0, and reported (see beginReadList).
    QList<std::uint32_t> readUIntList(const QString& key);
    // Numbers are written as lower-case hexadecimal without a prefix.
    void writeUIntList(const QString& key, const QList<std::uint32_t>& list);

    // Writes the pending changes to the file; false, with an error logged, when they could not
    // be written. Call it outside any group or array.
    bool commit();

protected:
    // Opens the array under `key` for reading and returns how many entries to read: its stored
    // size, but never past the last entry the file holds, so a size that claims millions of
    // entries costs nothing. Pair it with endReadList.
    int beginReadList(const QString& key);
    // Notes a problem with the list being read, for endReadList to report.
    void noteListProblem(const QString& problem);
    // Closes the array; the problems noted while reading it are logged as one warning, and only
    // the first time this list has any: a list read again and again does not flood the log.
    void endReadList(const QString& key);

private:
    bool fileHoldsEverything() const;

    QStringList m_listProblems;
    QSet<QString> m_reportedLists;
};
