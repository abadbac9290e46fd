#pragma once

// Prints Qt texts in test failures as text. The printer is a template instantiated once for the
// whole program, so one file that did not see this would turn every QString of every failure
// into a list of 2-byte objects: the build includes this header in every test source.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
