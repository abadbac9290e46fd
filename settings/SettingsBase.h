#pragma once

#include <QList>
#include <QSettings>
#include <QStringList>
#include <cstdint>

// A QSettings opened on one INI file, with the list operations used for every list-valued
// setting. A list under the key K is an array in Qt's convention: "K/size" holds the entry count
// and entry N (from 1) keeps its fields under "K/N/<field>"; string and number lists use the
// single field "value".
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
    // not fit 32 bits) is skipped with a warning, never read as 0.
    QList<std::uint32_t> readUIntList(const QString& key);
    // Numbers are written as lower-case hexadecimal without a prefix.
    void writeUIntList(const QString& key, const QList<std::uint32_t>& list);

    // Writes the pending changes to the file; false, with an error logged, when they could not
    // be written. Call it outside any group or array.
    bool commit();

private:
    bool fileHoldsEverything() const;
};
