/*
 * Lists are stored as Qt arrays and read back tolerantly, and every write is checked against the
 * file on disk. A reader calls beginReadList, reads the entries, may note problems, and finishes
 * with endReadList, which logs those notes once per key. Writers remove the key, write the array,
 * close it and then call commit. commit syncs the store; when QSettings reports an error, it
 * reopens the file through a second QSettings and accepts the write only if the file holds the
 * same keys and values.
 */
#include "settings/SettingsBase.h"

#include "engine/common/Logger.h"

namespace {

// The one field under each entry of string and number lists; readers and writers must use the same
// name.
const QString ValueField = QStringLiteral("value");

} // namespace

SettingsBase::SettingsBase(const QString& fileName) : QSettings(fileName, QSettings::IniFormat) {}

SettingsBase::~SettingsBase() = default;

int SettingsBase::beginReadList(const QString& key) {
    // endReadList keeps the notes when it returns early for a list already reported, so they are
    // dropped here before another list is read.
    m_listProblems.clear();
    // The array is open even when this returns 0, so callers still end with endReadList.
    const int size = beginReadArray(key);
    if (size <= 0)
        return 0;
    // Entries are the groups "1" to "size" below the key: the last one present ends the list.
    int last = 0;
    // Only numeric groups from 1 to size count. For example, with size 5 and the groups "1", "2",
    // "4" and "x", last is 4: a problem is noted, four entries are read, and entry 3 reads as
    // defaults.
    for (const QString& group : childGroups()) {
        bool ok = false;
        const int number = group.toInt(&ok);
        if (ok && number > last && number <= size)
            last = number;
    }
    if (last < size)
        noteListProblem(
            QStringLiteral("its size is %1 but it holds entries up to %2 only").arg(size).arg(last));
    return last;
}

void SettingsBase::noteListProblem(const QString& problem) {
    m_listProblems.append(problem);
}

void SettingsBase::endReadList(const QString& key) {
    endArray();
    // Notes of an already reported key stay until the next beginReadList clears them.
    if (m_listProblems.isEmpty() || m_reportedLists.contains(key))
        return;
    m_reportedLists.insert(key);
    Logger::instance()->log(LOG_WARNING, "Settings",
                            QStringLiteral("List \"%1\" in %2: %3")
                                .arg(key, fileName(), m_listProblems.join(QStringLiteral("; "))));
    m_listProblems.clear();
}

// A missing entry within the range read comes back as an empty string.
QStringList SettingsBase::readStringList(const QString& key) {
    QStringList list;
    const int size = beginReadList(key);
    for (int i = 0; i < size; ++i) {
        setArrayIndex(i);
        list.append(QSettings::value(ValueField, QString()).toString());
    }
    endReadList(key);
    return list;
}

void SettingsBase::writeStringList(const QString& key, const QStringList& list) {
    // Without the removal, writing two entries over an earlier five-entry list would leave groups
    // 3 to 5 in the file.
    remove(key);
    beginWriteArray(key);
    for (int i = 0; i < list.size(); ++i) {
        setArrayIndex(i);
        QSettings::setValue(ValueField, list.at(i));
    }
    endArray();
    commit();
}

QList<std::uint32_t> SettingsBase::readUIntList(const QString& key) {
    QList<std::uint32_t> list;
    const int size = beginReadList(key);
    int skipped = 0;
    for (int i = 0; i < size; ++i) {
        setArrayIndex(i);
        const QString text = QSettings::value(ValueField, QString()).toString();
        bool ok = false;
        // Base 16 accepts either letter case. Empty text and values above 32 bits fail, so a
        // missing entry is skipped as well.
        const uint number = text.toUInt(&ok, 16);
        if (ok) {
            list.append(number);
        } else if (skipped++ == 0) {
            // A serial number read as 0 would name a drive that does not exist.
            noteListProblem(QStringLiteral("skipped entry %1 (\"%2\" is not a 32-bit hexadecimal number)")
                                .arg(i + 1)
                                .arg(text));
        }
    }
    if (skipped > 1)
        noteListProblem(QStringLiteral("%1 entries skipped in all").arg(skipped));
    endReadList(key);
    return list;
}

void SettingsBase::writeUIntList(const QString& key, const QList<std::uint32_t>& list) {
    remove(key);
    beginWriteArray(key);
    for (int i = 0; i < list.size(); ++i) {
        setArrayIndex(i);
        // Written in lower case without a prefix, which readUIntList reads back.
        QSettings::setValue(ValueField, QString::number(list.at(i), 16));
    }
    endArray();
    commit();
}

bool SettingsBase::commit() {
    sync();
    // QSettings keeps the first error it met, also after later writes succeed and also when it
    // was a read error; only then is the file itself compared with what this store holds.
    if (status() == QSettings::NoError || fileHoldsEverything())
        return true;
    Logger::instance()->log(LOG_ERROR, "Settings",
                            QStringLiteral("Cannot write the settings file %1: changes are kept only until "
                                           "the program ends")
                                .arg(fileName()));
    return false;
}

bool SettingsBase::fileHoldsEverything() const {
    // A second, independent QSettings reads what the file really holds, not this store's cached
    // values.
    const QSettings file(fileName(), QSettings::IniFormat);
    QStringList expected = allKeys();
    QStringList found = file.allKeys();
    expected.sort();
    found.sort();
    if (file.status() == QSettings::AccessError || found != expected)
        return false;
    for (const QString& key : expected) {
        const QVariant mine = QSettings::value(key);
        const QVariant stored = file.value(key);
        // Comparing both forms catches plain values and string lists alike; a list's toString() is
        // empty, so it alone would miss list differences.
        if (mine.toString() != stored.toString() || mine.toStringList() != stored.toStringList())
            return false;
    }
    return true;
}
