#include "MainWindowFixture.h"

#include "app/Languages.h"
#include "engine/search/ColumnType.h"
#include "workspace/results/FileTableModel.h"
#include "workspace/results/FileTableView.h"

#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QProcess>
#include <QToolButton>

namespace {

// One translation source: (context, source, translation) rows.
struct Message {
    const char* context;
    const char* source;
    const char* translation;
};

} // namespace

class MainWindowLanguage : public MainWindowFixture {
protected:
    // Makes "<program>/languages/<name>.qm" from the rows with lrelease, as the build does.
    void makeQm(const QString& name, const QList<Message>& messages) {
        QByteArray ts = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n";
        for (const Message& m : messages) {
            ts += QByteArray("<context><name>") + m.context + "</name><message><source>" + m.source +
                  "</source><translation>" + m.translation + "</translation></message></context>\n";
        }
        ts += "</TS>\n";
        const QString tsFile = path(name + QStringLiteral(".ts"));
        writeFile(name + QStringLiteral(".ts"), ts);
        QDir().mkpath(environment.program + QStringLiteral("/languages"));
        QProcess lrelease;
        lrelease.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
                       {QStringLiteral("-silent"), tsFile, QStringLiteral("-qm"),
                        environment.program + QStringLiteral("/languages/") + name + QStringLiteral(".qm")});
        ASSERT_TRUE(lrelease.waitForFinished(30000));
        ASSERT_EQ(lrelease.exitCode(), 0) << lrelease.readAllStandardError().constData();
    }

    void makeManual(const QString& code) {
        writeFile(QStringLiteral("program/help/") + code + QStringLiteral("/Quillonbeck.html"),
                  "<html></html>");
    }

    QString menuTitle(const char* name) const { return menu(name)->title(); }
    // The language actions checked after the Tools menu opened.
    QStringList checkedLanguages() const {
        openMenu("menuTools");
        QStringList codes;
        for (QAction* a : menu("menu_Language")->actions()) {
            if (a->isChecked())
                codes << a->property("id").toString();
        }
        return codes;
    }
    // The manual the Manual command asked the desktop to open.
    QString openedManual() {
        shell.calls.clear();
        action("actionHelp")->trigger();
        const auto calls = shell.callsOf(QStringLiteral("openUrl"));
        return calls.isEmpty() ? QString() : QUrl(calls.first().arguments.first()).toLocalFile();
    }

    // Qt's own text that the tests' qt_<code>.qm translate.
    static QString qtText() { return QCoreApplication::translate("QShortcut", "Home"); }
};

