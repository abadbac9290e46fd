/*
 * Builds the manual and README paths from the program folder. Only "de" and "cz" pick their own
 * manual folder, and a missing one falls back to English. For example, manual(folder, "fr") gives
 * folder + "/help/en/Quillonbeck.html".
 */
#include "app/about/HelpFiles.h"

#include <QFileInfo>

namespace HelpFiles {

QString manual(const QString& programFolder, const QString& language) {
    const QString folder = programFolder + QStringLiteral("/help/");
    QString code = QStringLiteral("en");
    if (language == QLatin1String("de") || language == QLatin1String("cz"))
        code = language;
    const QString file = folder + code + QStringLiteral("/Quillonbeck.html");
    return QFileInfo::exists(file) ? file : folder + QStringLiteral("en/Quillonbeck.html");
}

QString readme(const QString& programFolder) {
    return programFolder + QStringLiteral("/README.md");
}

} // namespace HelpFiles
