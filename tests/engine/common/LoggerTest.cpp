#include "engine/common/Logger.h"
#include "platform/DebugOutput.h"
#include "platform/Process.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCodec>

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QString decodeUtf16Le(const QByteArray& bytes) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

} // namespace

TEST(LoggerTest, WritesByteOrderMarkThenUtf16LeLinesWithCrLf) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Quillonbeck.log");
    {
        Logger logger(path.toStdWString());
        logger.log(LOG_INFO, "main", "Log file created.");
    }
    const QByteArray bytes = readAll(path);
    ASSERT_GE(bytes.size(), 2 + 2 * 12);
    // The time of day is the only part the test cannot know in advance: take it from the file,
    // then demand every byte.
    const QString time = decodeUtf16Le(bytes.mid(2, 2 * 12));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d$")).match(time).hasMatch());
    const QString line =
        QStringLiteral("%1 %2\tINFO\tmain\tLog file created.\r\n").arg(time).arg(platform::currentThreadId());
    QByteArray expected("\xFF\xFE", 2);
    for (const QChar c : line) {
        expected.append(static_cast<char>(c.unicode() & 0xFF));
        expected.append(static_cast<char>(c.unicode() >> 8));
    }
    EXPECT_EQ(bytes.toHex().toStdString(), expected.toHex().toStdString());
}

TEST(LoggerTest, LevelWordsAndNonAsciiMessages) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/a.log");
    {
        Logger logger(path.toStdWString());
        logger.log(0, "m", L"zero");
        logger.log(1, "m", QStringLiteral("one"));
        logger.log(2, "m", "two");
        logger.log(3, "m", "three");
        logger.log(7, "m", "seven");
        logger.log(0, "m", "/home/j\xC3\xBCrgen/\xE6\x96\x87.txt");
        logger.log(0, "m", QStringLiteral("\u00e9\U0001F600"));
    }
    const QStringList lines = decodeUtf16Le(readAll(path).mid(2)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 8); // the last line end leaves an empty tail
    const QStringList expected = {
        QStringLiteral("INFO\tm\tzero"),
        QStringLiteral("WARNING\tm\tone"),
        QStringLiteral("ERROR\tm\ttwo"),
        QStringLiteral("DEBUG\tm\tthree"),
        QStringLiteral("\tm\tseven"),
        QStringLiteral("INFO\tm\t/home/j\u00fcrgen/\u6587.txt"),
        QStringLiteral("INFO\tm\t\u00e9\U0001F600"),
    };
    for (int i = 0; i < expected.size(); ++i) {
        const QString& l = lines.at(i);
        EXPECT_EQ(l.mid(l.indexOf(QLatin1Char('\t')) + 1), expected.at(i)) << "line " << i;
    }
    EXPECT_TRUE(lines.last().isEmpty());
}

TEST(LoggerTest, ConcurrentLinesNeverInterleave) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/c.log");
    constexpr int threads = 8;
    constexpr int perThread = 500;
    {
        Logger logger(path.toStdWString());
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&logger, t] {
                for (int i = 0; i < perThread; ++i)
                    logger.log(LOG_DEBUG, "worker", QStringLiteral("thread %1 line %2 end").arg(t).arg(i));
            });
        for (std::thread& w : workers)
            w.join();
    }
    const QStringList lines =
        decodeUtf16Le(readAll(path).mid(2)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), threads * perThread);
    const QRegularExpression whole(QStringLiteral("^\\S+ \\d+\tDEBUG\tworker\tthread \\d line \\d+ end$"));
    for (const QString& l : lines)
        ASSERT_TRUE(whole.match(l).hasMatch()) << l.toStdString();
}

TEST(LoggerTest, SecondStartTruncatesAndFolderPartIsTheLogDirectory) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/sub/t.log");
    {
        Logger first(path.toStdWString());
        EXPECT_EQ(QString::fromStdWString(first.logDirectory()), dir.path() + QStringLiteral("/sub"));
        for (int i = 0; i < 10; ++i)
            first.log(0, "m", "old line");
    }
    {
        Logger second(path.toStdWString());
        second.log(0, "m", "new");
    }
    const QString text = decodeUtf16Le(readAll(path).mid(2));
    EXPECT_FALSE(text.contains(QStringLiteral("old line")));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 1);
}

