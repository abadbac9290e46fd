/*
 * Checks the shell utilities that reach the desktop: copyFiles and cutFiles, which put file lists
 * on the clipboard in the formats file managers read; copyText; and shellOpen for documents,
 * folders and programs. Most cases run against a RecordingDesktopShell and compare its recorded
 * clipboard data and calls. Two tests install the real LinuxDesktopShell with
 * DesktopShell::setInstance and put the previous instance back afterwards. Those two use the
 * system clipboard or start a real process. ShellHome supplies real files where a test needs them.
 */
#include "workspace/shell/ShellUtils.h"
#include "platform/shell/LinuxDesktopShell.h"
#include "platform/shell/RecordingDesktopShell.h"
#include "workspace/shell/DataObject.h"

#include "ShellFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using platform::RecordingDesktopShell;

namespace {

// Reads one clipboard format whose name is given as a Latin-1 C string, which is how the
// ClipboardFormats names are passed here.
QByteArray format(const QMimeData* data, const char* name) {
    return data->data(QString::fromLatin1(name));
}

} // namespace

// Every form a file manager reads, for names that need escaping in a URL or break a line.
TEST(ShellUtilsClipboard, CopyAndCutCarryTheFilesInEveryForm) {
    // text defaults to empty, so most cases can leave it out; only cases whose plain text differs
    // from the raw paths give it.
    struct Case {
        const char* name;
        QStringList files;
        QByteArray urls;          // the encoded URLs, LF-separated
        QString text = QString(); // the plain text; empty: the paths as they are, LF-separated
    };
    // Characters with a meaning in a URL must be escaped ("%" as %25, "#" as %23, a line break as
    // %0A), and non-ASCII goes as percent-encoded UTF-8.
    const Case cases[] = {
        {"plain", {QStringLiteral("/data/a.txt")}, "file:///data/a.txt"},
        {"blank", {QStringLiteral("/data/my file.txt")}, "file:///data/my%20file.txt"},
        {"percent", {QStringLiteral("/data/100%.txt")}, "file:///data/100%25.txt"},
        {"hash", {QStringLiteral("/data/#1.txt")}, "file:///data/%231.txt"},
        {"non-ASCII",
         {QStringLiteral("/data/\u00e9t\u00e9/\u65e5.txt")},
         "file:///data/%C3%A9t%C3%A9/%E6%97%A5.txt"},
        {"line break", {QStringLiteral("/data/two\nlines")}, "file:///data/two%0Alines"},
        {"bytes that are no UTF-8, and a leading byte-order mark",
         {QFile::decodeName("/data/bad\xFF\xFEname"), QFile::decodeName("/data/\xEF\xBB\xBF"
                                                                        "bom")},
         "file:///data/bad%FF%FEname\nfile:///data/%EF%BB%BFbom",
         QString::fromUtf8("/data/bad%FF%FEname\n/data/\xEF\xBB\xBF"
                           "bom")},
        {"several",
         {QStringLiteral("/data/a"), QStringLiteral("/data/b c")},
         "file:///data/a\nfile:///data/b%20c"},
    };
    // One shell serves every case, so the final count of setClipboardData calls covers both loops:
    // one per case and mode, 2 × 8 = 16.
    RecordingDesktopShell shell;
    for (const Case& c : cases) {
        for (const bool cut : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (cut ? " cut" : " copy"));
            // Each successful copy or cut replaces the recorded clipboard, so the checks below see
            // only this case's data.
            ASSERT_TRUE(cut ? cutFiles(c.files) : copyFiles(c.files));
            const QMimeData* data = shell.clipboard.get();
            ASSERT_NE(data, nullptr);

            // text/uri-list separates and ends its entries with CRLF. The LF list is therefore
            // rewritten and a final CRLF added, so URLs a and b give "a\r\nb\r\n".
            QByteArray uriList = c.urls;
            uriList.replace('\n', "\r\n");
            EXPECT_EQ(format(data, ClipboardFormats::uriList), uriList + "\r\n");
            // The GNOME format is a "copy" or "cut" line followed by the URLs, LF-separated, with
            // no trailing line break.
            EXPECT_EQ(format(data, ClipboardFormats::gnomeCopiedFiles), (cut ? "cut\n" : "copy\n") + c.urls);
            // The KDE cut marker holds "1" only for a cut; for a copy the format reads back empty.
            EXPECT_EQ(format(data, ClipboardFormats::kdeCutSelection), cut ? QByteArray("1") : QByteArray());
            // Text holds no "?" for a byte (a shell wildcard): such bytes are escaped.
            EXPECT_EQ(data->text(), c.text.isEmpty() ? c.files.join(QLatin1Char('\n')) : c.text);
            // The URLs give back each path's bytes.
            QStringList back;
            // Each fully encoded path is percent-decoded to bytes and mapped back through the
            // file-name codec, so a path that is not UTF-8 must come back identical; for example
            // %FF yields the byte FF.
            for (const QUrl& url : data->urls())
                back << QFile::decodeName(
                    QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
            EXPECT_EQ(back, c.files);
        }
    }
    // An empty list fails and writes nothing, so these calls add nothing to the count below.
    EXPECT_FALSE(copyFiles({}));
    EXPECT_FALSE(cutFiles({}));
    EXPECT_EQ(shell.callsOf(QStringLiteral("setClipboardData")).size(), 2 * int(std::size(cases)));
}

