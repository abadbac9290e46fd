#include "app/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

namespace Languages {

namespace {

// Qt's own translation lacks some of the program's languages (Debian ships no Greek one), and its
// dialogs' standard buttons then show in English. The program's translation carries the buttons
// its dialogs use; where Qt's translation exists it is installed later and so asked first.
[[maybe_unused]] const char* const kStandardButtons[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),  QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
};

} // namespace

const QStringList& codes() {
    static const QStringList shipped{
        QStringLiteral("cs"), QStringLiteral("cz"), QStringLiteral("en"), QStringLiteral("fr"),
        QStringLiteral("de"), QStringLiteral("el"), QStringLiteral("hu"), QStringLiteral("it"),
        QStringLiteral("ja"), QStringLiteral("pl"), QStringLiteral("ru"), QStringLiteral("es"),
    };
    return shipped;
}

bool isShipped(const QString& code) {
    return codes().contains(code);
}

QString install(QTranslator& appTranslator, QTranslator& qtTranslator, const QString& folder,
                const QString& givenCode) {
    // The setting is the user's to write: anything but a code of the program's is English, so no
    // file name is ever built from it (a root copy of the program loads these translations too).
    const QString code = isShipped(givenCode) ? givenCode : QStringLiteral("en");
    const QString qtFile = QStringLiteral("%1/qt_%2.qm").arg(folder, code);
    QString inForce = code;
    QString appFile = QStringLiteral("%1/%2.qm").arg(folder, code);
    if (!QFileInfo(appFile).isFile()) {
        inForce = QStringLiteral("en");
        appFile = QStringLiteral("%1/%2.qm").arg(folder, inForce);
    }
    // A file that cannot be loaded leaves the translator empty: the English texts show.
    const bool loaded = appTranslator.load(QDir::toNativeSeparators(appFile));
    Q_UNUSED(loaded);
    QCoreApplication::installTranslator(&appTranslator);
    if (QFileInfo(qtFile).isFile() && qtTranslator.load(qtFile))
        QCoreApplication::installTranslator(&qtTranslator);
    else
        QCoreApplication::removeTranslator(&qtTranslator);
    return inForce;
}

QLocale localeOf(const QString& code) {
    QLocale chosen(code);
    if (code == QLatin1String("cs"))
        chosen = QLocale(QLocale::Chinese, QLocale::China);
    else if (code == QLatin1String("cz"))
        chosen = QLocale(QLocale::Czech, QLocale::CzechRepublic);
    const QLocale system = QLocale::system();
    return system.language() == chosen.language() ? system : chosen;
}

} // namespace Languages
