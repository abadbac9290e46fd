#include "workspace/results/CountText.h"

#include <QLocale>
#include <QScopeGuard>
#include <gtest/gtest.h>

// Regression: English counts had no digit grouping ("Found: 929127 objects"): tr() writes the
// count of a plural text plainly. The count tr() wrote is grouped as the language groups digits;
// placeholders and texts that wrote the count otherwise are left alone.
TEST(CountText, GroupsTheCountTrWrote) {
    const struct {
        QLocale::Language language;
        const char* translated; // as tr() gives it, before any arg()
        qint64 n;
        const char* expected;
    } cases[] = {
        {QLocale::English, "Found: 929127 objects in %1s", 929127, "Found: 929,127 objects in %1s"},
        {QLocale::German, "Gefunden: 929127 Objekte in %1 s", 929127, "Gefunden: 929.127 Objekte in %1 s"},
        {QLocale::English, "%1; 1234 files could not be searched completely", 1234,
         "%1; 1,234 files could not be searched completely"},
        {QLocale::English, "Found: 999 objects in %1s", 999, "Found: 999 objects in %1s"},
        {QLocale::English, "Found: 1 object in %1s", 1, "Found: 1 object in %1s"},    // not the %1
        {QLocale::English, "Found: 1,234 objects", 1234, "Found: 1,234 objects"},     // %Ln: grouped already
        {QLocale::English, "Nothing counted in %1s", 5000, "Nothing counted in %1s"}, // no count at all
        {QLocale::English, "12345 of 1234", 1234, "12345 of 1,234"},                  // a whole run only
        {QLocale::French, "Trouvé : 1234567 objets", 1234567, "Trouvé : 1\u202f234\u202f567 objets"},
    };
    const QLocale before;
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(c.language));
        QString expected = QString::fromUtf8(c.expected);
        // French groups with a narrow or a plain no-break space depending on the locale data.
        const QString want = c.language == QLocale::French
                                 ? expected.replace(QChar(0x202f), QLocale().groupSeparator())
                                 : expected;
        EXPECT_EQ(CountText::grouped(QString::fromUtf8(c.translated), c.n), want) << c.translated;
    }
}