// The language choice and its fallbacks: a code without a program translation falls back to
// English (and English is stored), Qt's own translation follows the code as asked, anything but
// one of the program's codes is English without a look at any file (the setting is the user's
// to write, and a root copy of the program loads the translation too), the Language
// menu checks the code in lower case, and the Manual opens the language's manual or the English
// one.
TEST_F(MainWindowLanguage, TranslationsAndTheirFallbacks) {
    makeQm(QStringLiteral("de"), {{"MainWindow", "&amp;File", "&amp;Datei"},
                                  {"MainWindow", "New search", "Neue Suche"},
                                  {"MainWindow", "Index: disabled", "Index: deaktiviert"},
                                  {"TabPage", "New search", "Neue Suche (Seite)"}});
    makeQm(QStringLiteral("qt_de"), {{"QShortcut", "Home", "Pos1"}});
    makeQm(QStringLiteral("qt_xx"), {{"QShortcut", "Home", "Maison"}});
    makeQm(QStringLiteral("en"), {});
    makeManual(QStringLiteral("en"));
    const QString english = environment.program + QStringLiteral("/help/en/Quillonbeck.html");

    struct Case {
        const char* name;
        const char* stored;
        const char* inForce;
        const char* fileMenu;
        const char* qtHome;
        QStringList checked;
    };
    const Case cases[] = {
        {"German with both files", "de", "de", "&Datei", "Pos1", {"de"}},
        {"Japanese without ja.qm", "ja", "en", "&File", "Home", {"en"}},
        {"empty: the first start", "", "en", "&File", "Home", {"en"}},
        {"upper case DE: DE.qm is looked up as written", "DE", "en", "&File", "Home", {"en"}},
        {"no code of the program's: not even Qt's file is looked up", "xx", "en", "&File", "Home", {"en"}},
        {"a path to a translation: none is loaded", "../languages/de", "en", "&File", "Home", {"en"}},
        {"a code with more around it", "de ", "en", "&File", "Home", {"en"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings()->setValue(Language, QString::fromLatin1(c.stored));
        open();
        QCoreApplication::processEvents(); // the language-change events are posted
        EXPECT_EQ(settings()->value(Language).toString(), QString::fromLatin1(c.inForce));
        EXPECT_EQ(menuTitle("menuFile"), QString::fromUtf8(c.fileMenu));
        EXPECT_EQ(qtText(), QString::fromLatin1(c.qtHome));
        EXPECT_EQ(checkedLanguages(), c.checked);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillonbeck v1.41"));
        EXPECT_EQ(openedManual(), english) << "only the English manual exists";
        window.reset();
    }
}

// Switching at run time: every text the window owns follows, tabs keep their own titles, the
// title stays fixed; a missing English file leaves the built-in English texts. A German manual,
// once there, is the one German opens; another language opens the English one.
TEST_F(MainWindowLanguage, SwitchingRetranslatesTheWindow) {
    makeQm(QStringLiteral("de"), {{"MainWindow", "&amp;File", "&amp;Datei"},
                                  {"MainWindow", "New search", "Neue Suche"},
                                  {"MainWindow", "Index: disabled", "Index: deaktiviert"},
                                  {"TabPage", "New search", "Neue Suche (Seite)"}});
    makeManual(QStringLiteral("en"));
    makeManual(QStringLiteral("de"));
    open();
    QStringList menuCodes;
    for (QAction* a : menu("menu_Language")->actions())
        menuCodes << a->property("id").toString();
    EXPECT_EQ(menuCodes, Languages::codes()) << "the setting accepts exactly the menu's codes";
    window->addTab()->setTitle(QStringLiteral("report"));
    auto* indexLabel = window->findChild<QLabel*>(QStringLiteral("indexStateLabel"));
    auto* cornerButton = window->findChild<QToolButton*>(QStringLiteral("newTabButton"));

    action("actionGerman")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(settings()->value(Language).toString(), QStringLiteral("de"));
    EXPECT_EQ(menuTitle("menuFile"), QStringLiteral("&Datei"));
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("Neue Suche"));
    EXPECT_EQ(tabs()->tabText(1), QStringLiteral("report"));
    EXPECT_EQ(indexLabel->text(), QStringLiteral("Index: deaktiviert"));
    EXPECT_EQ(cornerButton->toolTip(), QStringLiteral("Neue Suche (Seite)"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillonbeck v1.41"));
    EXPECT_EQ(action("actionGerman")->text(), QStringLiteral("Deutsch / German")) << "language names stay";
    EXPECT_EQ(openedManual(), environment.program + QStringLiteral("/help/de/Quillonbeck.html"));
    EXPECT_EQ(checkedLanguages(), QStringList{QStringLiteral("de")});
    // Numbers and sizes as German writes them (regression: "252.0 GB" in German).
    EXPECT_EQ(QLocale().toString(252.0, 'f', 1), QStringLiteral("252,0"));
    EXPECT_EQ(QLocale().formattedDataSize(qint64(252) << 30, 1, QLocale::DataSizeTraditionalFormat),
              QStringLiteral("252,0 GB"));

    action("actionEnglish")->trigger(); // no en.qm here: the built-in texts
    QCoreApplication::processEvents();
    EXPECT_EQ(settings()->value(Language).toString(), QStringLiteral("en"));
    EXPECT_EQ(menuTitle("menuFile"), QStringLiteral("&File"));
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("New search"));
    EXPECT_EQ(indexLabel->text(), QStringLiteral("Index: disabled"));
    EXPECT_EQ(openedManual(), environment.program + QStringLiteral("/help/en/Quillonbeck.html"));
    EXPECT_EQ(QLocale().decimalPoint(), QLatin1Char('.'));
}

// Regression: after Tools > Language the rows already shown kept their Type in the old language.
TEST_F(MainWindowLanguage, ShownRowsTakeTheNewLanguage) {
    makeQm(QStringLiteral("de"), {{"MainWindow", "&amp;File", "&amp;Datei"}});
    writeFile(QStringLiteral("tree/notes.txt"));
    open();
    search(page(0), path(QStringLiteral("tree")), QStringLiteral("notes"));
    ASSERT_TRUE(waitFinished(page(0)));
    auto* table = page(0)->findChild<FileTableView*>(QStringLiteral("foundTable"));
    auto* model = qobject_cast<FileTableModel*>(table->model());
    ASSERT_EQ(model->rowCount(), 1);
    const QModelIndex type = model->index(0, model->columnOfKind(int(ColumnType::Type)));
    const QString english = type.data().toString();
    EXPECT_EQ(english, QStringLiteral("plain text document"));

    action("actionGerman")->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(menuTitle("menuFile"), QStringLiteral("&Datei"));
    const QString german = QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment();
    ASSERT_NE(german, english) << "the fixture needs the MIME database's German texts";
    EXPECT_EQ(type.data().toString(), german);
}

// Regression: after a language change a refused search kept its reason in the old language under
// the new prefix. The status is made again, reason included, in each language chosen: a folder
// that does not exist, and a regular expression the matcher refuses (whose own reason is the
// matcher's).
TEST_F(MainWindowLanguage, ARefusalShownIsTranslatedAgainReasonIncluded) {
    makeQm(QStringLiteral("de"), {{"MainWindow", "&amp;File", "&amp;Datei"},
                                  {"TabPage", "Search refused: %1", "Suche abgelehnt: %1"},
                                  {"FileSearch", "In directory: The folder \"%1\" does not exist",
                                   "Im Verzeichnis: Der Ordner \"%1\" fehlt"},
                                  {"FileSearch", "File name: %1", "Dateiname: %1"},
                                  {"ExpressionMatcher", "The regular expression \"%1\" is not valid: %2",
                                   "Der reguläre Ausdruck \"%1\" ist ungültig: %2"}});
    open();
    auto* status = window->findChild<QLabel*>(QStringLiteral("pageStatusLabel"));
    struct Case {
        const char* label;
        QString folder;
        QString name;
        QString english;
        QString german;
    };
    const QString missing = path(QStringLiteral("missing"));
    const Case cases[] = {
        {"a folder that does not exist", missing, QString(),
         QStringLiteral("Search refused: In directory: The folder \"%1\" does not exist").arg(missing),
         QStringLiteral("Suche abgelehnt: Im Verzeichnis: Der Ordner \"%1\" fehlt").arg(missing)},
        {"a regular expression that is not valid", QString(), QStringLiteral("(a"),
         QStringLiteral("Search refused: File name: The regular expression \"(a\" is not valid: "),
         QStringLiteral("Suche abgelehnt: Dateiname: Der reguläre Ausdruck \"(a\" ist ungültig: ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        action("actionEnglish")->trigger();
        auto request = std::make_shared<FileSearchRequest>();
        request->includeName = c.name;
        request->nameFormat = c.name.isEmpty() ? 0 : 2;
        if (!c.folder.isEmpty())
            request->includePath = QStringList{c.folder};
        page(0)->startInstantSearch(request);
        ASSERT_TRUE(waitFinished(page(0)));
        EXPECT_TRUE(status->text().startsWith(c.english)) << status->text().toStdString();
        action("actionGerman")->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(status->text().startsWith(c.german)) << status->text().toStdString();
        action("actionEnglish")->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(status->text().startsWith(c.english)) << status->text().toStdString();
    }
}
