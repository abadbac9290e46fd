#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <memory>

class ToPlainTextConverter;

// One converter's run over one file on a thread of its own, bounded in time. The caller waits for
// it and looks at its search's cancel flag every `kPollMs`; when the search is cancelled or the
// time limit has passed, the conversion's own cancel flag (the one the converter polls) is set
// and the converter gets `kGraceMs` to stop. A converter that has not stopped by then (one that
// does not poll: a fault of its own, a stuck library) is left to end on its thread: everything it
// uses belongs to the run (the file name, its output, the converters through `keepAlive`), and a
// text file it still makes is removed when it ends. So a converter that never returns costs its
// thread, but it never holds up a search, a pool thread or the end of the program.
//
// The conversion thread logs as the calling thread would: when the caller's lines are captured
// (Logger::CaptureScope), so are the converter's. It gathers what the converter could not read
// (ToPlainTextConverter::Report) for the caller.
class BoundedConversion {
public:
    enum class Result {
        Converted, // text in `text` or in the file named by `textFile`, in `encoding`; a shortfall
                   // then says what part of the file the text lacks
        Failed,    // the converter could not convert the file (nothing is left behind)
        TimedOut,  // still converting at the time limit: given up
        Canceled,  // the search was cancelled meanwhile: given up
    };

    static constexpr int kPollMs = 20;
    static constexpr int kGraceMs = 250;

    // Runs `converter` on `fileName`: with `text` its output goes there (or, past 32 MiB, into a
    // text file in the converter's temporary folder, named through `textFile`), else into a text
    // file whose path comes back in `textFile` (the caller then owns the file). `searchCanceled` may
    // be null. A `timeLimitMs` of 0 or less sets no limit. With `shortfall`, what the converter
    // could not read (Converted) or why it failed (Failed, when it said) comes back there; a
    // converter that throws fails with the exception's text as the reason.
    static Result run(ToPlainTextConverter* converter, std::shared_ptr<const void> keepAlive,
                      const QString& fileName, const std::atomic<bool>* searchCanceled, qint64 timeLimitMs,
                      QString* textFile, QByteArray* text, QString* encoding, QString* shortfall = nullptr);

    // Conversions given up whose converter still runs.
    static int strayCount();
    // Waits up to `timeoutMs` until no such conversion is left; true when none is.
    static bool waitForStrays(int timeoutMs);
};
