// Every converter ends on damaged input: each format's small valid document is damaged in many
// ways (SampleDocuments.h) and converted by the converter the content search uses, under a
// watchdog. A damaged document may still give a text, but it must end, and damage in data the
// converter has to read to its end must fail the conversion, so that the search counts the file
// among those it could not search completely; damage in one part of a document (a book's
// chapter) keeps the text of the others and is noted. Inputs that once hung or crashed a
// converter are cases of their own at the end. Last, damaged documents go through the content
// search itself, which must find the words of their intact parts and count them.

#include "engine/common/FileSearchCancelException.h"
#include "engine/content/ContentOutcome.h"
#include "engine/content/ContentSearcher.h"
#include "engine/content/ConversionRig.h"
#include "engine/content/SearchedDocuments.h"
#include "engine/search/FileSearchRequest.h"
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
            // Failed, or converted from what could be read with the rest noted: counted either way.
            EXPECT_TRUE(ending == Ending::Failed ||
                        (ending == Ending::Converted && !rig->shortfall.isEmpty()))
                << copy.name.toStdString();
        }
        if (copy.keepsText) {
            EXPECT_EQ(ending, Ending::Converted)
                << copy.name.toStdString() << ": " << rig->shortfall.toStdString();
            EXPECT_TRUE(rig->text.contains("Quarterly report")) << copy.name.toStdString();
            EXPECT_FALSE(rig->shortfall.isEmpty()) << copy.name.toStdString();
        }
        if (!copy.keeps.isEmpty()) {
            // What the handler still reads reaches the search, and the file is counted.
            EXPECT_EQ(ending, Ending::Converted) << copy.name.toStdString();
            for (const QString& word : copy.keeps)
                EXPECT_TRUE(rig->text.contains(word))
                    << copy.name.toStdString() << ": " << word.toStdString();
            EXPECT_FALSE(rig->shortfall.isEmpty()) << copy.name.toStdString();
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

// Found by the faults "readable text is thrown away" (an EPUB whose second chapter has a wrong
// checksum or is garbled in its last quarter is no longer found by a word of its first) and
// "files that are neither searched nor counted" (an EPUB whose chapter is missing, of an unknown
// method or no XML; a Mobi whose record table cannot be read; a PDF whose page tree loops; an
// FB2 whose byte-order mark says other than its declaration): each document, searched by the
// content search as a search does, is found by a word of its intact part, and counted among the
// files not searched completely when part of it could not be read; a flood of attributes ends.
TEST(SearchedDamagedDocuments, WordsOfTheIntactPartAreFoundAndTheLossCounted) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("tmp"));
    ContentSearcher searcher(nullptr, dir.filePath("tmp"));
    ContentSearchSettings settings;
    settings.useBuiltInPDF = true;
    searcher.setSettings(settings);
    FileSearchRequest request;
    request.includeText = QStringLiteral("Quarterly");
    for (const samples::SearchedCase& c : samples::searchedCases()) {
        if (c.format == QLatin1String("pdf") && !samples::ConversionRig::hasPdfExtractor())
            continue;
        const QString path = dir.filePath(QStringLiteral("document.") + c.format);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        ContentOutcome outcome;
        auto searched =
            std::async(std::launch::async, [&] { return searcher.find(request, path, nullptr, &outcome); });
        ASSERT_EQ(searched.wait_for(std::chrono::milliseconds(kPatienceMs)), std::future_status::ready)
            << c.name.toStdString() << ": the search did not end";
        EXPECT_EQ(searched.get(), c.found) << c.name.toStdString();
        EXPECT_EQ(!outcome.shortfall.isEmpty(), c.counted)
            << c.name.toStdString() << ": " << outcome.shortfall.toStdString();
    }
    EXPECT_TRUE(QDir(dir.filePath("tmp")).isEmpty());
}