// A cut only marks the files: the file manager that pastes moves them, and nothing of ours
// deletes them, whatever happens to the clipboard afterwards.
TEST(ShellUtilsClipboard, CutOnTheSystemClipboardNeverDeletesTheSources) {
    ShellHome home;
    const QString file = home.write(QStringLiteral("home/cut me.txt"));
    platform::LinuxDesktopShell desktop;
    // setInstance returns the shell in use so it can be put back at the end; from here on the
    // clipboard is the system's.
    platform::DesktopShell* previous = platform::DesktopShell::setInstance(&desktop);

    ASSERT_TRUE(cutFiles({file}));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(format(data, ClipboardFormats::gnomeCopiedFiles),
              "cut\n" + QUrl::fromLocalFile(file).toEncoded());
    EXPECT_EQ(format(data, ClipboardFormats::kdeCutSelection), "1");

    // A paste target reporting what it did, then other data replacing the cut.
    const_cast<QMimeData*>(data)->setData(QStringLiteral("Performed DropEffect"),
                                          QByteArray("\x02\0\0\0", 4));
    // Replacing the clipboard after a paste target has reported on the cut must still leave the
    // source file alone.
    copyText(nullptr, QStringLiteral("something else"));
    // Processing events lets the clipboard change arrive before the checks read it.
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("something else"));
    EXPECT_TRUE(QFileInfo::exists(file));
    platform::DesktopShell::setInstance(previous);
}

// Text goes on the clipboard up to its first NUL character, as plain text only.
TEST(ShellUtilsClipboard, CopyTextStopsAtTheFirstNul) {
    struct Case {
        const char* name;
        QString text;
        QString expected;
    };
    // fromUtf16 is given the length so the string keeps its NUL; without the length the conversion
    // would stop at the NUL.
    const Case cases[] = {
        {"plain", QStringLiteral("C:/a b.txt"), QStringLiteral("C:/a b.txt")},
        {"empty", QString(), QString()},
        {"lines", QStringLiteral("/a\r\n/b\r\n"), QStringLiteral("/a\r\n/b\r\n")},
        {"non-ASCII", QStringLiteral("\u00e9\u65e5"), QStringLiteral("\u00e9\u65e5")},
        {"NUL inside", QString::fromUtf16(u"ab\0cd", 5), QStringLiteral("ab")},
        {"NUL first", QString::fromUtf16(u"\0cd", 3), QString()},
        {"NUL last", QString::fromUtf16(u"ab\0", 3), QStringLiteral("ab")},
    };
    RecordingDesktopShell shell;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copyText(nullptr, c.text);
        ASSERT_NE(shell.clipboard, nullptr);
        // Only text/plain is offered, even for a path such as "C:/a b.txt".
        EXPECT_EQ(shell.clipboard->formats(), QStringList{QStringLiteral("text/plain")});
        EXPECT_EQ(shell.clipboard->text(), c.expected);
    }
}

