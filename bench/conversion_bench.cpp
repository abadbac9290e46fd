// Conversion throughput of the text converters, in bytes of produced text per second: HTML (in
// memory to memory), EPUB (a book on disk, written with QuaZip), plain text and a word document
// (through the IFilter layer's handlers into a temporary text file), and a workbook.

#include "engine/content/EPUBConverter.h"
#include "engine/content/HtmlConverter.h"
#include "engine/content/IFilterConverter.h"
#include "platform/IFilter.h"
#include "platform/Registry.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {

QByteArray htmlDocument(int paragraphs) {
    QByteArray html = "<html><head><title>Bench</title></head><body>\n";
    for (int i = 0; i < paragraphs; ++i)
        html +=
            "<p class=\"text\">The quick brown fox jumps over the lazy dog &amp; keeps running, paragraph " +
            QByteArray::number(i) + ".</p>\n";
    return html + "</body></html>\n";
}

// Registers the IFilter layer's handlers in `dir`; the path of a file `name` there.
QString withHandlers(const QTemporaryDir& dir, const char* name) {
    platform::setRegistryRoot(dir.filePath("registry"));
    platform::registerBuiltInIFilters();
    return dir.filePath(QLatin1String(name));
}

// Writes a zip archive of the entries (deflated).
void writeZip(const QString& path, const QVector<QPair<QString, QByteArray>>& entries) {
    QuaZip zip(path);
    zip.open(QuaZip::mdCreate);
    for (const auto& entry : entries) {
        QuaZipFile file(&zip);
        file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first));
        file.write(entry.second);
        file.close();
    }
    zip.close();
}

// Converts the file at `path` through the IFilter layer's handler on every iteration, as the
// search does, and counts the bytes of text produced.
void convertThroughHandler(benchmark::State& state, const QString& path, const QString& tempDir,
                           const std::atomic<bool>* canceled) {
    IFilterConverter converter;
    converter.setTempDir(tempDir);
    qint64 produced = 0;
    for (auto _ : state) {
        QString textFile;
        converter.convert(path, nullptr, &textFile, nullptr, QString(), canceled);
        QFile text(textFile);
        produced += text.size();
        text.remove();
    }
    state.SetBytesProcessed(produced);
}

void BM_HtmlConversion(benchmark::State& state) {
    QByteArray html = htmlDocument(int(state.range(0)));
    HtmlConverter converter;
    qint64 produced = 0;
    for (auto _ : state) {
        QBuffer input(&html);
        input.open(QIODevice::ReadOnly);
        QByteArray out;
        QBuffer output(&out);
        output.open(QIODevice::WriteOnly);
        converter.convert(QString(), &input, nullptr, &output, QStringLiteral("UTF-8"), nullptr);
        produced += out.size();
    }
    state.SetBytesProcessed(produced);
}
BENCHMARK(BM_HtmlConversion)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_EpubConversion(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("book.epub");
    {
        QuaZip zip(path);
        zip.open(QuaZip::mdCreate);
        auto add = [&](const QString& name, const QByteArray& data) {
            QuaZipFile file(&zip);
            file.open(QIODevice::WriteOnly, QuaZipNewInfo(name));
            file.write(data);
            file.close();
        };
        add("META-INF/container.xml", "<container><rootfile full-path=\"OEBPS/content.opf\"/></container>");
        QByteArray manifest, spine;
        const int chapters = int(state.range(0));
        for (int i = 0; i < chapters; ++i) {
            manifest += "<item id=\"c" + QByteArray::number(i) + "\" href=\"c" + QByteArray::number(i) +
                        ".xhtml\" media-type=\"application/xhtml+xml\"/>";
            spine += "<itemref idref=\"c" + QByteArray::number(i) + "\"/>";
            add(QStringLiteral("OEBPS/c%1.xhtml").arg(i), htmlDocument(500));
        }
        add("OEBPS/content.opf",
            "<package><manifest>" + manifest + "</manifest><spine>" + spine + "</spine></package>");
        zip.close();
    }
    HtmlConverter html;
    EPUBConverter converter(&html);
    qint64 produced = 0;
    for (auto _ : state) {
        QByteArray out;
        QBuffer output(&out);
        output.open(QIODevice::WriteOnly);
        converter.convert(path, nullptr, nullptr, &output, QString(), nullptr);
        produced += out.size();
    }
    state.SetBytesProcessed(produced);
}
BENCHMARK(BM_EpubConversion)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_PlainTextConversion(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = withHandlers(dir, "text.txt");
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        const QByteArray line =
            "The quick brown fox jumps over the lazy dog and keeps on running far away.\n";
        for (qint64 i = 0; i < state.range(0); ++i)
            file.write(line);
    }
    convertThroughHandler(state, path, dir.filePath("tmp"), nullptr);
}
BENCHMARK(BM_PlainTextConversion)->Arg(200000)->Unit(benchmark::kMillisecond);

// A word document of many short paragraphs through the Office Open XML handler, with the cancel
// flag a search hands in, which the handler polls for every XML token.
void BM_DocxConversion(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = withHandlers(dir, "report.docx");
    {
        QByteArray body = "<w:document xmlns:w=\"w\"><w:body>";
        for (qint64 i = 0; i < state.range(0); ++i)
            body += "<w:p><w:r><w:t>The quick brown fox jumps over the lazy dog, paragraph " +
                    QByteArray::number(i) + ".</w:t></w:r><w:r><w:tab/><w:t>More</w:t></w:r></w:p>";
        body += "</w:body></w:document>";
        writeZip(path, {{"word/document.xml", body}});
    }
    const std::atomic<bool> canceled{false};
    convertThroughHandler(state, path, dir.filePath("tmp"), &canceled);
}
BENCHMARK(BM_DocxConversion)->Arg(50000)->Unit(benchmark::kMillisecond);

// A workbook of one sheet of many rows through the same handler: its shared strings, then each
// row's numbers, inline strings and formula results (the cells that point into the shared
// strings are passed over).
void BM_XlsxConversion(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = withHandlers(dir, "figures.xlsx");
    {
        QByteArray strings = "<sst xmlns=\"s\">";
        for (int i = 0; i < 1000; ++i)
            strings += "<si><t>Region number " + QByteArray::number(i) + "</t></si>";
        strings += "</sst>";
        QByteArray sheet = "<worksheet xmlns=\"s\"><sheetData>";
        for (qint64 i = 1; i <= state.range(0); ++i) {
            const QByteArray row = QByteArray::number(i);
            sheet += "<row r=\"" + row + "\"><c r=\"A" + row + "\" t=\"s\"><v>" +
                     QByteArray::number(i % 1000) + "</v></c><c r=\"B" + row + "\"><v>" +
                     QByteArray::number(i * 31.25) + "</v></c><c r=\"C" + row +
                     "\" t=\"inlineStr\"><is><t>Note " + row + "</t></is></c><c r=\"D" + row + "\"><f>B" +
                     row + "*2</f><v>" + QByteArray::number(i * 62.5) + "</v></c></row>";
        }
        sheet += "</sheetData></worksheet>";
        writeZip(path, {{"xl/sharedStrings.xml", strings}, {"xl/worksheets/sheet1.xml", sheet}});
    }
    const std::atomic<bool> canceled{false};
    convertThroughHandler(state, path, dir.filePath("tmp"), &canceled);
}
BENCHMARK(BM_XlsxConversion)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
