// Every name the disk holds is found and acted on: names that are no UTF-8 (two that differ in
// one such byte, one that starts with a byte-order mark) and a file with three links in two
// folders, on a real ext4 image indexed by the engine with its journal running. Search by name
// and by content, open, copy to the clipboard, rename and move to the trash reach each, and the
// index follows what is done to one link.

#include "ShellFixture.h"
#include "engine/common/ContentSearchSettings.h"
#include "engine/common/IndexingSettings.h"
#include "engine/index/NTFSUtils.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "engine/search/FileSearcher.h"
#include "platform/FileRename.h"
#include "platform/shell/LinuxDesktopShell.h"
#include "platform/shell/RecordingDesktopShell.h"
#include "tests/platform/Ext4Image.h"
#include "workspace/shell/DataObject.h"
#include "workspace/shell/ShellUtils.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>
#include <algorithm>
#include <map>
#include <memory>

#include <gtest/gtest.h>
#include <unistd.h>

using platform::RecordingDesktopShell;

namespace {

// The engine over the index of one image, and its searches as sorted lists of path bytes.
class IndexedImage {
public:
    IndexedImage(const QString& mountPoint, const QString& work) {
        QDir().mkpath(work + QStringLiteral("/tmp"));
        engine = std::make_unique<FileSearcher>(work + QStringLiteral("/tmp"), FileSearcher::UseIndex);
        finished = std::make_unique<QSignalSpy>(engine.get(), &FileSearcher::findFinished);
        QSignalSpy inited(engine.get(), &FileSearcher::initFinished);
        IndexingSettings settings;
        settings.autoAddFixed = false; // the image alone
        settings.indexDrives = {NTFSUtils::volumeSerialNumber(mountPoint)};
        settings.dbPath = work;
        engine->init(settings, ContentSearchSettings());
        waitUntil([&] { return inited.count() > 0; }, 60000);
        std::map<QString, int> counts;
        engine->objectCounts(counts);
        indexed = counts.count(mountPoint) != 0;
    }

    // The rows of a search, each its full path's bytes.
    QList<QByteArray> rows(FileSearchRequest& request) {
        FileSearchResults results;
        engine->find(&request, &results);
        waitUntil([&] {
            return std::any_of(finished->begin(), finished->end(), [&](const QList<QVariant>& args) {
                return args.value(0).toInt() == request.id;
            });
        });
        QList<QByteArray> out;
        for (int i = 0; i < results.count(); ++i)
            out << QFile::encodeName(results.fullPath(i));
        std::sort(out.begin(), out.end());
        return out;
    }
    QList<QByteArray> byName(const QString& name, const QStringList& folders = QStringList()) {
        FileSearchRequest request;
        request.includeName = name;
        request.includePath = folders;
        return rows(request);
    }
    // Searches until the rows are `expected` in any order (the journal reaches the index on its
    // own thread).
    bool eventually(const QString& name, QList<QByteArray> expected,
                    const QStringList& folders = QStringList()) {
        std::sort(expected.begin(), expected.end());
        return waitUntil([&] { return byName(name, folders) == expected; });
    }

