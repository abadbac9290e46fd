#include "workspace/pages/CsvExport.h"

#include "engine/search/FileDetails.h"
#include "platform/ByteNameCodec.h"
#include "workspace/pages/ModalRunner.h"
#include "workspace/results/CountText.h"
#include "workspace/results/DateText.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTimer>
#include <thread>

namespace {

const char* const kLineEnd = "\r\n";

// Before an export shows its progress dialog; until then the window takes no input.
constexpr int kQuietMs = 400;
constexpr int kPollMs = 50;

// One row: name, folder, size in KB and the three times.
QString rowLine(const QString& fullPath, int matchCount) {
    const FileDetails details(fullPath, matchCount);
    // A folder's size on Linux is that of its entry table, not of anything in it.
    const qint64 kilobytes = details.isDir ? 0 : details.size / 1024;
    // A byte that is no UTF-8 is escaped, so the file is UTF-8 throughout.
    QString line = CsvExport::field(platform::ByteNameCodec::escapedText(details.fileName));
    line += QLatin1Char(',');
    line += CsvExport::field(platform::ByteNameCodec::escapedText(details.dirPath));
    line += QLatin1Char(',');
    line += CsvExport::field(QString::number(kilobytes));
    line += QLatin1String(" KB,");
    line += CsvExport::field(DateText::text(details.created));
    line += QLatin1Char(',');
    line += CsvExport::field(DateText::text(details.lastRead));
    line += QLatin1Char(',');
    line += CsvExport::field(DateText::text(details.lastModified));
    line += QLatin1String(kLineEnd);
    return line;
}

} // namespace

namespace CsvExport {

QString field(const QString& text) {
    const bool quoted = text.contains(QLatin1Char('"')) || text.contains(QLatin1Char(',')) ||
                        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quoted)
        return text;
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool writeRows(const platform::MappedArray<FileSearchResults::Item>& rows, const QString& fileName,
               QString* error, const std::atomic<bool>* canceled, std::atomic<qint64>* done) {
    QSaveFile file(fileName);
    const auto fail = [&file, error](const QString& reason) {
        if (error)
            *error = reason;
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(QByteArray("Name,Path,File Size,Created,Accessed,Modified") + kLineEnd) < 0)
        return fail(file.errorString());
    for (const FileSearchResults::Item& row : rows) {
        if (canceled && canceled->load(std::memory_order_relaxed))
            return fail(QString());
        if (file.write(rowLine(FileSearchResults::fullPathOf(row), row.matchCount).toUtf8()) < 0)
            return fail(file.errorString());
        if (done)
            done->fetch_add(1, std::memory_order_relaxed);
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool write(const FileSearchResults& results, const QString& fileName, QString* error) {
    platform::MappedArray<FileSearchResults::Item> rows;
    results.takeRows(&rows);
    return writeRows(rows, fileName, error);
}

bool run(QWidget* owner, const FileSearchResults& results, const QString& fileName, QString* error) {
    // The rows as they are when the writer takes them (in pieces, on its own thread): a sort or a
    // refresh meanwhile does not change what is written.
    const int count = results.count();
    ResultItems rows;
    std::atomic<bool> canceled{false};
    std::atomic<bool> finished{false};
    std::atomic<qint64> done{0};
    bool written = false;
    QString reason;
    std::thread writer([&] {
        results.takeRows(&rows);
        written = writeRows(rows, fileName, &reason, &canceled, &done);
        finished = true;
    });
    // Whatever ends this function (a cancel, the program's end raised from a nested event), the
    // writer has stopped before the rows it reads can go.
    struct Join {
        std::thread& thread;
        std::atomic<bool>& canceled;
        ~Join() {
            if (thread.joinable()) {
                canceled = true;
                thread.join();
            }
        }
    } join{writer, canceled};

    QTimer poll;
    poll.setInterval(kPollMs);
    {
        QEventLoop quiet;
        QObject::connect(&poll, &QTimer::timeout, &quiet, [&] {
            if (finished)
                quiet.quit();
        });
        QTimer::singleShot(kQuietMs, &quiet, &QEventLoop::quit);
        poll.start();
        quiet.exec(QEventLoop::ExcludeUserInputEvents);
        poll.disconnect();
    }
    if (!finished) {
        QProgressDialog dialog(
            CountText::grouped(
                QCoreApplication::translate("CsvExport", "Exporting %n rows...", nullptr, count), count),
            QCoreApplication::translate("CsvExport", "Cancel"), 0, count, owner);
        dialog.setWindowTitle(QCoreApplication::translate("CsvExport", "Export Results"));
        // Wide enough for its title in the window frame, which the label alone would cut.
        dialog.setMinimumWidth(dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) * 2 + 160);
        dialog.setWindowModality(Qt::WindowModal);
        dialog.setMinimumDuration(0);
        dialog.setAutoClose(false);
        dialog.setAutoReset(false);
        QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
            dialog.setValue(int(std::min<qint64>(done, count)));
            if (finished)
                dialog.accept();
        });
        if (ModalRunner::runDialog(&dialog) != QDialog::Accepted && !finished)
            canceled = true;
    }
    poll.stop();
    writer.join();
    if (!written) {
        if (error)
            *error = reason;
        return false;
    }
    return true;
}

} // namespace CsvExport
