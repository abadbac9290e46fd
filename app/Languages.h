#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

// The translation files beside the program: "<folder>/<code>.qm" for the program's texts and
// "<folder>/qt_<code>.qm" for Qt's own, where the folder is the program's "languages" folder and
// the code one of the program's twelve ("cs" Chinese, "cz" Czech, ...). Used by the main window's
// language choice and by the elevated copy that writes the folder verb, which names the verb in
// the user's language.
namespace Languages {

// The codes of the program's languages, in the order of the Language menu's entries: "cs", "cz",
// "en", "fr", "de", "el", "hu", "it", "ja", "pl", "ru", "es".
const QStringList& codes();
// `code` is exactly one of `codes()` (case-sensitive).
bool isShipped(const QString& code);

// Loads and installs the translations of `code` into the two translators. A code that is not one
// of the program's is taken as "en" before any file name is built from it; a code without a
// program translation falls back to "en"; Qt's translation is the one of the code as asked and is
// uninstalled when there is none. Returns the code in force.
QString install(QTranslator& appTranslator, QTranslator& qtTranslator, const QString& folder,
                const QString& code);

// The locale that writes numbers and dates for a language code: the system's own when it speaks
// that language (it knows the user's country), else the language's.
QLocale localeOf(const QString& code);

} // namespace Languages