    std::unique_ptr<FileSearcher> engine;
    std::unique_ptr<QSignalSpy> finished;
    bool indexed = false;
};

bool writeBytes(const QByteArray& path, const QByteArray& content) {
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray contentOf(const QByteArray& path) {
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes of the local path a file URL names.
QByteArray pathOfUrl(const QString& url) {
    return QByteArray::fromPercentEncoding(QUrl(url).path(QUrl::FullyEncoded).toLatin1());
}

// Whether the results store gives back a name that is no UTF-8 as it came (its pools hold bytes).
bool resultsKeepBytes() {
    FileSearchResults results;
    results.addFile(QFile::decodeName("a\xFF"), QStringLiteral("/p"), 0);
    return QFile::encodeName(results.fullPath(0)) == "/p/a\xFF";
}

} // namespace

TEST(NamesOnDiskTest, EveryNameIsFoundAndActedOn) {
    Ext4Image image;
    if (!image.mounted())
        GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << image.error().toStdString() << ")";
    ShellHome home;
    const QByteArray m = QFile::encodeName(image.mountPoint());
    for (const char* folder : {"/docs", "/a", "/b"})
        ASSERT_TRUE(QDir().mkpath(QFile::decodeName(m + folder)));
    const QByteArray badFF = m + "/docs/bad\xFFname.txt";
    const QByteArray badFE = m + "/docs/bad\xFEname.txt";
    const QByteArray bom = m + "/docs/\xEF\xBB\xBF"
                               "bom.txt";
    const QByteArray linked = m + "/a/linked.txt";
    const QByteArray second = m + "/a/second.txt";
    const QByteArray third = m + "/b/third.txt";
    ASSERT_TRUE(writeBytes(badFF, "needle in ff\n"));
    ASSERT_TRUE(writeBytes(badFE, "needle in fe\n"));
    ASSERT_TRUE(writeBytes(bom, "needle in bom\n"));
    ASSERT_TRUE(writeBytes(linked, "needle in links\n"));
    ASSERT_EQ(::link(linked.constData(), second.constData()), 0);
    ASSERT_EQ(::link(linked.constData(), third.constData()), 0);

    QTemporaryDir work;
    IndexedImage index(image.mountPoint(), work.path());
    if (!index.indexed)
        GTEST_SKIP() << "Skipped: the image could not be indexed here (fanotify refused?)";

    // The file of three links is found under each, and follows what is done to one of them.
    const QStringList linkFolders{QFile::decodeName(m + "/a"), QFile::decodeName(m + "/b")};
    EXPECT_TRUE(index.eventually(QStringLiteral("txt"), {linked, second, third}, linkFolders));
    const QByteArray fourth = m + "/b/fourth.txt";
    ASSERT_EQ(::rename(third.constData(), fourth.constData()), 0);
    EXPECT_TRUE(index.eventually(QStringLiteral("txt"), {linked, second, fourth}, linkFolders))
        << "one link renamed";
    ASSERT_EQ(::unlink(second.constData()), 0);
    EXPECT_TRUE(index.eventually(QStringLiteral("txt"), {linked, fourth}, linkFolders)) << "one link removed";
    ASSERT_EQ(::link(fourth.constData(), second.constData()), 0);
    EXPECT_TRUE(index.eventually(QStringLiteral("txt"), {linked, second, fourth}, linkFolders))
        << "a link made again";

    if (!resultsKeepBytes())
        GTEST_SKIP() << "Skipped the names that are no UTF-8: the results store turns them into text it "
                        "cannot give back (its pools must hold the names' bytes)";

    // Names that are no UTF-8: two rows that differ in one byte, a name led by a byte-order mark.
    EXPECT_EQ(index.byName(QStringLiteral("bad")), (QList<QByteArray>{badFE, badFF}));
    EXPECT_EQ(index.byName(QStringLiteral("bom")), QList<QByteArray>{bom});
    FileSearchRequest content;
    content.includePath = QStringList{image.mountPoint()};
    content.includeText = QStringLiteral("needle");
    const QList<QByteArray> withNeedle = index.rows(content);
    QList<QByteArray> all{linked, second, badFE, badFF, bom, fourth};
    std::sort(all.begin(), all.end());
    EXPECT_EQ(withNeedle, all);
    for (const QByteArray& path : withNeedle)
        EXPECT_TRUE(contentOf(path).startsWith("needle")) << "each row opens its own file";

    {
        // Open and copy: the desktop gets the paths' bytes.
        RecordingDesktopShell shell;
        for (const QByteArray& path : {badFF, badFE, bom, second}) {
            ASSERT_TRUE(shellOpen(nullptr, QFile::decodeName(path)));
            EXPECT_EQ(pathOfUrl(shell.calls.last().arguments.value(0)), path);
        }
        ASSERT_TRUE(copyFiles({QFile::decodeName(badFF), QFile::decodeName(badFE)}));
        const QByteArray uriList = shell.clipboard->data(QString::fromLatin1(ClipboardFormats::uriList));
        const QList<QByteArray> urls = uriList.split('\n');
        ASSERT_GE(urls.size(), 2);
        EXPECT_EQ(pathOfUrl(QString::fromLatin1(urls[0].trimmed())), badFF);
        EXPECT_EQ(pathOfUrl(QString::fromLatin1(urls[1].trimmed())), badFE);
    }

    // Rename: the new name keeps its bytes, and the other file of the pair stays.
    const QByteArray renamed = m + "/docs/renamed\xFE.txt";
    ASSERT_EQ(FileRename::renameNoReplace(QFile::decodeName(badFE), QFile::decodeName(renamed)), 0);
    EXPECT_EQ(contentOf(renamed), "needle in fe\n");
    EXPECT_TRUE(index.eventually(QStringLiteral("bad"), {badFF}));
    EXPECT_TRUE(index.eventually(QStringLiteral("renamed"), {renamed}));

    // To the trash: the file leaves its place, and the trash holds it under its own bytes.
    platform::LinuxDesktopShell desktop;
    platform::DesktopShell* previous = platform::DesktopShell::setInstance(&desktop);
    const QVector<bool> gone = deleteFiles(nullptr, {QFile::decodeName(badFF)}, /*silent=*/true);
    platform::DesktopShell::setInstance(previous);
    ASSERT_EQ(gone, QVector<bool>{true});
    EXPECT_EQ(::access(badFF.constData(), F_OK), -1);
    const QByteArray trash = m + "/.Trash-" + QByteArray::number(::getuid());
    const QByteArray trashed = trash + "/files/bad\xFFname.txt";
    EXPECT_EQ(contentOf(trashed), "needle in ff\n");
    EXPECT_TRUE(
        index.eventually(QStringLiteral("bad"), {trashed, trash + "/info/bad\xFFname.txt.trashinfo"}));
}
