#pragma once

#include <QString>

// The documents that lie beside the program (the build copies them there and the installation
// puts them there): the manual in three languages and the project's README. Nothing here checks
// more than that a file exists.
namespace HelpFiles {

// The manual for the program's language code: "help/<code>/Quillonbeck.html" in `programFolder`,
// the code being "de" or "cz" when `language` is exactly that and "en" for every other language;
// the English manual when the one for the language is missing.
QString manual(const QString& programFolder, const QString& language);

// The project's README ("README.md") in `programFolder`: what the program is, how it is built and
// installed.
QString readme(const QString& programFolder);

} // namespace HelpFiles
