#include "engine/content/BoundedConversion.h"

#include "engine/content/PDFConverter.h"
#include "engine/content/ToPlainTextConverter.h"
#include "tests/engine/content/ContentFixtures.h"
#include "tests/helpers/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A converter caught in a loop: it ignores the cancel flag until the test lets it go, then makes a
// text file, as a converter that ends late would.
class StuckConverter : public ToPlainTextConverter {
public:
    bool convert(const QString&, QIODevice*, QString* textFile, QIODevice*, const QString&,
                 const std::atomic<bool>*) override {
        entered = true;
        while (!release)
            QThread::msleep(1);
        *textFile = tempDir + QStringLiteral("/late.txt");
        QFile file(*textFile);
        return file.open(QIODevice::WriteOnly) && file.write("alpha") == 5;
    }
    QString encoding() const override { return QString(); }

    std::atomic<bool> entered{false};
    std::atomic<bool> release{false};
};

class BoundedConversionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(dir.filePath("tmp")));
        pdfPath = dir.filePath("a.pdf");
        QFile pdf(pdfPath);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write(minimalPdf());
    }
    bool tempDirEmpty() const { return QDir(dir.filePath("tmp")).isEmpty(); }

    QTemporaryDir dir;
    QString pdfPath;
};

// Found by the fault "a stuck pdftotext holds its search for good": the time bound and the
// search's cancel both reach the extractor through the flag its converter polls, so the program
// is killed and reaped at once, and nothing is left behind.
TEST_F(BoundedConversionTest, StuckExtractorIsKilledAtTheBoundAndOnCancel) {
    const QString pidFile = dir.filePath("pid");
    const QString extractor = dir.filePath("extractor");
    QFile script(extractor);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho $$ > '%1'\nexec sleep 60\n").arg(pidFile).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    PDFConverter converter;
    converter.setTempDir(dir.filePath("tmp"));
    converter.setPollInterval(10);
    converter.setExtractor(extractor);

    struct Case {
        const char* name;
        qint64 timeLimitMs;
        bool cancel;
        BoundedConversion::Result expected;
    };
    for (const Case& c : {Case{"time limit", 500, false, BoundedConversion::Result::TimedOut},
                          Case{"cancel", 0, true, BoundedConversion::Result::Canceled}}) {
        SCOPED_TRACE(c.name);
        QFile::remove(pidFile);
        std::atomic<bool> canceled{false};
        std::thread canceller;
        if (c.cancel)
            canceller = std::thread([&] {
                waitUntil([&] { return QFileInfo::exists(pidFile); });
                canceled = true;
            });
        QString textFile;
        QByteArray text;
        QString encoding;
        const BoundedConversion::Result result = BoundedConversion::run(
            &converter, nullptr, pdfPath, &canceled, c.timeLimitMs, &textFile, &text, &encoding);
        if (canceller.joinable())
            canceller.join();
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(BoundedConversion::strayCount(), 0) << "the converter did not stop when asked";
        // (Under a heavy load the bound may pass before the script has started at all.)
        QFile pid(pidFile);
        if (pid.open(QIODevice::ReadOnly)) {
            const QByteArray number = pid.readAll().trimmed();
            EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/") + QString::fromLatin1(number)))
                << "the extractor still runs";
        }
        EXPECT_TRUE(textFile.isEmpty());
        EXPECT_TRUE(tempDirEmpty());
    }
}

// A converter that ignores its cancel flag is left behind at the bound; the text file it makes
// when it ends at last is removed, and it no longer counts as a stray.
TEST_F(BoundedConversionTest, ConverterThatIgnoresTheFlagIsLeftBehindAndCleansUp) {
    auto converter = std::make_shared<StuckConverter>();
    converter->setTempDir(dir.filePath("tmp"));
    QString textFile;
    QString encoding;
    EXPECT_EQ(BoundedConversion::run(converter.get(), converter, pdfPath, nullptr, 50, &textFile, nullptr,
                                     &encoding),
              BoundedConversion::Result::TimedOut);
    EXPECT_TRUE(converter->entered);
    EXPECT_EQ(BoundedConversion::strayCount(), 1);
    converter->release = true;
    std::weak_ptr<StuckConverter> kept = converter;
    converter.reset(); // the run keeps it alive until it ends
    EXPECT_TRUE(BoundedConversion::waitForStrays(kPatienceMs));
    EXPECT_TRUE(waitUntil([&] { return kept.expired(); }));
    EXPECT_TRUE(textFile.isEmpty());
    EXPECT_TRUE(tempDirEmpty()) << "the late text file was left behind";
}

} // namespace