// Regression: a second start (which hands its folder to the running instance and ends) emptied
// the running instance's log, whose next lines then landed behind a hole of NUL bytes.
TEST(LoggerTest, StartWhileAnotherInstanceWritesTheLogAppendsToIt) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/shared.log");
    {
        Logger running(path.toStdWString());
        running.log(0, "main", "running starts");
        {
            Logger secondStart(path.toStdWString());
            secondStart.log(0, "main", "second start hands over");
        }
        running.log(0, "main", "running goes on");
    }
    const QByteArray bytes = readAll(path);
    EXPECT_FALSE(bytes.contains(QByteArray(4, '\0')));
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    const QString text = decodeUtf16Le(bytes.mid(2));
    EXPECT_FALSE(text.contains(QChar(0xFEFF))) << "one byte-order mark, at the start";
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.at(0).endsWith(QStringLiteral("\trunning starts")));
    EXPECT_TRUE(lines.at(1).endsWith(QStringLiteral("\tsecond start hands over")));
    EXPECT_TRUE(lines.at(2).endsWith(QStringLiteral("\trunning goes on")));

    // Once nobody writes it, the next start begins a new log.
    {
        Logger next(path.toStdWString());
        next.log(0, "main", "next run");
    }
    const QStringList after =
        decodeUtf16Le(readAll(path).mid(2)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(after.size(), 1);
    EXPECT_TRUE(after.at(0).endsWith(QStringLiteral("\tnext run")));
}

// Regression: the log was opened through a link in its place, so a run writing into another
// user's folder (an elevated run) truncated whatever file the link named.
TEST(LoggerTest, LinkInTheLogsPlaceIsReplacedNotFollowed) {
    QTemporaryDir dir;
    const QString victim = dir.path() + QStringLiteral("/victim.txt");
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    const QString path = dir.path() + QStringLiteral("/t.log");
    ASSERT_TRUE(QFile::link(victim, path));
    {
        Logger logger(path.toStdWString());
        logger.log(0, "m", "line");
    }
    EXPECT_EQ(readAll(victim), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_TRUE(decodeUtf16Le(readAll(path).mid(2)).contains(QStringLiteral("line")));
}

TEST(LoggerTest, UnopenableFileDropsLinesAndSaysSoOnStandardError) {
    Logger noDir(std::wstring(L"relative-name-only.log-does-not-matter"));
    EXPECT_TRUE(noDir.logDirectory().empty());
    QFile::remove(QStringLiteral("relative-name-only.log-does-not-matter"));

    platform::captureDebugOutput(true);
    Logger broken(std::wstring(L"/proc/no-such-folder/x.log"));
    broken.log(LOG_ERROR, "m", "dropped"); // must not throw or crash
    EXPECT_EQ(
        platform::captureDebugOutput(false),
        QStringList{QStringLiteral("Quillonbeck: cannot write the log file /proc/no-such-folder/x.log\n")});
}

// Regression: a log that an earlier elevated run left as root's kept the user's later runs from
// writing any log, without a word.
TEST(LoggerTest, UsersRunReplacesALogItCannotWrite) {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody)
        GTEST_SKIP() << "Skipped: needs root and the user nobody to leave a log the user cannot write";
    const uid_t user = nobody->pw_uid;
    QTemporaryDir dir;
    ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), user, user), 0);
    const QString folder = dir.path() + QStringLiteral("/Quillonbeck");
    const QString path = folder + QStringLiteral("/Quillonbeck.log");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), user, user), 0);
    {
        Logger earlier(path.toStdWString());
        earlier.log(LOG_INFO, "main", "earlier run");
    }
    struct stat st;

    // A log that an earlier elevated run left as root's, read-only to everyone else.
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 0, 0), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    std::thread asUser([&] {
        // File access of this thread alone is checked as the user's.
        ::setfsgid(user);
        ::setfsuid(user);
        Logger plain(path.toStdWString());
        plain.log(LOG_INFO, "main", "plain run");
    });
    asUser.join();
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, user);
    EXPECT_TRUE(decodeUtf16Le(readAll(path).mid(2)).contains(QStringLiteral("plain run")));
}
