#pragma once

#include <QString>
#include <QtGlobal>

// Counts written as the language writes them ("929,127" in English, "929.127" in German). Qt's
// tr() puts the count of a plural text in place of "%n" without digit grouping; the texts and
// their plural forms in every language stay as they are, and the count is grouped afterwards.
namespace CountText {

// `translated` is tr(source, disambiguation, n) of a text holding "%n" (or "%Ln"): the run of
// digits tr() wrote for n is written in the default locale's digits and grouping. Call it before
// any arg(), so that no other number is in the text yet. A text without that run (a translation
// that left the count out, or wrote it grouped already) comes back as it is.
QString grouped(QString translated, qint64 n);

} // namespace CountText
