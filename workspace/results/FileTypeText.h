#pragma once

#include <QCoreApplication>
#include <QString>

// The text of the result table's Type column: a type a Linux user recognises. The rules, first
// match wins:
//   a folder                               nothing
//   a name the MIME database knows         its description ("shared library" for "libc.so.6",
//                                          "plain text document" for "notes.txt")
//   a file with an execute bit             "program"
//   a name with a "."                      the text after the last "." as it stands
//   any other                              nothing
// Only the name and the facts given are used: no file is read.
class FileTypeText {
    Q_DECLARE_TR_FUNCTIONS(FileTypeText)

public:
    static QString of(const QString& fileName, bool isDir, bool executable);
};