// Opening: documents and folders through the desktop, programs with their arguments as they
// stand, nothing for a name that is empty or not there.
TEST(ShellUtilsOpen, OpensDocumentsAndStartsPrograms) {
    ShellHome home;
    const QString document = home.write(QStringLiteral("home/report.txt"));
    const QString byteName = home.write(QFile::decodeName("home/bad\xFFname.txt"));
    const QString program = home.write(QStringLiteral("home/tool.sh"), "#!/bin/sh\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString folder = home.path(QStringLiteral("home"));
    // A space, a command substitution and quotes: they must be recorded, and reach the program,
    // exactly as written.
    const QStringList arguments{QStringLiteral("a b"), QStringLiteral("$(touch x); rm -rf ~"),
                                QStringLiteral("'q\"")};

    struct Case {
        const char* name;
        QString file;
        QStringList parameters;
        bool opens;
        bool result;
        QString operation; // empty: nothing asked of the desktop
        QStringList recorded;
    };
    // Parameters change the route only for an executable. A document with parameters and a program
    // without them both go to openUrl; only a program with parameters is started, with its path
    // first and then the parameters.
    const Case cases[] = {
        {"empty name", QString(), {}, true, false, QString(), {}},
        {"missing file", home.path(QStringLiteral("home/gone.txt")), {}, true, false, QString(), {}},
        {"document",
         document,
         {},
         true,
         true,
         QStringLiteral("openUrl"),
         {QUrl::fromLocalFile(document).toString()}},
        {"a name that is no UTF-8: its bytes in the URL",
         byteName,
         {},
         true,
         true,
         QStringLiteral("openUrl"),
         {QString::fromLatin1("file://" + QFile::encodeName(byteName).replace("\xFF", "%FF"))}},
        {"folder",
         folder,
         {},
         true,
         true,
         QStringLiteral("openUrl"),
         {QUrl::fromLocalFile(folder).toString()}},
        {"document with parameters",
         document,
         arguments,
         true,
         true,
         QStringLiteral("openUrl"),
         {QUrl::fromLocalFile(document).toString()}},
        {"program without parameters",
         program,
         {},
         true,
         true,
         QStringLiteral("openUrl"),
         {QUrl::fromLocalFile(program).toString()}},
        {"program with parameters", program, arguments, true, true, QStringLiteral("startDetached"),
         QStringList{program} + arguments},
        {"nothing could be started",
         document,
         {},
         false,
         false,
         QStringLiteral("openUrl"),
         {QUrl::fromLocalFile(document).toString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDesktopShell shell;
        // With openSucceeds false, openUrl is still recorded but shellOpen reports failure.
        shell.openSucceeds = c.opens;
        EXPECT_EQ(shellOpen(nullptr, c.file, c.parameters), c.result);
        if (c.operation.isEmpty()) {
            EXPECT_TRUE(shell.calls.isEmpty());
        } else {
            // Every case that reaches the desktop makes exactly one call.
            ASSERT_EQ(shell.calls.size(), 1);
            EXPECT_EQ(shell.calls.first().operation, c.operation);
            EXPECT_EQ(shell.calls.first().arguments, c.recorded);
        }
    }
}

// On the real desktop a program gets each parameter as one argument; no shell reads them.
TEST(ShellUtilsOpen, ProgramReceivesItsParametersUnread) {
    ShellHome home;
    const QString out = home.path(QStringLiteral("args.txt"));
    // The script writes each argument on its own line to a temporary file beside itself, then
    // renames that file to args.txt, so args.txt only ever appears complete.
    const QString program =
        home.write(QStringLiteral("home/echo.sh"),
                   "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\"\n"
                   "mv \"$0.tmp\" \"" +
                       QFile::encodeName(out) + "\"\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // If a shell read these arguments, "*" would expand and the substitution would create
    // "injected" in the fixture's current folder; the exact output and the missing file check
    // both.
    const QStringList arguments{QStringLiteral("a b"), QStringLiteral("$(touch injected)"),
                                QStringLiteral("*"), QStringLiteral("'; echo no")};

    platform::LinuxDesktopShell desktop;
    platform::DesktopShell* previous = platform::DesktopShell::setInstance(&desktop);
    EXPECT_TRUE(shellOpen(nullptr, program, arguments));
    // The previous shell is restored right after the call, before the wait, since the program runs
    // detached.
    platform::DesktopShell::setInstance(previous);

    // The program is started detached, so the test polls until its output file appears.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(out); }));
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each argument comes back whole on its own line, followed by a final line break.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), arguments.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_FALSE(QFileInfo::exists(home.path(QStringLiteral("cwd/injected"))));
}
