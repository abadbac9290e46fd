/*
 * Reads a size bound by trying the user's locale first and then the C locale, both set to refuse
 * group separators. Within each locale an exact whole-number read comes first and a double read
 * second. The first read that succeeds decides the result, and a text that neither locale reads is
 * NotANumber.
 */
#include "workspace/pages/SizeText.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace SizeText {

namespace {

constexpr qint64 Largest = std::numeric_limits<qint64>::max();

QLocale strict(QLocale locale) {
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

qint64 unitFactor(int unitIndex) {
    // qBound keeps the shift between 0 and 30 bits; for example, unit 2 gives 1 << 20 = 1048576.
    return qint64(1) << (10 * qBound(0, unitIndex, 3));
}

Result read(const QString& text, int unitIndex, Bound bound, qint64* bytes) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        *bytes = -1;
        return Result::Empty;
    }
    const qint64 factor = unitFactor(unitIndex);
    for (const QLocale& locale : {strict(QLocale()), strict(QLocale::c())}) {
        bool ok = false;
        // Whole numbers are read exactly, beyond the 53 bits a double holds.
        const qlonglong whole = locale.toLongLong(trimmed, &ok);
        if (ok) {
            if (whole < 0)
                return Result::Negative;
            *bytes = whole > Largest / factor ? Largest : whole * factor;
            return Result::Ok;
        }
        const double value = locale.toDouble(trimmed, &ok);
        if (!ok && !std::isinf(value))
            continue;
        if (std::isnan(value))
            return Result::NotANumber;
        if (value < 0)
            return Result::Negative;
        const double scaled = value * double(factor);
        // Example: "1.5" with unit 0 is 1.5 bytes, which becomes 2 for a minimum and 1 for a
        // maximum.
        const double rounded = bound == Bound::Minimum ? std::ceil(scaled) : std::floor(scaled);
        // 2^63 is the first double above the largest size.
        *bytes = rounded >= 9223372036854775808.0 ? Largest : qint64(rounded);
        return Result::Ok;
    }
    return Result::NotANumber;
}

} // namespace SizeText
