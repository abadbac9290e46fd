/*
 * Holds helpers shared by the converters: the extension key, ceilings on output size that scale
 * with the source size, and a per-thread chain of reports that gathers shortfall reasons. Each
 * Report makes itself current for its thread and restores the outer one when destroyed, so reports
 * nest and must end in reverse order on the thread that made them. noteShortfall keeps the first
 * reason in the current report and counts the rest. With no current report it logs a warning
 * instead.
 */
#include "engine/content/ToPlainTextConverter.h"

#include "engine/common/FileUtils.h"
#include "engine/common/Logger.h"

namespace {
thread_local ToPlainTextConverter::Report* currentReport = nullptr;
} // namespace

ToPlainTextConverter::~ToPlainTextConverter() = default;

QString ToPlainTextConverter::extensionKey(const QString& fileName) {
    return FileUtils::fileExtension(fileName).toLower();
}

// Example: a 1 KB source gives 64 KB, which is raised to the 1 MiB floor. Clamping the source
// first keeps source * 64 from overflowing, and a negative size counts as 0.
qint64 ToPlainTextConverter::textCeiling(qint64 sourceSize) {
    constexpr qint64 kRatio = 64;
    constexpr qint64 kFloor = qint64(1) << 20;
    const qint64 source = qBound<qint64>(0, sourceSize, kMaxTextBytes / kRatio);
    return qMin(kMaxTextBytes, qMax(kFloor, source * kRatio));
}

qint64 ToPlainTextConverter::readCeiling(qint64 sourceSize) {
    return qMin(kMaxReadBytes, textCeiling(sourceSize));
}

ToPlainTextConverter::Report::Report() : outer(currentReport) {
    currentReport = this;
}

ToPlainTextConverter::Report::~Report() {
    currentReport = outer;
}

QString ToPlainTextConverter::Report::shortfall() const {
    if (further == 0)
        return first;
    // Example: a first reason "A" with 2 further reasons gives "A (and 2 more)".
    return QStringLiteral("%1 (and %2 more)").arg(first).arg(further);
}

void ToPlainTextConverter::noteShortfall(const char* module, const QString& reason) {
    if (!currentReport) {
        Logger::instance()->log(LOG_WARNING, module, reason);
        return;
    }
    if (currentReport->first.isEmpty())
        currentReport->first = reason;
    else
        ++currentReport->further;
}

// Always returns false, so a converter can return the call directly.
bool ToPlainTextConverter::fail(const char* module, const QString& reason) {
    noteShortfall(module, reason);
    return false;
}
