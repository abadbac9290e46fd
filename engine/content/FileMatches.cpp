/*
 * Deletes the converted text file on destruction, only when owned and named.
 */
#include "engine/content/FileMatches.h"

#include <QFile>

FileMatches::~FileMatches() {
    if (removeTextFile && !textFile.isEmpty())
        QFile::remove(textFile);
}
