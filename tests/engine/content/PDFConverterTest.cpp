#include "engine/content/PDFConverter.h"
#include "engine/content/ConversionBudget.h"
#include "engine/content/ToPlainTextConverter.h"
#include "tests/engine/content/ContentFixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextCodec>

#include <unistd.h>

#include <gtest/gtest.h>
#include <thread>

namespace {

class PDFConverterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(dir.filePath("tmp")));
        converter.setTempDir(dir.filePath("tmp"));
        converter.setPollInterval(20);
        pdfPath = dir.filePath("Report.PDF");
        QFile pdf(pdfPath);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write(minimalPdf());
    }

    // A stand-in extractor: a shell script with the given body.
    QString script(const char* name, const QByteArray& body) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    bool tempDirEmpty() const { return QDir(dir.filePath("tmp")).isEmpty(); }

    QTemporaryDir dir;
    QString pdfPath;
    PDFConverter converter;
};

} // namespace

TEST_F(PDFConverterTest, ExtractsBigEndianTextWithPoppler) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext from poppler-utils is not installed";
    QString textFile;
    ASSERT_TRUE(converter.convert(pdfPath, nullptr, &textFile, nullptr, QString(), nullptr));
    QFile file(textFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith(QByteArray("\0H\0e\0l\0l\0o\0 \0P\0D\0F", 18)));
    EXPECT_EQ(QTextCodec::codecForName(converter.encoding().toLatin1()),
              QTextCodec::codecForName("UTF-16BE"));
    file.remove();
}

TEST_F(PDFConverterTest, StandInExtractorGetsFourArgumentsAndSlowRunsFinish) {
    converter.setExtractor(
        script("pdftotext",
               "[ \"$2\" = -enc ] && [ \"$3\" = UTF-16 ] || exit 9\nsleep 0.3\nprintf '\\000A' > \"$4\""));
    QString textFile;
    ASSERT_TRUE(converter.convert(pdfPath, nullptr, &textFile, nullptr, QString(), nullptr));
    QFile file(textFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\0A", 2));
    file.remove();
}

// Found by the fault "temporary text files are left behind when a conversion fails or is cancelled".
TEST_F(PDFConverterTest, FailuresLeaveNoTextFile) {
    struct Case {
        const char* name;
        QByteArray body;
    } cases[] = {
        {"non-zero exit", "echo damaged >&2\nexit 3"},
        {"crash", "kill -SEGV $$"},
        {"endless run past the time limit", "exec sleep 30"},
    };
    converter.setTimeLimit(300);
    for (const Case& c : cases) {
        converter.setExtractor(script("extractor", c.body));
        QString textFile;
        EXPECT_FALSE(converter.convert(pdfPath, nullptr, &textFile, nullptr, QString(), nullptr)) << c.name;
        EXPECT_TRUE(textFile.isEmpty()) << c.name;
        EXPECT_TRUE(tempDirEmpty()) << c.name;
    }
    converter.setExtractor(dir.filePath("no-such-extractor"));
    QString textFile;
    EXPECT_FALSE(converter.convert(pdfPath, nullptr, &textFile, nullptr, QString(), nullptr));
    EXPECT_TRUE(tempDirEmpty());
}

// Found by the faults "pdftotext's Syntax Error lines go to the program's standard error" and "a
// PDF for which pdftotext reported errors and gave no text counts as converted": its messages
// are kept, within a bound, as what the conversion could not read; with text the text is kept,
// without a word of text the conversion fails (the file's own bytes are then searched). Nothing
// reaches the program's standard error, however much the extractor writes there.
TEST_F(PDFConverterTest, ExtractorMessagesAreNotedNotWrittenToStandardError) {
    const struct {
        const char* name;
        QByteArray body;
        bool converted;
        QString noted;
    } cases[] = {
        {"silent", "printf '\\000A' > \"$4\"", true, QString()},
        {"warnings with text", "echo 'Syntax Warning: May not be a PDF file' >&2\nprintf '\\000A' > \"$4\"",
         true, QString()},
        {"errors with text", "echo 'Syntax Error: Bad object' >&2\nprintf '\\000A' > \"$4\"", true,
         "part of the text, pdftotext said: Syntax Error: Bad object"},
        {"errors without text",
         "echo 'Syntax Error: Loop in Pages tree' >&2\nprintf '\\000\\014\\000 ' > \"$4\"", false,
         "no text, pdftotext said: Syntax Error: Loop in Pages tree"},
        {"endless messages", "yes 'Syntax Error: again' | head -c 20000000 >&2\nprintf '\\000A' > \"$4\"",
         true,
         "part of the text, pdftotext said: Syntax Error: again / Syntax Error: again / Syntax Error: again "
         "(and more)"},
    };
    // The program's standard error, read back after the conversions.
    QTemporaryFile errors;
    ASSERT_TRUE(errors.open());
    fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(errors.handle(), STDERR_FILENO);
    for (const auto& c : cases) {
        converter.setExtractor(script("pdftotext", c.body));
        ToPlainTextConverter::Report report;
        QString textFile;
        EXPECT_EQ(converter.convert(pdfPath, nullptr, &textFile, nullptr, QString(), nullptr), c.converted)
            << c.name;
        EXPECT_EQ(report.shortfall(), c.noted) << c.name;
        if (!textFile.isEmpty())
            QFile::remove(textFile);
    }
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    ::close(saved);
    EXPECT_EQ(errors.readAll(), QByteArray());
    EXPECT_TRUE(tempDirEmpty());
}

TEST_F(PDFConverterTest, CancelStopsTheExtractorAndLeavesNoFile) {
    converter.setExtractor(script("extractor", "exec sleep 30"));
    std::atomic<bool> cancel{false};
    std::thread canceller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancel = true;
    });
    QElapsedTimer clock;
    clock.start();
    QString textFile;
    EXPECT_FALSE(converter.convert(pdfPath, nullptr, &textFile, nullptr, QString(), &cancel));
    canceller.join();
    EXPECT_LT(clock.elapsed(), 20000); // well before the extractor's 30 s, however loaded the machine
    EXPECT_TRUE(textFile.isEmpty());
    EXPECT_TRUE(tempDirEmpty());
}

