// Every converter ends on damaged input: each format's small valid document is damaged in many
// ways (SampleDocuments.h) and converted by the converter the content search uses, under a
// watchdog. A damaged document may still give a text, but it must end, and damage in data the
// converter has to read to its end must fail the conversion, so that the search counts the file
// among those it could not search completely. Inputs that once hung or crashed a converter are
// cases of their own at the end.

#include "engine/common/FileSearchCancelException.h"
#include "engine/content/ConversionRig.h"
#include "engine/content/SampleDocuments.h"
#include "helpers/WaitUntil.h"

#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

enum class Ending { Converted, Failed, Canceled };

// Converts `bytes` on a thread of its own and waits for it to end; a conversion that does not
// end within the patience is cancelled, reported, and, when even that does not end it, the test
// program stops rather than hanging.
Ending convertWatched(samples::ConversionRig& rig, const QString& format, const QByteArray& bytes,
                      const QString& name, std::atomic<bool>* canceled) {
    auto done = std::make_shared<std::promise<Ending>>();
    std::future<Ending> ended = done->get_future();
    std::thread worker([&rig, format, bytes, canceled, done] {
        try {
            done->set_value(rig.convert(format, bytes, canceled) ? Ending::Converted : Ending::Failed);
        } catch (const FileSearchCancelException&) {
            done->set_value(Ending::Canceled);
        }
    });
    if (ended.wait_for(std::chrono::milliseconds(kPatienceMs)) != std::future_status::ready) {
        ADD_FAILURE() << format.toStdString() << ", " << name.toStdString() << ": the conversion did not end";
        canceled->store(true);
        if (ended.wait_for(std::chrono::milliseconds(kPatienceMs)) != std::future_status::ready) {
            fprintf(stderr, "%s, %s: not even a cancel ended the conversion\n", qPrintable(format),
                    qPrintable(name));
            std::abort();
        }
    }
    worker.join();
    return ended.get();
}

// The text the layer's handler for `path` serves, and its last answer to GetChunk.
QString handlerText(const QString& path, HRESULT* last) {
    platform::IFilter* filter = nullptr;
    *last = platform::LoadIFilter(path, nullptr, &filter);
    if (FAILED(*last))
        return QString();
    QString text;
    platform::STAT_CHUNK chunk;
    while (SUCCEEDED(*last = filter->GetChunk(&chunk))) {
        platform::WCHAR buffer[4096];
        platform::ULONG count = 4096;
        while (SUCCEEDED(filter->GetText(&count, buffer)) && count > 0) {
            text += QString::fromUtf16(buffer, int(count));
            count = 4096;
        }
        text += QLatin1Char('\n');
    }
    filter->Release();
    return text;
}

class DamagedDocuments : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override {
        if (GetParam() == QLatin1String("pdf") && !samples::ConversionRig::hasPdfExtractor())
            GTEST_SKIP() << "pdftotext from poppler-utils is not installed";
        rig.reset(new samples::ConversionRig(dir.path()));
    }

    QTemporaryDir dir;
    std::unique_ptr<samples::ConversionRig> rig;
};

} // namespace

TEST_P(DamagedDocuments, ValidDocumentGivesItsText) {
    std::atomic<bool> canceled{false};
    const QByteArray valid = samples::validDocument(GetParam());
    ASSERT_EQ(convertWatched(*rig, GetParam(), valid, "valid", &canceled), Ending::Converted);
    if (GetParam() != QLatin1String("txt-binary") && GetParam() != QLatin1String("txt-legacy")) {
        EXPECT_TRUE(rig->text.contains("Quarterly report")) << rig->text.left(300).toStdString();
    }
}

TEST_P(DamagedDocuments, EveryDamagedCopyEnds) {
    const QVector<samples::DamagedCopy> copies = samples::damagedCopies(GetParam());
    ASSERT_GE(copies.size(), 10);
    int failed = 0;
    for (const samples::DamagedCopy& copy : copies) {
        std::atomic<bool> canceled{false};
        const Ending ending = convertWatched(*rig, GetParam(), copy.bytes, copy.name, &canceled);
        if (copy.mustFail) {
            EXPECT_EQ(ending, Ending::Failed) << copy.name.toStdString();
        }
        failed += ending == Ending::Failed;
    }
    RecordProperty("cases", copies.size());
    RecordProperty("failed", failed);
}

// Partial damage keeps the text read: the zipped office handler serves every word the copy names
// and then answers FILTER_E_ACCESS, which makes the search count the file as not searched
// completely (the layer's answer is checked here; the engine's use of it in its own tests).
TEST_P(DamagedDocuments, PartialDamageKeepsTheTextAndIsReported) {
    if (!samples::isOfficeFormat(GetParam()))
        return;
    int checked = 0;
    for (const samples::DamagedCopy& copy : samples::damagedCopies(GetParam())) {
        if (copy.keeps.isEmpty())
            continue;
        const QString path = dir.filePath("partial." + GetParam());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(copy.bytes);
        file.close();
        HRESULT last = S_OK;
        const QString text = handlerText(path, &last);
        for (const QString& word : copy.keeps)
            EXPECT_TRUE(text.contains(word)) << copy.name.toStdString() << ": " << word.toStdString();
        EXPECT_EQ(last, platform::FILTER_E_ACCESS) << copy.name.toStdString();
        ++checked;
    }
    EXPECT_GE(checked, 7);
}

TEST_P(DamagedDocuments, CancelEndsTheConversion) {
    std::atomic<bool> canceled{true};
    const Ending ending =
        convertWatched(*rig, GetParam(), samples::validDocument(GetParam()), "canceled", &canceled);
    EXPECT_NE(ending, Ending::Converted);
}

INSTANTIATE_TEST_SUITE_P(Formats, DamagedDocuments, ::testing::ValuesIn(samples::formats().toVector()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return QString(info.param).replace('-', '_').toStdString();
                         });
