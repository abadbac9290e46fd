#pragma once

#include <QString>
#include <QtGlobal>

// Reading a size bound of the search form: a number in the user's locale or in C notation
// (decimals allowed, no group separators), times the unit (0 B, 1 KB, 2 MB, 3 GB: 1024 to the
// power of the unit). A fraction of a byte is rounded inwards: up for a minimum, down for a
// maximum, so the bound means what was typed. A bound beyond the largest 64-bit size is the
// largest size, which no file exceeds. Negative numbers and texts that are not numbers are refused.
namespace SizeText {

enum class Bound { Minimum, Maximum };
enum class Result { Ok, Empty, NotANumber, Negative };

// On Ok, `bytes` receives the bound; on Empty (a blank text) it receives -1, "no bound"; on
// refusal it is left alone.
Result read(const QString& text, int unitIndex, Bound bound, qint64* bytes);

// 1024 to the power of `unitIndex` (0 to 3).
qint64 unitFactor(int unitIndex);

} // namespace SizeText