// Found by the fault "a crafted PDF makes pdftotext grow without end": the extractor runs under an
// address-space limit and may not write past the text ceiling of its PDF. A stand-in that writes
// without end is stopped at the ceiling and the conversion fails, leaving nothing behind; one that
// reports its limits shows both.
TEST_F(PDFConverterTest, ExtractorRunsUnderMemoryAndOutputLimits) {
    converter.setExtractor(script("extractor", "exec yes > \"$4\""));
    QString textFile;
    EXPECT_FALSE(converter.convert(pdfPath, nullptr, &textFile, nullptr, QString(), nullptr));
    EXPECT_TRUE(textFile.isEmpty());
    EXPECT_TRUE(tempDirEmpty());

    converter.setExtractor(script("extractor", "cat > /dev/null\n{ ulimit -v; ulimit -f; } > \"$4\""));
    ASSERT_TRUE(converter.convert(pdfPath, nullptr, &textFile, nullptr, QString(), nullptr));
    QFile file(textFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> limits = file.readAll().split('\n');
    file.remove();
    ASSERT_GE(limits.size(), 2);
    EXPECT_EQ(limits[0].toLongLong() * 1024, PDFConverter::kMaxAddressSpace); // KiB
    EXPECT_EQ(limits[1].toLongLong() * 512,                                   // blocks of 512 bytes
              ToPlainTextConverter::textCeiling(QFileInfo(pdfPath).size()));
}

// Found by the fault "eight hostile PDFs converted at once took 10 GB": every conversion takes a
// slot of the one budget and its extractor runs limited to the slot's share, holding the slot
// until it ends. The extractor gets the document through its standard input, after its limits
// are set: the stand-in reads it first, as poppler does, and reports what it read and its limit.
TEST_F(PDFConverterTest, ExtractorsRunOneBudgetsShareAndHoldTheirSlot) {
    ConversionBudget budget(qint64(1) << 30, 1);
    converter.setBudget(&budget);
    const QString go = dir.filePath("go");
    converter.setExtractor(script("extractor", "[ \"$1\" = - ] || exit 9\ncat > \"$4\"\nulimit -v >> \"$4\"\n"
                                               "while [ ! -e '" +
                                                   go.toUtf8() + "' ]; do sleep 0.01; done"));
    QString textFile;
    bool converted = false;
    std::thread conversion(
        [&] { converted = converter.convert(pdfPath, nullptr, &textFile, nullptr, QString(), nullptr); });
    QElapsedTimer clock;
    clock.start();
    while (budget.inUse() == 0 && clock.elapsed() < 30000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(budget.inUse(), 1);
    EXPECT_FALSE(budget.tryAcquire()) << "a second conversion while the first runs";
    QFile(go).open(QIODevice::WriteOnly);
    conversion.join();
    ASSERT_TRUE(converted);
    EXPECT_EQ(budget.inUse(), 0);
    QFile file(textFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.remove();
    EXPECT_TRUE(text.startsWith(minimalPdf()));
    EXPECT_EQ(text.mid(minimalPdf().size()).trimmed().toLongLong() * 1024, qint64(1) << 30); // KiB
}
