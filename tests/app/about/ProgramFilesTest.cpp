// The files the build puts beside the program (the folder of the executable): the translations,
// Qt's own translations, the credits and the manual.

#include "app/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

QString programFolder() {
    return QDir::cleanPath(QStringLiteral(QB_TEST_BINARY_DIR "/../app"));
}

QString translate(const QTranslator& translator, const char* context, const char* text) {
    return translator.translate(context, text);
}

TEST(ProgramFilesTest, EachLanguageHasItsTranslationUnderItsOwnCode) {
    // "cs" is Chinese (Simplified) and "cz" Czech: a swap would show the wrong language.
    struct Case {
        const char* code;
        QString search; // "Search" of the search form; empty: the English source shows
    };
    const Case cases[] = {
        {"cs", QString::fromUtf8("搜索")},
        {"cz", QStringLiteral("Hledat")},
        {"de", QStringLiteral("Suchen")},
        {"el", QString::fromUtf8("Αναζήτηση")},
        {"en", QString()},
        {"es", QStringLiteral("Buscar")},
        {"fr", QStringLiteral("Rechercher")},
        {"hu", QString::fromUtf8("Keresés")},
        {"it", QStringLiteral("Cerca")},
        {"ja", QString::fromUtf8("検索")},
        {"pl", QStringLiteral("Szukaj")},
        {"ru", QString::fromUtf8("Найти")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QTranslator translator;
        ASSERT_TRUE(
            translator.load(programFolder() + QStringLiteral("/languages/%1.qm").arg(QLatin1String(c.code))));
        EXPECT_EQ(translate(translator, "SearchWindow", "Search"), c.search);
    }
}

TEST(ProgramFilesTest, PluralsFollowEachLanguagesRules) {
    // The plural forms a translation file holds follow the rules of the locale it names; English
    // has its singular forms in its own file too, the sources giving only the plural.
    const char* const trash = "Do you really want to move these %n items to the trash?";
    const char* const found = "Found: %n objects in %1s";
    struct Case {
        const char* code;
        const char* context;
        const char* text;
        int n;
        QString shown;
    };
    const Case cases[] = {
        {"en", "QObject", trash, 1, QStringLiteral("Do you really want to move 1 item to the trash?")},
        {"en", "QObject", trash, 2, QStringLiteral("Do you really want to move these 2 items to the trash?")},
        {"cz", "QObject", trash, 1, QString::fromUtf8("Opravdu chcete přesunout 1 položku do koše?")},
        {"cz", "QObject", trash, 3, QString::fromUtf8("Opravdu chcete přesunout tyto 3 položky do koše?")},
        {"cz", "QObject", trash, 5, QString::fromUtf8("Opravdu chcete přesunout těchto 5 položek do koše?")},
        {"ru", "QObject", trash, 22,
         QString::fromUtf8("Действительно переместить эти 22 элемента в корзину?")},
        {"cs", "QObject", trash, 7, QString::fromUtf8("确实要将这 7 个项目移到回收站吗？")},
        {"en", "TabPage", found, 1, QStringLiteral("Found: 1 object in %1s")},
        {"en", "TabPage", found, 0, QStringLiteral("Found: 0 objects in %1s")},
        {"de", "TabPage", found, 1, QStringLiteral("Gefunden: 1 Objekt in %1 s")},
        {"fr", "TabPage", found, 0, QString::fromUtf8("Trouvé\u00a0: 0 objet en %1 s")},
        {"pl", "TabPage", found, 12, QStringLiteral("Znaleziono 12 obiektów w %1 s")},
        {"pl", "TabPage", found, 22, QStringLiteral("Znaleziono 22 obiekty w %1 s")},
        {"en", "MainWindow", "%1: %Ln objects", 1, QStringLiteral("%1: 1 object")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.text + " " + std::to_string(c.n));
        QTranslator translator;
        ASSERT_TRUE(
            translator.load(programFolder() + QStringLiteral("/languages/%1.qm").arg(QLatin1String(c.code))));
        QCoreApplication::installTranslator(&translator);
        EXPECT_EQ(QCoreApplication::translate(c.context, c.text, nullptr, c.n), c.shown);
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST(ProgramFilesTest, QtTranslationsFollowTheProgramCodes) {
    // Qt's catalogs are named by locale; the program looks them up by its own codes.
    const QString system = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    struct Case {
        const char* code;
        const char* locale;
    };
    const Case cases[] = {{"cs", "zh_CN"}, {"cz", "cs"}, {"de", "de"}, {"ja", "ja"}};
    int checked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QTranslator systemBase;
        if (!systemBase.load(system + QStringLiteral("/qtbase_%1.qm").arg(QLatin1String(c.locale))))
            continue; // the system has no Qt translation for it; neither has the program
        QTranslator program;
        ASSERT_TRUE(
            program.load(programFolder() + QStringLiteral("/languages/qt_%1.qm").arg(QLatin1String(c.code))));
        const QString cancel = translate(systemBase, "QPlatformTheme", "Cancel");
        EXPECT_FALSE(cancel.isEmpty());
        EXPECT_EQ(translate(program, "QPlatformTheme", "Cancel"), cancel);
        ++checked;
    }
    if (checked == 0)
        GTEST_SKIP() << "the system has no Qt translations (qttranslations5-l10n) in "
                     << system.toStdString();
}

TEST(ProgramFilesTest, DialogButtonsShowInEveryLanguage) {
    // Qt's own translation of its standard buttons is missing for some languages (Greek); the
    // program's translation stands in, and Qt's, where there is one, still comes first.
    struct Case {
        const char* code;
        QString cancel;
    };
    const Case cases[] = {{"el", QString::fromUtf8("Ακύρωση")},
                          {"de", QStringLiteral("Abbrechen")},
                          {"ja", QString::fromUtf8("キャンセル")},
                          {"en", QStringLiteral("Cancel")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QTranslator program;
        QTranslator qt;
        Languages::install(program, qt, programFolder() + QStringLiteral("/languages"),
                           QLatin1String(c.code));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.cancel);
    }
}

TEST(ProgramFilesTest, CreditsAndManualLieBesideTheProgram) {
    QFile credits(programFolder() + QStringLiteral("/Credits.txt"));
    ASSERT_TRUE(credits.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(credits.readAll());
    for (const char* name : {"Qt", "QuaZip", "pdftotext", "GoogleTest", "Ostrevaunce"})
        EXPECT_TRUE(text.contains(QLatin1String(name))) << name;

    // Each manual (English, German, Czech) is well-formed markup, every link inside it leads to an
    // anchor it has or a file beside it, and the translations have the sections of the English
    // one, in its order.
    QStringList englishAnchors;
    for (const char* code : {"en", "de", "cz"}) {
        SCOPED_TRACE(code);
        QFile manual(programFolder() + QStringLiteral("/help/%1/Quillonbeck.html").arg(QLatin1String(code)));
        ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&manual);
        QStringList anchors;
        QStringList links;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes attributes = reader.attributes();
            if (attributes.hasAttribute(QStringLiteral("id")))
                anchors << attributes.value(QStringLiteral("id")).toString();
            const QString href = attributes.value(QStringLiteral("href")).toString();
            if (href.startsWith(QLatin1Char('#'))) {
                links << href.mid(1);
            } else if (reader.name() == QLatin1String("link")) { // the style sheet beside the manuals
                EXPECT_TRUE(QFileInfo::exists(QFileInfo(manual).path() + QLatin1Char('/') + href))
                    << href.toStdString();
            }
        }
        ASSERT_FALSE(reader.hasError())
            << reader.errorString().toStdString() << " at line " << reader.lineNumber();
        EXPECT_FALSE(links.isEmpty());
        for (const QString& link : links)
            EXPECT_TRUE(anchors.contains(link)) << link.toStdString();
        if (englishAnchors.isEmpty())
            englishAnchors = anchors;
        else
            EXPECT_EQ(anchors, englishAnchors);
    }
}

} // namespace
