#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

// How the search workspace hands result files to the rest of the desktop: files on the
// clipboard for a file manager to paste (copy and cut), text on the clipboard, files to the
// trash, and opening a file or starting a program. All of it goes through the current
// `platform::DesktopShell`, runs on the GUI thread and never throws; failures are logged under
// "ShellUtils" at WARNING.

// What a file manager should do with the files it pastes from the clipboard.
enum class ClipboardOperation { Copy, Cut };

// Puts the files on the clipboard for a file manager to copy. False for an empty list or when
// the clipboard does not take them.
bool copyFiles(const QStringList& files);
// The same, marked as a cut: the file manager that pastes them moves them. Nothing of ours ever
// deletes the sources, whatever a paste target does or reports.
bool cutFiles(const QStringList& files);
bool putFilesOnClipboard(const QStringList& files, ClipboardOperation operation);

// Names or paths as one text for other programs: each as platform::ByteNameCodec::escapedText
// gives it (a byte that is no UTF-8 escaped, never a "?"), a line feed between two.
QString namesText(const QStringList& names);

// Puts the text, up to its first NUL character, on the clipboard as plain text. `owner` is not
// needed here: the clipboard belongs to the application.
void copyText(QWidget* owner, const QString& text);

// Moves the files to the trash. Unless `silent`, asks once for the whole list (on `owner`) and
// tells the user which files could not be moved. Returns, per file of the list in its order,
// whether it is gone from its place: moved to the trash, or no longer there at all. A declined
// question leaves every file and answers false for each. The caller drops the rows of the files
// that are gone and only those.
QVector<bool> deleteFiles(QWidget* owner, const QStringList& files, bool silent);

// Opens a file or folder with the user's preferred program, or, when `parameters` are given and
// `file` is an executable file, starts that program with them (each parameter one argument, no
// shell involved). False for an empty name, a file that does not exist, or when nothing could be
// started. `owner` is not needed here.
bool shellOpen(QWidget* owner, const QString& file, const QStringList& parameters = QStringList());
