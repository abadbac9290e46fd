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

namespace {

// The lines of a log file, checked to begin with exactly one byte-order mark.
QStringList logLines(const QString& path) {
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE")) << path.toStdString();
    const QString text = decodeUtf16Le(bytes.mid(2));
    EXPECT_FALSE(text.contains(QChar(0xFEFF))) << path.toStdString();
    return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

int lineNumber(const QString& line) {
    return line.section(QLatin1Char(' '), -1).toInt();
}

} // namespace

// Regression: one content search wrote 19.6 MB of log, and the file had no bound. A full log is
// moved aside (one earlier file is kept) and a new one begins: what lies on disk stays bounded,
// and the two files together hold the latest lines without a gap.
TEST(LoggerTest, FullLogMovesAsideAndOneEarlierFileIsKept) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/q.log");
    const QString previous = Logger::previousFileName(path);
    EXPECT_EQ(previous, path + QStringLiteral(".1"));
    constexpr qint64 limit = 4096;
    {
        Logger logger(path.toStdWString(), limit);
        for (int i = 0; i < 300; ++i)
            logger.log(LOG_DEBUG, "ContentSearcher", QStringLiteral("skipped binary file %1").arg(i));
    }
    EXPECT_LE(QFileInfo(path).size(), limit);
    EXPECT_LE(QFileInfo(previous).size(), limit);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".2")));
    const QStringList older = logLines(previous);
    const QStringList newer = logLines(path);
    ASSERT_FALSE(older.isEmpty());
    ASSERT_FALSE(newer.isEmpty());
    EXPECT_EQ(lineNumber(newer.last()), 299);
    EXPECT_EQ(lineNumber(older.last()) + 1, lineNumber(newer.first()));
    for (int i = 1; i < older.size(); ++i)
        EXPECT_EQ(lineNumber(older.at(i - 1)) + 1, lineNumber(older.at(i)));

    // A line longer than the whole bound still gets written, in a file of its own.
    {
        Logger logger(path.toStdWString(), 64);
        logger.log(LOG_INFO, "m", "first");
        logger.log(LOG_INFO, "m", QString(100, QLatin1Char('x')));
    }
    EXPECT_TRUE(logLines(previous).last().endsWith(QStringLiteral("\tfirst")));
    EXPECT_TRUE(logLines(path).last().endsWith(QString(100, QLatin1Char('x'))));
}

// Two processes write one log (a running instance and a second start, an elevated instance and its
// companion): when one moves the full log aside the other follows it into the new file instead of
// moving that one away too, so the earlier file is never replaced by a file of a few lines.
TEST(LoggerTest, WritersOfOneLogMoveItAsideOnce) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/shared.log");
    constexpr qint64 limit = 2048;
    Logger first(path.toStdWString(), limit);
    Logger second(path.toStdWString(), limit);
    int written = 0;
    // Up to the first move: only `first` writes, so it finds the file full and moves it.
    while (!QFileInfo::exists(Logger::previousFileName(path)) && written < 1000)
        first.log(LOG_INFO, "main", QStringLiteral("line %1").arg(written++));
    ASSERT_TRUE(QFileInfo::exists(Logger::previousFileName(path)));
    // `second` still writes the file that was moved: its next line goes to the new one.
    const QStringList moved = logLines(Logger::previousFileName(path));
    second.log(LOG_INFO, "main", QStringLiteral("line %1").arg(written++));
    EXPECT_EQ(logLines(Logger::previousFileName(path)), moved);
    const QStringList current = logLines(path);
    ASSERT_EQ(current.size(), 2);
    EXPECT_EQ(lineNumber(current.at(0)), written - 2);
    EXPECT_EQ(lineNumber(current.at(1)), written - 1);
}
